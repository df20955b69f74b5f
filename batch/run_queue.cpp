// The run queue: lists held behind the run under way, the run timer, undo as a run, the quit.
#include "batch/run_queue.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <memory>

#include "batch/progress_texts.h"
#include "settings/preferences_store.h"
#include "support/wording.h"

namespace namorex {

namespace {
void Show(Control* c) { if (c) c->Show(); }
void Hide(Control* c) { if (c) c->Hide(); }
void Enable(Control* c) { if (c) c->Enable(); }
void Disable(Control* c) { if (c) c->Disable(); }

bool Stopped() { return CancelFlag.load() || QuitFlag.load(); }
}  // namespace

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

// The next list that came while a run or an undo went, or the next drop
// held behind it, gets its run now; false when there is none, or the user
// quit.
bool RunQueue::ArmNextHeldRun() {
  if (QuitFlag.load() || (deferredRuns_ == 0 && held_.empty())) return false;
  if (deferredRuns_ > 0) {
    --deferredRuns_;
  } else {
    documents_ = std::move(held_.front().items);
    options_ = std::move(held_.front().options);
    held_.pop_front();
  }
  ArmRun();
  return true;
}

int RunQueue::HandleOpenDocuments(const DocumentList& items, const RunOptions& options) {
  // A list that arrives while a quit is armed calls the quit off: it comes
  // one second after the last run instead.
  ++quitGeneration_;
  if (running_) {
    held_.push_back({items, options});
    return 0;
  }
  documents_ = items;
  options_ = options;
  ArmRun();
  return 0;
}

void RunQueue::RunBatch() {
  if (running_) {
    // A second armed timer fired inside one of this run's yields: it runs
    // after this one, over the list then stored.
    ++deferredRuns_;
    return;
  }
  running_ = true;
  // The run's own copies: a list that arrives during the run is held, but
  // a held one moves into documents_ before this run is done with its own.
  const DocumentList items = documents_;
  const RunOptions options = options_;
  run_.Run(items, options);
  running_ = false;
  context_.shell.Present();

  // Runs held behind this one go first; QuitWhenDone is asked at the end of
  // the last of them, so a held list is never dropped by the quit.
  if (ArmNextHeldRun()) return;
  held_.clear();
  deferredRuns_ = 0;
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
  Show(controls.runIndicator);
  Hide(controls.idleIndicator);
  Enable(controls.stopButton);
  Show(controls.stopButton);
  const JournalDescription& run = journal.description;
  SetControlCFString(controls.statusText,
                     //: The status line while a run is undone: %1 is when that run started, %2 its folder.
                     Wording::User().translate("StatusLine", "Undoing the run of %1 in %2...")
                         .arg(Wording::User().DateTime(run.started), DisplayName(run.folder)),
                     true);
  context_.shell.Yield();
  bool barShown = false;
  auto lastShown = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  UndoResult result = UndoJournal(journal, false, [&](int64_t doneSoFar, int64_t total, const UndoResult&) {
    // A yield for every rename back would cost more than the rename: the
    // window looks at its events and its counter every few milliseconds.
    auto now = std::chrono::steady_clock::now();
    if (now - lastShown < std::chrono::milliseconds(4)) return !Stopped();
    lastShown = now;
    const int32_t shownTotal = int32_t(std::min<int64_t>(total, INT32_MAX));
    if (!barShown && controls.progressBar) {
      controls.progressBar->SetMaximum(BarValue(shownTotal - 1, shownTotal));
      controls.progressBar->SetMinimum(0);
      Show(controls.progressBar);
      Show(controls.counterText);
      barShown = true;
    }
    context_.observer.UndoStep(doneSoFar, total);
    context_.SetStatusLine(CounterText(shownTotal)(int32_t(doneSoFar)), 2);
    if (controls.progressBar) controls.progressBar->SetValue(BarValue(int32_t(doneSoFar), shownTotal));
    return !Stopped();
  });
  if (barShown) {
    Hide(controls.progressBar);
    Hide(controls.counterText);
  }
  Hide(controls.runIndicator);
  Show(controls.idleIndicator);
  Hide(controls.stopButton);
  Disable(controls.stopButton);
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
