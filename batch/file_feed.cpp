// The feed of a folder's files: the window of looks ahead, the check at each turn, the plans written ahead.
#include "batch/file_feed.h"

#include <algorithm>
#include <cerrno>

#include "recogniser/file_look.h"

namespace namorex {

namespace {
// How many files ahead of its turn a file is looked at: enough for every
// worker in use to have a few (128 for up to 8 of them), fewer under a low
// limit of open files, since each folder in the window stays open until its
// files' turns and each worker holds a file open, beside the descriptors of
// the tree (taken already: `room` is counted after them).
int32_t LookAheadWindow(int depth, int most, size_t room) {
  constexpr int32_t kLeast = 128, kMost = 4096;
  int64_t open = int64_t(std::min<size_t>(room, size_t(kMost) * 2)) - most;
  int64_t wanted = std::clamp<int64_t>(int64_t(depth) * 16, kLeast, kMost);
  return int32_t(std::clamp<int64_t>(std::min(open, wanted), 1, kMost));
}

// Each worker holds a file open while it reads: none where there is no room
// for them, nor for a folder of one file.
ReadAhead::Depth Bounded(ReadAhead::Depth depth, int32_t total, size_t room) {
  depth.most = total > 1 ? int(std::min<size_t>(size_t(depth.most), room / 2)) : 0;
  return depth;
}
}  // namespace

FileFeed::FileFeed(FileRefArray& files, ReadAhead::Depth depth, size_t room, const RunTools& tools)
    : FileFeed(files, OneFolder{}, depth, room, tools) {}

FileFeed::FileFeed(FileRefArray& files, OneFolder one, ReadAhead::Depth depth, size_t room, const RunTools& tools)
    : files_(files),
      tree_(files.folders()),
      one_(std::move(one)),
      tools_(tools),
      total_(one_.slots ? int32_t(one_.slots->size()) : files.size()),
      depth_(Bounded(depth, total_, room)),
      room_(room),
      ahead_(depth_),
      links_(files.links()) {}

void FileFeed::Refill() {
  // Refilled half a window at a time, which wakes the workers once, and
  // early enough for them to be awake and ahead when the run gets there.
  // Each file's folder is opened when the file enters the window, with or
  // without the workers, so that both ways come to the same answers.
  const int32_t window = LookAheadWindow(ahead_.depth(), depth_.most, room_);
  if (submitted_ > next_ + window / 2 || submitted_ >= total_) return;
  for (; submitted_ < total_ && submitted_ <= next_ + window; ++submitted_) {
    const int32_t at = SlotAt(submitted_);
    FileRefArray::Slot slot = files_.Get(at);
    SharedDescriptor folder = one_.slots ? one_.folder : tree_.Share(slot.folder);
    const int openError = folder ? 0 : one_.slots ? one_.openError : errno;
    ahead_.Submit(folder, openError, std::string(slot.name), slot.listedRegular ? ListedAs::kRegular : ListedAs::kUnknown,
                  at);
  }
  ahead_.Start();
}

// The plans of the file at its turn (its look just found to hold) and of
// the next ones that the workers have looked at, each made once, here, and
// their journal lines in one write: each plan keeps its line's ticket, so
// that its rename, when it comes, writes nothing more. Where each write of
// lines is synced before its renames (another disk than the journal's), a
// sync takes milliseconds: as many lines as the workers have ready share it.
void FileFeed::PlanAhead(ReadAhead::Task& current) {
  constexpr size_t kLines = 32, kSyncedLines = 1024;
  ReadAhead::Task* tasks[kSyncedLines];
  tasks[0] = &current;
  RunJournal& journal = tools_.journal;
  const bool synced = journal.SyncsBefore(IdOf(files_.Get(current.slot).folder).device, current.folder->fd());
  size_t n = 1 + ahead_.Ready(tasks + 1, (synced ? kSyncedLines : kLines) - 1);
  for (size_t k = 0; k < n; ++k) {
    ReadAhead::Task& t = *tasks[k];
    if (!t.folder) continue;
    FileRefArray::Slot slot = files_.Get(t.slot);
    FileEntry entry{t.folder, PathOf(slot.folder), IdOf(slot.folder), t.name};
    if (!PlanHolds(t.plan, tools_.settings)) {
      FileLook look = std::move(t.plan.look);
      t.plan = PlanFile(entry, look, tools_.settings);
    }
    if (t.plan.rename.outcome == FileOutcome::kRenamed)
      t.plan.journalTicket = journal.Expect(entry, t.plan.rename.newName, t.plan.look.recognition.identity);
  }
  journal.WriteExpected();
}

ReadyFile FileFeed::Next() {
  Refill();
  std::unique_ptr<ReadAhead::Task> task = ahead_.Take();
  ReadyFile ready;
  ready.index = task->slot;
  FileRefArray::Slot slot = files_.Get(task->slot);
  if (!task->folder) {
    ready.openError = task->openError;
    ready.folderPath = one_.slots ? one_.path.str() : tree_.Path(slot.folder);
    ready.entry.name = std::string(slot.name);
  } else {
    ready.reached = true;
    // A look made ahead, and a plan made from it, count only while the
    // file is still as it was read; else both are made again at its turn,
    // as without the workers.
    if (task->ahead) {
      if (StillHolds(task->folder->fd(), task->name.c_str(), task->plan.look, tools_.fs)) task->plan.look.checkedNow = true;
      else task->plan = {};
    }
    if (!one_.slots && task->plan.look.checkedNow && tools_.journal.WantsLinesAhead()) PlanAhead(*task);
    ready.isLink = nextLink_ < links_.size() && links_[nextLink_] == ready.index &&
                   ReadLinkText(task->folder->fd(), task->name.c_str(), &ready.linkText);
    ready.entry = FileEntry{task->folder, PathOf(slot.folder), IdOf(slot.folder), std::move(task->name)};
    ready.plan = std::move(task->plan);
  }
  while (nextLink_ < links_.size() && links_[nextLink_] <= ready.index) ++nextLink_;
  ++next_;
  return ready;
}

}  // namespace namorex
