// The entry point: settles the command line, then hands it to a front end.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/terminal_front_end.h"
#include "app/window_front_end.h"

namespace {
// Turns the command line into either a window or a terminal run. The arguments are read from left
// to right, with paths and the window choice only collected, and a front end is called after the
// loop, so --no-window may stand before or after the paths. Help, version and an unknown option
// end the process inside the loop.
void PrintUsage(FILE* out) {
  fputs(
      "Usage: namorex [PATH...]              open the window (with PATH: run on them)\n"
      "       namorex --no-window PATH...  run in the terminal\n"
      "Gives every image file among PATH (and in folders, at every depth) the\n"
      "filename extension its content calls for, by appending it: photo becomes\n"
      "photo.jpg, a JPEG named scan.tif becomes scan.tif.jpg. Nothing is ever\n"
      "replaced: a name already taken leaves the file as it was.\n"
      "\n"
      "Options:\n"
      "  --no-window   run in the terminal, without the window\n"
      "  --help        show this text\n"
      "  --version     show the version\n"
      "\n"
      "Preferences: ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json\n"
      "Extensions for MIME types the program does not know: ~/.mime.types,\n"
      "then /etc/mime.types (or the files in NAMOREX_MIME_TYPES, colon-separated).\n",
      out);
}
}  // namespace

int main(int argc, char** argv) {
  bool noWindow = false;
  namorex::TerminalOptions options;
  bool onlyPaths = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // A lone "-" and an empty argument count as paths. After "--" the test is off, so "-- -x.jpg"
    // gives the path -x.jpg.
    if (!onlyPaths && arg[0] == '-' && arg[1] != '\0') {
      if (strcmp(arg, "--") == 0) {
        onlyPaths = true;
      } else if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) {
        PrintUsage(stdout);
        return 0;
      } else if (strcmp(arg, "--version") == 0) {
        printf("namorex %s\n", NAMOREX_VERSION);
        return 0;
      } else if (strcmp(arg, "--no-window") == 0) {
        noWindow = true;
      } else {
        fprintf(stderr, "namorex: unknown option '%s'\nTry 'namorex --help'.\n", arg);
        // The first deciding option wins: "--help --bad" prints the help and returns 0, "--bad
        // --help" returns 2.
        return 2;
      }
      continue;
    }
    options.paths.emplace_back(arg);
  }
  if (!noWindow) return namorex::RunWindow(argc, argv, options.paths);
  return namorex::RunTerminal(argc, argv, options);
}
