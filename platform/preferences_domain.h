// PreferencesDomain: the application's preferences as a JSON object on disk.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <map>
#include <optional>
#include <string>

namespace namorex {

// Values keep their JSON type. Changes are held until Synchronize, which merges
// them into the file as it is then on disk (keys this program does not know are
// kept) and writes it atomically. A file that cannot be read as a JSON object
// reads as no values and is moved aside to "<name>.corrupt" before anything is
// written over it.
class PreferencesDomain {
 public:
  explicit PreferencesDomain(std::string path);

  // ${XDG_CONFIG_HOME:-$HOME/.config}/namorex/namorex.json
  static std::string DefaultPath();

  // Writes pending changes, then reads the file afresh. False when the write
  // failed; the changes then stay pending and `lastError()` says why.
  bool Synchronize();
  // The stored value, or nothing when the key is absent.
  std::optional<QJsonValue> CopyValue(const QString& key) const;
  // A value of nothing removes the key at the next Synchronize.
  void SetValue(const QString& key, std::optional<QJsonValue> value);

  const std::string& path() const { return path_; }
  const QString& lastError() const { return lastError_; }

 private:
  enum class FileState { kMissing, kGood, kCorrupt };
  FileState Read(QJsonObject* out) const;
  bool SetCorruptFileAside();

  std::string path_;
  QJsonObject values_;
  std::map<QString, std::optional<QJsonValue>> pending_;
  QString lastError_;
};

// The domain of the running application, at DefaultPath() (read on first use).
PreferencesDomain& ApplicationPreferences();

}  // namespace namorex
