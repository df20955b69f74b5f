// Undo: a loaded journal's renames put back step by step, synced, then the journal marked undone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "journal/journal_files.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "platform/file_ref.h"
#include "platform/file_system.h"

namespace namorex {

namespace {

using Reason = UndoProblem::Reason;
using Rename = ParsedJournal::Rename;

bool Matches(const struct stat& st, const FileIdentity& id) {
  return uint64_t(st.st_dev) == id.device && uint64_t(st.st_ino) == id.inode && uint64_t(st.st_size) == id.size &&
         st.st_mtim.tv_sec == id.mtimeSeconds && st.st_mtim.tv_nsec == id.mtimeNanoseconds;
}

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

}  // namespace

std::vector<RenameBack> PlanUndo(const ParsedJournal& parsed) {
  std::vector<RenameBack> steps;
  steps.reserve(parsed.renames.size());
  for (auto it = parsed.renames.rbegin(); it != parsed.renames.rend(); ++it)
    steps.push_back({&parsed.folders[it->folder], &*it});
  return steps;
}

UndoResult UndoJournal(LoadedJournal& journal, bool preview, const UndoProgress& progress) {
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
    return result;
  }
  // A run killed before its first line, or one whose renames were all
  // refused: nothing to undo, and not a run to mark undone either.
  result.empty = journal.parsed.renames.empty();
  if (result.empty) return result;

  const std::vector<RenameBack> plan = PlanUndo(journal.parsed);
  std::vector<RenamedIn> renamedIn;
  const ParsedJournal::Folder* openFolder = nullptr;
  Descriptor folderFd;
  bool folderOk = false;
  const int64_t total = int64_t(plan.size());
  for (int64_t done = 0; done < total; ++done) {
    if (progress && !progress(done, total, result)) {
      result.stopped = true;
      break;
    }
    const ParsedJournal::Folder& folder = *plan[size_t(done)].folder;
    const Rename& r = *plan[size_t(done)].rename;
    std::string from = JoinPath(folder.path, r.newName);
    if (&folder != openFolder) {
      openFolder = &folder;
      folderFd.Reset(open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      struct stat st;
      folderOk = folderFd && (!folder.hasId || (fstat(folderFd.fd(), &st) == 0 &&
                                                ObjectId{uint64_t(st.st_dev), uint64_t(st.st_ino)} == folder.id));
    }
    if (!folderFd) {
      result.problems.push_back(Problem(Reason::kFolderGone, from));
      continue;
    }
    if (!folderOk) {
      result.problems.push_back(Problem(Reason::kNotTheFolder, from));
      continue;
    }
    struct stat atNew, atOld;
    bool newThere = fstatat(folderFd.fd(), r.newName.c_str(), &atNew, AT_SYMLINK_NOFOLLOW) == 0;
    bool oldThere = fstatat(folderFd.fd(), r.oldName.c_str(), &atOld, AT_SYMLINK_NOFOLLOW) == 0;
    int oldError = oldThere ? 0 : errno;
    if (!newThere || !Matches(atNew, r.id)) {
      // A rename announced but never made leaves the file at its old name.
      if (oldThere && Matches(atOld, r.id)) continue;
      result.problems.push_back(Problem(newThere ? Reason::kNotTheFile : Reason::kFileGone, from));
      continue;
    }
    // Two names of one file (a hard link): the rename was never made.
    if (oldThere && atOld.st_dev == atNew.st_dev && atOld.st_ino == atNew.st_ino) continue;
    int error = 0;
    if (preview) {
      error = oldThere ? EEXIST : oldError == ENOENT ? 0 : oldError;
    } else {
      error = RenameNoReplace(folderFd.fd(), r.newName.c_str(), r.oldName.c_str());
    }
    if (error == EEXIST) {
      result.problems.push_back(Problem(Reason::kOldNameTaken, from, 0, r.oldName));
    } else if (error != 0) {
      result.problems.push_back(Problem(Reason::kCannotRename, from, error));
    } else {
      ++result.undone;
      if (preview) {
        result.planned.emplace_back(from, JoinPath(folder.path, r.oldName));
      } else if (std::none_of(renamedIn.begin(), renamedIn.end(),
                              [&](const RenamedIn& f) { return f.device == uint64_t(atNew.st_dev); })) {
        renamedIn.push_back({uint64_t(atNew.st_dev), Descriptor(dup(folderFd.fd())), folder.path});
        if (!renamedIn.back().folder) renamedIn.pop_back();  // no descriptor left: syncfs of the others
      }
    }
  }
  if (result.problems.empty() && !preview && !result.stopped) result.notMarked = MarkUndone(journal, renamedIn);
  return result;
}

UndoResult UndoJournal(const std::string& path, bool preview, const UndoProgress& progress) {
  LoadedJournal journal = LoadJournal(path);
  return UndoJournal(journal, preview, progress);
}

std::string LatestJournal() {
  std::string why;
  Descriptor folder = OpenJournalFolder(false, &why);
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

std::vector<RunListing> ListRuns() {
  std::vector<RunListing> runs;
  std::string why;
  Descriptor folder = OpenJournalFolder(false, &why);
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
      run.state = look.locked     ? State::kBeingWritten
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
