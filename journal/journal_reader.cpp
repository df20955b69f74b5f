// The journal's reader: its lines checked for a run's shape, the journal opened once, its description.
#include "journal/journal_reader.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstring>

#include "journal/journal_files.h"
#include "journal/journal_format.h"
#include "platform/file_ref.h"
#include "platform/read_all.h"
#include "platform/file_system.h"
#include "support/json_text.h"

namespace namorex {

namespace {

namespace jf = journal_format;
using Folder = ParsedJournal::Folder;
using Rename = ParsedJournal::Rename;

QLatin1String Key(std::string_view key) { return QLatin1String(key.data(), qsizetype(key.size())); }

bool DecodeName(const QJsonValue& value, std::string* out) {
  if (value.isString()) {
    *out = value.toString().toStdString();
  } else if (value.isObject() && value.toObject().size() == 1 && value.toObject().value(Key(jf::kNameBytes)).isString()) {
    *out = QByteArray::fromBase64(value.toObject().value(Key(jf::kNameBytes)).toString().toLatin1()).toStdString();
  } else {
    return false;
  }
  return out->find('\0') == std::string::npos;
}

bool ReadMtime(const QJsonValue& value, FileIdentity* id) {
  if (!value.isString()) return false;
  QByteArray text = value.toString().toLatin1();
  int dot = int(text.indexOf('.'));
  if (dot < 0) return false;
  bool ok1, ok2;
  id->mtimeSeconds = text.left(dot).toLongLong(&ok1);
  id->mtimeNanoseconds = text.mid(dot + 1).toLongLong(&ok2);
  return ok1 && ok2;
}

bool IsCount(const QJsonValue& v) { return v.isDouble() && v.toInteger(-1) >= 0; }

bool OnlyKeys(const QJsonObject& o, std::initializer_list<std::string_view> allowed) {
  for (const QString& key : o.keys())
    if (std::none_of(allowed.begin(), allowed.end(), [&](std::string_view a) { return key == Key(a); }))
      return false;
  return true;
}

// A name in one folder: no "/" and not "." or "..".
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The only rename a run makes: the old name with "." and an extension after it.
bool IsAnAppendedExtension(const std::string& oldName, const std::string& newName) {
  return newName.size() > oldName.size() + 1 && newName.compare(0, oldName.size(), oldName) == 0 &&
         newName[oldName.size()] == '.';
}

// The rename line as a run writes it for a name that needs no escape, read
// without a JSON parser: a journal of 600,000 renames is read in a fraction
// of a second. Anything else (an escape, a name as bytes, another order)
// answers false, and the line is read by the JSON parser instead.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : s_(line) {}
  bool Literal(std::string_view text) {
    if (s_.substr(at_, text.size()) != text) return false;
    at_ += text.size();
    return true;
  }
  bool PlainString(std::string* out) {
    if (!Literal("\"")) return false;
    size_t end = s_.find('"', at_);
    if (end == std::string_view::npos) return false;
    std::string_view text = s_.substr(at_, end - at_);
    if (text.find('\\') != std::string_view::npos || !IsUtf8(text)) return false;
    for (unsigned char c : text)
      if (c < 0x20) return false;
    out->assign(text);
    at_ = end + 1;
    return true;
  }
  bool Number(uint64_t* out) {
    size_t start = at_;
    uint64_t n = 0;
    while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9' && at_ - start < 19) n = n * 10 + uint64_t(s_[at_++] - '0');
    *out = n;
    return at_ > start && (at_ >= s_.size() || s_[at_] < '0' || s_[at_] > '9');
  }
  bool AtEnd() const { return at_ == s_.size(); }

