// The read-ahead: a few threads that look at files before the run reaches them.
#include "batch/read_ahead.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <system_error>

namespace namorex {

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

ReadAhead::ReadAhead(int threads) {
  // A thread that cannot be had (no memory for its stack, a limit of
  // processes) is one worker fewer; with none, every look is made at its
  // file's turn.
  try {
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
  }
}

ReadAhead::~ReadAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& t : workers_) t.join();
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

void ReadAhead::Work() {
  // A few looks are taken at a time, so that the workers meet at the lock
  // once per batch rather than once per file.
  constexpr size_t kBatch = 8;
  Slot* batch[kBatch];
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    while (nextToStart_ < slots_.size() && slots_[nextToStart_].state != State::kQueued) ++nextToStart_;
    if (stopping_) return;
    if (nextToStart_ >= slots_.size()) {
      work_.wait(lock);
      continue;
    }
    // A deque keeps its elements in place as it grows at the back, and a
    // slot is popped only once it is done: the pointers hold meanwhile.
    size_t n = 0;
    while (n < kBatch && nextToStart_ < slots_.size() && slots_[nextToStart_].state == State::kQueued) {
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
        task->look = LookAtFile(task->folder->fd(), task->name.c_str(), task->listed);
        task->ahead = true;
      } catch (const std::bad_alloc&) {
        // Not made: the run looks again at the file's turn, on its own
        // thread, where a lack of memory ends the run and is said.
        task->look = {};
      }
      lock.lock();
      batch[i]->state = State::kDone;
      if (waiting_) done_.notify_all();
      if (i + 1 < n) lock.unlock();
    }
  }
}

std::unique_ptr<ReadAhead::Task> ReadAhead::Take() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (slots_.empty()) return nullptr;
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
