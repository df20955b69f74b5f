// The entry point: settles the command line, then hands it to a front end.
#include <cstdio>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "terminal/terminal_front_end.h"
#include "platform/display.h"
#include "support/speech.h"

namespace {
// Writes `text` and a line break to standard error.
void Tell(const QString& text) { fprintf(stderr, "%s\n", text.toUtf8().constData()); }

// The options' list is also what the man page and the shell completions are
// checked against: one option a line, "  -x, --long" or "      --long".
void PrintUsage(FILE* out) {
  //: The whole of --help. Keep the option names (--no-window, -q...), PATTERN, N, JOURNAL, PATH and the
  //: ${...} paths as they are; keep each option at the start of its line.
  const QString usage = namorex::Speech::User().translate("TerminalHelp",
      "Usage: namorex [-v] [PATH...]       open the window (with PATH: run on them)\n"
      "       namorex --no-window PATH...  run in the terminal\n"
      "Gives every image file among PATH (and in folders, at every depth) the\n"
      "filename extension its content calls for, by appending it: photo becomes\n"
      "photo.jpg, a JPEG named scan.tif becomes scan.tif.jpg. Nothing is ever\n"
      "replaced: a name already taken leaves the file as it was.\n"
      "\n"
      "Options:\n"
      "      --no-window    run in the terminal, without the window\n"
      "      --dry-run      rename nothing; print OLD -> NEW for each file that would change\n"
      "      --json         print one JSON line per file (why it got its extension), then a summary\n"
      "  -q, --quiet        only the summary line on standard error (the system log still\n"
      "                     has the problems)\n"
      "  -v, --verbose      log every file (three lines each) and the image type table's\n"
      "                     loading lines too; also for the window\n"
      "      --accept-synonyms  leave a name whose extension is another of its\n"
      "                     format's (photo.jpeg, scan.tiff) as it is\n"
      "      --no-journal   rename without writing a journal (such a run cannot be undone)\n"
      "      --exclude PATTERN  leave out what PATTERN matches (a glob on names, or with a /\n"
      "                     on the path below the dropped folder: '*.tmp', '2019/raw');\n"
      "                     may be given again\n"
      "      --max-depth N  go at most N levels down into dropped folders (1: their own files)\n"
      "      --skip-hidden  leave out names beginning with a dot (and what such folders hold)\n"
      "      --undo [JOURNAL]  rename the files of the last run (or of JOURNAL, a path or a\n"
      "                     name --list gives) back; with --dry-run, print NEW -> OLD and\n"
      "                     rename nothing\n"
      "      --list         with --undo: list the runs, newest first (when, where, how many\n"
      "                     renames, whether undone), each with the command that undoes it\n"
      "  -h, --help         show this text\n"
      "  -V, --version      show the version\n"
      "\n"
      "By default a run shows a status line (on a terminal), the files that kept\n"
      "their name and a summary, on standard error and in the system log.\n"
      "Exit status: 0 all done, 1 some file kept its name (name taken, too long,\n"
      "unreadable, the journal could not be written...), 2 bad arguments or no\n"
      "display, 128+N ended by signal N (130 Ctrl-C, 143 SIGTERM, 129 SIGHUP,\n"
      "141 the reader of the report went away).\n"
      "Journals of the runs: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/\n"
      "Preferences (the scope's among them: Exclude, MaxDepth, SkipHidden):\n"
      "  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json\n"
      "Extensions for MIME types the program does not know: ~/.mime.types,\n"
      "then /etc/mime.types (or the files in NAMOREX_MIME_TYPES, colon-separated).\n");
  fputs(usage.toUtf8().constData(), out);
}
// The window lives in an executable of its own beside this one (or in the
// installed libexec folder), so that a terminal run starts without the GUI
// libraries. It gets --verbose when asked, then the paths as given, after "--".
int ExecWindow(char** argv, bool verbose, const std::vector<std::string>& paths) {
  std::string window;
  char self[PATH_MAX];
  // readlink writes no NUL, so one byte is held back for the terminator set below.
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    // /opt/bin/namorex gives /opt/bin, and so the candidates /opt/bin/namorex-window and
    // /opt/bin/../libexec/namorex-window.
    std::string folder = std::string(self).substr(0, std::string(self).rfind('/'));
    // Beside it in a build; in PREFIX/libexec beside PREFIX/bin when installed.
    for (const std::string& candidate : {folder + "/namorex-window", folder + "/../libexec/namorex-window"}) {
      // The first executable candidate wins, so a window beside this program goes before an
      // installed one.
      if (access(candidate.c_str(), X_OK) == 0) {
        window = candidate;
        break;
      }
    }
  }
  // Reached when the link could not be read or neither candidate can be executed: the folder fixed
  // at build time is the last resort.
  if (window.empty()) window = NAMOREX_LIBEXEC_DIR "/namorex-window";
  // The array only borrows its pointers: `paths` must stay unchanged until execv, which takes
  // non-const pointers and hence the casts.
  std::vector<char*> args = {argv[0]};
  if (verbose) args.push_back(const_cast<char*>("--verbose"));
  // Without this a path such as -x.jpg, which the user gave after a "--" of their own, would reach
  // the window looking like an option.
  args.push_back(const_cast<char*>("--"));
  for (const std::string& p : paths) args.push_back(const_cast<char*>(p.c_str()));
  args.push_back(nullptr);
  // On success execv replaces this process and does not return, so everything below it is the
  // failure path.
  execv(window.c_str(), args.data());
  //: %1 is the window's program file, %2 the system's reason.
  Tell(namorex::Speech::User()
           .translate("TerminalOptions", "namorex: cannot start the window (%1): %2")
           .arg(QString::fromLocal8Bit(window.c_str()), QString::fromLocal8Bit(strerror(errno))));
  // Nothing was wrong with the command line: the installation is.
  return namorex::kExitSomeFailed;
}

