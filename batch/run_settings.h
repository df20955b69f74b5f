// How runs are carried out, fixed by a front end before the first one starts.
#pragma once

#include <cstdio>

#include "batch/batch_run.h"
#include "extension/rename_with_extension.h"

namespace namorex {

// Every setting of a run in one value. A front end fills it from its
// options and installs it once with ScopedRunSettings; nothing else sets
// these, so a forgotten option cannot leave, say, a dry run renaming.
struct RunSettings {
  bool dryRun = false;             // plan every rename, make none
  bool journal = true;             // keep a journal; false only on purpose (--no-journal)
  bool verbose = false;            // the per-file log lines and the loading lines
  bool logToStandardError = true;  // the log's copy on standard error
  FILE* consoleStream = stdout;    // where the loading lines go
  FileObserver observer;           // told about every file (the report, the window's summary)
  RenameNotification renamed;      // told about every new name
};

// Installs `settings` for as long as it lives, and puts every one of them
// back to its default when it goes.
class ScopedRunSettings {
 public:
  explicit ScopedRunSettings(const RunSettings& settings) { Apply(settings); }
  ~ScopedRunSettings() { Apply(RunSettings{}); }
  ScopedRunSettings(const ScopedRunSettings&) = delete;
  ScopedRunSettings& operator=(const ScopedRunSettings&) = delete;

 private:
  static void Apply(const RunSettings& settings);
};

}  // namespace namorex
