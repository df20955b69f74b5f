// The rename journal: JSON lines written ahead of the renames, and undo.
#include "extension/journal.h"

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/read_all.h"
#include "platform/rename_no_replace.h"
#include "platform/system_log.h"
#include "support/json_text.h"

namespace namorex {

namespace {

// Records renames as JSON lines before they are made, so that they can be undone later. Expect
// queues lines for renames to come, WriteExpected writes them in one go, and Announce, called
// before a rename, either finds its line already written or appends one. A folder line applies to
// the rename lines after it, and an "unmade" line cancels the renames just before it. UndoJournal
// and DescribeJournal read the file back through Parse. The descriptor's flock, held from Open to
// EndRun, keeps Prune and undo away from a journal in use.
constexpr size_t kKeepNewest = 50;
constexpr time_t kKeepSeconds = 90 * 24 * 3600;

// A name is a JSON string, taken as UTF-8, or an object whose "bytes" holds base64, for names that
// are raw bytes: {"bytes":"Yf8="} gives the two bytes 61 FF. On false, out is left as it was.
bool DecodeName(const QJsonValue& value, std::string* out) {
  if (value.isString()) {
    *out = value.toString().toStdString();
    return true;
  }
  if (value.isObject() && value.toObject().value("bytes").isString()) {
    *out = QByteArray::fromBase64(value.toObject().value("bytes").toString().toLatin1()).toStdString();
    return true;
  }
  return false;
}

bool IsJournalName(const std::string& n, bool includeUndone) {
  auto endsWith = [&n](const char* suffix) {
    // The size must exceed the suffix, so a file called just ".jsonl" does not count. A name
    // ending in ".jsonl.undone" fails the first test and passes only when undone journals are
    // asked for.
    size_t len = strlen(suffix);
    return n.size() > len && n.compare(n.size() - len, len, suffix) == 0;
  };
  return endsWith(".jsonl") || (includeUndone && endsWith(".jsonl.undone"));
}

std::vector<std::string> JournalFiles(bool includeUndone) {
  std::vector<std::string> names;
  // A folder that cannot be opened, such as one not made yet, gives an empty list rather than an
  // error.
  if (DIR* dir = opendir(JournalFolder().c_str())) {
    while (struct dirent* e = readdir(dir)) {
      std::string n = e->d_name;
      if (IsJournalName(n, includeUndone)) names.push_back(n);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());  // the names begin with the run's start time
  return names;
}

// Journals go by modification time, the newest 50 kept and none older than
// 90 days; a journal that a run still writes is never removed, whatever its
// age or place.
void Prune() {
  std::string folder = JournalFolder();
  int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  struct Entry {
    std::string name;
    struct timespec mtime;
  };
  std::vector<Entry> entries;
  for (const std::string& name : JournalFiles(true)) {
    struct stat st;
    // Symbolic links and anything else but regular files are left out, so they neither count
    // towards the 50 nor get removed.
    if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      entries.push_back({name, st.st_mtim});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.mtime.tv_sec != b.mtime.tv_sec) return a.mtime.tv_sec > b.mtime.tv_sec;
    if (a.mtime.tv_nsec != b.mtime.tv_nsec) return a.mtime.tv_nsec > b.mtime.tv_nsec;
    // The name settles equal times, so that the order, and with it the choice of what to remove,
    // does not depend on how the folder was read.
    return a.name > b.name;
  });
  time_t now = time(nullptr);
  for (size_t i = 0; i < entries.size(); ++i) {
    bool old = now - entries[i].mtime.tv_sec > kKeepSeconds;
    // The index is the rank by age, newest first: entry 49 is the fiftieth and stays if it is
    // young enough, entry 50 goes even if it was written today.
    if (!old && i < kKeepNewest) continue;
    // The entry may have been replaced since it was listed: O_NOFOLLOW refuses a link, and
    // O_NONBLOCK keeps the open from hanging on a FIFO.
    int fd = openat(dirFd, entries[i].name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    // Held under the lock, so that no run can take it up between the look
    // and the removal.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) unlinkat(dirFd, entries[i].name.c_str(), 0);
    close(fd);
  }
  close(dirFd);
}

// A write may take only part of the bytes, so the loop goes on from where it stopped, and starts
// again when a signal interrupts it. A write of zero bytes is reported as ENOSPC, because errno
// says nothing then. On failure some of the bytes may already be in the file.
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
  // A 64-bit integer needs at most 20 characters, sign included. to_chars adds no NUL, so the
  // length comes from the pointer it returns.
  char digits[24];
  *line += std::string_view(digits, size_t(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
}

void AppendIdentity(std::string* line, const FileIdentity& id) {
  *line += ",\"device\":";
  AppendNumber(line, id.device);
  *line += ",\"inode\":";
  AppendNumber(line, id.inode);
  *line += ",\"size\":";
  AppendNumber(line, id.size);
  *line += ",\"mtime\":\"";
  AppendNumber(line, id.mtimeSeconds);
  // Nine digits, with the zeros that lead.
  char nanoseconds[10] = {'.'};
  uint64_t ns = uint64_t(id.mtimeNanoseconds);  // below 10^9
  // Filled from the last digit back: 5000 ns becomes ".000005000". Without the leading zeros
  // ReadMtime would take the fraction for another number. The array has no closing NUL, hence the
  // append with a length.
  for (int k = 9; k >= 1; --k, ns /= 10) nanoseconds[k] = char('0' + ns % 10);
  line->append(nanoseconds, sizeof nanoseconds);
  *line += "\"}\n";
}

bool SameIdentity(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.mtimeSeconds == b.mtimeSeconds && a.mtimeNanoseconds == b.mtimeNanoseconds;
}

}  // namespace

std::string JournalFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state") + "/namorex/journal"; }

namespace {
bool g_journalEnabled = true;
}  // namespace

// Holds the setting only: the methods of RunJournal here go by the flag given to BeginRun.
void SetJournalEnabled(bool enabled) { g_journalEnabled = enabled; }
bool JournalEnabled() { return g_journalEnabled; }

RunJournal& Journal() {
  static RunJournal journal;
  return journal;
}

void RunJournal::BeginRun(bool enabled) {
  // The previous run must end first, as EndRun still needs its path_ to unlink a journal without
  // renames. The file of the new run is not made here but by Open, at the first line to write.
  EndRun();
  enabled_ = enabled;
  failed_ = false;
  failure_.clear();
  path_.clear();
  folderPath_.clear();
  folderId_ = {};
}

bool RunJournal::Open(std::string* error) {
  if (fd_ >= 0) return true;
  std::string folder = JournalFolder();
  if (!QDir().mkpath(QString::fromLocal8Bit(folder.c_str()))) {
    struct stat st;
    // A path that exists although mkpath failed is reported as ENOTDIR. The last fallback keeps
    // the message from naming error 0.
    return Fail(folder, stat(folder.c_str(), &st) == 0 ? ENOTDIR : errno ? errno : EACCES, error);
  }
  chmod(folder.c_str(), 0700);
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  struct tm tm;
  localtime_r(&ts.tv_sec, &tm);
  char name[64];
  size_t n = strftime(name, sizeof name, "%Y%m%dT%H%M%S", &tm);
  // Microseconds and the process id follow the time to the second, so that runs started within the
  // same second get different names. The time comes first because LatestJournal relies on the
  // order of the names.
  snprintf(name + n, sizeof name - n, ".%06ld-%d.jsonl", ts.tv_nsec / 1000, int(getpid()));
  path_ = folder + "/" + name;
  // O_EXCL makes sure the journal is a new file and never adds to another run's. The mode lets
  // only the owner read it, as it lists file names.
  fd_ = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    // errno is saved before the string work below, which could change it.
    int e = errno;
    std::string p = path_;
    path_.clear();
    return Fail(p, e, error);
  }
  // Held until the run ends: pruning and undo leave a held journal alone.
  flock(fd_, LOCK_EX | LOCK_NB);
  return true;
}

bool RunJournal::Fail(const std::string& what, int e, std::string* error) {
  // The failure lasts until the next BeginRun: Announce refuses each later rename with the same
  // message, and Expect queues nothing more. Returning false lets callers fail in one statement.
  failed_ = true;
  failure_ = "cannot write the journal " + what + ": " + strerror(e);
  if (error) *error = failure_;
  LogProblem(QString::fromLocal8Bit(failure_.c_str()));
  // The folder line may be in the file or not: name it again next time.
  folderPath_.clear();
  ClearAhead();
  aheadText_.clear();
  return false;
}

// Leaves aheadText_ alone: the text not yet written is for the caller to keep or drop.
void RunJournal::ClearAhead() {
  ahead_.clear();
  aheadTaken_ = 0;
  aheadFolders_.clear();
  aheadNames_.clear();
}

// The folder's line when the folder is not the one the last folder line
// named, then the rename's line.
void RunJournal::AppendLines(const FileEntry& file, const std::string& newName, const FileIdentity& identity,
                             std::string* out) {
  // The comparison is with the last folder line put into any text, written or still queued, so
  // texts must reach the file in the order they were built. Otherwise Parse would place a rename
  // in the wrong folder.
  if (file.folderId != folderId_ || file.folderPath != folderPath_) {
    *out += "{\"folder\":";
    AppendJsonName(out, file.folderPath);
    *out += ",\"device\":";
    AppendNumber(out, file.folderId.device);
    *out += ",\"inode\":";
    AppendNumber(out, file.folderId.inode);
    *out += "}\n";
    folderPath_.assign(file.folderPath);
    folderId_ = file.folderId;
  }
  *out += "{\"old\":";
  AppendJsonName(out, file.name);
  *out += ",\"new\":";
  AppendJsonName(out, newName);
  AppendIdentity(out, identity);
}

void RunJournal::AppendUnmade(std::string* out) {
  // With five lines ahead and two taken this appends {"unmade":3}, and Parse drops the last three
  // renames. That is right only while the lines ahead are the last renames in the journal, so this
  // must come before any other rename line. Folder lines are not cancelled, so folderPath_ and
  // folderId_ stay true.
  if (aheadTaken_ < ahead_.size()) {
    *out += "{\"unmade\":";
    AppendNumber(out, ahead_.size() - aheadTaken_);
    *out += "}\n";
  }
  ClearAhead();
}

void RunJournal::Expect(const FileEntry& file, const std::string& newName, const FileIdentity& identity) {
  if (!enabled_ || failed_) return;
  if (ahead_.size() == aheadTaken_) AppendUnmade(&aheadText_);  // all taken: starts afresh
  // Files of one folder that follow each other share one stored path, which each entry names by
  // its index.
  if (aheadFolders_.empty() || aheadFolders_.back() != file.folderPath) aheadFolders_.emplace_back(file.folderPath);
  // The offset into aheadNames_ is taken before the names are added. Old and new name lie end to
  // end there, told apart by their lengths.
  Ahead a{file.folderId, uint32_t(aheadFolders_.size() - 1), uint32_t(aheadNames_.size()),
          uint32_t(file.name.size()), uint32_t(newName.size()), identity};
  aheadNames_ += file.name;
  aheadNames_ += newName;
  ahead_.push_back(a);
  AppendLines(file, newName, identity, &aheadText_);
}

void RunJournal::WriteExpected() {
  // With nothing queued no journal is created. Failures are not returned: Announce looks at
  // failed_ afterwards.
  if (aheadText_.empty() || failed_) return;
  int e = 0;
  if (!Open(nullptr)) return;
  if (!WriteAll(fd_, aheadText_, &e)) {
    Fail(path_, e, nullptr);
    return;
  }
  aheadText_.clear();
}

// True means that the rename may go ahead: its line has been written, or journalling is off. On
// false the caller must not rename, since undo would know nothing of it.
bool RunJournal::Announce(const FileEntry& file, const std::string& newName,
                          const FileIdentity& identity, std::string* error) {
  if (!enabled_) return true;
  if (failed_) {
    if (error) *error = failure_;
    return false;
  }
  if (!Open(error)) return false;
  // Queued lines go out first, so that the line for this rename is in the file before it is
  // matched below and before anything follows it.
  WriteExpected();
  if (failed_) {
    if (error) *error = failure_;
    return false;
  }
  line_.clear();
  if (aheadTaken_ < ahead_.size()) {
    const Ahead& a = ahead_[aheadTaken_];
    std::string_view names(aheadNames_.data() + a.names, a.oldLength + a.newLength);
    // Only the next line in order can match. The old length is compared as well, because "a" with
    // "bc" and "ab" with "c" give the same joined bytes. The identity must agree too, since undo
    // recognises the file by it.
    if (a.folderId == file.folderId && aheadFolders_[a.folder] == file.folderPath &&
        a.oldLength == file.name.size() && names.substr(0, a.oldLength) == file.name &&
        names.substr(a.oldLength) == newName && SameIdentity(a.identity, identity)) {
      ++aheadTaken_;  // its line is in the file already
      return true;
    }
    // Another rename than the one expected: the lines ahead not taken were
    // never made, and this line goes after them.
    AppendUnmade(&line_);
  }
  AppendLines(file, newName, identity, &line_);
  int e = 0;
  if (!WriteAll(fd_, line_, &e)) return Fail(path_, e, error);
  return true;
}

void RunJournal::EndRun() {
  if (fd_ < 0) return;
  // Lines ahead that were never reached are cancelled. With made_ at zero this is needless, as the
  // whole file is removed below.
  if (made_ > 0 && !failed_ && aheadTaken_ < ahead_.size()) {
    line_.clear();
    AppendUnmade(&line_);
    int e = 0;
    WriteAll(fd_, line_, &e);  // without it, undo passes over those lines by the files' identities
  }
  ClearAhead();
  aheadText_.clear();
  if (made_ == 0) unlink(path_.c_str());  // still held: no one else took it up
  close(fd_);  // and with it the lock
  fd_ = -1;
  made_ = 0;
  // Comes after the close, so that the journal just ended is no longer locked and is counted and
  // pruned like the others.
  Prune();
}

std::string LatestJournal() {
  // Undone journals are left out, so after a complete undo the next call gives the run before it.
  std::vector<std::string> names = JournalFiles(false);
  return names.empty() ? std::string() : JournalFolder() + "/" + names.back();
}

namespace {

// hasId says whether the id is the folder's own and may be checked. Without it undo goes by the
// path alone.
struct Folder {
  std::string path;
  bool hasId = false;
  ObjectId id;
};

// The folder is an index into the list Parse fills, since a pointer would not survive that list
// growing.
struct Rename {
  size_t folder;
  std::string oldName, newName;
  FileIdentity id;
  bool hasMtime = false;
};

// Reads the text AppendIdentity writes: "12.000005000" gives 12 s and 5000 ns. False, for a
// missing or malformed time, makes Matches go by device, inode and size only.
bool ReadMtime(const QJsonValue& value, FileIdentity* id) {
  QByteArray text = value.toString().toLatin1();
  int dot = text.indexOf('.');
  if (dot < 0) return false;
  bool ok1, ok2;
  id->mtimeSeconds = text.left(dot).toLongLong(&ok1);
  id->mtimeNanoseconds = text.mid(dot + 1).toLongLong(&ok2);
  return ok1 && ok2;
}

bool Matches(const struct stat& st, const Rename& r) {
  return uint64_t(st.st_dev) == r.id.device && uint64_t(st.st_ino) == r.id.inode &&
         uint64_t(st.st_size) == r.id.size &&
         (!r.hasMtime || (st.st_mtim.tv_sec == r.id.mtimeSeconds &&
                          st.st_mtim.tv_nsec == r.id.mtimeNanoseconds));
}

// Parses the journal's lines. A last line without its end is one whose
// write was cut short: its rename was never made.
void Parse(const std::string& text, const std::string& journalPath, std::vector<Folder>* folders,
           std::vector<Rename>* renames, std::vector<std::string>* problems) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The cut-off line is dropped without a problem being noted, so it does not keep the journal
    // from being marked undone.
    if (end == std::string::npos) break;
    QByteArray line(text.data() + start, qsizetype(end - start));
    start = end + 1;
    // Journals of earlier versions could end in zero bytes after a crash.
    line.replace('\0', QByteArray());
    line = line.trimmed();
    if (line.isEmpty()) continue;
    // Text that is not JSON gives an empty object, which ends below as a line that is not a
    // rename.
    QJsonObject o = QJsonDocument::fromJson(line).object();
    if (o.contains("unmade")) {
      // The renames of the lines just before were never made.
      qint64 unmade = o.value("unmade").toInteger();
      while (unmade-- > 0 && !renames->empty()) renames->pop_back();
      continue;
    }
    std::string folder;
    bool hasFolder = DecodeName(o.value("folder"), &folder);
    if (hasFolder) {
      // A line may carry a folder and a rename together. Its device and inode are then the file's,
      // so the folder counts as having no id.
      Folder f{folder, o.contains("device") && !o.contains("old"), {}};
      f.id = {uint64_t(o.value("device").toInteger()), uint64_t(o.value("inode").toInteger())};
      folders->push_back(f);
      if (!o.contains("old")) continue;  // a folder line
    }
    Rename r;
    bool named = DecodeName(o.value("old"), &r.oldName) && DecodeName(o.value("new"), &r.newName);
    // The names are used relative to the open folder, and a "/" would lead out of it. A rename
    // before any folder line has no place to be undone in.
    if (!named || folders->empty() || r.oldName.find('/') != std::string::npos ||
        r.newName.find('/') != std::string::npos || r.oldName.empty() || r.newName.empty()) {
      problems->push_back(journalPath + ": a line that is not a rename");
      continue;
    }
    r.folder = folders->size() - 1;
    r.id.device = uint64_t(o.value("device").toInteger());  // Qt keeps 64-bit integers exact
    r.id.inode = uint64_t(o.value("inode").toInteger());
    r.id.size = uint64_t(o.value("size").toInteger());
    r.hasMtime = ReadMtime(o.value("mtime"), &r.id);
    renames->push_back(std::move(r));
  }
}

}  // namespace