// The value of an option that takes one: "--exclude=PATTERN", or the next
// argument after "--exclude". Null when there is none.
const char* OptionValue(const char* name, int argc, char** argv, int* i) {
  const char* arg = argv[*i];
  size_t n = strlen(name);
  // For "--exclude=*.tmp" n is 9, arg[9] is '=' and the value starts at arg + 10. "--exclude="
  // gives an empty text, not null, so callers have to test for both.
  if (strncmp(arg, name, n) == 0 && arg[n] == '=') return arg + n + 1;
  if (*i + 1 >= argc) return nullptr;
  // Moves the caller's index as well, so that main's loop does not read the value again as an
  // argument. The value is taken as it is, even when it begins with a dash.
  return argv[++*i];
}

// The character after the name must end the argument or be '=': "--excluded" has 'd' at position 9
// and is no match, so it ends up as an unknown option.
bool IsOption(const char* arg, const char* name) {
  size_t n = strlen(name);
  return strncmp(arg, name, n) == 0 && (arg[n] == '\0' || arg[n] == '=');
}
}  // namespace

// Reads all arguments into `options` first, then refuses combinations that do not go together, and
// only then starts the window or the terminal run. The checks depend on their order: some rely on
// what an earlier one has refused or moved.
int main(int argc, char** argv) {
  // Comes before the arguments are read, so that the usage text and the complaints about options
  // can already be in the user's language.
  namorex::LoadTranslations(false);
  bool noWindow = false;
  namorex::TerminalOptions options;
  bool onlyPaths = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // A lone "-" fails the second test and counts as a path, as does everything after "--".
    if (!onlyPaths && arg[0] == '-' && arg[1] != '\0') {
      if (strcmp(arg, "--") == 0) {
        onlyPaths = true;
      } else if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) {
        // Acts as soon as it is met: arguments after it are not looked at, while a bad option
        // before it has already ended the program.
        PrintUsage(stdout);
        return 0;
      } else if (strcmp(arg, "--version") == 0 || strcmp(arg, "-V") == 0) {
        printf("namorex %s\n", NAMOREX_VERSION);
        return 0;
      } else if (strcmp(arg, "--no-window") == 0) {
        noWindow = true;
      } else if (strcmp(arg, "--dry-run") == 0) {
        options.dryRun = true;
      } else if (strcmp(arg, "--json") == 0) {
        options.json = true;
      } else if (strcmp(arg, "--quiet") == 0 || strcmp(arg, "-q") == 0) {
        options.quiet = true;
      } else if (strcmp(arg, "--no-journal") == 0) {
        options.noJournal = true;
      } else if (strcmp(arg, "--verbose") == 0 || strcmp(arg, "-v") == 0) {
        options.verbose = true;
      } else if (strcmp(arg, "--accept-synonyms") == 0) {
        options.acceptSynonyms = true;
      } else if (strcmp(arg, "--undo") == 0) {
        options.undo = true;
      } else if (strcmp(arg, "--list") == 0) {
        options.listRuns = true;
      } else if (IsOption(arg, "--exclude")) {
        const char* pattern = OptionValue("--exclude", argc, argv, &i);
        // Null means that --exclude was the last argument; an empty pattern comes from
        // "--exclude=" or a quoted empty argument.
        if (!pattern || !pattern[0]) {
          Tell(namorex::Speech::User().translate("TerminalOptions", "namorex: --exclude needs a PATTERN: --exclude '*.tmp'\nTry 'namorex --help'."));
          return namorex::kExitUsage;
        }
        options.exclude.emplace_back(pattern);
      } else if (IsOption(arg, "--max-depth")) {
        const char* depth = OptionValue("--max-depth", argc, argv, &i);
        char* end = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so an older value would
        // look like a failure.
        errno = 0;
        long n = depth ? strtol(depth, &end, 10) : 0;
        // "abc" leaves `end` at the start, "3x" leaves it on the x, and 0 fails n < 1. 3000000000
        // may fit a long but exceeds INT_MAX, which would spoil the cast to int below.
        if (!depth || end == depth || *end || errno || n < 1 || n > INT_MAX) {
          const namorex::Speech say = namorex::Speech::User();
          //: %1 is what was given instead of a number.
          Tell(depth ? say.translate("TerminalOptions", "namorex: --max-depth takes a whole number of levels, 1 or more "
                                                        "(not '%1')").arg(QString::fromLocal8Bit(depth))
                     : say.translate("TerminalOptions", "namorex: --max-depth takes a whole number of levels, 1 or more"));
          return namorex::kExitUsage;
        }
        // At least 1 here, which is how `scoped` below can tell by maxDepth > 0 that a depth was
        // given.
        options.maxDepth = int(n);
      } else if (strcmp(arg, "--skip-hidden") == 0) {
        options.skipHidden = true;
      } else {
        //: %1 is the option given.
        Tell(namorex::Speech::User()
                 .translate("TerminalOptions", "namorex: unknown option '%1'\nTry 'namorex --help'.")
                 .arg(QString::fromLocal8Bit(arg)));
        return namorex::kExitUsage;
      }
      continue;
    }
    // Paths are kept in the order given, and may stand before, between or after the options.
    options.paths.emplace_back(arg);
  }
  if (options.listRuns && !options.undo) {
    Tell(namorex::Speech::User().translate("TerminalOptions", "namorex: --list lists the runs that --undo can take: namorex --undo --list"));
    return namorex::kExitUsage;
  }
  // Has to come before the single path is moved to undoJournal: after that `paths` is empty, and
  // --undo --list JOURNAL would no longer be caught here.
  if (options.listRuns && (options.dryRun || options.quiet || !options.paths.empty())) {
    Tell(namorex::Speech::User().translate("TerminalOptions", "namorex: --undo --list takes nothing more: it lists every run.\nTry 'namorex --help'."));
    return namorex::kExitUsage;
  }
  // The options come in any order, and the journal anywhere among them:
  // --undo --dry-run JOURNAL, JOURNAL --undo, --dry-run --undo JOURNAL.
  if (options.undo && options.paths.size() == 1) {
    // The loop cannot tell a journal from a path, since --undo may come after it; only now is it
    // known which one it was. Clearing `paths` lets the next check treat whatever is left as an
    // error.
    options.undoJournal = options.paths.front();
    options.paths.clear();
  }
  // True for two or more paths only. With none, --undo goes on without a named journal, which
  // stands for the last run.
  if (options.undo && !options.paths.empty()) {
    Tell(namorex::Speech::User().translate("TerminalOptions", "namorex: --undo takes one journal, not paths.\nTry 'namorex --help'."));
    return namorex::kExitUsage;
  }
  // The three options that limit the walk through folders are judged together, both for an undo
  // and for the window.
  const bool scoped = !options.exclude.empty() || options.maxDepth > 0 || options.skipHidden;
  // An undo previews with --dry-run; nothing else goes with it.
  if (options.undo && (options.json || options.noJournal || scoped)) {
    Tell(namorex::Speech::User().translate("TerminalOptions", "namorex: --undo goes with --dry-run (a preview) and --quiet only.\nTry 'namorex --help'."));
    return namorex::kExitUsage;
  }
  if (options.acceptSynonyms && !noWindow && !options.undo) {
    Tell(namorex::Speech::User().translate("TerminalOptions", "namorex: --accept-synonyms goes with --no-window; the window has it in File > Preferences."));
    return namorex::kExitUsage;
  }
  if (scoped && !noWindow && !options.undo) {
    Tell(namorex::Speech::User().translate("TerminalOptions", "namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden)."));
    return namorex::kExitUsage;
  }
  // --verbose is not among these, because ExecWindow can pass it on to the window.
  bool terminalOnly = options.undo || options.dryRun || options.json || options.quiet || options.noJournal;
  if (terminalOnly && !noWindow && !options.undo) {
    Tell(namorex::Speech::User().translate("TerminalOptions", "namorex: --dry-run, --json, --quiet and --no-journal go with --no-window."));
    return namorex::kExitUsage;
  }
  if (options.quiet && options.verbose) {
    Tell(namorex::Speech::User().translate("TerminalOptions", "namorex: --quiet and --verbose cannot go together."));
    return namorex::kExitUsage;
  }
  // An undo is let through without a path; a plain terminal run would have nothing to work on.
  if (noWindow && !options.undo && options.paths.empty()) {
    Tell(namorex::Speech::User().translate("TerminalOptions", "namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)"));
    return namorex::kExitUsage;
  }
  // --undo implies the terminal: "namorex --undo" skips this block although --no-window was not
  // given, while "namorex" alone enters it.
  if (!noWindow && !options.undo) {
    // Qt would abort the window's start-up ("could not connect to display").
    if (!namorex::DisplayAvailable()) {
      // Trimmed because Tell adds the line break itself.
      Tell(namorex::Speech::User().translate("TerminalOptions", namorex::kNoDisplayMessage).trimmed());
      return namorex::kExitUsage;
    }
    // Only --verbose and the paths are handed on. That loses nothing, since the checks above have
    // refused every other option for the window. A return from here means that the window could
    // not be started.
    return ExecWindow(argv, options.verbose, options.paths);
  }
  // Reached with --no-window and at least one path, or with --undo; its result becomes the exit
  // status.
  return namorex::RunTerminal(argc, argv, options);
}
