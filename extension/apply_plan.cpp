// A plan carried out: the check, the journal line and the rename that replaces nothing.
#include "extension/apply_plan.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "recogniser/file_look.h"
#include "recogniser/image_recogniser.h"

namespace namorex {

namespace {
void SetOutcome(FileReport* report, FileOutcome outcome, std::string error = {}) {
  if (!report) return;
  report->outcome = outcome;
  report->error = std::move(error);
}

// What renameat2 would answer for `name` beside the file, without renaming:
// a taken name or one beyond the file system's limit.
int ProbeTarget(int folder, const std::string& name) {
  long limit = fpathconf(folder, _PC_NAME_MAX);
  if (limit <= 0) limit = 255;
  if (name.size() > static_cast<size_t>(limit)) return ENAMETOOLONG;
  struct stat st;
  if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  return errno == ENOENT ? 0 : errno;
}

void Renamed(const FileEntry& file, const std::string& name, FileEntry* newRef, FileReport* report,
             FileOutcome outcome) {
  SetOutcome(report, outcome);
  newRef->folder = file.folder;
  newRef->folderPath = file.folderPath;
  newRef->folderId = file.folderId;
  newRef->name = name;
  if (report) report->newPath = newRef->Path();
}
}  // namespace

std::string DryRunNames::Key(const FileEntry& file, const std::string& name) {
  // The folder's path, then the name: a NUL stands in neither.
  std::string key = file.folderPath.str();
  key.push_back('\0');
  key.append(name);
  return key;
}

int DryRunNames::Probe(const FileEntry& file, const std::string& name, int disk) const {
  const std::string key = Key(file, name);
  if (taken_.count(key)) return EEXIST;
  if (disk == EEXIST && freed_.count(key)) return 0;
  return disk;
}

void DryRunNames::Renamed(const FileEntry& file, const std::string& newName) {
  std::string from = Key(file, file.name), to = Key(file, newName);
  taken_.erase(from);
  freed_.insert(std::move(from));
  freed_.erase(to);
  taken_.insert(std::move(to));
}

namespace {
// A line written ahead of its rename by the file's own thread: marked
// unmade on every way out that does not make the rename.
class LineAhead {
 public:
  LineAhead(RunJournal& journal, uint64_t line) : journal_(journal), line_(line) {}
  ~LineAhead() {
    if (line_ != FilePlan::kNoLine) journal_.Unmade(line_);
  }
  bool written() const { return line_ != FilePlan::kNoLine; }
  uint64_t line() const { return line_; }
  void Settled() { line_ = FilePlan::kNoLine; }

