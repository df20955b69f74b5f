// The journal's reader: its lines checked for a run's shape, undo, and the description.
#include "journal/journal_reader.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstring>

#include "journal/journal_files.h"
#include "platform/descriptor.h"
#include "platform/file_ref.h"
#include "platform/read_all.h"
#include "platform/file_system.h"
#include "support/json_text.h"
#include "support/speech.h"

namespace namorex {

namespace {

using Folder = ParsedJournal::Folder;
using Rename = ParsedJournal::Rename;

bool DecodeName(const QJsonValue& value, std::string* out) {
  if (value.isString()) {
    *out = value.toString().toStdString();
  } else if (value.isObject() && value.toObject().size() == 1 && value.toObject().value("bytes").isString()) {
    *out = QByteArray::fromBase64(value.toObject().value("bytes").toString().toLatin1()).toStdString();
  } else {
    return false;
  }
  return out->find('\0') == std::string::npos;
}

bool ReadMtime(const QJsonValue& value, FileIdentity* id) {
  QByteArray text = value.toString().toLatin1();
  int dot = text.indexOf('.');
  if (dot < 0) return false;
  bool ok1, ok2;
  id->mtimeSeconds = text.left(dot).toLongLong(&ok1);
  id->mtimeNanoseconds = text.mid(dot + 1).toLongLong(&ok2);
  return ok1 && ok2;
}

bool IsCount(const QJsonValue& v) { return v.isDouble() && v.toInteger(-1) >= 0; }

bool OnlyKeys(const QJsonObject& o, std::initializer_list<const char*> allowed) {
  for (const QString& key : o.keys())
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == QLatin1String(a); }))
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
  bool ok = in.Literal("{\"old\":") && in.PlainString(&r->oldName) && in.Literal(",\"new\":") &&
            in.PlainString(&r->newName) && in.Literal(",\"device\":") && in.Number(&r->id.device) &&
            in.Literal(",\"inode\":") && in.Number(&r->id.inode) && in.Literal(",\"size\":") &&
            in.Number(&r->id.size) && in.Literal(",\"mtime\":\"") && in.Number(&seconds) && in.Literal(".") &&
            in.Number(&nanoseconds) && in.Literal("\"}") && in.AtEnd();
  if (!ok || seconds > uint64_t(INT64_MAX) || nanoseconds > 999999999) return false;
  r->id.mtimeSeconds = int64_t(seconds);
  r->id.mtimeNanoseconds = int64_t(nanoseconds);
  r->hasMtime = true;
  return true;
}

// The checks every rename line meets, read either way.
bool IsARunsRename(const Rename& r) {
  return IsPlainName(r.oldName) && IsPlainName(r.newName) && IsAnAppendedExtension(r.oldName, r.newName);
}

// One line into `journal`; false when it has a shape no run writes.
bool ParseLine(const QJsonObject& o, ParsedJournal* journal) {
  if (o.contains("unmade")) {
    // The renames of the lines just before were never made.
    if (o.size() != 1 || !IsCount(o.value("unmade"))) return false;
    qint64 unmade = o.value("unmade").toInteger();
    if (unmade > qint64(journal->renames.size())) return false;
    journal->renames.resize(journal->renames.size() - size_t(unmade));
    return true;
  }
  const bool isRename = o.contains("old");
  if (o.contains("folder")) {
    Folder f;
    if (!DecodeName(o.value("folder"), &f.path) || f.path.empty() || f.path[0] != '/') return false;
    if (!isRename) {
      // A folder line: its path and identity.
      if (!OnlyKeys(o, {"folder", "device", "inode"}) || !IsCount(o.value("device")) ||
          !IsCount(o.value("inode")))
        return false;
      f.hasId = true;
      f.id = {uint64_t(o.value("device").toInteger()), uint64_t(o.value("inode").toInteger())};
      journal->folders.push_back(std::move(f));
      return true;
    }
    journal->folders.push_back(std::move(f));  // the first versions' line: folder and rename in one
  }
  if (!isRename || journal->folders.empty()) return false;
  if (!OnlyKeys(o, {"folder", "old", "new", "device", "inode", "size", "mtime"})) return false;
  Rename r;
  if (!DecodeName(o.value("old"), &r.oldName) || !DecodeName(o.value("new"), &r.newName) || !IsARunsRename(r))
    return false;
  if (!IsCount(o.value("device")) || !IsCount(o.value("inode")) || !IsCount(o.value("size"))) return false;
  r.folder = journal->folders.size() - 1;
  r.id.device = uint64_t(o.value("device").toInteger());  // Qt keeps 64-bit integers exact
  r.id.inode = uint64_t(o.value("inode").toInteger());
  r.id.size = uint64_t(o.value("size").toInteger());
  if (o.contains("mtime")) {
    if (!ReadMtime(o.value("mtime"), &r.id)) return false;
    r.hasMtime = true;
  }
  journal->renames.push_back(std::move(r));
  return true;
}

