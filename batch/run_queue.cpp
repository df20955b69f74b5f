// The run queue: lists held behind the run under way, the run timer, undo as a run, the quit.
#include "batch/run_queue.h"

#include "batch/folder_lanes.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <memory>

#include "batch/progress_texts.h"
#include "settings/preferences_store.h"
#include "support/wording.h"

namespace namorex {

void RunQueue::ArmRun() {
  ++armedRuns_;
  // A timer that fires after the queue is gone finds nothing to run.
  std::weak_ptr<bool> alive = alive_;
  context_.shell.ArmTimer(0.001, [this, alive] {
    if (alive.expired()) return;
    --armedRuns_;
    RunBatch();
  });
}

// The next list waiting, behind the run or the undo that just ended, gets
// its run now; false when there is none, or the user quit.
bool RunQueue::ArmNextHeldRun() {
  if (QuitFlag.load() || waiting_.empty()) return false;
  if (armedRuns_ == 0) ArmRun();
  return true;
}

int RunQueue::HandleOpenDocuments(const DocumentList& items, const RunOptions& options) {
  // A list that arrives while a quit is armed calls the quit off: it comes
  // one second after the last run instead.
  ++quitGeneration_;
  // Every list waits its turn, in the order it came: one that arrives before
  // the run armed for an earlier one has begun replaces nothing.
  waiting_.push_back({items, options});
  if (!running_ && armedRuns_ == 0) ArmRun();
  return 0;
}

void RunQueue::RunBatch() {
  // A timer that fires inside a run's or an undo's yields finds it under
  // way: the list stays waiting, and the run's end arms its turn.
  if (running_ || waiting_.empty()) return;
  running_ = true;
  documents_ = std::move(waiting_.front().items);
  const RunOptions options = std::move(waiting_.front().options);
  waiting_.pop_front();
  run_.Run(documents_, options);
  running_ = false;
  context_.shell.Present();

  // Runs waiting behind this one go first; QuitWhenDone is asked at the end
  // of the last of them, so a waiting list is never dropped by the quit.
  if (ArmNextHeldRun()) return;
  waiting_.clear();
  if (asksQuitWhenDone_ && ReadQuitWhenDone()) {
    uint64_t generation = ++quitGeneration_;
    std::weak_ptr<bool> alive = alive_;
    context_.shell.ArmTimer(1.0, [this, alive, generation] {
      if (!alive.expired() && generation == quitGeneration_) QuitAfterRun();
    });
    return;
  }
  if (armedRuns_ == 0) context_.shell.RunsFinished();
}

bool RunQueue::RunUndo(LoadedJournal journal, std::function<void(const UndoResult&)> done) {
  if (running_) return false;
  running_ = true;
  const MainWindowControls& controls = context_.controls;
  CancelFlag = false;
  ShowControl(controls.runIndicator);
  HideControl(controls.idleIndicator);
  EnableControl(controls.stopButton);
  ShowControl(controls.stopButton);
  const JournalDescription& run = journal.description;
  SetControlCFString(controls.statusText,
                     //: The status line while a run is undone: %1 is when that run started, %2 its folder.
                     Wording::User().translate("StatusLine", "Undoing the run of %1 in %2...")
                         .arg(Wording::User().Name(Wording::User().DateTime(run.started)),
                              Wording::User().Name(DisplayName(run.folder))),
                     true);
  context_.shell.Yield();
  bool barShown = false;
  auto lastShown = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  UndoResult result = UndoJournal(journal, false, [&](int64_t doneSoFar, int64_t total, const UndoResult&) {
    // A yield for every rename back would cost more than the rename: the
    // window looks at its events and its counter every few milliseconds.
    auto now = std::chrono::steady_clock::now();
    if (now - lastShown < std::chrono::milliseconds(4)) return !RunStopped();
    lastShown = now;
    const int32_t shownTotal = int32_t(std::min<int64_t>(total, INT32_MAX));
    if (!barShown && controls.progressBar) {
      controls.progressBar->SetMaximum(BarValue(shownTotal - 1, shownTotal));
      controls.progressBar->SetMinimum(0);
      ShowControl(controls.progressBar);
      ShowControl(controls.counterText);
      barShown = true;
    }
    context_.observer.UndoStep(doneSoFar, total);
    context_.SetStatusLine(CounterText(shownTotal)(int32_t(doneSoFar)), 2);
    if (controls.progressBar) controls.progressBar->SetValue(BarValue(int32_t(doneSoFar), shownTotal));
    return !RunStopped();
  }, context_.fs, UndoSideBySide{FolderLanes::LanesForUndo(), [] { return RunStopped(); }});
  if (barShown) {
    HideControl(controls.progressBar);
    HideControl(controls.counterText);
  }
  HideControl(controls.runIndicator);
  ShowControl(controls.idleIndicator);
  HideControl(controls.stopButton);
  DisableControl(controls.stopButton);
  if (done) done(result);
  running_ = false;
  context_.shell.Present();
  // Lists that came during the undo get their runs now.
  ArmNextHeldRun();
  return true;
}

void RunQueue::QuitAfterRun() {
  //: The status line as the program quits after a run.
  SetControlCFString(context_.controls.statusText, Wording::User().translate("StatusLine", "Bye."), true);
  context_.shell.Yield();
  context_.shell.HideMainWindowWithFade();
  context_.shell.ExitToShell(0);
}

}  // namespace namorex
