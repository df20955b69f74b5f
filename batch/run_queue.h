// The runs of a front end, one after another: the drops held, the run timer, the quit after the last run.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "batch/batch_run.h"
#include "batch/run_context.h"
#include "journal/journal_reader.h"

namespace namorex {

// Takes the lists a front end is handed (drops, launches, a preview's
// Rename) and runs each on the context it was made with, one at a time: a
// list that arrives while a run or an undo goes is held and gets its own run
// after it, so no run reads a list or counter that another replaced. After
// the last run, QuitWhenDone arms the quit, for a front end that `quits`
// (the window: a terminal's process ends with its runs anyway, at once).
// Lives as long as its front end runs anything; everything it is handed
// outlives it.
class RunQueue {
 public:
  enum class QuitWhenDone { kAsked, kNotAsked };
  explicit RunQueue(const RunContext& context, QuitWhenDone quits = QuitWhenDone::kAsked)
      : context_(context), run_(context), asksQuitWhenDone_(quits == QuitWhenDone::kAsked) {}
  RunQueue(const RunQueue&) = delete;
  RunQueue& operator=(const RunQueue&) = delete;

  // The open-documents handler: stores the list and arms the run 1 ms later
  // (or holds it behind the run under way). A list that arrives while a quit
  // is armed calls the quit off. Returns 0.
  int HandleOpenDocuments(const DocumentList& items, const RunOptions& options = {});

  // The run timer's callback: the whole run over the stored list, start
  // look to end sequence, then the next held list, the quit, or the end.
  void RunBatch();

  // The quit timer's callback: "Bye.", the fade, the end of the process.
  void QuitAfterRun();

  // An undo as a run of its own: the running state with Stop (which stops it
  // before the next rename back), the counter and the bar showing how far it
  // is, the events answered between renames, and lists that arrive meanwhile
  // held for the runs after it. `journal` is the one the question described,
  // as loaded then. `done` is told the result before the idle state comes
  // back. A run under way refuses it (false, nothing done).
  bool RunUndo(LoadedJournal journal, std::function<void(const UndoResult&)> done);

  // True while a run or an undo is under way.
  bool running() const { return running_; }
  // The list of the latest run (or the one stored for the next).
  const DocumentList& documents() const { return documents_; }
  // What the latest run met besides its files' outcomes; cleared when a run starts.
  const RunNotes& notes() const { return run_.notes(); }
  // The files of the folder at hand, collected; empty between folders.
  FileRefArray& files() { return run_.files(); }

 private:
  struct HeldList {
    DocumentList items;
    RunOptions options;
  };
  void ArmRun();
  bool ArmNextHeldRun();

  const RunContext& context_;
  BatchRun run_;
  DocumentList documents_;
  RunOptions options_;           // of documents_
  std::deque<HeldList> held_;    // arrived during a run, in order
  int deferredRuns_ = 0;         // run timers that fired during a run
  int armedRuns_ = 0;            // run timers armed and not fired yet
  uint64_t quitGeneration_ = 0;  // a quit armed for an older one is void
  bool running_ = false;
  const bool asksQuitWhenDone_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // watched by the timers armed
};

}  // namespace namorex