bool Matches(const struct stat& st, const Rename& r) {
  return uint64_t(st.st_dev) == r.id.device && uint64_t(st.st_ino) == r.id.inode &&
         uint64_t(st.st_size) == r.id.size &&
         (!r.hasMtime || (st.st_mtim.tv_sec == r.id.mtimeSeconds &&
                          st.st_mtim.tv_nsec == r.id.mtimeNanoseconds));
}

// The journal opened for reading, and where it lies: a journal of the
// journal folder is opened through that folder, never through a link.
struct OpenedJournal {
  Descriptor folder;  // the journal folder, when the journal is in it
  Descriptor file;
  std::string name;   // its name in `folder`
  int error = 0;
};

OpenedJournal OpenJournal(const std::string& path) {
  OpenedJournal j;
  std::string why;
  if (ParentPath(path) == JournalFolder()) j.folder = OpenJournalFolder(false, &why);
  const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  if (j.folder) {
    j.name = LastComponent(path);
    j.file.Reset(openat(j.folder.fd(), j.name.c_str(), flags));
  } else {
    // Named on purpose: the path is the user's; its last part is no link.
    j.file.Reset(open(path.c_str(), flags));
  }
  if (!j.file) j.error = errno;
  return j;
}

// Why a journal file is not to be trusted, or "": it must be a plain file
// of the user's own that no one else may write.
//: %1 is the number of a journal's line that no run would have written.
std::string NotARunsLine(int number) {
  return Speech::User().translate("JournalRefusal", "line %1 is not one that a run writes").arg(number).toStdString();
}

std::string Distrust(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) return strerror(errno);
  // Why a journal is refused is said to the user, never logged: in the
  // user's language.
  const Speech say = Speech::User();
  if (!S_ISREG(st.st_mode)) return say.translate("JournalRefusal", "it is not a plain file").toStdString();
  if (st.st_uid != geteuid()) {
    //: %1 is the number of the user who owns the journal.
    return say.translate("JournalRefusal", "it belongs to another user (uid %1); only its owner can undo it")
        .arg(QString::number(st.st_uid))
        .toStdString();
  }
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return say.translate("JournalRefusal", "others may write it").toStdString();
  return std::string();
}

}  // namespace

ParsedJournal ParseJournal(std::string_view text) {
  ParsedJournal journal;
  journal.renames.reserve(size_t(std::count(text.begin(), text.end(), '\n')));
  size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;  // a write cut short: its rename was never made
    std::string_view plain = text.substr(start, end - start);
    start = end + 1;
    // The line as a run writes it for a plain name: read straight.
    if (!journal.folders.empty() && plain.substr(0, 7) == "{\"old\":") {
      Rename r;
      if (ReadPlainRename(plain, &r)) {
        if (!IsARunsRename(r)) {
          journal.fault = NotARunsLine(number);
          journal.renames.clear();
          return journal;
        }
        r.folder = journal.folders.size() - 1;
        journal.renames.push_back(std::move(r));
        continue;
      }
    }
    QByteArray line(plain.data(), qsizetype(plain.size()));
    // Journals of earlier versions could end in zero bytes after a crash.
    line.replace('\0', QByteArray());
    line = line.trimmed();
    if (line.isEmpty()) continue;
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        !ParseLine(document.object(), &journal)) {
      journal.fault = NotARunsLine(number);
      journal.renames.clear();
      return journal;
    }
  }
  return journal;
}

