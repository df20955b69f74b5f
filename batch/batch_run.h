// The batch run: the dropped items, expanded and processed one by one.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batch/run_events.h"
#include "journal/journal_reader.h"
#include "extension/file_outcome.h"
#include "platform/file_ref.h"
#include "settings/run_settings.h"

namespace namorex {

// The instruction text of the idle window.
extern const char* const kIdleText;

// The items of the latest open-documents event, in order.
using DocumentList = std::vector<FileRef>;
const DocumentList& CurrentDocumentList();

// Set by Stop (and the first Ctrl-C); cleared when a run starts. Atomic: a
// signal handler sets it.
extern std::atomic<bool> CancelFlag;

// The open-documents handler: stores the list and arms the run 1 ms later.
// A list that arrives while a run is under way is held and gets its own run
// after it, so no run reads a list or counter that another replaced. Returns 0.
int HandleOpenDocuments(const DocumentList& items);

// What a list's own run goes by beside the run settings: a preview is a dry
// run; a preview's Rename carries out only the renames the preview showed.
struct RunOptions {
  bool dryRun = false;
  std::shared_ptr<const PreviewedRenames> previewed;  // held until the run ends
};
int HandleOpenDocuments(const DocumentList& items, const RunOptions& options);

// The run timer's callback: the whole run, start look to end sequence.
void RunBatch();

// The quit timer's callback: "Bye.", the fade, the end of the process.
void QuitAfterRun();

// An undo as a run of its own: the running look with Stop (which stops it
// before the next rename back), the counter and the bar showing how far it
// is, the events answered between renames, and lists that arrive meanwhile
// held for the runs after it. `journal` is the one the question described,
// as loaded then. `done` is told the result before the idle look comes
// back. A run under way refuses it (false, nothing done).
bool RunUndo(LoadedJournal journal, std::function<void(const UndoResult&)> done);

// The settings the runs go by, which the front end holds for as long as it
// runs them (not owned): each run passes them down to what decides and
// renames. None installed: the defaults.
void UseRunSettings(RunSettings* settings);
RunSettings& CurrentRunSettings();

// Who is told what each run does (the terminal's status and report, the
// window's summary); not owned. Null: nobody.
void UseRunObserver(RunObserver* observer);

// What a run met besides its files' outcomes: folders that changed while
// they were walked (their files were all processed, as found), and why the
// run was stopped when it could not go on (the journal could not be
// written). Cleared when a run starts.
struct RunNotes {
  std::vector<FileRef> changedFolders;
  std::string stopReason;
};
const RunNotes& LastRunNotes();

// True while RunBatch is under way.
bool RunInProgress();

// True when the object is a folder (a volume's root counts as one).
bool IsFolder(const FileRef& ref);

}  // namespace namorex
