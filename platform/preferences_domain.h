// PreferencesDomain: the application's preferences as a JSON object on disk.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <map>
#include <optional>
#include <string>

namespace namorex {

// How a Synchronize went: ok, or why the pending changes did not reach the
// disk, in a sentence for the user (it names the file and the system's reason).
struct PreferencesStatus {
  bool ok = true;
  QString problem;
  explicit operator bool() const { return ok; }
};

// Values keep their JSON type. Changes are held until Synchronize, which merges
// them into the file as it is then on disk (keys this program does not know are
// kept) and writes it atomically: a temporary file beside it, written whole and
// synced, renamed over it, and the folder synced, each step checked. Any failed
// step leaves the file as it was and the changes pending. A file that is there
// but cannot be read as a JSON object (empty, not JSON, not an object, not a
// regular file, too large) reads as no values, says so in `readProblem()`, and
// is kept aside as "<name>.corrupt" (or the first free "<name>.corrupt.N")
// before anything is written over it; an earlier copy kept aside is never
// replaced.
class PreferencesDomain {
 public:
  explicit PreferencesDomain(std::string path);

  // ${XDG_CONFIG_HOME:-$HOME/.config}/namorex/namorex.json
  static std::string DefaultPath();

  // Writes pending changes, then reads the file afresh. On a failed write the
  // changes stay pending, and the status (also kept as `lastError()`) says why.
  PreferencesStatus Synchronize();
  // The stored value, or nothing when the key is absent.
  std::optional<QJsonValue> CopyValue(const QString& key) const;
  // A value of nothing removes the key at the next Synchronize.
  void SetValue(const QString& key, std::optional<QJsonValue> value);

  const std::string& path() const { return path_; }
  // The last Synchronize's problem; empty after one that wrote or had nothing to write.
  const QString& lastError() const { return lastError_; }
  // Why the file, as last read, gave no values although it is there; empty
  // when it was read whole or is absent.
  const QString& readProblem() const { return readProblem_; }

 private:
  enum class FileState { kMissing, kGood, kCorrupt };
  FileState Read(QJsonObject* out, QString* problem) const;
  bool SetCorruptFileAside();
  bool WriteWhole(const QByteArray& bytes);

  std::string path_;
  QJsonObject values_;
  std::map<QString, std::optional<QJsonValue>> pending_;
  QString lastError_;
  QString readProblem_;
};

// The domain of the running application, at DefaultPath() (read on first use).
PreferencesDomain& ApplicationPreferences();

}  // namespace namorex