UndoResult UndoJournal(const std::string& journalPath, bool preview, const UndoStep& step) {
  UndoResult result;
  result.journal = journalPath;
  result.preview = preview;
  OpenedJournal journal = OpenJournal(journalPath);
  if (!journal.file) {
    result.problems.push_back(journalPath + ": " + strerror(journal.error));
    return result;
  }
  result.refused = Distrust(journal.file.fd());
  if (!result.refused.empty()) return result;
  // Held while undoing: a run that still writes it is refused, and a second
  // undo of the same journal waits its turn.
  if (flock(journal.file.fd(), LOCK_EX | LOCK_NB) != 0) {
    result.locked = true;
    result.problems.push_back(journalPath + ": a run is still writing it");
    return result;
  }
  std::string text;
  if (!ReadAll(journal.file.fd(), &text)) {
    result.problems.push_back(journalPath + ": " + strerror(errno));
    return result;
  }
  ParsedJournal parsed = ParseJournal(text);
  if (!parsed.fault.empty()) {
    result.refused = parsed.fault;
    return result;
  }
  // A run killed before its first line, or one whose renames were all
  // refused: nothing to undo, and not a run to mark undone either.
  result.empty = parsed.renames.empty();
  if (result.empty) return result;

  size_t openFolder = SIZE_MAX;
  Descriptor folderFd;
  bool folderOk = false;
  const int64_t total = int64_t(parsed.renames.size());
  int64_t done = 0;
  for (auto it = parsed.renames.rbegin(); it != parsed.renames.rend(); ++it, ++done) {
    if (step && !step(done, total, result)) {
      result.stopped = true;
      break;
    }
    const Rename& r = *it;
    const Folder& folder = parsed.folders[r.folder];
    std::string from = JoinPath(folder.path, r.newName);
    if (r.folder != openFolder) {
      openFolder = r.folder;
      folderFd.Reset(open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      struct stat st;
      folderOk = folderFd && (!folder.hasId || (fstat(folderFd.fd(), &st) == 0 &&
                                                ObjectId{uint64_t(st.st_dev), uint64_t(st.st_ino)} == folder.id));
    }
    if (!folderFd) {
      result.problems.push_back(from + ": its folder is no longer there");
      continue;
    }
    if (!folderOk) {
      result.problems.push_back(from + ": its folder is not the one the run renamed in");
      continue;
    }
    struct stat atNew, atOld;
    bool newThere = fstatat(folderFd.fd(), r.newName.c_str(), &atNew, AT_SYMLINK_NOFOLLOW) == 0;
    bool oldThere = fstatat(folderFd.fd(), r.oldName.c_str(), &atOld, AT_SYMLINK_NOFOLLOW) == 0;
    int oldError = oldThere ? 0 : errno;
    if (!newThere || !Matches(atNew, r)) {
      // A rename announced but never made leaves the file at its old name.
      if (oldThere && Matches(atOld, r)) continue;
      result.problems.push_back(from + (newThere ? ": it is not the file that was renamed"
                                                 : ": it is no longer there"));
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
      result.problems.push_back(from + ": its old name " + r.oldName + " is taken");
    } else if (error != 0) {
      result.problems.push_back(from + ": " + strerror(error));
    } else {
      ++result.undone;
      if (preview) result.planned.emplace_back(from, JoinPath(folder.path, r.oldName));
    }
  }
  if (result.problems.empty() && !preview && !result.stopped) {
    std::string undone = (journal.folder ? journal.name : journalPath) + ".undone";
    if (journal.folder) {
      renameat(journal.folder.fd(), journal.name.c_str(), journal.folder.fd(), undone.c_str());
    } else {
      rename(journalPath.c_str(), undone.c_str());
    }
  }
  return result;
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
    if (look.undone > 0 || !look.problems.empty() || look.locked || !look.refused.empty()) return base + *it;
  }
  return std::string();
}

