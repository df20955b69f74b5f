// The read-ahead: threads that look at files before the run reaches them.
#include "batch/read_ahead.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <new>
#include <system_error>

namespace namorex {

ReadAhead::Depth ReadAhead::DepthFromEnvironment() {
  if (const char* value = getenv("NAMOREX_READ_AHEAD")) {
    char* end = nullptr;
    long n = strtol(value, &end, 10);
    if (end != value && *end == '\0' && n >= 0) {
      int fixed = int(std::min<long>(n, kMostWorkers));
      return {fixed, fixed, false};
    }
  }
  // As many as the cores at most: a start that costs nothing on a local
  // disk. Deeper pays only where reads wait on the medium, not on the cores.
  return {std::clamp(UsableCores(), 1, 4), kMostWorkers, true};
}

bool ReadAhead::ReadsAreRoundTrips(int folder) {
  struct statfs fs;
  if (fstatfs(folder, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x65735546:  // FUSE (sshfs, rclone, a userspace NTFS or exFAT too)
    case 0x6969:      // NFS
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x517B:      // SMB
    case 0x01021997:  // 9P
    case 0x00C36400:  // Ceph
    case 0x6B414653:  // AFS
    case 0x0BD00BD0:  // Lustre
    case 0x47504653:  // GPFS
      return true;
    default:
      return false;
  }
}

ReadAhead::Depth ReadAhead::DepthFor(int folder) {
  return DepthForMedium(ReadsAreRoundTrips(folder));
}

ReadAhead::Depth ReadAhead::DepthForMedium(bool roundTrips) {
  Depth depth = DepthFromEnvironment();
  if (depth.follows && roundTrips) {
    depth.least = depth.start;
    depth.start = std::min(depth.most, kRoundTripStart);
  }
  return depth;
}

int ReadAhead::UsableCores() {
  // The cores this process may run on (taskset, a container's cpuset), not
  // every core of the machine.
  cpu_set_t set;
  const unsigned cores = sched_getaffinity(0, sizeof set, &set) == 0 ? unsigned(CPU_COUNT(&set))
                                                                     : std::thread::hardware_concurrency();
  return int(std::max(cores, 1u));
}

ReadAhead::ReadAhead(Depth depth)
    : follows_(depth.follows && depth.most > depth.start), tuner_(depth.start, depth.most, depth.least) {
  SetDepth(std::max(0, std::min(depth.start, depth.most)));
}

void ReadAhead::SetDepth(int depth) {
  // Those that will be started count as in use from the start: a new
  // worker that looked before the count had grown would set itself aside.
  {
    std::lock_guard<std::mutex> lock(mutex_);
    active_ = depth;
  }
  // A thread that cannot be had (no memory for its stack, a limit of
  // processes) is one worker fewer; with none, every look is made at its
  // file's turn.
  try {
    while (int(workers_.size()) < depth) {
      const int index = int(workers_.size());
      workers_.emplace_back([this, index] { Work(index); });
    }
  } catch (const std::system_error&) {
    mostStarted_ = int(workers_.size());
    std::lock_guard<std::mutex> lock(mutex_);
    active_ = mostStarted_;
  }
  depth_ = std::min(depth, int(workers_.size()));
  // The workers set aside come back; new ones look for work on their own.
  idle_.notify_all();
}

ReadAhead::~ReadAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  idle_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void ReadAhead::Submit(SharedDescriptor folder, int openError, std::string name, ListedAs listed, int32_t slot) {
  auto task = std::make_unique<Task>();
  task->folder = std::move(folder);
  task->openError = openError;
  task->name = std::move(name);
  task->listed = listed;
  task->slot = slot;
  // A file whose folder could not be opened has nothing to look at.
  State state = task->folder ? State::kQueued : State::kDone;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    slots_.push_back({std::move(task), state});
  }
}

void ReadAhead::Start() {
  // One worker is woken here; each wakes the next while work is left, so
  // that the run's thread pays for one wake-up, not one per worker.
  if (!workers_.empty()) work_.notify_one();
}

void ReadAhead::Work(int index) {
  // A few looks are taken at a time, so that the workers meet at the lock
  // once per batch rather than once per file; fewer when there are too few
  // queued for every worker to have some, and one at a time where a look
  // takes long enough for the lock not to matter (a slow medium), so that
  // none of the next files waits behind the reads of another.
  constexpr size_t kBatch = 8;
  constexpr auto kSlowLook = std::chrono::microseconds(100);
  using Clock = std::chrono::steady_clock;
  bool slow = false;
  Slot* batch[kBatch];
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    while (nextToStart_ < slots_.size() && slots_[nextToStart_].state != State::kQueued) ++nextToStart_;
    if (stopping_) return;
    // A worker beyond the depth in use is set aside until the depth comes
    // back up; a wake-up meant for the workers in use is passed on.
    if (index >= active_) {
      work_.notify_one();
      idle_.wait(lock);
      continue;
    }
    if (nextToStart_ >= slots_.size()) {
      work_.wait(lock);
      continue;
    }
    const size_t share = (slots_.size() - nextToStart_) / size_t(2 * active_);
    const size_t most = slow ? 1 : std::clamp<size_t>(share, 1, kBatch);
    // A deque keeps its elements in place as it grows at the back, and a
    // slot is popped only once it is done: the pointers hold meanwhile.
    size_t n = 0;
    while (n < most && nextToStart_ < slots_.size() && slots_[nextToStart_].state == State::kQueued) {
      batch[n] = &slots_[nextToStart_++];
      batch[n++]->state = State::kRunning;
    }
    bool more = nextToStart_ < slots_.size();
    lock.unlock();
    if (more) work_.notify_one();
    // Each look is handed over as soon as it is made: the run may be
    // waiting for the first of the batch.
    for (size_t i = 0; i < n; ++i) {
      Task* task = batch[i]->task.get();
      try {
        const Clock::time_point start = Clock::now();
        task->plan.look = LookAtFile(task->folder->fd(), task->name.c_str(), task->listed);
        task->ahead = true;
        slow = Clock::now() - start > kSlowLook;
      } catch (const std::bad_alloc&) {
        // Not made: the run looks again at the file's turn, on its own
        // thread, where a lack of memory ends the run and is said.
        task->plan.look = {};
      }
      lock.lock();
      batch[i]->state = State::kDone;
      if (waiting_) done_.notify_all();
      if (i + 1 < n) lock.unlock();
    }
  }
}

