// The window's executable: `namorex [PATH...]` hands its arguments here, so
// that the terminal front end loads no GUI library.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "window/window_front_end.h"
#include "extension/exporter_table.h"
#include "platform/display.h"
#include "platform/system_log.h"
#include "support/speech.h"

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  bool onlyPaths = false;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    if (!onlyPaths && strcmp(argv[i], "--") == 0) {
      onlyPaths = true;
      continue;
    }
    if (!onlyPaths && strcmp(argv[i], "--verbose") == 0) {
      verbose = true;
      continue;
    }
    paths.emplace_back(argv[i]);
  }
  // Started by hand or by `namorex` alike: without a display Qt would abort.
  if (!namorex::DisplayAvailable()) {
    // No application yet: the translation is loaded for this one line.
    namorex::LoadTranslations(false);
    fprintf(stderr, "%s\n",
            namorex::Speech::User().translate("TerminalOptions", namorex::kNoDisplayMessage).trimmed().toUtf8().constData());
    return 2;
  }
  return namorex::RunWindow(argc, argv, paths, verbose);
}
