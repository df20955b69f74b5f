// PreferencesDomain: atomic JSON writes that never lose a file they cannot parse.
#include "platform/preferences_domain.h"

#include "platform/descriptor.h"
#include "platform/file_ref.h"
#include "platform/read_all.h"
#include "support/speech.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace namorex {

namespace {
// Two keys fit in a few hundred bytes; anything this large is not ours.
constexpr size_t kMaxFileSize = 1 << 20;
}  // namespace

PreferencesDomain::PreferencesDomain(std::string path) : path_(std::move(path)) {
  Read(&values_);
}

std::string PreferencesDomain::DefaultPath() {
  // Without a home there is no file: nothing is read, and a write fails.
  std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
  return config.empty() ? std::string() : config + "/namorex/namorex.json";
}

PreferencesDomain::FileState PreferencesDomain::Read(QJsonObject* out) const {
  *out = QJsonObject();
  // O_NONBLOCK: a FIFO put in the file's place must not hang start-up.
  Descriptor fd(open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd) return errno == ENOENT ? FileState::kMissing : FileState::kCorrupt;
  struct stat st;
  if (fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return FileState::kCorrupt;
  if (st.st_size == 0) return FileState::kMissing;  // nothing in it to lose
  if (static_cast<uint64_t>(st.st_size) > kMaxFileSize) return FileState::kCorrupt;
  std::string data;
  bool whole = ReadAll(fd.fd(), &data, kMaxFileSize);
  fd.Reset();
  if (!whole) return FileState::kCorrupt;
  QJsonParseError error;
  QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(data), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return FileState::kCorrupt;
  *out = doc.object();
  return FileState::kGood;
}

bool PreferencesDomain::SetCorruptFileAside() {
  struct stat st;
  if (lstat(path_.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    //: %1 is the preferences file's path, which is a folder or something else.
    lastError_ = Speech::User().translate("PreferencesProblem", "%1 is not a file").arg(QString::fromLocal8Bit(path_.c_str()));
    return false;
  }
  // Never replace an earlier corrupt copy: the first free of .corrupt, .corrupt.2...
  for (int i = 1; i < 100; ++i) {
    std::string aside = path_ + ".corrupt" + (i == 1 ? "" : "." + std::to_string(i));
    if (link(path_.c_str(), aside.c_str()) == 0) return true;
    if (errno != EEXIST) break;
  }
  //: %1 is the system's reason.
  lastError_ = Speech::User()
                   .translate("PreferencesProblem", "cannot keep the unreadable preferences file aside: %1")
                   .arg(QString::fromLocal8Bit(strerror(errno)));
  return false;
}

bool PreferencesDomain::Synchronize() {
  bool ok = true;
  if (!pending_.empty() && path_.empty()) {
    lastError_ = Speech::User().translate("PreferencesProblem",
                                          "there is no home folder to keep the preferences in (HOME is not set)");
    return false;
  }
  if (!pending_.empty()) {
    QJsonObject current;
    FileState state = Read(&current);
    if (state == FileState::kCorrupt) ok = SetCorruptFileAside();
    if (ok) {
      for (const auto& [key, value] : pending_) {
        if (value) {
          current.insert(key, *value);
        } else {
          current.remove(key);
        }
      }
      QDir().mkpath(QFileInfo(QString::fromLocal8Bit(path_.c_str())).absolutePath());
      // QSaveFile writes a temporary file and renames it over the old one.
      QSaveFile file(QString::fromLocal8Bit(path_.c_str()));
      if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(current).toJson(QJsonDocument::Indented));
        ok = file.commit();
      } else {
        ok = false;
      }
      if (ok) {
        pending_.clear();
        lastError_.clear();
      } else {
        //: %1 is the preferences file's path, %2 the system's reason.
        lastError_ = Speech::User()
                         .translate("PreferencesProblem", "cannot write %1: %2")
                         .arg(QString::fromLocal8Bit(path_.c_str()), file.errorString());
      }
    }
  }
  Read(&values_);
  return ok;
}

std::optional<QJsonValue> PreferencesDomain::CopyValue(const QString& key) const {
  auto it = pending_.find(key);
  if (it != pending_.end()) return it->second;
  auto v = values_.constFind(key);
  if (v == values_.constEnd()) return std::nullopt;
  return *v;
}

void PreferencesDomain::SetValue(const QString& key, std::optional<QJsonValue> value) {
  pending_[key] = std::move(value);
}

PreferencesDomain& ApplicationPreferences() {
  static PreferencesDomain domain(PreferencesDomain::DefaultPath());
  return domain;
}

}  // namespace namorex
