// Looks at the files ahead of the run on worker threads, handed back in order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "batch/depth_tuner.h"
#include "extension/file_plan.h"
#include "platform/folder_tree.h"
#include "recogniser/file_look.h"

namespace namorex {

// A bounded queue of looks: the run submits the files it will come to, the
// workers read and recognise them meanwhile (a look reads no shared state),
// and the run takes the results in the order it submitted them. Each task
// keeps its folder's descriptor open until it is taken. With no workers,
// every look is made by Take, on the caller's thread, at the file's turn.
// The workers in use (the depth) are fixed, or follow the medium: more while
// the run waits for looks and more of them in flight make it faster.
class ReadAhead {
 public:
  struct Task {
    SharedDescriptor folder;  // null: the folder could not be opened (openError)
    int openError = 0;
    std::string name;
    ListedAs listed = ListedAs::kUnknown;  // what the folder's listing called it
    int32_t slot = -1;   // the file's place in the run's list, as submitted
    bool ahead = false;  // the look was made before the file's turn
    // The file's one look (plan.look), made by a worker or by Take; the rest
    // of the plan is made by the run, on its own thread, once the look is done.
    FilePlan plan;
  };

  // How many workers: at first, at most, and whether their number follows
  // the medium between the two.
  struct Depth {
    int start = 0;
    int most = 0;
    bool follows = false;
    int least = 0;  // never fewer, while it follows (0: the start)
  };

  explicit ReadAhead(Depth depth);
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // Queues a look; the workers are woken by Start, once for a whole batch.
  void Submit(SharedDescriptor folder, int openError, std::string name, ListedAs listed = ListedAs::kUnknown,
              int32_t slot = -1);
  void Start();
  // The oldest task, its look made: waited for, or made here when no worker
  // has started on it. Null when nothing is queued.
  std::unique_ptr<Task> Take();
  // The oldest tasks whose looks the workers have made, in order, up to the
  // first that is not made yet, at most `max` of them; they stay queued, and
  // the workers touch them no more (the run may plan them).
  size_t Ready(Task** out, size_t max);

  // The workers in use now; the run keeps enough files queued for them.
  int depth() const { return depth_; }
  // Puts that many workers to use, as the tuner does from Take: more are
  // started as needed, and those beyond it finish what they hold and wait.
  void SetDepth(int depth);

  // NAMOREX_READ_AHEAD when it holds a number: that many workers, always (0
  // turns them off). Else a handful at first (at most 4, and at most the
  // cores) and up to kMostWorkers as the medium rewards.
  static Depth DepthFromEnvironment();
  static constexpr int kMostWorkers = 256;
  // The same for the files of `folder`: where every read is a round trip to
  // a server or a daemon (a network share, a FUSE file system), a depth
  // that follows starts at kRoundTripStart, and the tuner goes on from there,
  // down to the handful it starts at elsewhere if fewer pay better; a handful
  // of reads at once is far from what such a medium rewards, and a climb
  // from it costs seconds.
  static Depth DepthFor(int folder);
  // The same for a medium whose reads are round trips, or not.
  static Depth DepthForMedium(bool roundTrips);
  // The cores this process may run on.
  static int UsableCores();
  static constexpr int kRoundTripStart = 64;
  // True where every read of `folder` is a round trip to a server or a
  // daemon (a network share, a FUSE file system).
  static bool ReadsAreRoundTrips(int folder);

 private:
  enum class State { kQueued, kRunning, kDone };
  struct Slot {
    std::unique_ptr<Task> task;
    State state = State::kQueued;
  };
  void Work(int index);

  mutable std::mutex mutex_;
  std::condition_variable work_, done_, idle_;
  std::deque<Slot> slots_;
  size_t nextToStart_ = 0;  // the first queued slot: looks start in order
  bool stopping_ = false;
  int waiting_ = 0;  // Take is waiting for a look
  int active_ = 0;  // workers whose index is below it take looks
  std::vector<std::thread> workers_;
  // The run's thread's own.
  int depth_ = 0;
  int mostStarted_ = kMostWorkers;  // fewer once a thread could not be had
  bool follows_ = false;
  DepthTuner tuner_;
};

}  // namespace namorex
