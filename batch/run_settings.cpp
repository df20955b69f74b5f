// The one place where a run's settings reach the parts that act on them.
#include "batch/run_settings.h"

#include "extension/exporter_table.h"
#include "journal/journal.h"
#include "platform/system_log.h"

namespace namorex {

void ScopedRunSettings::Apply(const RunSettings& s) {
  SetDryRun(s.dryRun);
  SetJournalEnabled(s.journal);
  SetVerbose(s.verbose);
  SetConsoleLinesShown(s.verbose);
  SetLogToStandardError(s.logToStandardError);
  SetConsoleStream(s.consoleStream);
  SetFileObserver(s.observer);
  SetRenameNotification(s.renamed);
}

}  // namespace namorex
