// The command line: its options as one table, read into one settled value.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "terminal/terminal_front_end.h"

namespace namorex {

// What the command line settled on: the run's options (what RunTerminal
// and the undo take) and the choice of what to do with them.
struct CommandLine : TerminalOptions {
  bool noWindow = false;  // run in the terminal
  bool help = false;      // print the usage text, nothing else
  bool version = false;   // print the version, nothing else

  // A run in the terminal (--no-window, and every --undo) rather than the window.
  bool RunsInTerminal() const { return noWindow || undo; }
};

// Which front end an option is for (both for --verbose, --help...).
enum OptionFronts : unsigned { kForWindow = 1, kForTerminal = 2, kForBoth = 3 };

// What an option takes after its name.
enum class OptionTakes {
  kNothing,       // a flag
  kValue,         // the next argument, or "=VALUE" joined to the name
  kOptionalPath,  // a value among the paths, where it stands (--undo's JOURNAL)
};

struct OptionSpec {
  const char* name;    // "--dry-run"
  char shortName;      // 'q' for -q, or 0
  OptionTakes takes;
  const char* value;   // as the usage text spells it ("PATTERN", "[JOURNAL]"), or ""
  unsigned fronts;     // OptionFronts
  const char* help;    // the usage text's words, source English, lines broken where it breaks them
  // The field of CommandLine it sets: a flag to true, a number, or a list it adds to.
  std::variant<bool CommandLine::*, int CommandLine::*, std::vector<std::string> CommandLine::*> field;
};

// Every option, in the order the usage text, the man page and the manual give them.
std::span<const OptionSpec> Options();

// "-q, --quiet" or "--undo [JOURNAL]": the option as the usage text and the man page head it.
QString OptionHead(const OptionSpec& option);

// The whole of --help in the user's language: the forms and what the
// program does, one line for each option of Options() (more where its
// words break), then the exit statuses and where things live.
QString UsageText();

// Reads argv into `line` with Options(), then checks which options go
// together; a bare "--" ends the options, "-" is a path, and --help or
// --version ends the reading where it stands (what follows is not read).
// An --undo with one path takes it as its journal. Returns what is wrong
// as the one message to tell, ready to print ("namorex: --quiet and
// --verbose cannot go together."), or an empty text when `line` is
// settled; what is wrong always ends with kExitUsage.
QString SettleCommandLine(int argc, const char* const* argv, CommandLine* line);

}  // namespace namorex
