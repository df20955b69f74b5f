// Undo: a loaded journal's renames put back step by step, synced, then the journal marked undone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "journal/journal_files.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "platform/file_ref.h"
#include "platform/file_system.h"

namespace namorex {

namespace {

using Reason = UndoProblem::Reason;
using Rename = ParsedJournal::Rename;

// The file the run renamed: its inode, size and modification time, on
// `device`, the device its folder is on now.
bool Matches(const struct stat& st, const FileIdentity& id, uint64_t device) {
  return uint64_t(st.st_dev) == device && uint64_t(st.st_ino) == id.inode && uint64_t(st.st_size) == id.size &&
         st.st_mtim.tv_sec == id.mtimeSeconds && st.st_mtim.tv_nsec == id.mtimeNanoseconds;
}

// The folders of a journal, each opened one name at a time: a run walks
// through descriptors and renames at any depth, so its folders' paths may
// be far longer than a path the system resolves in one call (PATH_MAX).
// The descriptors of some ancestors of the folder last opened are held, so
// that its neighbours (the folders a deep run renamed in, one after
// another) are reached from close by rather than from the root each time.
// Each step resolves a piece of the path as the system would resolve the
// whole of it, links and all; what it reaches is then checked by identity.
class FolderReach {
 public:
  // The folder at the absolute path `path`, or an invalid descriptor with
  // errno set.
  Descriptor Open(const std::string& path) {
    if (path.size() < kPiece) {
      last_.clear();
      held_.clear();
      return Descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    // The deepest held ancestor that `path` shares with the last one.
    size_t same = 0;
    while (same < path.size() && same < last_.size() && path[same] == last_[same]) ++same;
    const bool whole = (same == path.size() || path[same] == '/') && (same == last_.size() || last_[same] == '/');
    while (!held_.empty() && (held_.back().end > same || (!whole && held_.back().end == same && same > 0)))
      held_.pop_back();
    if (held_.empty()) {
      Descriptor root(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (!root) return root;
      held_.push_back({0, std::move(root)});
    }
    // On from there a piece at a time, each piece whole names.
    size_t at = held_.back().end;
    while (at < path.size()) {
      while (at < path.size() && path[at] == '/') ++at;
      if (at == path.size()) break;
      size_t end = std::min(path.size(), at + kPiece);
      if (end < path.size()) {
        size_t slash = path.rfind('/', end);
        end = slash != std::string::npos && slash > at ? slash : path.find('/', at);
        if (end == std::string::npos) end = path.size();
      }
      const std::string piece = path.substr(at, end - at);
      Descriptor next(openat(held_.back().fd.fd(), piece.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (!next) {
        const int error = errno;
        last_ = path.substr(0, held_.back().end);
        errno = error;
        return next;
      }
      held_.push_back({end, std::move(next)});
      Thin();
      at = end;
    }
    last_ = path;
    Descriptor out(dup(held_.back().fd.fd()));
    return out;
  }

 private:
  // Short enough for one call, long enough that few calls reach a deep folder.
  static constexpr size_t kPiece = PATH_MAX / 2;
  static constexpr size_t kMaxHeld = 24;
  struct Held {
    size_t end;  // the length of the path's beginning that `fd` is
    Descriptor fd;
  };
  // Within kMaxHeld descriptors: every other ancestor but the root and the
  // deepest goes, so those held grow sparser towards the root.
  void Thin() {
    if (held_.size() <= kMaxHeld) return;
    std::vector<Held> kept;
    for (size_t k = 0; k < held_.size(); ++k)
      if (k == 0 || k + 4 >= held_.size() || k % 2 == 0) kept.push_back(std::move(held_[k]));
    held_ = std::move(kept);
  }
  std::string last_;
  std::vector<Held> held_;  // ancestors of last_, the root first
};

UndoProblem Problem(Reason reason, std::string path, int error = 0, std::string name = std::string()) {
  UndoProblem p;
  p.reason = reason;
  p.path = std::move(path);
  p.name = std::move(name);
  p.error = error;
  return p;
}

// One descriptor of a folder renamed in for each file system: what is
// synced before the journal is marked undone.
struct RenamedIn {
  uint64_t device;
  Descriptor folder;
  std::string path;
};

// The renames back on their disks, then the journal renamed to
// "<name>.undone" in its folder, never over anything, and only while its
// name is still the file that was read. Nothing, or why not.
std::optional<UndoProblem> MarkUndone(LoadedJournal& journal, const std::vector<RenamedIn>& renamedIn) {
  // Marked before the renames back were on the disk, a power cut could
  // leave the files at their new names and the journal saying they are not.
  for (const RenamedIn& f : renamedIn)
    if (syncfs(f.folder.fd()) != 0) return Problem(Reason::kCannotSync, f.path, errno);
  struct stat st;
  if (fstatat(journal.folder.fd(), journal.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return Problem(Reason::kCannotMark, journal.path, errno);
  if (ObjectId{uint64_t(st.st_dev), uint64_t(st.st_ino)} != journal.id)
    return Problem(Reason::kJournalMoved, journal.path);
  const std::string undone = UndoneJournalName(journal.name);
  if (int error = RenameNoReplace(journal.folder.fd(), journal.name.c_str(), undone.c_str()))
    return Problem(Reason::kCannotMark, journal.path, error);
  // A mark lost to a power cut only makes the next undo look at this run
  // again, and find nothing left in it.
  fsync(journal.folder.fd());
  return std::nullopt;
}

// Renames back one step after another, the folder at hand held open: the
// work of one thread.
class Undoer {
 public:
  Undoer(FileSystem& fs, bool preview) : fs_(fs), preview_(preview) {}

  // One step: its rename back counted in `result` or its problem added
  // there; a disk renamed in is added to `renamedIn`.
  void Step(const RenameBack& step, UndoResult* result, std::vector<RenamedIn>* renamedIn) {
    const ParsedJournal::Folder& folder = *step.folder;
    const Rename& r = *step.rename;
    std::string from = JoinPath(folder.path, r.newName);
    // The same folder named again (its lines among other folders') is the
    // folder held open.
    if (!open_ || open_->path != folder.path || open_->hasId != folder.hasId || !(open_->id == folder.id)) {
      open_ = &folder;
      folderFd_ = reach_.Open(folder.path);
      folderError_ = folderFd_ ? 0 : errno;
      struct stat st;
      folderOk_ = folderFd_ && fs_.StatIdentity(folderFd_.fd(), ".", &st) == 0 &&
                  (!folder.hasId || uint64_t(st.st_ino) == folder.id.inode);
      device_ = folderOk_ ? uint64_t(st.st_dev) : 0;
    }
    if (!folderFd_) {
      result->problems.push_back(folderError_ == ENOENT || folderError_ == ENOTDIR
                                     ? Problem(Reason::kFolderGone, from)
                                     : Problem(Reason::kCannotOpenFolder, from, folderError_));
      return;
    }
    if (!folderOk_) {
      result->problems.push_back(Problem(Reason::kNotTheFolder, from));
      return;
    }
    // The journal's own device for the folder, and for each file in it,
    // was this disk's when the run renamed; one that came back as another
    // device has the same inodes, and its files are judged on that device.
    struct stat atNew, atOld;
    bool newThere = fs_.StatIdentity(folderFd_.fd(), r.newName.c_str(), &atNew) == 0;
    int oldError = fs_.StatIdentity(folderFd_.fd(), r.oldName.c_str(), &atOld);
    bool oldThere = oldError == 0;
    if (!newThere || !Matches(atNew, r.id, device_)) {
      // A rename announced but never made leaves the file at its old name.
      if (oldThere && Matches(atOld, r.id, device_)) return;
      result->problems.push_back(Problem(newThere ? Reason::kNotTheFile : Reason::kFileGone, from));
      return;
    }
    // Two names of one file (a hard link): the rename was never made.
    if (oldThere && atOld.st_dev == atNew.st_dev && atOld.st_ino == atNew.st_ino) return;
    int error = 0;
    if (preview_) {
      error = oldThere ? EEXIST : oldError == ENOENT ? 0 : oldError;
    } else {
      error = RenameNoReplace(folderFd_.fd(), r.newName.c_str(), r.oldName.c_str(), fs_);
    }
    if (error == EEXIST) {
      result->problems.push_back(Problem(Reason::kOldNameTaken, from, 0, r.oldName));
    } else if (error != 0) {
      result->problems.push_back(Problem(Reason::kCannotRename, from, error));
    } else {
      ++result->undone;
      if (preview_) {
        result->planned.emplace_back(from, JoinPath(folder.path, r.oldName));
      } else if (std::none_of(renamedIn->begin(), renamedIn->end(),
                              [&](const RenamedIn& f) { return f.device == uint64_t(atNew.st_dev); })) {
        renamedIn->push_back({uint64_t(atNew.st_dev), Descriptor(dup(folderFd_.fd())), folder.path});
        if (!renamedIn->back().folder) renamedIn->pop_back();  // no descriptor left: syncfs of the others
      }
    }
  }

 private:
  FileSystem& fs_;
  const bool preview_;
  FolderReach reach_;
  const ParsedJournal::Folder* open_ = nullptr;
  Descriptor folderFd_;
  int folderError_ = 0;
  bool folderOk_ = false;
  uint64_t device_ = 0;  // the device the folder is on now
};

// The steps of each folder (by its path and identity) in plan order, the
// folders in the order of their first steps, renamed back `lanes` folders
// at once; each step's outcome kept by its place and gathered in plan order
// at the end, as one thread would have met them.
void UndoFoldersSideBySide(const std::vector<RenameBack>& plan, const UndoSideBySide& side,
                           const UndoProgress& progress, FileSystem& fs, UndoResult* result,
                           std::vector<RenamedIn>* renamedIn) {
  int lanes = side.folders;
  std::vector<std::vector<size_t>> groups;
  {
    std::unordered_map<std::string, size_t> index;
    for (size_t k = 0; k < plan.size(); ++k) {
      const ParsedJournal::Folder& f = *plan[k].folder;
      std::string key = f.path;
      key.push_back('\0');
      key += std::to_string(f.hasId) + ":" + std::to_string(f.id.device) + ":" + std::to_string(f.id.inode);
      auto [it, added] = index.emplace(std::move(key), groups.size());
      if (added) groups.emplace_back();
      groups[it->second].push_back(k);
    }
  }
  // What each step came to: its rename back made, or its problem.
  struct Outcome {
    bool undone = false;
    std::optional<UndoProblem> problem;
  };
  std::vector<Outcome> outcomes(plan.size());
  lanes = int(std::clamp<size_t>(size_t(lanes), 1, groups.size()));
  std::vector<std::vector<RenamedIn>> disks(static_cast<size_t>(lanes));
  std::atomic<size_t> nextGroup{0};
  std::atomic<int64_t> done{0};
  std::atomic<int> working{0};
  std::atomic<bool> stop{false};
  auto work = [&](int lane) {
    Undoer undoer(fs, false);
    for (size_t g; !stop && (g = nextGroup.fetch_add(1)) < groups.size();) {
      for (size_t k : groups[g]) {
        if (stop || (side.stopped && side.stopped())) {
          stop = true;
          break;
        }
        UndoResult one;
        undoer.Step(plan[k], &one, &disks[size_t(lane)]);
        outcomes[k].undone = one.undone > 0;
        if (!one.problems.empty()) outcomes[k].problem = std::move(one.problems.front());
        done.fetch_add(1, std::memory_order_relaxed);
      }
    }
    working.fetch_sub(1);
  };
  std::vector<std::thread> threads;
  for (int k = 0; k < lanes; ++k) {
    working.fetch_add(1);
    try {
      threads.emplace_back(work, k);
    } catch (const std::system_error&) {
      working.fetch_sub(1);
      break;  // those started do every folder
    }
  }
  const int64_t total = int64_t(plan.size());
  if (threads.empty()) {
    working.fetch_add(1);
    work(0);  // no thread to be had: here, one folder after the other
  }
  // The caller's thread tells the progress while the folders go.
  while (working.load() > 0) {
    if (progress && !progress(done.load(), total, *result)) {
      stop = true;
      result->stopped = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  for (std::thread& t : threads) t.join();
  if (stop && done.load() < total) result->stopped = true;
  // A stop that came with the last step leaves nothing out.
  if (result->stopped && done.load() == total) result->stopped = false;
  for (const Outcome& o : outcomes) {
    if (o.undone) ++result->undone;
    if (o.problem) result->problems.push_back(*o.problem);
  }
  for (std::vector<RenamedIn>& lane : disks)
    for (RenamedIn& d : lane)
      if (std::none_of(renamedIn->begin(), renamedIn->end(), [&](const RenamedIn& f) { return f.device == d.device; }))
        renamedIn->push_back(std::move(d));
}

}  // namespace

std::vector<RenameBack> PlanUndo(const ParsedJournal& parsed) {
  std::vector<RenameBack> steps;
  steps.reserve(parsed.renames.size());
  for (auto it = parsed.renames.rbegin(); it != parsed.renames.rend(); ++it)
    steps.push_back({&parsed.folders[it->folder], &*it});
  return steps;
}

UndoResult UndoJournal(LoadedJournal& journal, bool preview, const UndoProgress& progress, FileSystem& fs,
                       const UndoSideBySide& side) {
  UndoResult result;
  result.journal = journal.path;
  result.preview = preview;
  if (journal.refused) {
    // One that could not be opened or read is a problem of the journal's;
    // one not to be trusted is refused whole.
    if (journal.refused->reason == Reason::kCannotOpen || journal.refused->reason == Reason::kCannotRead)
      result.problems.push_back(*journal.refused);
    else
      result.refused = journal.refused;
    return result;
  }
  if (journal.locked) {
    result.locked = true;
    result.beingUndone = journal.beingUndone;
    return result;
  }
  // A run killed before its first line, or one whose renames were all
  // refused: nothing to undo, and not a run to mark undone either.
  result.empty = journal.parsed.renames.empty();
  if (result.empty) return result;

  const std::vector<RenameBack> plan = PlanUndo(journal.parsed);
  std::vector<RenamedIn> renamedIn;
  if (side.folders > 1 && !preview) {
    UndoFoldersSideBySide(plan, side, progress, fs, &result, &renamedIn);
  } else {
    Undoer undoer(fs, preview);
    const int64_t total = int64_t(plan.size());
    for (int64_t done = 0; done < total; ++done) {
      if (progress && !progress(done, total, result)) {
        result.stopped = true;
        break;
      }
      undoer.Step(plan[size_t(done)], &result, &renamedIn);
    }
  }
  if (result.problems.empty() && !preview && !result.stopped) result.notMarked = MarkUndone(journal, renamedIn);
  return result;
}

UndoResult UndoJournal(const std::string& path, bool preview, const UndoProgress& progress, FileSystem& fs) {
  LoadedJournal journal = LoadJournal(path);
  return UndoJournal(journal, preview, progress, fs);
}

std::string LatestJournal(std::string* folderError) {
  std::string why;
  Descriptor folder = OpenJournalFolder(false, &why);
  if (folderError) *folderError = why;
  if (!folder) return std::string();
  std::vector<std::string> names = JournalNames(folder.fd(), false);
  std::string base = JournalFolder() + "/";
  // A run whose every rename is undone already or was never made has
  // nothing left (an undo killed half way, a run killed before its first
  // rename): the run before it is the one to undo. One with renames that
  // cannot be undone is still the one: the user is told why.
  // Looked at no further than its first rename with something left.
  auto untilSomething = [](int64_t, int64_t, const UndoResult& sofar) {
    return sofar.undone == 0 && sofar.problems.empty();
  };
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    UndoResult look = UndoJournal(base + *it, true, untilSomething);
    if (look.undone > 0 || !look.problems.empty() || look.locked || look.refused) return base + *it;
  }
  return std::string();
}

std::vector<RunListing> ListRuns(std::string* folderError) {
  std::vector<RunListing> runs;
  std::string why;
  Descriptor folder = OpenJournalFolder(false, &why);
  if (folderError) *folderError = why;
  if (!folder) return runs;
  std::vector<std::string> names = JournalNames(folder.fd(), true);
  const std::string base = JournalFolder() + "/";
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    RunListing run;
    run.journal = base + *it;
    LoadedJournal journal = LoadJournal(run.journal);
    run.run = journal.description;
    if (!IsJournalName(*it, false)) {
      run.state = RunListing::State::kUndone;
    } else {
      UndoResult look = UndoJournal(journal, true);
      run.undoable = look.undone;
      run.problems = int(look.problems.size());
      run.refused = look.refused;
      using State = RunListing::State;
      run.state = look.beingUndone ? State::kBeingUndone
                  : look.locked     ? State::kBeingWritten
                  : look.refused  ? State::kRefused
                  : look.undone > 0  ? State::kUndoable
                  : run.problems > 0 ? State::kNotUndoable
                                     : State::kNothingLeft;
    }
    runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace namorex
