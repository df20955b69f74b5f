// The terminal front end: `namorex --no-window PATH...`.
#pragma once

#include <string>
#include <vector>

namespace namorex {

struct TerminalOptions {
  std::vector<std::string> paths;  // as given on the command line
  bool dryRun = false;             // rename nothing; print OLD -> NEW
  bool json = false;               // one JSON line per file, then a summary
  bool quiet = false;              // only the summary on standard error
  bool verbose = false;            // the per-file log lines and the loading lines too
  bool noJournal = false;          // rename without a journal, on purpose
  bool acceptSynonyms = false;     // a.jpeg stays a.jpeg, whatever the preference says
  std::vector<std::string> exclude;  // --exclude's patterns, beside the preference's
  int maxDepth = 0;                // --max-depth; 0: as the preference says
  bool skipHidden = false;         // names beginning with "." left out, whatever the preference says
  bool undo = false;               // undo a run instead
  bool listRuns = false;           // with undo: list the runs instead
  std::string undoJournal;         // which one ("" the latest)
};

// Exit statuses, one place for all of them.
enum ExitStatus : int {
  kExitOk = 0,          // every image that needed it got its extension
  kExitSomeFailed = 1,  // a rename was refused or failed, or an undo was incomplete
  kExitUsage = 2,       // bad arguments or paths
  kExitInterrupted = 130,  // 128 + the signal: SIGINT here, SIGTERM 143, SIGHUP 129
};

// The handler of SIGINT, SIGTERM and SIGHUP during a terminal run: the first
// is Stop (CancelFlag), the second Quit (QuitFlag), a third ends the process
// by the signal's own action.
void OnInterrupt(int signal);
// The first of those signals that arrived, or 0.
int InterruptSignal();

// Refuses paths that do not exist or cannot be read before anything starts,
// then runs start-up and one batch run over the paths, drawn on standard
// error, and ends with the summary line.
int RunTerminal(int argc, char** argv, const TerminalOptions& options);

}  // namespace namorex
