// The read-ahead: a few threads that look at files before the run reaches them.
#include "batch/read_ahead.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <new>
#include <system_error>

namespace namorex {

DepthController::DepthController(int least, int most)
    : least_(std::max(least, 0)), most_(std::max(most, least_)), depth_(least_) {}

void DepthController::Read(std::chrono::nanoseconds took) {
  // Running means over the last few dozen: a medium's pace is followed
  // within a window of files, and one odd read moves the depth little.
  constexpr double kWeight = 1.0 / 32;
  double t = double(took.count());
  read_ = read_ == 0 ? t : read_ + (t - read_) * kWeight;
  Decide();
}

void DepthController::Used(std::chrono::nanoseconds between) {
  constexpr double kWeight = 1.0 / 32;
  double t = std::max(double(between.count()), 1.0);
  used_ = used_ == 0 ? t : used_ + (t - used_) * kWeight;
  Decide();
}

void DepthController::Decide() {
  if (read_ == 0 || used_ == 0) return;
  // The reads in flight that keep the run from waiting: one read's time
  // over the run's time a file, with half as many again for the reads whose
  // time varies, and one for the read being handed over.
  double want = std::ceil(read_ / used_ * 1.5) + 1;
  depth_ = int(std::clamp<double>(want, least_, most_));
}

int ReadAhead::MostFromEnvironment() {
  if (const char* value = getenv("NAMOREX_READ_AHEAD")) {
    char* end = nullptr;
    long n = strtol(value, &end, 10);
    if (end != value && *end == '\0' && n >= 0) return int(std::min(n, 64L));
  }
  return kMostDepth;
}

int ReadAhead::ThreadsFromEnvironment() {
  if (const char* value = getenv("NAMOREX_READ_AHEAD")) {
    char* end = nullptr;
    long n = strtol(value, &end, 10);
    if (end != value && *end == '\0' && n >= 0) return int(std::min(n, 64L));
  }
  // The cores this process may run on (taskset, a container's cpuset), not
  // every core of the machine.
  cpu_set_t set;
  unsigned cores = sched_getaffinity(0, sizeof set, &set) == 0 ? unsigned(CPU_COUNT(&set))
                                                               : std::thread::hardware_concurrency();
  return int(std::clamp(cores, 1u, 4u));
}

ReadAhead::ReadAhead(int threads, int most) : depth_(threads, most) {
  // A thread that cannot be had (no memory for its stack, a limit of
  // processes) is one worker fewer; with none, every look is made at its
  // file's turn.
  active_ = threads;
  try {
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this, i] { Work(i); });
  } catch (const std::system_error&) {
  }
  std::lock_guard<std::mutex> lock(mutex_);
  active_ = int(workers_.size());
}

ReadAhead::~ReadAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  parked_.notify_all();
  for (std::thread& t : workers_) t.join();
}

int ReadAhead::Depth() const { return active_.load(std::memory_order_relaxed); }

void ReadAhead::Grow() {
  size_t want;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    want = size_t(depth_.Depth());
  }
  // Only the run's thread starts workers, and only while there are fewer
  // than the depth has asked for so far: a worker, once started, lives as
  // long as the read-ahead, parked while the depth is below it.
  try {
    while (workers_.size() < want) {
      int index = int(workers_.size());
      workers_.emplace_back([this, index] { Work(index); });
    }
  } catch (const std::system_error&) {
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    int active = int(std::min(size_t(depth_.Depth()), workers_.size()));
    if (active == active_) return;
    bool more = active > active_;
    active_ = active;
    if (!more) return;
  }
  parked_.notify_all();
  work_.notify_all();
}

void ReadAhead::Submit(SharedDescriptor folder, int openError, std::string name, ListedAs listed) {
  auto task = std::make_unique<Task>();
  task->folder = std::move(folder);
  task->openError = openError;
  task->name = std::move(name);
  task->listed = listed;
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
  // once per batch rather than once per file; fewer when many workers
  // share the window, so that each has reads of its own to wait on.
  constexpr size_t kBatch = 8;
  Slot* batch[kBatch];
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (stopping_) return;
    if (index >= active_.load(std::memory_order_relaxed)) {
      parked_.wait(lock);
      continue;
    }
    while (nextToStart_ < slots_.size() && slots_[nextToStart_].state != State::kQueued) ++nextToStart_;
    if (nextToStart_ >= slots_.size()) {
      work_.wait(lock);
      continue;
    }
    const int active = active_.load(std::memory_order_relaxed);
    const size_t most = active <= 4 ? kBatch : std::max<size_t>(1, 32 / size_t(active));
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
      const auto began = std::chrono::steady_clock::now();
      try {
        task->look = LookAtFile(task->folder->fd(), task->name.c_str(), task->listed);
        task->ahead = true;
      } catch (const std::bad_alloc&) {
        // Not made: the run looks again at the file's turn, on its own
        // thread, where a lack of memory ends the run and is said.
        task->look = {};
      }
      const auto took = std::chrono::steady_clock::now() - began;
      lock.lock();
      depth_.Read(took);
      batch[i]->state = State::kDone;
      if (waiting_) done_.notify_all();
      if (i + 1 < n) lock.unlock();
    }
  }
}

std::unique_ptr<ReadAhead::Task> ReadAhead::Take() {
  const auto now = std::chrono::steady_clock::now();
  std::unique_lock<std::mutex> lock(mutex_);
  if (slots_.empty()) return nullptr;
  if (!workers_.empty()) {
    if (lastTaken_ != std::chrono::steady_clock::time_point{}) depth_.Used(now - lastTaken_);
    if (depth_.Depth() != active_.load(std::memory_order_relaxed)) {
      lock.unlock();
      Grow();
      lock.lock();
    }
  }
  Slot& front = slots_.front();
  if (front.state == State::kQueued) {
    front.state = State::kRunning;
    Task* task = front.task.get();
    lock.unlock();
    task->look = LookAtFile(task->folder->fd(), task->name.c_str(), task->listed);
    lock.lock();
    slots_.front().state = State::kDone;
  }
  ++waiting_;
  done_.wait(lock, [this] { return slots_.front().state == State::kDone; });
  --waiting_;
  std::unique_ptr<Task> task = std::move(slots_.front().task);
  slots_.pop_front();
  if (nextToStart_ > 0) --nextToStart_;
  lastTaken_ = std::chrono::steady_clock::now();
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