 private:
  std::string_view s_;
  size_t at_ = 0;
};

bool ReadPlainRename(std::string_view line, Rename* r) {
  LineReader in(line);
  uint64_t seconds = 0, nanoseconds = 0;
  bool ok = in.Literal(jf::kRenameLineStart) && in.PlainString(&r->oldName) && in.Literal(jf::kNewPiece) &&
            in.PlainString(&r->newName) && in.Literal(jf::kDevicePiece) && in.Number(&r->id.device) &&
            in.Literal(jf::kInodePiece) && in.Number(&r->id.inode) && in.Literal(jf::kSizePiece) &&
            in.Number(&r->id.size) && in.Literal(jf::kMtimePiece) && in.Number(&seconds) && in.Literal(".") &&
            in.Number(&nanoseconds) && in.Literal(jf::kMtimeEnd) && in.AtEnd();
  if (!ok || seconds > uint64_t(INT64_MAX) || nanoseconds > 999999999) return false;
  r->id.mtimeSeconds = int64_t(seconds);
  r->id.mtimeNanoseconds = int64_t(nanoseconds);
  return true;
}

// The checks every rename line meets, read either way.
bool IsARunsRename(const Rename& r) {
  return IsPlainName(r.oldName) && IsPlainName(r.newName) && IsAnAppendedExtension(r.oldName, r.newName);
}

// One line into `journal`; false when it has a shape no run writes.
bool ParseLine(const QJsonObject& o, ParsedJournal* journal) {
  const QLatin1String folder = Key(jf::kFolder), device = Key(jf::kDevice), inode = Key(jf::kInode),
                      unmadeKey = Key(jf::kUnmade);
  if (o.contains(unmadeKey)) {
    // The renames of the lines just before (or before the last `then` of
    // them) were never made.
    const QLatin1String thenKey = Key(jf::kThen);
    const bool hasThen = o.contains(thenKey);
    if (o.size() != (hasThen ? 2 : 1) || !IsCount(o.value(unmadeKey))) return false;
    if (hasThen && !IsCount(o.value(thenKey))) return false;
    const qint64 unmade = o.value(unmadeKey).toInteger(), then = hasThen ? o.value(thenKey).toInteger() : 0;
    if (unmade > qint64(journal->renames.size()) || then > qint64(journal->renames.size()) - unmade) return false;
    auto end = journal->renames.end() - then;
    journal->renames.erase(end - unmade, end);
    return true;
  }
  const bool isRename = o.contains(Key(jf::kOld));
  if (o.contains(folder)) {
    Folder f;
    if (!DecodeName(o.value(folder), &f.path) || f.path.empty() || f.path[0] != '/') return false;
    if (!isRename) {
      if (!OnlyKeys(o, {jf::kFolder, jf::kDevice, jf::kInode}) || !IsCount(o.value(device)) ||
          !IsCount(o.value(inode)))
        return false;
      f.hasId = true;
      f.id = {uint64_t(o.value(device).toInteger()), uint64_t(o.value(inode).toInteger())};
      journal->folders.push_back(std::move(f));
      return true;
    }
    journal->folders.push_back(std::move(f));  // the first versions' line: folder and rename in one
  }
  if (!isRename || journal->folders.empty()) return false;
  if (!OnlyKeys(o, {jf::kFolder, jf::kOld, jf::kNew, jf::kDevice, jf::kInode, jf::kSize, jf::kMtime})) return false;
  Rename r;
  if (!DecodeName(o.value(Key(jf::kOld)), &r.oldName) || !DecodeName(o.value(Key(jf::kNew)), &r.newName) ||
      !IsARunsRename(r))
    return false;
  const QJsonValue size = o.value(Key(jf::kSize));
  if (!IsCount(o.value(device)) || !IsCount(o.value(inode)) || !IsCount(size)) return false;
  r.folder = journal->folders.size() - 1;
  r.id.device = uint64_t(o.value(device).toInteger());  // Qt keeps 64-bit integers exact
  r.id.inode = uint64_t(o.value(inode).toInteger());
  r.id.size = uint64_t(size.toInteger());
  // Every version has written the modification time.
  if (!ReadMtime(o.value(Key(jf::kMtime)), &r.id)) return false;
  journal->renames.push_back(std::move(r));
  return true;
}

// Why a journal file is not to be trusted, or nothing: it must be a plain
// file of the user's own that no one else may write.
std::optional<UndoProblem> Distrust(const struct stat& st, const std::string& path) {
  using Reason = UndoProblem::Reason;
  UndoProblem p;
  p.path = path;
  if (!S_ISREG(st.st_mode)) {
    p.reason = Reason::kNotAPlainFile;
  } else if (st.st_uid != geteuid()) {
    p.reason = Reason::kAnotherUsersOwn;
    p.number = int64_t(st.st_uid);
  } else if (st.st_mode & (S_IWGRP | S_IWOTH)) {
    p.reason = Reason::kOthersMayWrite;
  } else {
    return std::nullopt;
  }
  return p;
}

// The byte an undo holds a shared lock on while it has the journal: far past
// any end a journal reaches, and taken by no run. An open file
// description's lock (F_OFD_*), tied to the descriptor as the flock is, and
// readable with a descriptor opened for reading alone. Where the file
// system has no such locks, an undo under way is told as a run would be.
constexpr off_t kUndoMark = off_t(1) << 62;

void MarkAsAnUndos(int fd) {
  struct flock mark = {};
  mark.l_type = F_RDLCK;
  mark.l_whence = SEEK_SET;
  mark.l_start = kUndoMark;
  mark.l_len = 1;
  fcntl(fd, F_OFD_SETLK, &mark);
}

bool HeldByAnUndo(int fd) {
  struct flock probe = {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = kUndoMark;
  probe.l_len = 1;
  // A run's flock, where a file system keeps flocks as whole-file locks of
  // this kind (NFS), shows as a write lock: only a shared one is an undo's.
  return fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type == F_RDLCK;
}

// The folders that renames were made in, and the one that holds them all.
void Describe(const ParsedJournal& parsed, JournalDescription* d) {
  // A folder line whose renames were all never made does not count.
  std::vector<std::string> seen;
  size_t last = SIZE_MAX;
  for (const Rename& r : parsed.renames) {
    if (r.folder == last) continue;  // a folder's renames follow its line
    last = r.folder;
    const std::string& path = parsed.folders[r.folder].path;
    if (std::find(seen.begin(), seen.end(), path) == seen.end()) seen.push_back(path);
  }
  // The dropped folder, for a run over one.
  std::string common = seen.empty() ? std::string() : seen.front();
  for (const std::string& f : seen) {
    while (!common.empty() && !(f == common || (f.compare(0, common.size(), common) == 0 &&
                                                (common == "/" || f[common.size()] == '/'))))
      common = common == "/" ? std::string() : ParentPath(common);
  }
  d->folder = common;
  d->folders = int(seen.size());
  d->renames = int(parsed.renames.size());
}

}  // namespace

ParsedJournal ParseJournal(std::string_view text) {
  ParsedJournal journal;
  journal.renames.reserve(size_t(std::count(text.begin(), text.end(), jf::kLineEnd)));
  auto fault = [&journal](int64_t number) {
    journal.faultLine = number;
    journal.folders.clear();
    journal.renames.clear();
    return journal;
  };
  size_t start = 0;
  for (int64_t number = 1; start < text.size(); ++number) {
    size_t end = text.find(jf::kLineEnd, start);
    if (end == std::string_view::npos) break;  // a write cut short: its rename was never made
    std::string_view plain = text.substr(start, end - start);
    start = end + 1;
    // The line as a run writes it for a plain name: read straight.
    if (!journal.folders.empty() && plain.substr(0, jf::kRenameLineStart.size()) == jf::kRenameLineStart) {
      Rename r;
      if (ReadPlainRename(plain, &r)) {
        if (!IsARunsRename(r)) return fault(number);
        r.folder = journal.folders.size() - 1;
        journal.renames.push_back(std::move(r));
        continue;
      }
    }
    QByteArray line(plain.data(), qsizetype(plain.size()));
    // The zero bytes a crash of the versions that wrote through a mapped
    // window left after their last line.
    line.replace('\0', QByteArray());
    line = line.trimmed();
    if (line.isEmpty()) continue;
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || !ParseLine(document.object(), &journal))
      return fault(number);
  }
  return journal;
}

