// Folders side by side: which thread takes which folder, and the outcomes handed back in walk order.
#include "batch/folder_lanes.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <unordered_map>

#include "batch/batch_run.h"
#include "batch/file_feed.h"
#include "extension/extension_lookup.h"
#include "extension/process_file.h"
#include "recogniser/file_look.h"

namespace namorex {

namespace {
// How far past the file reported last a thread may start a new folder: the
// outcomes waiting for their turn to be reported are bounded by it (and by
// the folders at hand).
constexpr int32_t kMostAhead = 16384;

// How many outcomes a thread hands over at once: each handing takes the
// lock that the run's thread takes too.
constexpr size_t kHandedTogether = 32;

// NAMOREX_FOLDERS when it holds a whole number from 1 (at most 256); else 0.
int LanesFromEnvironment() {
  if (const char* env = getenv("NAMOREX_FOLDERS"); env && *env) {
    char* end = nullptr;
    long n = strtol(env, &end, 10);
    if (end && *end == '\0' && n >= 1) return int(std::min<long>(n, 256));
  }
  return 0;
}
}  // namespace

int FolderLanes::LanesForUndo() {
  const int lanes = LanesFromEnvironment();
  return lanes > 0 ? lanes : std::min(kLocalLanes, ReadAhead::UsableCores());
}

int FolderLanes::LanesFor(int folder, size_t room) {
  int lanes = LanesFromEnvironment();
  if (lanes == 0) {
    lanes = ReadAhead::ReadsAreRoundTrips(folder) ? kRoundTripLanes : std::min(kLocalLanes, ReadAhead::UsableCores());
  }
  // Each thread holds its folder and the file it reads open.
  return int(std::clamp<size_t>(size_t(lanes), 1, std::max<size_t>(1, room / 4)));
}

FolderLanes::FolderLanes(FileRefArray& files, int lanes, const RunTools& tools) : files_(files), tools_(tools) {
  // The folders in the order of their first files; the walk meets a
  // folder's files together but for its subfolders', which come between.
  std::unordered_map<int32_t, size_t> index;
  const int32_t total = files.size();
  for (int32_t slot = 0; slot < total; ++slot) {
    const int32_t folder = files.Get(slot).folder;
    auto [it, added] = index.emplace(folder, folders_.size());
    if (added) folders_.emplace_back();
    folders_[it->second].push_back(slot);
  }
  lanes = std::clamp<int>(lanes, 1, int(std::max<size_t>(1, folders_.size())));
  working_ = lanes;
  threads_.reserve(size_t(lanes));
  for (int k = 0; k < lanes; ++k) {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      // No more threads to be had: those started do every folder (with
      // none, lanes() says so and the caller does the files itself).
      std::lock_guard<std::mutex> lock(mutex_);
      working_ = k;
      break;
    }
  }
}

FolderLanes::~FolderLanes() {
  Stop();
  for (std::thread& t : threads_) t.join();
}

void FolderLanes::Stop() {
  stop_ = true;
  room_.notify_all();
}

void FolderLanes::Work() {
  DryRunNames names;  // a folder's names are its own: one ledger a thread serves
  ExtensionMemo memo;  // the extensions of the MIME types met, asked once
  std::vector<Done> done;
  for (;;) {
    size_t folder;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      room_.wait(lock, [this] {
        return stop_ || nextFolder_ >= folders_.size() || folders_[nextFolder_][0] < front_ + kMostAhead;
      });
      if (stop_ || nextFolder_ >= folders_.size()) break;
      folder = nextFolder_++;
    }
    RunFolder(folder, &names, &memo, &done);
    Put(&done);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  --working_;
  ready_.notify_all();
}

