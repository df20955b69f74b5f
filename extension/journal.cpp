// The rename journal: JSON lines written as renames happen, and undo.
#include "extension/journal.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rename_no_replace.h"
#include "platform/system_log.h"

namespace namorex {

namespace {

constexpr int kKeepNewest = 50;
constexpr time_t kKeepSeconds = 90 * 24 * 3600;

// A name is written as text when it is UTF-8, else as its bytes in base64.
bool IsUtf8(const std::string& bytes, QString* text = nullptr) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString decoded = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  if (text) *text = decoded;
  return !decoder.hasError();  // known once the text has been made
}

QByteArray Base64(const std::string& bytes) {
  return QByteArray(bytes.data(), qsizetype(bytes.size())).toBase64();
}

}  // namespace

QJsonValue JsonName(const std::string& bytes) {
  QString text;
  if (IsUtf8(bytes, &text)) return text;
  QJsonObject raw;
  raw.insert("bytes", QString::fromLatin1(Base64(bytes)));
  return raw;
}

namespace {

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

std::vector<std::string> JournalFiles(bool includeUndone) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(JournalFolder().c_str())) {
    while (struct dirent* e = readdir(dir)) {
      std::string n = e->d_name;
      bool journal = n.size() > 6 && n.compare(n.size() - 6, 6, ".jsonl") == 0;
      bool undone = n.size() > 13 && n.compare(n.size() - 13, 13, ".jsonl.undone") == 0;
      if (journal || (includeUndone && undone)) names.push_back(n);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());  // the names begin with the run's time
  return names;
}

void Prune() {
  std::vector<std::string> names = JournalFiles(true);
  time_t now = time(nullptr);
  for (size_t i = 0; i < names.size(); ++i) {
    std::string path = JournalFolder() + "/" + names[i];
    struct stat st;
    bool old = stat(path.c_str(), &st) == 0 && now - st.st_mtime > kKeepSeconds;
    bool beyond = names.size() - i > static_cast<size_t>(kKeepNewest);
    if (old || beyond) unlink(path.c_str());
  }
}

}  // namespace

std::string JournalFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state") + "/namorex/journal"; }

RunJournal& Journal() {
  static RunJournal journal;
  return journal;
}

void RunJournal::BeginRun() {
  EndRun();
  failed_ = false;
}

bool RunJournal::Open() {
  if (fd_ >= 0) return true;
  if (failed_) return false;
  std::string folder = JournalFolder();
  QDir().mkpath(QString::fromLocal8Bit(folder.c_str()));
  chmod(folder.c_str(), 0700);
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  struct tm tm;
  localtime_r(&ts.tv_sec, &tm);
  char name[64];
  size_t n = strftime(name, sizeof name, "%Y%m%dT%H%M%S", &tm);
  snprintf(name + n, sizeof name - n, ".%06ld-%d.jsonl", ts.tv_nsec / 1000, int(getpid()));
  path_ = folder + "/" + name;
  fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  used_ = 0;
  if (fd_ < 0) {
    failed_ = true;
    LogProblem(QStringLiteral("Cannot write the journal %1: %2")
                .arg(QString::fromLocal8Bit(path_.c_str()), QString::fromLocal8Bit(strerror(errno))));
    path_.clear();
    return false;
  }
  return true;
}

namespace {
// A JSON text for a name: the string itself when it is UTF-8 (escaped by
// hand, one line is written per rename and QJsonDocument costs more than the
// rename), else {"bytes": base64}.
void AppendJsonName(std::string* out, const std::string& bytes) {
  if (!IsUtf8(bytes)) {
    *out += "{\"bytes\":\"";
    *out += Base64(bytes).toStdString();
    *out += "\"}";
    return;
  }
  *out += '"';
  for (unsigned char c : bytes) {
    switch (c) {
      case '"': *out += "\\\""; break;
      case '\\': *out += "\\\\"; break;
      case '\n': *out += "\\n"; break;
      case '\r': *out += "\\r"; break;
      case '\t': *out += "\\t"; break;
      default:
        if (c < 0x20) {
          char esc[8];
          snprintf(esc, sizeof esc, "\\u%04x", c);
          *out += esc;
        } else {
          *out += static_cast<char>(c);
        }
    }
  }
  *out += '"';
}
}  // namespace

void RunJournal::Record(const FileRef& oldPath, const FileRef& newPath, const FileIdentity& id) {
  if (!Open()) return;
  std::string line = "{\"folder\":";
  AppendJsonName(&line, ParentPath(newPath));
  line += ",\"old\":";
  AppendJsonName(&line, LastComponent(oldPath));
  line += ",\"new\":";
  AppendJsonName(&line, LastComponent(newPath));
  char numbers[160];
  snprintf(numbers, sizeof numbers, ",\"device\":%llu,\"inode\":%llu,\"size\":%llu,\"mtime\":\"%lld.%09lld\"}\n",
           (unsigned long long)id.device, (unsigned long long)id.inode, (unsigned long long)id.size,
           (long long)id.mtimeSeconds, (long long)id.mtimeNanoseconds);
  line += numbers;
  Append(line);
}

