// The entry point: settles the command line, then runs the terminal front end.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "extension/exporter_table.h"
#include "settings/preferences_store.h"

namespace {
void PrintUsage(FILE* out) {
  fputs(
      "Usage: namorex [--no-window] [PATH...]\n"
      "Gives every image file among PATH (folders at every depth) the filename\n"
      "extension its content calls for, by appending it.\n"
      "\n"
      "  --no-window   run in the terminal, without the window\n"
      "  --help        show this text\n"
      "  --version     show the version\n",
      out);
}
}  // namespace

int main(int argc, char** argv) {
  bool noWindow = false;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
      PrintUsage(stdout);
      return 0;
    }
    if (strcmp(argv[i], "--version") == 0) {
      printf("namorex %s\n", NAMOREX_VERSION);
      return 0;
    }
    if (strcmp(argv[i], "--no-window") == 0) {
      noWindow = true;
      continue;
    }
    fprintf(stderr, "namorex: unknown option '%s'\n", argv[i]);
    PrintUsage(stderr);
    return 2;
  }
  (void)noWindow;
  QCoreApplication app(argc, argv);
  namorex::LoadIgnoreList();
  namorex::LoadExporterTable();
  return 0;
}