void FolderLanes::RunFolder(size_t index, DryRunNames* names, ExtensionMemo* memo, std::vector<Done>* out) {
  const std::vector<int32_t>& slots = folders_[index];
  FileFeed::OneFolder one;
  one.slots = &slots;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    FolderTree& tree = files_.folders();
    const int32_t folder = files_.Get(slots[0]).folder;
    one.folder = tree.Share(folder);
    one.openError = one.folder ? 0 : errno;
    one.path = tree.SharedPath(folder);
    one.id = tree.Id(folder);
  }
  const RunTools tools{tools_.settings, tools_.options, tools_.journal, tools_.fs,
                       tools_.options.dryRun ? names : nullptr};
  // Each file is looked at at its turn, on this thread: the folders side by
  // side are the reads in flight.
  FileFeed feed(files_, std::move(one), ReadAhead::Depth{}, 0, tools);
  RunJournal& journal = tools.journal;
  // Looked at and planned a few files at a time, their journal lines in one
  // write; then each checked again and renamed at its turn.
  const bool linesAhead = !tools.options.dryRun && !tools.options.previewed;
  std::vector<ReadyFile> batch;
  std::vector<RunJournal::Ahead> ahead;
  std::vector<size_t> aheadOf;
  std::vector<uint64_t> lines;
  for (int32_t i = 0; i < feed.size();) {
    if (stop_ || RunStopped()) return;
    batch.clear();
    for (; i < feed.size() && batch.size() < kHandedTogether; ++i) {
      ReadyFile file = feed.Next();
      if (file.reached) {
        if (!PlanHolds(file.plan, tools.settings)) {
          if (!file.plan.look.made) file.plan.look = LookAtFile(file.entry.fd(), file.entry.name.c_str());
          FileLook look = std::move(file.plan.look);
          file.plan = PlanFile(file.entry, look, tools.settings, memo);
        }
        file.plan.look.checkedNow = false;  // checked again just before its rename
      }
      batch.push_back(std::move(file));
    }
    ahead.clear();
    aheadOf.clear();
    for (size_t k = 0; linesAhead && k < batch.size(); ++k) {
      const ReadyFile& f = batch[k];
      if (!f.reached || !f.plan.chosen() || f.plan.rename.outcome != FileOutcome::kRenamed) continue;
      ahead.push_back({&f.entry, &f.plan.rename.newName, f.plan.look.recognition.identity});
      aheadOf.push_back(k);
    }
    if (!ahead.empty() && journal.AnnounceAhead(ahead, &lines, nullptr))
      for (size_t j = 0; j < aheadOf.size(); ++j) batch[aheadOf[j]].plan.journalLine = lines[j];
    for (size_t k = 0; k < batch.size(); ++k) {
      ReadyFile& file = batch[k];
      // Stop and Quit are seen here, by each thread, before each rename:
      // none begins after them, and the lines written for those not begun
      // are marked unmade.
      if (stop_ || RunStopped()) {
        // The lines of one write follow each other: one mark for them all.
        uint64_t first = FilePlan::kNoLine, count = 0;
        for (; k < batch.size(); ++k)
          if (batch[k].plan.journalLine != FilePlan::kNoLine) {
            if (first == FilePlan::kNoLine) first = batch[k].plan.journalLine;
            ++count;
          }
        if (count > 0) journal.Unmade(first, count);
        return;
      }
      Done done;
      done.slot = file.index;
      done.name = file.entry.name;
      if (!file.reached) {
        done.openError = file.openError;
        done.folderPath = std::move(file.folderPath);
      } else {
        done.reached = true;
        FileEntry renamed;
        ProcessFile(file.entry, file.plan, tools, &renamed, &done.report);
        done.folderPath = file.entry.folderPath.str();
        done.isLink = file.isLink;
        done.linkText = std::move(file.linkText);
      }
      out->push_back(std::move(done));
    }
    Put(out);
  }
}

void FolderLanes::Put(std::vector<Done>* done) {
  if (done->empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  bool front = false;
  for (Done& d : *done) {
    front = front || d.slot == front_;
    const int32_t slot = d.slot;
    waiting_.emplace(slot, std::move(d));
  }
  done->clear();
  if (front) ready_.notify_all();
}

bool FolderLanes::Next(Done* out, std::chrono::milliseconds wait, bool* over) {
  *over = false;
  std::unique_lock<std::mutex> lock(mutex_);
  const int32_t total = files_.size();
  for (;;) {
    if (front_ >= total) {
      *over = true;
      return false;
    }
    auto it = waiting_.find(front_);
    if (it != waiting_.end()) {
      *out = std::move(it->second);
      waiting_.erase(it);
      ++front_;
      ++handedOut_;
      room_.notify_all();
      return true;
    }
    if (working_ == 0) {
      // Every thread has ended: a file not done now never will be (a stop).
      ++front_;
      continue;
    }
    if (ready_.wait_for(lock, wait) == std::cv_status::timeout && waiting_.find(front_) == waiting_.end() &&
        working_ > 0)
      return false;
  }
}

}  // namespace namorex
