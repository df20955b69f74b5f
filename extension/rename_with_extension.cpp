// RenameWithExtension: the append rule and the rename that replaces nothing.
#include "extension/rename_with_extension.h"

#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rename_no_replace.h"
#include "platform/system_log.h"

namespace namorex {

namespace {
RenameNotification g_notify;
bool g_dryRun = false;

// What renaming would answer, without renaming: a taken name or one beyond
// the file system's limit.
int CheckRename(const std::string& target) {
  struct stat st;
  if (lstat(target.c_str(), &st) == 0) return EEXIST;
  long limit = pathconf(ParentPath(target).c_str(), _PC_NAME_MAX);
  if (limit <= 0) limit = 255;
  if (LastComponent(target).size() > static_cast<size_t>(limit)) return ENAMETOOLONG;
  return errno == ENOENT ? 0 : errno;
}

void SetOutcome(FileReport* report, FileOutcome outcome, std::string error = {}) {
  if (!report) return;
  report->outcome = outcome;
  report->error = std::move(error);
}

// The extension as the system's text, or nothing when its bytes are not valid
// UTF-8 (a mime.types file in another encoding).
std::optional<QString> ExtensionText(const FixedString& extension) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder.decode(QByteArrayView(extension.c_str(), qsizetype(extension.length())));
  if (decoder.hasError()) return std::nullopt;
  return text;
}
}  // namespace

const char* OutcomeName(FileOutcome outcome) {
  switch (outcome) {
    case FileOutcome::kRenamed: return "renamed";
    case FileOutcome::kAlreadyCarries: return "already carries it";
    case FileOutcome::kNotAnImage: return "not an image";
    case FileOutcome::kNoExtension: return "no extension found";
    case FileOutcome::kNameTaken: return "name taken";
    case FileOutcome::kNameTooLong: return "name too long";
    case FileOutcome::kRefused: return "refused";
    case FileOutcome::kError: return "error";
  }
  return "error";
}

void SetRenameNotification(RenameNotification hook) { g_notify = std::move(hook); }

void SetDryRun(bool dryRun) { g_dryRun = dryRun; }
bool DryRun() { return g_dryRun; }

bool RenameWithExtension(const FileRef& file, FileRef* newRef, const FixedString& extension,
                         const std::optional<QString>& existingExtension, const QString& fileName,
                         FileReport* report) {
  LogLine(QStringLiteral("Appending extension \"%1\" to file \"%2\"")
              .arg(QString::fromUtf8(extension.c_str()), fileName));
  if (report) report->extension = extension;
  if (file.empty()) {
    SetOutcome(report, FileOutcome::kError, "no file");
    return false;
  }
  // The current name, read afresh: the last component of the reference.
  const std::string current = LastComponent(file);
  // A "/" would make the name a path into another folder: never applied.
  if (strchr(extension.c_str(), '/')) {
    SetOutcome(report, FileOutcome::kRefused, "the extension holds a \"/\"");
    return false;
  }
  std::string newName = current;
  if (std::optional<QString> text = ExtensionText(extension)) {
    QString bare = *text;
    if (bare.startsWith(QLatin1Char('.'))) bare.remove(0, 1);
    bool carries = existingExtension &&
                   existingExtension->compare(bare, Qt::CaseInsensitive) == 0;
    if (!carries) newName.append(extension.c_str());
  }
  if (newName == current) {
    // Renaming a file to its own name changes nothing; it succeeds while the
    // file is there.
    if (!CatalogName(file)) {
      SetOutcome(report, FileOutcome::kError, strerror(errno));
      return false;
    }
    *newRef = file;
    SetOutcome(report, FileOutcome::kAlreadyCarries);
    if (report) report->newPath = file;
    if (g_notify) g_notify(*newRef);
    return true;
  }
  std::string parent = ParentPath(file);
  std::string target = (parent == "/" ? "/" : parent + "/") + newName;
  int error = g_dryRun ? CheckRename(target) : RenameNoReplace(file, target);
  if (error != 0) {
    FileOutcome outcome = error == EEXIST || error == ENOTEMPTY ? FileOutcome::kNameTaken
                          : error == ENAMETOOLONG            ? FileOutcome::kNameTooLong
                                                             : FileOutcome::kError;
    SetOutcome(report, outcome, strerror(error));
    return false;
  }
  SetOutcome(report, FileOutcome::kRenamed);
  if (report) report->newPath = target;
  if (g_dryRun) return false;  // nothing was renamed
  *newRef = target;
  // No extension-hidden flag here: making the extension visible succeeds.
  if (g_notify) g_notify(*newRef);
  return true;
}

}  // namespace namorex
