// The batch run, its end sequence and the runs held behind it.
#include "batch/batch_run.h"

#include <QString>
#include <cstdio>
#include <deque>

#include "batch/folder_expansion.h"
#include "batch/main_controls.h"
#include "batch/shell.h"
#include "extension/extension_resolution.h"
#include "extension/journal.h"
#include "extension/rename_with_extension.h"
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
bool g_running = false;
FileObserver g_observer;

// ProcessFile; a rename goes into the journal at once, and the outcome to
// the observer.
void Process(const FileRef& file, FileRef* scratch) {
  FileReport report;
  ProcessFile(file, scratch, &report);
  if (report.outcome == FileOutcome::kRenamed && !DryRun()) Journal().Record(file, report.newPath, report.recognition.identity);
  if (g_observer) g_observer(file, report);
}

void Show(Control* c) { if (c) c->Show(); }
void Hide(Control* c) { if (c) c->Hide(); }
void Enable(Control* c) { if (c) c->Enable(); }
void Disable(Control* c) { if (c) c->Disable(); }

bool Stopped() { return CancelFlag.load() || QuitFlag.load(); }

void ArmRun() {
  ++g_armedRuns;
  CurrentShell().ArmTimer(0.001, [] {
    --g_armedRuns;
    RunBatch();
  });
}

// The bar's values are 16-bit; a larger folder is shown to scale.
int16_t BarValue(int32_t i, int32_t fileCount) {
  if (fileCount - 1 <= INT16_MAX) return static_cast<int16_t>(i);
  return static_cast<int16_t>(int64_t(i) * INT16_MAX / (fileCount - 1));
}

enum class ItemResult { kNext, kEndRun };

ItemResult ProcessFolder(const FileRef& item, FileRef* scratch) {
  MainWindowControls& controls = MainControls();
  CountedPathBytes = 0;
  int16_t status = CountFolderFiles(item);
  if (FileCount <= 0) return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
  FileRefArray& files = CollectedFiles();
  if (!files.Allocate(FileCount, CountedPathBytes)) return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
  status = CollectFolderFiles(item);
  if (CollectedCount != FileCount) {
    // The folder changed between the passes: none of its files is processed.
    files.Release();
    return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
  }
  if (controls.progressBar) {
    controls.progressBar->SetMaximum(BarValue(FileCount - 1, FileCount));
    controls.progressBar->SetMinimum(0);
  }
  Show(controls.progressBar);
  Show(controls.counterText);
  for (int32_t i = 0; i < FileCount; ++i) {
    if (Stopped()) break;
    FileRef file = files.Get(i);
    if (std::optional<QString> name = CopyFileName(file)) {
      SetControlCFString(controls.statusText, QStringLiteral("File: %1").arg(*name), true);
      CurrentShell().Yield();
      Process(file, scratch);
    }
    char counter[64];
    snprintf(counter, sizeof counter, "(%d of %d)", int(i + 1), int(FileCount));
    SetStatusLine(counter, 2);
    if (controls.progressBar) controls.progressBar->SetValue(BarValue(i, FileCount));
  }
  Hide(controls.progressBar);
  Hide(controls.counterText);
  files.Release();
  return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
}

void RunItems() {
  // The list is read anew for every item: it is this run's own, since a list
  // that arrives during the run is held.
  int32_t count = static_cast<int32_t>(g_documents.size());
  FileRef scratch;
  for (int32_t k = 0; k < count; ++k) {
    if (Stopped()) return;
    FileRef item = k < static_cast<int32_t>(g_documents.size()) ? g_documents[size_t(k)] : FileRef();
    FileCount = 0;
    CollectedCount = 0;
    if (item.empty()) return;
    if (!IsFolder(item)) {
      Process(item, &scratch);
      continue;
    }
    if (ProcessFolder(item, &scratch) == ItemResult::kEndRun) return;
  }
}
}  // namespace

const DocumentList& CurrentDocumentList() { return g_documents; }

bool RunInProgress() { return g_running; }

void SetFileObserver(FileObserver observer) { g_observer = std::move(observer); }

bool IsFolder(const FileRef& ref) { return IsDirectory(ref); }

int HandleOpenDocuments(const DocumentList& items) {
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
  Show(controls.runIndicator);
  Hide(controls.idleIndicator);
  Enable(controls.stopButton);
  Show(controls.stopButton);

  Journal().BeginRun();
  RunItems();
  Journal().EndRun();

  Hide(controls.runIndicator);
  Show(controls.idleIndicator);
  Hide(controls.stopButton);
  Disable(controls.stopButton);
  SetStatusLine(kIdleText, 1);
  g_running = false;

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
    CurrentShell().ArmTimer(1.0, QuitAfterRun);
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
