// The journal's writer: lines ahead of the renames, made locked, synced.
#include "journal/journal_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <charconv>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "journal/journal_files.h"
#include "journal/journal_format.h"
#include "platform/file_system.h"
#include "platform/system_log.h"
#include "support/json_text.h"

namespace namorex {

namespace {

namespace jf = journal_format;

bool WriteAll(int fd, const std::string& bytes, int* error) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = n == 0 ? ENOSPC : errno;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

template <typename T>
void AppendNumber(std::string* line, T value) {
  char digits[24];
  *line += std::string_view(digits, size_t(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
}

void AppendIdentity(std::string* line, const FileIdentity& id) {
  *line += jf::kDevicePiece;
  AppendNumber(line, id.device);
  *line += jf::kInodePiece;
  AppendNumber(line, id.inode);
  *line += jf::kSizePiece;
  AppendNumber(line, id.size);
  *line += jf::kMtimePiece;
  AppendNumber(line, id.mtimeSeconds);
  // Nine digits, with the zeros that lead.
  char nanoseconds[10] = {'.'};
  uint64_t ns = uint64_t(id.mtimeNanoseconds);  // below 10^9
  for (int k = 9; k >= 1; --k, ns /= 10) nanoseconds[k] = char('0' + ns % 10);
  line->append(nanoseconds, sizeof nanoseconds);
  *line += jf::kMtimeEnd;
  *line += jf::kLineEnd;
}

// A new file in `folder` named `name`, locked before the name appears: an
// undo or a prune can never find it unlocked, and so never take a journal
// that a run is about to write for a finished one. An unnamed file is
// linked into place where the file system has them; else a hidden name
// that no reader takes for a journal is renamed into place.
Descriptor CreateLocked(int folder, const std::string& name, int* error) {
  Descriptor fd(openat(folder, ".", O_TMPFILE | O_WRONLY | O_APPEND | O_CLOEXEC, 0600));
  if (fd) {
    flock(fd.fd(), LOCK_EX);
    char proc[64];
    snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd.fd());
    if (linkat(AT_FDCWD, proc, folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return fd;
    fd.Reset();  // no /proc, or a file system that refuses: the other way
  }
  std::string hidden = "." + name + ".part";
  fd.Reset(openat(folder, hidden.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!fd) {
    *error = errno;
    return fd;
  }
  flock(fd.fd(), LOCK_EX);
  if (int e = RenameNoReplace(folder, hidden.c_str(), name.c_str())) {
    unlinkat(folder, hidden.c_str(), 0);
    *error = e;
    fd.Reset();
  }
  return fd;
}

}  // namespace


RunJournal& Journal() {
  static RunJournal journal;
  return journal;
}

void RunJournal::BeginRun(bool enabled) {
  EndRun();
  aheadTaken_ = aheadEnd_ = 0;
  linesWritten_ = 0;
  syncedLines_ = 0;
  unmadeLines_.clear();
  enabled_ = enabled;
  failed_ = false;
  failure_.clear();
  path_.clear();
  folderPath_.clear();
  folderId_ = {};
  // The folder is opened before the run holds its own descriptors, so that
  // a low limit of open files leaves it room; a failure here is said at the
  // first rename, which it then stops.
  folderError_.clear();
  deviceKnown_ = false;
  inMemory_.clear();
  aheadElsewhere_ = false;
  syncError_ = 0;
  if (enabled_) OpenFolder();
}

void RunJournal::OpenFolder() {
  folder_ = OpenJournalFolder(true, &folderError_);
  struct stat st;
  deviceKnown_ = folder_ && fstat(folder_.fd(), &st) == 0;
  if (deviceKnown_) device_ = st.st_dev;
}

bool RunJournal::ElsewhereThanJournal(uint64_t device, int folder) const {
  // Unknown counts as elsewhere: a sync too many costs time, not renames.
  if (deviceKnown_ && dev_t(device) == device_) return false;
  // A file system in memory loses its renames with the power, and with
  // them any need of their lines: asked once a device and run.
  auto known = inMemory_.find(device);
  if (known == inMemory_.end()) {
    struct statfs fs;
    const bool memory = folder >= 0 && fstatfs(folder, &fs) == 0 &&
                        (fs.f_type == TMPFS_MAGIC || fs.f_type == RAMFS_MAGIC);
    known = inMemory_.emplace(device, memory).first;
  }
  return !known->second;
}

bool RunJournal::SyncNow(std::string* error) {
  if (fdatasync(file_.fd()) == 0) return true;
  return Fail(path_, strerror(errno), error);
}

bool RunJournal::SyncsHeld(std::string* error) {
  if (int e = syncError_.load()) return Fail(path_, strerror(e), error);
  return true;
}

bool RunJournal::Open(std::string* error) {
  if (file_) return true;
  std::string folderPath = JournalFolder();
  if (!folder_) {
    if (folderError_.empty()) OpenFolder();
    if (!folder_) return Fail(folderPath.empty() ? "folder" : folderPath, folderError_, error);
  }
  struct timespec start;
  clock_gettime(CLOCK_REALTIME, &start);
  std::string name = MakeJournalFileName(start, getpid());
  int e = 0;
  file_ = CreateLocked(folder_.fd(), name, &e);
  if (!file_) return Fail(folderPath + "/" + name, strerror(e), error);
  path_ = folderPath + "/" + name;
  // The new name itself is to survive a power cut, not only the lines.
  fsync(folder_.fd());
  StartSyncing();
  return true;
}

bool RunJournal::Fail(const std::string& what, const std::string& why, std::string* error) {
  failed_ = true;
  failure_ = "cannot write the journal " + what + ": " + why;
  if (error) *error = failure_;
  LogProblem(QString::fromLocal8Bit(failure_.c_str()));
  // The folder line may be in the file or not: name it again next time.
  folderPath_.clear();
  ClearAhead();
  aheadText_.clear();
  return false;
}

bool RunJournal::Write(const std::string& bytes, std::string* error) {
  int e = 0;
  if (!WriteAll(file_.fd(), bytes, &e)) return Fail(path_, strerror(e), error);
  return true;
}

void RunJournal::ClearAhead() {
  aheadTaken_ = aheadEnd_;
}

namespace {
void AppendFolderLine(const FileEntry& file, std::string* out) {
  *out += jf::kFolderLineStart;
  AppendJsonName(out, file.folderPath.str());
  *out += jf::kDevicePiece;
  AppendNumber(out, file.folderId.device);
  *out += jf::kInodePiece;
  AppendNumber(out, file.folderId.inode);
  *out += jf::kObjectEnd;
  *out += jf::kLineEnd;
}

void AppendRenameLine(const FileEntry& file, const std::string& newName, const FileIdentity& identity,
                      std::string* out) {
  *out += jf::kRenameLineStart;
  AppendJsonName(out, file.name);
  *out += jf::kNewPiece;
  AppendJsonName(out, newName);
  AppendIdentity(out, identity);
}
}  // namespace

// The folder's line when the folder is not the one the last folder line
// named, then the rename's line.
void RunJournal::AppendLines(const FileEntry& file, const std::string& newName, const FileIdentity& identity,
                             std::string* out) {
  if (file.folderId != folderId_ || file.folderPath.str() != folderPath_) {
    AppendFolderLine(file, out);
    folderPath_.assign(file.folderPath.str());
    folderId_ = file.folderId;
  }
  AppendRenameLine(file, newName, identity, out);
}

void RunJournal::AppendUnmade(std::string* out, size_t andLast) {
  size_t unmade = aheadEnd_ - aheadTaken_ + andLast;
  if (unmade > 0) {
    *out += jf::kUnmadeLineStart;
    AppendNumber(out, unmade);
    *out += jf::kObjectEnd;
    *out += jf::kLineEnd;
  }
  ClearAhead();
}

size_t RunJournal::Expect(const FileEntry& file, const std::string& newName, const FileIdentity& identity) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!enabled_ || failed_) return SIZE_MAX;
  AppendLines(file, newName, identity, &aheadText_);
  ++linesWritten_;
  if (ElsewhereThanJournal(file.folderId.device, file.fd())) aheadElsewhere_ = true;
  return aheadEnd_++;
}

void RunJournal::WriteExpected() {
  std::lock_guard<std::mutex> lock(mutex_);
  WriteExpectedLocked();
}

void RunJournal::WriteExpectedLocked() {
  if (aheadText_.empty() || failed_) return;
  if (!Open(nullptr)) return;
  if (!SyncsHeld(nullptr) || !Write(aheadText_, nullptr)) return;
  aheadText_.clear();
  // One sync for the whole batch, before the first of its renames.
  if (aheadElsewhere_) SyncNow(nullptr);
  aheadElsewhere_ = false;
}

bool RunJournal::ReadyForLines(std::string* error) {
  if (failed_) {
    if (error) *error = failure_;
    return false;
  }
  if (!Open(error)) return false;
  // A sync that failed since the last rename: what the journal holds may
  // not reach the disk, so no rename is made past it.
  if (!SyncsHeld(error)) return false;
  WriteExpectedLocked();
  if (failed_) {
    if (error) *error = failure_;
    return false;
  }
  return true;
}

bool RunJournal::Announce(const FileEntry& file, const std::string& newName,
                          const FileIdentity& identity, size_t ticket, std::string* error, uint64_t* line) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (line) *line = kLastLine;
  if (!enabled_) return true;
  if (!ReadyForLines(error)) return false;
  line_.clear();
  lastWasAhead_ = false;
  if (aheadTaken_ < aheadEnd_) {
    if (ticket == aheadTaken_) {
      ++aheadTaken_;  // its line is in the file already
      lastWasAhead_ = true;
      if (line) *line = kAheadLine;
      return true;
    }
    // Another rename than the one expected: the lines ahead not taken were
    // never made, and this line goes after them.
    AppendUnmade(&line_);
  }
  AppendLines(file, newName, identity, &line_);
  if (!Write(line_, error)) return false;
  if (line) *line = linesWritten_;
  ++linesWritten_;
  return !ElsewhereThanJournal(file.folderId.device, file.fd()) || SyncNow(error);
}

bool RunJournal::SyncLinesUpTo(uint64_t lines, std::string* error) {
  std::unique_lock<std::mutex> group(groupMutex_);
  while (syncedLines_ < lines) {
    if (groupSyncing_) {
      groupDone_.wait(group);
      continue;
    }
    groupSyncing_ = true;
    uint64_t upTo;
    int fd;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      upTo = linesWritten_;
      fd = file_.fd();
    }
    group.unlock();
    const int failed = fdatasync(fd) == 0 ? 0 : errno;
    group.lock();
    groupSyncing_ = false;
    if (!failed) syncedLines_ = std::max(syncedLines_, upTo);
    groupDone_.notify_all();
    if (failed) {
      group.unlock();
      std::lock_guard<std::mutex> lock(mutex_);
      return Fail(path_, strerror(failed), error);
    }
  }
  return true;
}

bool RunJournal::AnnounceAhead(const std::vector<Ahead>& renames, std::vector<uint64_t>* lines, std::string* error) {
  lines->clear();
  if (renames.empty()) return false;
  // Made before the lock, each batch with its folder's line first (the lines
  // of other threads may come between two batches of one folder): the lock
  // is held for the write alone.
  std::string text;
  for (size_t k = 0; k < renames.size(); ++k) {
    const FileEntry& file = *renames[k].file;
    if (k == 0 || file.folderId != renames[k - 1].file->folderId ||
        file.folderPath.str() != renames[k - 1].file->folderPath.str())
      AppendFolderLine(file, &text);
    AppendRenameLine(file, *renames[k].newName, renames[k].identity, &text);
  }
  std::unique_lock<std::mutex> lock(mutex_);
  if (!enabled_ || !ReadyForLines(error)) return false;
  line_.clear();
  lastWasAhead_ = false;
  if (aheadTaken_ < aheadEnd_) AppendUnmade(&line_);
  bool elsewhere = false;
  for (const Ahead& a : renames) elsewhere = elsewhere || ElsewhereThanJournal(a.file->folderId.device, a.file->fd());
  const FileEntry& last = *renames.back().file;
  folderPath_.assign(last.folderPath.str());
  folderId_ = last.folderId;
  line_ += text;
  if (!Write(line_, error)) return false;
  for (size_t k = 0; k < renames.size(); ++k) lines->push_back(linesWritten_++);
  if (!elsewhere) return true;
  // Synced before their renames, by this thread or by one whose sync
  // came after these lines, without holding up the lines of the others.
  const uint64_t mine = linesWritten_;
  lock.unlock();
  if (SyncLinesUpTo(mine, error)) return true;
  lines->clear();
  return false;
}

void RunJournal::Made() { made_.fetch_add(1, std::memory_order_relaxed); }

void RunJournal::Unmade(uint64_t line, uint64_t count) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!enabled_ || failed_ || !file_) return;
  line_.clear();
  if (line == kAheadLine || (line == kLastLine && lastWasAhead_)) {
    // Its line was written ahead: it and the lines ahead after it are the
    // last lines of the file.
    AppendUnmade(&line_, 1);
  } else {
    ClearAhead();  // every line ahead was taken before this one was written
    // The lines that other threads wrote after it, and that are not marked
    // unmade already, stand between it and the mark.
    uint64_t after = 0;
    if (line == kLastLine || count == 0 || line + count > linesWritten_) count = 1;
    if (line != kLastLine && line + count <= linesWritten_) {
      const uint64_t last = line + count - 1;
      // Kept in order; those marked are mostly the latest lines, so an
      // insertion moves few.
      auto at = std::upper_bound(unmadeLines_.begin(), unmadeLines_.end(), last);
      after = linesWritten_ - last - 1 - uint64_t(unmadeLines_.end() - at);
      at = std::lower_bound(unmadeLines_.begin(), unmadeLines_.end(), line);
      std::vector<uint64_t> marked(count);
      for (uint64_t k = 0; k < count; ++k) marked[k] = line + k;
      unmadeLines_.insert(at, marked.begin(), marked.end());
    }
    line_ = jf::kUnmadeLineStart;
    AppendNumber(&line_, count);
    if (after > 0) {
      line_ += jf::kThenPiece;
      AppendNumber(&line_, after);
    }
    line_ += jf::kObjectEnd;
    line_ += jf::kLineEnd;
  }
  lastWasAhead_ = false;
  Write(line_, nullptr);  // a failure stops the run at its next Announce
}

