// PreferencesDomain: atomic JSON writes that never lose a file they cannot parse.
#include "platform/preferences_domain.h"

#include "platform/descriptor.h"
#include "platform/file_ref.h"
#include "platform/read_all.h"
#include "support/wording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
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
  Read(&values_, &readProblem_);
}

std::string PreferencesDomain::DefaultPath() {
  // Without a home there is no file: nothing is read, and a write fails.
  std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
  return config.empty() ? std::string() : config + "/namorex/namorex.json";
}

namespace {
QString PathText(const std::string& path) { return QString::fromLocal8Bit(path.c_str()); }

QString NoObject(const std::string& path) {
  //: %1 is the preferences file's path; the file is empty, or is not JSON, or holds something else than an object.
  return Wording::User().translate("PreferencesProblem", "%1 holds no JSON object of preferences").arg(PathText(path));
}
}  // namespace

PreferencesDomain::FileState PreferencesDomain::Read(QJsonObject* out, QString* problem) const {
  *out = QJsonObject();
  problem->clear();
  if (path_.empty()) return FileState::kMissing;
  // O_NONBLOCK: a FIFO put in the file's place must not hang start-up.
  Descriptor fd(open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd) {
    if (errno == ENOENT) return FileState::kMissing;
    //: %1 is the preferences file's path, %2 the system's reason.
    *problem = Wording::User().translate("PreferencesProblem", "cannot read %1: %2")
                   .arg(PathText(path_), QString::fromLocal8Bit(strerror(errno)));
    return FileState::kCorrupt;
  }
  struct stat st;
  if (fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
    //: %1 is the preferences file's path, which is a folder or something else.
    *problem = Wording::User().translate("PreferencesProblem", "%1 is not a file").arg(PathText(path_));
    return FileState::kCorrupt;
  }
  // An empty file is what a write cut short by a full disk leaves: the
  // preferences it held are gone, which is worth saying, not reading as none.
  if (st.st_size == 0 || static_cast<uint64_t>(st.st_size) > kMaxFileSize) {
    *problem = NoObject(path_);
    return FileState::kCorrupt;
  }
  std::string data;
  bool whole = ReadAll(fd.fd(), &data, kMaxFileSize);
  fd.Reset();
  QJsonParseError error;
  QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(data), &error);
  if (!whole || error.error != QJsonParseError::NoError || !doc.isObject()) {
    *problem = NoObject(path_);
    return FileState::kCorrupt;
  }
  *out = doc.object();
  return FileState::kGood;
}

bool PreferencesDomain::SetCorruptFileAside() {
  struct stat st;
  if (lstat(path_.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    lastError_ = Wording::User().translate("PreferencesProblem", "%1 is not a file").arg(PathText(path_));
    return false;
  }
  // link(2) never replaces: the first free of .corrupt, .corrupt.2... is taken,
  // and a copy kept aside by an earlier run stays as it is.
  for (int i = 1; i < 100; ++i) {
    std::string aside = path_ + ".corrupt" + (i == 1 ? "" : "." + std::to_string(i));
    if (link(path_.c_str(), aside.c_str()) == 0) return true;
    if (errno != EEXIST) break;
  }
  //: %1 is the system's reason.
  lastError_ = Wording::User()
                   .translate("PreferencesProblem", "cannot keep the unreadable preferences file aside: %1")
                   .arg(QString::fromLocal8Bit(strerror(errno)));
  return false;
}

// QSaveFile is not used: in Qt 6.4 its commit() puts a file in place whose
// write failed (a full disk), and an empty file would replace every setting.
bool PreferencesDomain::WriteWhole(const QByteArray& bytes) {
  // A link to the file (a dotfiles folder) stays a link: its target is replaced.
  std::string target = path_;
  struct stat st;
  if (lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = realpath(path_.c_str(), nullptr)) {
      target = real;
      free(real);
    }
  }
  std::string folder = target.substr(0, target.rfind('/') + 1);
  if (folder.empty()) folder = ".";
  QDir().mkpath(PathText(folder));
  auto fail = [this, &target](int error) {
    //: %1 is the preferences file's path, %2 the system's reason.
    lastError_ = Wording::User()
                     .translate("PreferencesProblem", "cannot write %1: %2")
                     .arg(PathText(target), QString::fromLocal8Bit(strerror(error)));
    return false;
  };
  // Beside the file, so that the rename stays on one file system and is atomic.
  std::string temp = target + ".XXXXXX";
  Descriptor fd(mkostemp(temp.data(), O_CLOEXEC));
  if (!fd) return fail(errno);
  // Until the rename, the temporary file goes on every failure.
  auto failAndRemove = [&](int error) {
    fd.Reset();
    unlink(temp.c_str());
    return fail(error);
  };
  if (stat(target.c_str(), &st) == 0 && fchmod(fd.fd(), st.st_mode & 07777) != 0) return failAndRemove(errno);
  for (qsizetype done = 0; done < bytes.size();) {
    ssize_t n = write(fd.fd(), bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return failAndRemove(n < 0 ? errno : EIO);
    done += n;
  }
  // A full disk may show only at fsync or close (delayed allocation, NFS).
  if (fsync(fd.fd()) != 0) return failAndRemove(errno);
  if (close(fd.Release()) != 0) return failAndRemove(errno);
  // rename(2) replaces the old file in one step, which is the point here.
  if (rename(temp.c_str(), target.c_str()) != 0) return failAndRemove(errno);
  // The rename itself is durable only once the folder is synced.
  Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir || fsync(dir.fd()) != 0) return fail(errno);
  return true;
}

PreferencesStatus PreferencesDomain::Synchronize() {
  bool ok = true;
  if (!pending_.empty() && path_.empty()) {
    lastError_ = Wording::User().translate("PreferencesProblem",
                                          "there is no home folder to keep the preferences in (HOME is not set)");
    return {false, lastError_};
  }
  if (!pending_.empty()) {
    QJsonObject current;
    QString unused;
    FileState state = Read(&current, &unused);
    if (state == FileState::kCorrupt) ok = SetCorruptFileAside();
    if (ok) {
      for (const auto& [key, value] : pending_) {
        if (value) {
          current.insert(key, *value);
        } else {
          current.remove(key);
        }
      }
      ok = WriteWhole(QJsonDocument(current).toJson(QJsonDocument::Indented));
      if (ok) {
        pending_.clear();
        lastError_.clear();
      }
    }
  } else {
    lastError_.clear();
  }
  Read(&values_, &readProblem_);
  return {ok, ok ? QString() : lastError_};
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
