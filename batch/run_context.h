// Everything a run is handed by the front end that makes it.
#pragma once

#include <QString>

#include "batch/main_controls.h"
#include "batch/run_events.h"
#include "batch/shell.h"
#include "journal/journal_writer.h"
#include "platform/file_system.h"
#include "settings/run_settings.h"

namespace namorex {

// The collaborators of every run a front end makes: its settings (which its
// sheet may change between two files), who hears what the run does, the
// shell of its event loop, the six controls, the journal the renames are
// written to, and the file system they are made on. Nothing is owned: the
// front end keeps each one alive for as long as it runs anything with it,
// and nothing below the front ends finds any of them otherwise.
struct RunContext {
  RunSettings& settings;
  RunObserver& observer;
  Shell& shell;
  const MainWindowControls& controls;
  RunJournal& journal;
  FileSystem& fs;

  // Sets the text of line 1, the StatusText, or line 2, the CounterText,
  // drawn at once; any other line sets nothing. At most 255 characters are
  // kept. Yields once in every case.
  void SetStatusLine(const QString& text, int line) const;
};

}  // namespace namorex