void RunJournal::StartSyncing() {
  syncStop_ = false;
  int fd = file_.fd();
  // A write survives a killed process at once; only a sync makes it survive
  // a power cut, and a sync can take milliseconds that the run needs.
  try {
    syncer_ = std::thread([this, fd] {
      std::unique_lock<std::mutex> lock(syncMutex_);
      while (!syncWake_.wait_for(lock, std::chrono::seconds(1), [this] { return syncStop_; })) {
        lock.unlock();
        // Said at the next rename, which it stops: the first failure is kept.
        if (fdatasync(fd) != 0) {
          int expected = 0;
          syncError_.compare_exchange_strong(expected, errno);
        }
        lock.lock();
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had: the sync at the run's end is all there is.
  }
}

void RunJournal::StopSyncing() {
  if (!syncer_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(syncMutex_);
    syncStop_ = true;
  }
  syncWake_.notify_all();
  syncer_.join();
}

void RunJournal::EndRun() {
  if (!file_) {
    folder_.Reset();
    return;
  }
  StopSyncing();
  if (made_ > 0 && !failed_ && aheadTaken_ < aheadEnd_) {
    line_.clear();
    AppendUnmade(&line_);
    Write(line_, nullptr);  // without it, undo passes over those lines by the files' identities
  }
  ClearAhead();
  aheadText_.clear();
  aheadElsewhere_ = false;
  if (made_ == 0) {
    // Still held: no one else took it up.
    unlinkat(folder_.fd(), LastComponent(path_).c_str(), 0);
  } else if (!failed_ && SyncsHeld(nullptr)) {
    // The renames are made: a failure now is said, though it stops nothing.
    SyncNow(nullptr);
  }
  file_.Reset();  // and with it the lock
  made_ = 0;
  lastWasAhead_ = false;
  PruneJournals(folder_.fd());
  folder_.Reset();
}

}  // namespace namorex