 private:
  RunJournal& journal_;
  uint64_t line_;
};
}  // namespace

bool ApplyPlan(const FileEntry& file, const FilePlan& plan, const RunTools& tools, FileEntry* newRef,
               FileReport* report) {
  const RunOptions& options = tools.options;
  LineAhead ahead(tools.journal, plan.journalLine);
  if (const FilePlan::Found* chosen = plan.chosen(); report && chosen)
    report->extension = FixedString(std::string(plan.Extension(*chosen)).c_str());
  const RenamePlan& rename = plan.rename;
  if (file.fd() < 0) {
    SetOutcome(report, FileOutcome::kError, QT_TRANSLATE_NOOP("FileReason", "no file"));
    return false;
  }
  if (rename.outcome == FileOutcome::kAlreadyCarries) {
    // Renaming a file to its own name changes nothing; it succeeds while the
    // file is there.
    struct stat st;
    if (int error = tools.fs.StatIdentity(file.fd(), file.name.c_str(), &st)) {
      SetOutcome(report, OutcomeOfErrno(error), strerror(error));
      return false;
    }
    Renamed(file, file.name, newRef, report, FileOutcome::kAlreadyCarries);
    return true;
  }
  if (rename.outcome != FileOutcome::kRenamed) {
    SetOutcome(report, rename.outcome, rename.why);
    return false;
  }
  if (options.previewed) {
    // A preview's Rename makes exactly the renames it showed: a file it did
    // not show as renamed, one that would now get another name, or one that
    // is no longer the file it read keeps its name, and says why.
    auto shown = options.previewed->find(file.Path());
    const char* why = shown == options.previewed->end()        ? QT_TRANSLATE_NOOP("FileReason", "the preview did not show it renamed")
                      : shown->second.newName != rename.newName ? QT_TRANSLATE_NOOP("FileReason", "it would now get another name than the preview showed")
                      : !SameIdentity(shown->second.identity, plan.look.recognition.identity)
                          ? QT_TRANSLATE_NOOP("FileReason", "it changed after the preview")
                          : nullptr;
    if (why) {
      // A file the preview showed kept because its new name was taken (or
      // too long) says so again while that still holds.
      int error = shown == options.previewed->end() ? ProbeTarget(file.fd(), rename.newName) : 0;
      if (error) SetOutcome(report, OutcomeOfErrno(error), strerror(error));
      else SetOutcome(report, FileOutcome::kNotAsPreviewed, why);
      return false;
    }
  }
  if (options.dryRun) {
    // Every step but the rename: a name taken or too long shows as the
    // rename itself would show it, in the folder as the run's earlier
    // renames would have left it.
    int error = ProbeTarget(file.fd(), rename.newName);
    if (tools.dryRunNames) error = tools.dryRunNames->Probe(file, rename.newName, error);
    // A folder this user may not write in (or one on a disk mounted
    // read-only) refuses the rename whatever the name: said as the rename's
    // own refusal, so that a preview of it reads as the run will.
    if (!error && faccessat(file.fd(), ".", W_OK, AT_EACCESS) != 0) error = errno;
    if (error) {
      SetOutcome(report, OutcomeOfErrno(error), strerror(error));
      if (report && (error == EACCES || error == EROFS)) report->renameError = error;
    } else {
      if (tools.dryRunNames) tools.dryRunNames->Renamed(file, rename.newName);
      SetOutcome(report, FileOutcome::kRenamed);
      if (report) report->newPath = JoinPath(file.folderPath.str(), rename.newName);
    }
    return false;  // nothing was renamed
  }
  // The entry must still be the file that was read: one replaced or changed
  // since then is left for a later run to look at afresh. A look found
  // unchanged just now, at the file's turn, spares the second look.
  FileIdentity identity = plan.look.recognition.identity;
  if (!plan.look.checkedNow) {
    struct stat st;
    if (int error = tools.fs.StatIdentity(file.fd(), file.name.c_str(), &st)) {
      SetOutcome(report, OutcomeOfErrno(error), strerror(error));
      return false;
    }
    if (plan.look.made && !SameFile(st, identity)) {
      SetOutcome(report, FileOutcome::kGone, QT_TRANSLATE_NOOP("FileReason", "it changed after it was read"));
      return false;
    }
    identity = IdentityOf(st);
  }
  // Written before the rename is made, so that no rename is ever without
  // its line; without the line, there is no rename.
  RunJournal& journal = tools.journal;
  std::string journalError;
  uint64_t line = ahead.written() ? ahead.line() : RunJournal::kLastLine;
  if (ahead.written()) {
    ahead.Settled();  // Made or Unmade, below
  } else if (!journal.Announce(file, rename.newName, identity, plan.journalTicket, &journalError, &line)) {
    SetOutcome(report, FileOutcome::kJournalFailed, journalError);
    return false;
  }
  int error = RenameNoReplace(file.fd(), file.name.c_str(), rename.newName.c_str(), tools.fs);
  if (error != 0) {
    // Its line is in the journal: marked unmade before any other line, so
    // that the journal says only what this run did.
    journal.Unmade(line);
    SetOutcome(report, OutcomeOfErrno(error), strerror(error));
    if (report) report->renameError = error;
    return false;
  }
  journal.Made();
  // No extension-hidden flag here: making the extension visible succeeds.
  Renamed(file, rename.newName, newRef, report, FileOutcome::kRenamed);
  return true;
}

}  // namespace namorex