std::unique_ptr<ReadAhead::Task> ReadAhead::Take() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point now = follows_ ? Clock::now() : Clock::time_point();
  Clock::time_point looked = now;
  std::unique_lock<std::mutex> lock(mutex_);
  if (slots_.empty()) return nullptr;
  Slot& front = slots_.front();
  const bool waits = follows_ && front.state != State::kDone;
  if (front.state == State::kQueued) {
    front.state = State::kRunning;
    Task* task = front.task.get();
    lock.unlock();
    task->plan.look = LookAtFile(task->folder->fd(), task->name.c_str(), task->listed);
    lock.lock();
    slots_.front().state = State::kDone;
  }
  ++waiting_;
  done_.wait(lock, [this] { return slots_.front().state == State::kDone; });
  --waiting_;
  std::unique_ptr<Task> task = std::move(slots_.front().task);
  slots_.pop_front();
  if (nextToStart_ > 0) --nextToStart_;
  if (follows_) {
    lock.unlock();
    // A look made here, or waited for, is time the run spent on reads.
    if (waits) looked = Clock::now();
    const double at = std::chrono::duration<double>(now.time_since_epoch()).count();
    const int depth = std::min(tuner_.Took(at, std::chrono::duration<double>(looked - now).count()), mostStarted_);
    if (depth != depth_) SetDepth(depth);
  }
  return task;
}

size_t ReadAhead::Ready(Task** out, size_t max) {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t n = 0;
  // A done task is no longer touched by the workers: it can be read
  // without the lock once its state has been seen under it.
  while (n < max && n < slots_.size() && slots_[n].state == State::kDone && slots_[n].task->ahead) {
    out[n] = slots_[n].task.get();
    ++n;
  }
  return n;
}

}  // namespace namorex