UndoResult UndoJournal(const std::string& journalPath, bool preview) {
  UndoResult result;
  result.journal = journalPath;
  result.preview = preview;
  int jfd = open(journalPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (jfd < 0) {
    result.problems.push_back(journalPath + ": " + strerror(errno));
    return result;
  }
  // Held while undoing: a run that still writes it is refused, and a second
  // undo of the same journal waits its turn.
  if (flock(jfd, LOCK_EX | LOCK_NB) != 0) {
    close(jfd);
    result.locked = true;
    result.problems.push_back(journalPath + ": a run is still writing it");
    return result;
  }
  std::string text;
  if (!ReadAll(jfd, &text)) {
    result.problems.push_back(journalPath + ": " + strerror(errno));
    close(jfd);
    return result;
  }
  std::vector<Folder> folders;
  std::vector<Rename> renames;
  Parse(text, journalPath, &folders, &renames, &result.problems);

  size_t openFolder = SIZE_MAX;
  int dirFd = -1;
  bool folderOk = false;
  // Goes backwards, as a later rename may build on an earlier one. After a to a.jpg and a.jpg to
  // a.jpg.png, the file must first become a.jpg again before the first rename can be undone.
  for (auto it = renames.rbegin(); it != renames.rend(); ++it) {
    const Rename& r = *it;
    const Folder& folder = folders[r.folder];
    std::string from = JoinPath(folder.path, r.newName);
    // The folder is opened once for the renames in a row that share it. A failed open is
    // remembered too, and each of those renames then reports it.
    if (r.folder != openFolder) {
      if (dirFd >= 0) close(dirFd);
      openFolder = r.folder;
      dirFd = open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      struct stat st;
      folderOk = dirFd >= 0 && (!folder.hasId || (fstat(dirFd, &st) == 0 &&
                                                  ObjectId{uint64_t(st.st_dev), uint64_t(st.st_ino)} == folder.id));
    }
    if (dirFd < 0) {
      result.problems.push_back(from + ": its folder is no longer there");
      continue;
    }
    if (!folderOk) {
      result.problems.push_back(from + ": its folder is not the one the run renamed in");
      continue;
    }
    struct stat atNew, atOld;
    bool newThere = fstatat(dirFd, r.newName.c_str(), &atNew, AT_SYMLINK_NOFOLLOW) == 0;
    // A file that has since been replaced or changed under the new name is left alone. When the
    // name is gone, atNew was not filled in, so that test comes first.
    if (!newThere || !Matches(atNew, r)) {
      // A rename announced but never made leaves the file at its old name.
      if (fstatat(dirFd, r.oldName.c_str(), &atOld, AT_SYMLINK_NOFOLLOW) == 0 && Matches(atOld, r)) continue;
      result.problems.push_back(from + (newThere ? ": it is not the file that was renamed"
                                                 : ": it is no longer there"));
      continue;
    }
    int error = 0;
    if (preview) {
      // A preview touches nothing: it takes a free old name, ENOENT here, as a rename that would
      // work.
      if (fstatat(dirFd, r.oldName.c_str(), &atOld, AT_SYMLINK_NOFOLLOW) == 0) error = EEXIST;
      else if (errno != ENOENT) error = errno;
    } else {
      error = RenameNoReplace(dirFd, r.newName.c_str(), r.oldName.c_str());
    }
    if (error == EEXIST) {
      result.problems.push_back(from + ": its old name " + r.oldName + " is taken");
    } else if (error != 0) {
      result.problems.push_back(from + ": " + strerror(error));
    } else {
      ++result.undone;
      if (preview) result.planned.emplace_back(from, JoinPath(folder.path, r.oldName));
    }
  }
  if (dirFd >= 0) close(dirFd);
  // With any problem the journal keeps its name, so that undo can be tried again. Renames already
  // undone are then found at their old names and passed over. The lock is still held while the
  // name changes.
  if (result.problems.empty() && !preview) rename(journalPath.c_str(), (journalPath + ".undone").c_str());
  close(jfd);
  return result;
}

// Takes no lock, so a journal still being written can be described too. The start time comes from
// the name alone and is given even when the file cannot be read.
JournalDescription DescribeJournal(const std::string& journalPath) {
  JournalDescription d;
  // The name begins with the run's start: 20261218T192622.386508-PID.jsonl
  std::string name = LastComponent(journalPath);
  if (name.size() >= 15 && name[8] == 'T')
    d.started = name.substr(0, 4) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2) + " " +
                name.substr(9, 2) + ":" + name.substr(11, 2) + ":" + name.substr(13, 2);
  int fd = open(journalPath.c_str(), O_RDONLY | O_CLOEXEC);
  std::string text;
  if (fd < 0) return d;
  bool read = ReadAll(fd, &text);
  close(fd);
  if (!read) return d;
  std::vector<Folder> folders;
  std::vector<Rename> renames;
  std::vector<std::string> problems;
  Parse(text, journalPath, &folders, &renames, &problems);
  // The folders that renames were made in: a folder line whose renames
  // were all never made does not count.
  std::vector<std::string> seen;
  size_t last = SIZE_MAX;
  for (const Rename& r : renames) {
    if (r.folder == last) continue;  // a folder's renames follow its line
    last = r.folder;
    const std::string& path = folders[r.folder].path;
    // A run may come back to a folder: renames in A, B and A again count as two folders.
    if (std::find(seen.begin(), seen.end(), path) == seen.end()) seen.push_back(path);
  }
  // The folder that holds them all: the dropped one, for a run over one.
  std::string common = seen.empty() ? std::string() : seen.front();
  for (const std::string& f : seen) {
    // Shortens the common path until it holds f. The character after it must be "/", or /a/b would
    // seem to hold /a/bc; for these two the result is /a. Once "/" itself fails the path becomes
    // empty, which ends the loop.
    while (!common.empty() && !(f == common || (f.compare(0, common.size(), common) == 0 &&
                                                (common == "/" || f[common.size()] == '/'))))
      common = common == "/" ? std::string() : ParentPath(common);
  }
  d.folder = common;
  d.folders = int(seen.size());
  d.renames = int(renames.size());
  return d;
}

QString UndoSummary(const UndoResult& result) {
  // LatestJournal gives an empty path when there is no journal, and UndoJournal passes its path on
  // unchanged, so this test must come before the others.
  if (result.journal.empty()) return QStringLiteral("There is no run to undo.");
  if (result.locked) return QStringLiteral("A run is still writing that journal: nothing was undone.");
  if (result.preview) {
    QString text = result.undone == 1 ? QStringLiteral("Would undo 1 rename.")
                                      : QStringLiteral("Would undo %1 renames.").arg(result.undone);
    if (!result.problems.empty())
      text += QStringLiteral(" %1 could not be undone.").arg(result.problems.size());
    return text;
  }
  QString text = result.undone == 1 ? QStringLiteral("Undid 1 rename.")
                                    : QStringLiteral("Undid %1 renames.").arg(result.undone);
  // The count is of problems noted, which takes in lines that could not be read as renames.
  if (!result.problems.empty())
    text += QStringLiteral(" %1 could not be undone.").arg(result.problems.size());
  return text;
}

}  // namespace namorex
