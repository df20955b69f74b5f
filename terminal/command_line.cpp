// The options' table, the usage text made from it, and the reading and checking of argv.
#include "terminal/command_line.h"

#include <QCoreApplication>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "support/wording.h"

namespace namorex {

namespace {

using C = CommandLine;

// Each option's words are a translation of their own ("TerminalHelp"), so
// that one added leaves the others' translations as they are.
const OptionSpec kOptions[] = {
    {"--no-window", 0, OptionTakes::kNothing, "", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "run in the terminal, without the window"), &C::noWindow},
    {"--dry-run", 0, OptionTakes::kNothing, "", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "rename nothing; print OLD -> NEW for each file that would change"), &C::dryRun},
    {"--json", 0, OptionTakes::kNothing, "", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "print one JSON line per file (why it got its extension), then a summary"),
     &C::json},
    {"--quiet", 'q', OptionTakes::kNothing, "", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "only the summary line on standard error (the system log still\n"
                                       "has the problems)"),
     &C::quiet},
    {"--verbose", 'v', OptionTakes::kNothing, "", kForBoth,
     QT_TRANSLATE_NOOP("TerminalHelp", "log every file (three lines each) and the image type table's\n"
                                       "loading lines too; also for the window"),
     &C::verbose},
    {"--accept-synonyms", 0, OptionTakes::kNothing, "", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "leave a name whose extension is another of its\n"
                                       "format's (photo.jpeg, scan.tiff) as it is"),
     &C::acceptSynonyms},
    {"--no-journal", 0, OptionTakes::kNothing, "", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "rename without writing a journal (such a run cannot be undone)"), &C::noJournal},
    {"--exclude", 0, OptionTakes::kValue, "PATTERN", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "leave out what PATTERN matches (a glob on names, or with a /\n"
                                       "on the path below the dropped folder: '*.tmp', '2019/raw');\n"
                                       "may be given again"),
     &C::exclude},
    {"--max-depth", 0, OptionTakes::kValue, "N", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "go at most N levels down into dropped folders (1: their own files)"),
     &C::maxDepth},
    {"--skip-hidden", 0, OptionTakes::kNothing, "", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "leave out names beginning with a dot (and what such folders hold)"),
     &C::skipHidden},
    {"--undo", 0, OptionTakes::kOptionalPath, "[JOURNAL]", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "rename the files of the last run (or of JOURNAL, a path or a\n"
                                       "name --list gives) back; with --dry-run, print NEW -> OLD and\n"
                                       "rename nothing"),
     &C::undo},
    {"--list", 0, OptionTakes::kNothing, "", kForTerminal,
     QT_TRANSLATE_NOOP("TerminalHelp", "with --undo: list the runs, newest first (when, where, how many\n"
                                       "renames, whether undone), each with the command that undoes it"),
     &C::listRuns},
    {"--help", 'h', OptionTakes::kNothing, "", kForBoth, QT_TRANSLATE_NOOP("TerminalHelp", "show this text"), &C::help},
    {"--version", 'V', OptionTakes::kNothing, "", kForBoth, QT_TRANSLATE_NOOP("TerminalHelp", "show the version"),
     &C::version},
};

// The usage text's columns: the head, then its words from this column on,
// and each further line of them indented to it.
constexpr int kWordsColumn = 21;

// The texts are marked where they stand, for lupdate, and translated here.
QString Say(const char* text) { return Wording::User().translate("TerminalOptions", text); }

// The option that `arg` names, with its "=VALUE" when it has one; null for none.
const OptionSpec* Find(const char* arg, const char** joined) {
  *joined = nullptr;
  for (const OptionSpec& option : kOptions) {
    if (option.shortName && arg[0] == '-' && arg[1] == option.shortName && arg[2] == '\0') return &option;
    const size_t n = strlen(option.name);
    if (strncmp(arg, option.name, n) != 0) continue;
    if (arg[n] == '\0') return &option;
    if (arg[n] == '=' && option.takes == OptionTakes::kValue) {
      *joined = arg + n + 1;
      return &option;
    }
  }
  return nullptr;
}

// Sets `option`'s field from `value` (null when there is none); the refusal, or empty.
QString Take(const OptionSpec& option, const char* value, CommandLine* line) {
  if (auto flag = std::get_if<bool C::*>(&option.field)) {
    line->*(*flag) = true;
    return {};
  }
  if (auto list = std::get_if<std::vector<std::string> C::*>(&option.field)) {
    if (!value || !value[0])
      return Say(QT_TRANSLATE_NOOP("TerminalOptions",
                                   "namorex: --exclude needs a PATTERN: --exclude '*.tmp'\nTry 'namorex --help'."));
    (line->*(*list)).emplace_back(value);
    return {};
  }
  char* end = nullptr;
  errno = 0;
  const long n = value ? strtol(value, &end, 10) : 0;
  if (!value || end == value || *end || errno || n < 1 || n > INT_MAX) {
    if (!value)
      return Say(QT_TRANSLATE_NOOP("TerminalOptions", "namorex: --max-depth takes a whole number of levels, 1 or more"));
    //: %1 is what was given instead of a number.
    return Say(QT_TRANSLATE_NOOP("TerminalOptions",
                                 "namorex: --max-depth takes a whole number of levels, 1 or more (not '%1')"))
        .arg(QString::fromLocal8Bit(value));
  }
  line->*std::get<int C::*>(option.field) = int(n);
  return {};
}