JournalDescription DescribeJournal(const std::string& journalPath) {
  JournalDescription d;
  // The name begins with the run's start: 20261218T192622.386508-PID.jsonl
  std::string name = LastComponent(journalPath);
  if (name.size() >= 15 && name[8] == 'T')
    d.started = name.substr(0, 4) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2) + " " +
                name.substr(9, 2) + ":" + name.substr(11, 2) + ":" + name.substr(13, 2);
  OpenedJournal journal = OpenJournal(journalPath);
  std::string text;
  if (!journal.file || !ReadAll(journal.file.fd(), &text)) return d;
  ParsedJournal parsed = ParseJournal(text);
  // The folders that renames were made in: a folder line whose renames
  // were all never made does not count.
  std::vector<std::string> seen;
  size_t last = SIZE_MAX;
  for (const Rename& r : parsed.renames) {
    if (r.folder == last) continue;  // a folder's renames follow its line
    last = r.folder;
    const std::string& path = parsed.folders[r.folder].path;
    if (std::find(seen.begin(), seen.end(), path) == seen.end()) seen.push_back(path);
  }
  // The folder that holds them all: the dropped one, for a run over one.
  std::string common = seen.empty() ? std::string() : seen.front();
  for (const std::string& f : seen) {
    while (!common.empty() && !(f == common || (f.compare(0, common.size(), common) == 0 &&
                                                (common == "/" || f[common.size()] == '/'))))
      common = common == "/" ? std::string() : ParentPath(common);
  }
  d.folder = common;
  d.folders = int(seen.size());
  d.renames = int(parsed.renames.size());
  return d;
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
    run.run = DescribeJournal(run.journal);
    if (!IsJournalName(*it, false)) {
      run.state = RunListing::State::kUndone;
    } else {
      UndoResult look = UndoJournal(run.journal, true);
      run.undoable = look.undone;
      run.problems = int(look.problems.size());
      run.refused = look.refused;
      using State = RunListing::State;
      run.state = look.locked             ? State::kBeingWritten
                  : !look.refused.empty() ? State::kRefused
                  : look.undone > 0       ? State::kUndoable
                  : run.problems > 0      ? State::kNotUndoable
                                          : State::kNothingLeft;
    }
    runs.push_back(std::move(run));
  }
  return runs;
}

QString UndoSummary(const UndoResult& result, const QString& runName) {
  const Speech say = Speech::User();
  //: Said after Undo (the window's status line, the terminal) when no run has kept a journal.
  if (result.journal.empty()) return say.translate("UndoSummary", "There is no run to undo.");
  if (result.locked) return say.translate("UndoSummary", "A run is still writing that journal: nothing was undone.");
  if (!result.refused.empty())
    //: %1 is why the journal is refused, in English (it comes from the journal's own checks).
    return say.translate("UndoSummary", "That journal was not undone: %1.").arg(QString::fromStdString(result.refused));
  if (result.empty) return say.translate("UndoSummary", "That run made no renames: there is nothing to undo.");
  // The numbers as the locale groups them, as everywhere else ("1,705").
  const int undone = PluralCount(qint64(result.undone));
  QString text = runName.isEmpty()
                     ? (result.preview ? say.translate("UndoSummary", "Would undo %n rename(s).", nullptr, undone)
                                       : say.translate("UndoSummary", "Undid %n rename(s).", nullptr, undone))
                     //: %1 names the run: "the run of 2026-03-01 10:00:00 in "Photos"".
                     : (result.preview ? say.translate("UndoSummary", "Would undo %n rename(s) of %1.", nullptr, undone)
                                       : say.translate("UndoSummary", "Undid %n rename(s) of %1.", nullptr, undone))
                           .arg(runName);
  if (!result.problems.empty())
    //: %1 is the sentence before ("Undid 5 renames."); %n the renames that could not be undone.
    text = say.translate("UndoSummary", "%1 %n could not be undone.", nullptr,
                         PluralCount(qint64(result.problems.size())))
               .arg(text);
  //: An undo the user stopped; %1 is what it did ("Undid 5 renames.").
  if (result.stopped) text = say.translate("UndoSummary", "Stopped: %1 Undo again for the rest.").arg(text);
  return text;
}

}  // namespace namorex
