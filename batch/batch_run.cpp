// The batch run, its end sequence and the runs held behind it.
#include "batch/batch_run.h"

#include <QString>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>

#include "batch/folder_expansion.h"
#include "batch/main_controls.h"
#include "batch/shell.h"
#include "extension/extension_resolution.h"
#include "journal/journal.h"
#include "extension/rename_with_extension.h"
#include "batch/read_ahead.h"
#include "platform/mapping_files.h"
#include "settings/preferences_store.h"

namespace namorex {

const char* const kIdleText =
    "Drop one or more files, folders or volumes on the application or this window to add or "
    "change the extension appropriately.";

std::atomic<bool> CancelFlag{false};

namespace {
DocumentList g_documents;
std::deque<DocumentList> g_heldLists;  // arrived during a run, in order
int g_deferredRuns = 0;                // run timers that fired during a run
int g_armedRuns = 0;                   // run timers armed and not fired yet
uint64_t g_quitGeneration = 0;         // a quit armed for an older one is void
bool g_running = false;
FileObserver g_observer;
RunNotes g_notes;

bool Stopped() { return CancelFlag.load() || QuitFlag.load(); }

// ProcessFile; the outcome goes to the observer. A rename whose journal line
// could not be written was not made, and no later one would be recorded
// either: the run stops there, as Stop would stop it.
void Process(const FileEntry& file, const FileLook& look = {}) {
  FileReport report;
  FileEntry renamed;
  ProcessFile(file, look, &renamed, &report);
  if (report.outcome == FileOutcome::kJournalFailed && g_notes.stopReason.empty()) {
    g_notes.stopReason = report.error;
    CancelFlag = true;
  }
  if (g_observer) g_observer(file.Path(), report);
}

// A file whose folder is no longer where and what it was when it was walked:
// nothing below a replaced folder is touched. A folder that is still there
// but cannot be opened now (too many open files, no memory) is an error of
// the file, never a file gone.
void PassOver(FileRefArray::Slot slot, const std::string& folderPath, int error) {
  if (!g_observer) return;
  FileReport report;
  const bool replaced = error == ESTALE || error == ELOOP || error == ENOTDIR;
  report.outcome = replaced || error == ENOENT ? FileOutcome::kGone : FileOutcome::kError;
  report.error = replaced ? "its folder was moved or replaced" : strerror(error);
  g_observer(JoinPath(folderPath, slot.name), report);
}

// A folder whose files the run cannot have: one the walk could not go into
// or list, or one too large for the memory there is.
void SayFolderNotRead(const std::string& path, const std::string& why) {
  if (!g_observer) return;
  FileReport report;
  report.outcome = FileOutcome::kFolderNotRead;
  report.error = why;
  g_observer(path, report);
}

void Show(Control* c) { if (c) c->Show(); }
void Hide(Control* c) { if (c) c->Hide(); }
void Enable(Control* c) { if (c) c->Enable(); }
void Disable(Control* c) { if (c) c->Disable(); }

void ArmRun() {
  ++g_armedRuns;
  CurrentShell().ArmTimer(0.001, [] {
    --g_armedRuns;
    RunBatch();
  });
}

// "(%d of %d)"
std::string CounterText(int32_t done, int32_t total) {
  char digits[16];
  std::string text = "(";
  text.append(digits, std::to_chars(digits, digits + sizeof digits, done).ptr);
  text += " of ";
  text.append(digits, std::to_chars(digits, digits + sizeof digits, total).ptr);
  text += ')';
  return text;
}

// The bar's values are 16-bit; a larger folder is shown to scale.
int16_t BarValue(int32_t i, int32_t fileCount) {
  if (fileCount - 1 <= INT16_MAX) return static_cast<int16_t>(i);
  return static_cast<int16_t>(int64_t(i) * INT16_MAX / (fileCount - 1));
}

enum class ItemResult { kNext, kEndRun };

// How many files ahead of its turn a file is looked at: 128, fewer under a
// low limit of open files, since each folder in the window stays open until
// its files' turns and each worker holds a file open, beside the descriptors
// of the tree (taken already: the room is counted after them).
int32_t LookAheadWindow(int workers) {
  constexpr int32_t kWindow = 128;
  int64_t room = int64_t(std::min<size_t>(DescriptorRoom(), kWindow * 2)) - workers;
  return int32_t(std::clamp<int64_t>(room, 1, kWindow));
}

// The journal's lines for the file at its turn (its look just found to
// hold) and for the next ones that the workers have looked at, in one
// write: each is taken at its file's turn if the rename comes as expected.
void WriteJournalAhead(ReadAhead& ahead, FileRefArray& files, int32_t i, const ReadAhead::Task& current) {
  constexpr size_t kLines = 32;
  const ReadAhead::Task* tasks[kLines];
  tasks[0] = &current;
  size_t n = 1 + ahead.Ready(tasks + 1, kLines - 1);
  FolderTree& tree = files.folders();
  RunJournal& journal = Journal();
  for (size_t k = 0; k < n; ++k) {
    const ReadAhead::Task& t = *tasks[k];
    if (!t.folder) continue;
    FileRefArray::Slot slot = files.Get(i + int32_t(k));
    FileEntry entry{t.folder->fd(), tree.Path(slot.folder), tree.Id(slot.folder), t.name};
    if (std::optional<std::string> newName = ExpectedNewName(entry, t.look))
      journal.Expect(entry, *newName, t.look.recognition.identity);
  }
  journal.WriteExpected();
}

ItemResult ProcessFolder(DroppedFolder& item) {
  MainWindowControls& controls = MainControls();
  CountedNameBytes = 0;
  int16_t status = CountFolderFiles(item);
  // The folders that could not be read are said once, from the pass whose
  // files the run goes on with, before those files.
  auto sayProblems = [] {
    for (const FolderProblem& p : LastPassProblems()) SayFolderNotRead(p.path, strerror(p.error));
  };
  if (FileCount <= 0) {
    sayProblems();
    return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
  }
  FileRefArray& files = CollectedFiles();
  if (!files.Allocate(FileCount, CountedNameBytes)) {
    SayFolderNotRead(item.path, "there is not enough memory for its " + std::to_string(FileCount) + " files");
    return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
  }
  status = CollectFolderFiles(item);
  // The collect pass's tree holds a descriptor of its own: the dropped
  // folder's is one fewer to hold under a low limit of open files.
  if (item.fd >= 0) close(item.fd);
  item.fd = -1;
  sayProblems();
  // A folder that changed between the passes has every file the collect
  // pass found done, and the counter counts those.
  if (CollectedCount != FileCount) g_notes.changedFolders.push_back(item.path);
  const int32_t total = files.size();
  if (controls.progressBar) {
    controls.progressBar->SetMaximum(BarValue(total - 1, total));
    controls.progressBar->SetMinimum(0);
  }
  Show(controls.progressBar);
  Show(controls.counterText);
  FolderTree& tree = files.folders();
  // The files a little ahead of the one at its turn are looked at on worker
  // threads meanwhile; everything that can be seen (the texts, the log, the
  // renames and the journal) still happens here, in order. Each file's
  // folder is opened when the file enters the window, with or without the
  // workers, so that both ways come to the same answers.
  // Each worker holds a file open while it reads: none where there is no
  // room for them.
  const int workers = total > 1 ? int(std::min<size_t>(ReadAhead::ThreadsFromEnvironment(), DescriptorRoom() / 2)) : 0;
  ReadAhead ahead(workers);
  const int32_t window = LookAheadWindow(workers);
  int32_t submitted = 0;
  for (int32_t i = 0; i < total; ++i) {
    if (Stopped()) break;
    FileRefArray::Slot slot = files.Get(i);
    SetControlCFString(controls.statusText, QStringLiteral("File: ") + DisplayName(slot.name), true);
    CurrentShell().Yield();
    // Refilled half a window at a time, which wakes the workers once, and
    // early enough for them to be awake and ahead when the run gets there.
    if (submitted <= i + window / 2 && submitted < total) {
      for (; submitted < total && submitted <= i + window; ++submitted) {
        FileRefArray::Slot next = files.Get(submitted);
        SharedDescriptor folder = tree.Share(next.folder);
        ahead.Submit(folder, folder ? 0 : errno, std::string(next.name));
      }
      ahead.Start();
    }
    std::unique_ptr<ReadAhead::Task> task = ahead.Take();
    if (!task->folder) {
      PassOver(slot, tree.Path(slot.folder), task->openError);
    } else {
      // A look made ahead counts only while the file is still as it was
      // read; else it is made again now, as without the workers.
      if (task->ahead) {
        if (StillHolds(task->folder->fd(), task->name.c_str(), task->look)) task->look.checkedNow = true;
        else task->look = {};
      }
      if (task->look.checkedNow && Journal().WantsLinesAhead()) WriteJournalAhead(ahead, files, i, *task);
      FileEntry entry{task->folder->fd(), tree.Path(slot.folder), tree.Id(slot.folder), std::move(task->name)};
      Process(entry, task->look);
    }
    SetStatusLine(CounterText(i + 1, total).c_str(), 2);
    if (controls.progressBar) controls.progressBar->SetValue(BarValue(i, total));
  }
  Hide(controls.progressBar);
  Hide(controls.counterText);
  files.Release();
  return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
}

void ProcessDroppedFile(const FileRef& item) {
  OpenedParent parent;
  FileEntry entry;
  if (!EntryForPath(item, &parent, &entry)) {
    if (!g_observer) return;
    FileReport report;
    report.outcome = OutcomeOfErrno(errno);
    report.error = strerror(errno);
    g_observer(item, report);
    return;
  }
  Process(entry);
}

void RunItems() {
  // The list is read anew for every item: it is this run's own, since a list
  // that arrives during the run is held.
  int32_t count = static_cast<int32_t>(g_documents.size());
  for (int32_t k = 0; k < count; ++k) {
    if (Stopped()) return;
    FileRef item = k < static_cast<int32_t>(g_documents.size()) ? g_documents[size_t(k)] : FileRef();
    FileCount = 0;
    CollectedCount = 0;
    if (item.empty()) return;
    // A dropped item is opened once, as given: a link to a folder is walked.
    DroppedFolder folder{item, open(item.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), 0};
    if (folder.fd < 0) {
      folder.error = errno;
      if (folder.error == ENOTDIR || !IsFolder(item)) {
        ProcessDroppedFile(item);
        continue;
      }
    }
    ItemResult result = ItemResult::kEndRun;
    try {
      result = ProcessFolder(folder);
    } catch (const std::bad_alloc&) {
      // Memory that cannot be had ends the run as Stop would, between two
      // files, and says so; the journal holds every rename made.
      CollectedFiles().Release();
      MainWindowControls& controls = MainControls();
      Hide(controls.progressBar);
      Hide(controls.counterText);
      g_notes.stopReason = "there was not enough memory to go on";
      CancelFlag = true;
    }
    if (folder.fd >= 0) close(folder.fd);
    if (result == ItemResult::kEndRun) return;
  }
}
}  // namespace

const DocumentList& CurrentDocumentList() { return g_documents; }

bool RunInProgress() { return g_running; }

const RunNotes& LastRunNotes() { return g_notes; }

void SetFileObserver(FileObserver observer) { g_observer = std::move(observer); }

bool IsFolder(const FileRef& ref) { return IsDirectory(ref); }

int HandleOpenDocuments(const DocumentList& items) {
  // A list that arrives while a quit is armed calls the quit off: it comes
  // one second after the last run instead.
  ++g_quitGeneration;
  if (g_running) {
    g_heldLists.push_back(items);
    return 0;
  }
  g_documents = items;
  ArmRun();
  return 0;
}

void RunBatch() {
  if (g_running) {
    // A second armed timer fired inside one of this run's yields: it runs
    // after this one, over the list then stored.
    ++g_deferredRuns;
    return;
  }
  g_running = true;
  MainWindowControls& controls = MainControls();
  CancelFlag = false;
  g_notes = {};
  Show(controls.runIndicator);
  Hide(controls.idleIndicator);
  Enable(controls.stopButton);
  Show(controls.stopButton);

  Journal().BeginRun(!DryRun() && JournalEnabled());
  {
    MappingTableHold mappingFiles;  // looked at once, here, not for every file
    RunItems();
  }
  Journal().EndRun();

  Hide(controls.runIndicator);
  Show(controls.idleIndicator);
  Hide(controls.stopButton);
  Disable(controls.stopButton);
  // A run that could not go on says why, where the idle text would stand.
  if (g_notes.stopReason.empty()) {
    SetStatusLine(kIdleText, 1);
  } else {
    SetControlCFString(controls.statusText, QString::fromLocal8Bit(g_notes.stopReason.c_str()), true);
  }
  g_running = false;
  CurrentShell().Present();

  // Runs held behind this one go first; QuitWhenDone is asked at the end of
  // the last of them, so a held list is never dropped by the quit.
  bool more = !QuitFlag.load() && (g_deferredRuns > 0 || !g_heldLists.empty());
  if (more) {
    if (g_deferredRuns > 0) {
      --g_deferredRuns;
    } else {
      g_documents = std::move(g_heldLists.front());
      g_heldLists.pop_front();
    }
    ArmRun();
    return;
  }
  g_heldLists.clear();
  g_deferredRuns = 0;
  if (ReadQuitWhenDone()) {
    uint64_t generation = ++g_quitGeneration;
    CurrentShell().ArmTimer(1.0, [generation] {
      if (generation == g_quitGeneration) QuitAfterRun();
    });
    return;
  }
  if (g_armedRuns == 0) CurrentShell().RunsFinished();
}

void QuitAfterRun() {
  SetStatusLine("Bye.", 1);
  CurrentShell().HideMainWindowWithFade();
  CurrentShell().ExitToShell(0);
}

}  // namespace namorex