bool RunJournal::Reserve(size_t bytes) {
  if (map_ && used_ + bytes <= mapOffset_ + mapSize_) return true;
  constexpr size_t kWindow = 1 << 20;
  static const size_t page = size_t(sysconf(_SC_PAGESIZE));
  if (map_) munmap(map_, mapSize_);
  map_ = nullptr;
  size_t offset = used_ / page * page;
  size_t size = std::max(kWindow, (used_ - offset + bytes + page - 1) / page * page);
  mapSize_ = 0;
  if (ftruncate(fd_, off_t(offset + size)) != 0) return false;
  void* m = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, off_t(offset));
  if (m == MAP_FAILED) return false;
  map_ = static_cast<char*>(m);
  mapOffset_ = offset;
  mapSize_ = size;
  return true;
}

void RunJournal::Append(const std::string& line) {
  if (Reserve(line.size())) {
    memcpy(map_ + (used_ - mapOffset_), line.data(), line.size());
    used_ += line.size();
    return;
  }
  // Without a mapping, one write per line: a crash still leaves every
  // rename done so far.
  if (pwrite(fd_, line.data(), line.size(), off_t(used_)) == ssize_t(line.size())) {
    used_ += line.size();
    return;
  }
  LogProblem(QStringLiteral("Cannot write the journal %1: %2")
              .arg(QString::fromLocal8Bit(path_.c_str()), QString::fromLocal8Bit(strerror(errno))));
}

void RunJournal::EndRun() {
  if (fd_ < 0) return;
  if (map_) munmap(map_, mapSize_);
  map_ = nullptr;
  mapSize_ = 0;
  if (ftruncate(fd_, off_t(used_)) != 0) {
    // The file keeps its zero bytes at the end; the reader passes over them.
  }
  close(fd_);
  fd_ = -1;
  Prune();
}

std::string LatestJournal() {
  std::vector<std::string> names = JournalFiles(false);
  return names.empty() ? std::string() : JournalFolder() + "/" + names.back();
}

UndoResult UndoJournal(const std::string& journalPath) {
  UndoResult result;
  result.journal = journalPath;
  QFile file(QString::fromLocal8Bit(journalPath.c_str()));
  if (!file.open(QIODevice::ReadOnly)) {
    result.problems.push_back(journalPath + ": " + file.errorString().toStdString());
    return result;
  }
  std::vector<QByteArray> lines;
  while (!file.atEnd()) {
    // A run that crashed leaves zero bytes after its last line.
    QByteArray line = file.readLine();
    line.replace('\0', QByteArray());
    line = line.trimmed();
    if (!line.isEmpty()) lines.push_back(line);
  }
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    QJsonObject o = QJsonDocument::fromJson(*it).object();
    std::string folder, oldName, newName;
    if (!DecodeName(o.value("folder"), &folder) || !DecodeName(o.value("old"), &oldName) ||
        !DecodeName(o.value("new"), &newName) || oldName.find('/') != std::string::npos ||
        newName.find('/') != std::string::npos || oldName.empty() || newName.empty()) {
      result.problems.push_back(journalPath + ": a line that is not a rename");
      continue;
    }
    std::string from = folder + "/" + newName, to = folder + "/" + oldName;
    struct stat st;
    if (lstat(from.c_str(), &st) != 0) {
      result.problems.push_back(from + ": it is no longer there");
      continue;
    }
    if (qint64(st.st_dev) != o.value("device").toInteger() || qint64(st.st_ino) != o.value("inode").toInteger() ||
        qint64(st.st_size) != o.value("size").toInteger()) {  // Qt keeps 64-bit integers exact
      result.problems.push_back(from + ": it is not the file that was renamed");
      continue;
    }
    int error = RenameNoReplace(from, to);
    if (error == EEXIST) {
      result.problems.push_back(from + ": its old name " + oldName + " is taken");
    } else if (error != 0) {
      result.problems.push_back(from + ": " + strerror(error));
    } else {
      ++result.undone;
    }
  }
  file.close();
  if (result.problems.empty()) rename(journalPath.c_str(), (journalPath + ".undone").c_str());
  return result;
}

QString UndoSummary(const UndoResult& result) {
  if (result.journal.empty()) return QStringLiteral("There is no run to undo.");
  QString text = result.undone == 1 ? QStringLiteral("Undid 1 rename.")
                                    : QStringLiteral("Undid %1 renames.").arg(result.undone);
  if (!result.problems.empty())
    text += QStringLiteral(" %1 could not be undone.").arg(result.problems.size());
  return text;
}

}  // namespace namorex
