// The window's executable: `namorex [PATH...]` hands it the settled start
// of a window run, so that the terminal front end loads no GUI library.
#include <cstdio>

#include "window/window_front_end.h"
#include "platform/display.h"
#include "platform/window_start.h"
#include "support/wording.h"

int main(int argc, char** argv) {
  const namorex::WindowStart start = namorex::ReadWindowStart(argc, argv);
  // Started by hand or by `namorex` alike: without a display Qt would abort.
  if (!namorex::DisplayAvailable()) {
    // No application yet: the translation is loaded for this one line.
    namorex::LoadTranslations(false);
    fprintf(stderr, "%s\n",
            namorex::Wording::User().translate("TerminalOptions", namorex::kNoDisplayMessage).trimmed().toUtf8().constData());
    return 2;
  }
  // Qt takes the arguments it knows wherever they stand ("-platform X",
  // "-reverse"), "--" or not: it gets the program's name alone, so that a
  // path is never read as one of them.
  char* qtArgv[] = {argv[0], nullptr};
  return namorex::RunWindow(1, qtArgv, start.paths, start.verbose);
}