LoadedJournal LoadJournal(const std::string& path) {
  using Reason = UndoProblem::Reason;
  LoadedJournal j;
  j.path = path;
  JournalFileName stamp;
  j.name = LastComponent(path);
  if (ParseJournalFileName(j.name, &stamp)) {
    j.description.started = QDateTime::fromMSecsSinceEpoch(stamp.startSeconds * 1000 + stamp.startMicroseconds / 1000,
                                                           Qt::UTC);
  }
  auto fail = [&j](Reason reason, int error) {
    j.refused = UndoProblem{reason, j.path, std::string(), error, 0};
    j.file.Reset();
    return std::move(j);
  };
  // A journal of the journal folder is reached through that folder, one
  // name at a time; any other through its own folder, as the user named it.
  std::string why;
  std::string parent = ParentPath(path);
  if (parent == JournalFolder()) j.folder = OpenJournalFolder(false, &why);
  if (!j.folder) j.folder.Reset(open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!j.folder) return fail(Reason::kCannotOpen, errno);
  // Never a link at its last name; a FIFO does not hold the open up.
  j.file.Reset(openat(j.folder.fd(), j.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!j.file) {
    const int error = errno;
    struct stat link;
    if (error == ELOOP && fstatat(j.folder.fd(), j.name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(link.st_mode))
      return fail(Reason::kALink, 0);
    return fail(Reason::kCannotOpen, error);
  }
  struct stat st;
  if (fstat(j.file.fd(), &st) != 0) return fail(Reason::kCannotOpen, errno);
  j.id = {uint64_t(st.st_dev), uint64_t(st.st_ino)};
  // One not to be trusted is still described, but never from a device or
  // a FIFO, and nothing in it is undone.
  j.refused = Distrust(st, path);
  if (!S_ISREG(st.st_mode)) {
    j.file.Reset();
    return j;
  }
  // Held from here to the undo's end: a run that still writes it holds it,
  // and so does an undo of it, which says so by its mark.
  if (!j.refused) {
    j.locked = flock(j.file.fd(), LOCK_EX | LOCK_NB) != 0;
    if (j.locked)
      j.beingUndone = HeldByAnUndo(j.file.fd());
    else
      MarkAsAnUndos(j.file.fd());
  }
  std::string text;
  if (!ReadAll(j.file.fd(), &text)) return fail(Reason::kCannotRead, errno);
  j.parsed = ParseJournal(text);
  if (j.parsed.faultLine != 0 && !j.refused)
    j.refused = UndoProblem{Reason::kNotARunsLine, path, std::string(), 0, j.parsed.faultLine};
  Describe(j.parsed, &j.description);
  if (j.refused) {
    j.parsed = ParsedJournal();
    j.file.Reset();
  }
  return j;
}

JournalDescription DescribeJournal(const std::string& path) { return LoadJournal(path).description; }

}  // namespace namorex