// Which options go together, once all are read; the first rule broken, or empty.
QString Check(CommandLine* line) {
  CommandLine& o = *line;
  if (o.listRuns && !o.undo)
    return Say(QT_TRANSLATE_NOOP("TerminalOptions",
                                 "namorex: --list lists the runs that --undo can take: namorex --undo --list"));
  if (o.listRuns && (o.dryRun || o.quiet || !o.paths.empty()))
    return Say(QT_TRANSLATE_NOOP("TerminalOptions", "namorex: --undo --list takes nothing more: it lists every run.\n"
                                                    "Try 'namorex --help'."));
  // The options come in any order, and the journal anywhere among them:
  // --undo --dry-run JOURNAL, JOURNAL --undo, --dry-run --undo JOURNAL.
  if (o.undo && o.paths.size() == 1) {
    o.undoJournal = o.paths.front();
    o.paths.clear();
  }
  if (o.undo && !o.paths.empty())
    return Say(QT_TRANSLATE_NOOP("TerminalOptions",
                                 "namorex: --undo takes one journal, not paths.\nTry 'namorex --help'."));
  const bool scoped = !o.exclude.empty() || o.maxDepth > 0 || o.skipHidden;
  // An undo previews with --dry-run; nothing else goes with it.
  if (o.undo && (o.json || o.noJournal || scoped))
    return Say(QT_TRANSLATE_NOOP("TerminalOptions", "namorex: --undo goes with --dry-run (a preview) and --quiet "
                                                    "only.\nTry 'namorex --help'."));
  const bool window = !o.RunsInTerminal();
  if (window && o.acceptSynonyms)
    return Say(QT_TRANSLATE_NOOP("TerminalOptions", "namorex: --accept-synonyms goes with --no-window; the window has "
                                                    "it in File > Preferences."));
  if (window && scoped)
    return Say(QT_TRANSLATE_NOOP("TerminalOptions", "namorex: --exclude, --max-depth and --skip-hidden go with "
                                                    "--no-window; the window takes them from the preferences "
                                                    "(Exclude, MaxDepth, SkipHidden)."));
  if (window && (o.dryRun || o.json || o.quiet || o.noJournal))
    return Say(QT_TRANSLATE_NOOP("TerminalOptions",
                                 "namorex: --dry-run, --json, --quiet and --no-journal go with --no-window."));
  if (o.quiet && o.verbose)
    return Say(QT_TRANSLATE_NOOP("TerminalOptions", "namorex: --quiet and --verbose cannot go together."));
  if (o.noWindow && !o.undo && o.paths.empty())
    return Say(QT_TRANSLATE_NOOP("TerminalOptions", "namorex: --no-window needs a PATH to run on: namorex --no-window "
                                                    "PATH... (see namorex --help)"));
  return {};
}

}  // namespace

std::span<const OptionSpec> Options() { return kOptions; }

QString OptionHead(const OptionSpec& option) {
  QString head = option.shortName ? QStringLiteral("-%1, ").arg(QLatin1Char(option.shortName)) : QString();
  head += QLatin1String(option.name);
  if (option.value[0]) head += QLatin1Char(' ') + QLatin1String(option.value);
  return head;
}

QString UsageText() {
  const Wording say = Wording::User();
  //: The head of --help, up to its list of options. Keep the option names (--no-window, -v), PATH and the
  //: line "Options:" last.
  QString text = say.translate("TerminalHelp",
      "Usage: namorex [-v] [PATH...]       open the window (with PATH: run on them)\n"
      "       namorex --no-window PATH...  run in the terminal\n"
      "Gives every image file among PATH (and in folders, at every depth) the\n"
      "filename extension its content calls for, by appending it: photo becomes\n"
      "photo.jpg, a JPEG named scan.tif becomes scan.tif.jpg. Nothing is ever\n"
      "replaced: a name already taken leaves the file as it was.\n"
      "\n"
      "Options:") + QLatin1Char('\n');
  const QString indent(kWordsColumn, QLatin1Char(' '));
  for (const OptionSpec& option : kOptions) {
    // A head without a short name stands where a short one would.
    QString head = (option.shortName ? QStringLiteral("  ") : QStringLiteral("      ")) + OptionHead(option);
    head = head.size() <= kWordsColumn - 2 ? head.leftJustified(kWordsColumn) : head + QStringLiteral("  ");
    text += head + say.translate("TerminalHelp", option.help).replace(QLatin1Char('\n'), QLatin1Char('\n') + indent) +
            QLatin1Char('\n');
  }
  //: The end of --help, after its list of options. Keep the ${...} paths, the exit statuses and the
  //: signals' numbers and names as they are.
  text += QLatin1Char('\n') + say.translate("TerminalHelp",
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
      "then /etc/mime.types (or the files in NAMOREX_MIME_TYPES, colon-separated).") + QLatin1Char('\n');
  return text;
}

QString SettleCommandLine(int argc, const char* const* argv, CommandLine* line) {
  *line = CommandLine();
  bool onlyPaths = false;
  for (int i = 1; i < argc && !line->help && !line->version; ++i) {
    const char* arg = argv[i];
    if (onlyPaths || arg[0] != '-' || arg[1] == '\0') {
      line->paths.emplace_back(arg);
      continue;
    }
    if (strcmp(arg, "--") == 0) {
      onlyPaths = true;
      continue;
    }
    const char* value = nullptr;
    const OptionSpec* option = Find(arg, &value);
    if (!option)
      //: %1 is the option given.
      return Say(QT_TRANSLATE_NOOP("TerminalOptions", "namorex: unknown option '%1'\nTry 'namorex --help'."))
          .arg(QString::fromLocal8Bit(arg));
    // The value is the next argument whatever it looks like ("--exclude -x").
    if (option->takes == OptionTakes::kValue && !value && i + 1 < argc) value = argv[++i];
    const QString refused = Take(*option, value, line);
    if (!refused.isEmpty()) return refused;
  }
  if (line->help || line->version) return {};
  return Check(line);
}

}  // namespace namorex
