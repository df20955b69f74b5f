// The entry point: settles the command line, then hands it to a front end.
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "terminal/command_line.h"
#include "terminal/tell.h"
#include "terminal/terminal_front_end.h"
#include "platform/display.h"
#include "platform/window_start.h"
#include "support/wording.h"

namespace namorex {
namespace {

// The window lives in an executable of its own beside this one (or in the
// installed libexec folder), so that a terminal run starts without the GUI
// libraries. Returns only when it could not be started.
int ExecWindow(const char* self, const WindowStart& start) {
  // Qt would abort the window's start-up ("could not connect to display").
  if (!DisplayAvailable()) {
    Tell(Wording::User().translate("TerminalOptions", kNoDisplayMessage).trimmed());
    return kExitUsage;
  }
  std::string window;
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    exe[n] = '\0';
    std::string folder = std::string(exe).substr(0, std::string(exe).rfind('/'));
    // Beside it in a build; in PREFIX/libexec beside PREFIX/bin when installed.
    for (const std::string& candidate : {folder + "/namorex-window", folder + "/../libexec/namorex-window"}) {
      if (access(candidate.c_str(), X_OK) == 0) {
        window = candidate;
        break;
      }
    }
  }
  if (window.empty()) window = NAMOREX_LIBEXEC_DIR "/namorex-window";
  std::vector<std::string> arguments = WindowArguments(start);
  std::vector<char*> args = {const_cast<char*>(self)};
  for (std::string& a : arguments) args.push_back(a.data());
  args.push_back(nullptr);
  execv(window.c_str(), args.data());
  //: %1 is the window's program file, %2 the system's reason.
  Tell(Wording::User()
           .translate("TerminalOptions", "namorex: cannot start the window (%1): %2")
           .arg(QString::fromLocal8Bit(window.c_str()), QString::fromLocal8Bit(strerror(errno))));
  // Nothing was wrong with the command line: the installation is.
  return kExitSomeFailed;
}

// What the settled command line asks for, to its exit status.
int HandOver(int argc, char** argv, const CommandLine& line) {
  if (line.help) {
    fputs(UsageText().toUtf8().constData(), stdout);
    return kExitOk;
  }
  if (line.version) {
    printf("namorex %s\n", NAMOREX_VERSION);
    return kExitOk;
  }
  if (line.RunsInTerminal()) return RunTerminal(argc, argv, line);
  return ExecWindow(argv[0], WindowStart{line.verbose, line.paths});
}

}  // namespace
}  // namespace namorex

int main(int argc, char** argv) {
  namorex::LoadTranslations(false);
  namorex::CommandLine line;
  const QString refused = namorex::SettleCommandLine(argc, argv, &line);
  if (!refused.isEmpty()) namorex::Tell(refused);
  return refused.isEmpty() ? namorex::HandOver(argc, argv, line) : namorex::kExitUsage;
}
