// RenameWithExtension: the append rule, the check and the rename that replaces nothing.
#include "extension/rename_with_extension.h"

#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "journal/journal.h"
#include "platform/rename_no_replace.h"
#include "platform/system_log.h"

namespace namorex {

namespace {
RenameNotification g_notify;
bool g_dryRun = false;
std::function<void(const FileEntry&)> g_beforeRename;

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

bool IsAscii(const FixedString& text) {
  for (const char* c = text.c_str(); *c; ++c)
    if (static_cast<unsigned char>(*c) >= 0x80) return false;
  return true;
}

// What renameat2 would answer for `name` beside the file, without renaming:
// a taken name or one beyond the file system's limit.
int ProbeTarget(int folder, const std::string& name) {
  long limit = fpathconf(folder, _PC_NAME_MAX);
  if (limit <= 0) limit = 255;
  if (name.size() > static_cast<size_t>(limit)) return ENAMETOOLONG;
  struct stat st;
  if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  return errno == ENOENT ? 0 : errno;
}

bool SameFile(const struct stat& st, const FileIdentity& id) {
  return uint64_t(st.st_dev) == id.device && uint64_t(st.st_ino) == id.inode &&
         uint64_t(st.st_size) == id.size && st.st_mtim.tv_sec == id.mtimeSeconds &&
         st.st_mtim.tv_nsec == id.mtimeNanoseconds;
}
}  // namespace

FileOutcome OutcomeOfErrno(int error) {
  return error == EEXIST || error == ENOTEMPTY ? FileOutcome::kNameTaken
         : error == ENAMETOOLONG              ? FileOutcome::kNameTooLong
         : error == ENOENT                    ? FileOutcome::kGone
                                              : FileOutcome::kError;
}

const char* OutcomeName(FileOutcome outcome) {
  switch (outcome) {
    case FileOutcome::kRenamed: return "renamed";
    case FileOutcome::kAlreadyCarries: return "already carries it";
    case FileOutcome::kNotAnImage: return "not an image";
    case FileOutcome::kNoExtension: return "no extension found";
    case FileOutcome::kGone: return "gone";
    case FileOutcome::kNameTaken: return "name taken";
    case FileOutcome::kNameTooLong: return "name too long";
    case FileOutcome::kRefused: return "refused";
    case FileOutcome::kJournalFailed: return "journal not written";
    case FileOutcome::kError: return "error";
    case FileOutcome::kFolderNotRead: return "folder not read";
  }
  return "error";
}

void SetRenameNotification(RenameNotification hook) { g_notify = std::move(hook); }

void SetBeforeRenameHookForTesting(std::function<void(const FileEntry&)> hook) {
  g_beforeRename = std::move(hook);
}

void SetDryRun(bool dryRun) { g_dryRun = dryRun; }
bool DryRun() { return g_dryRun; }

RenamePlan PlanRename(const FileEntry& file, const FixedString& extension,
                      const std::optional<QString>& existingExtension, bool probe) {
  RenamePlan plan;
  if (file.folder < 0 || file.name.empty()) {
    plan.why = "no file";
    return plan;
  }
  // A "/" would make the name a path into another folder: never applied.
  if (strchr(extension.c_str(), '/')) {
    plan.outcome = FileOutcome::kRefused;
    plan.why = "the extension holds a \"/\"";
    return plan;
  }
  plan.newName = file.name;
  // A name without an extension takes any extension that is text; only
  // one with an extension needs the comparison.
  if (!existingExtension) {
    if (IsAscii(extension) || ExtensionText(extension)) plan.newName.append(extension.c_str());
  } else if (std::optional<QString> text = ExtensionText(extension)) {
    QString bare = *text;
    if (bare.startsWith(QLatin1Char('.'))) bare.remove(0, 1);
    if (existingExtension->compare(bare, Qt::CaseInsensitive) != 0) plan.newName.append(extension.c_str());
  }
  if (plan.newName == file.name) {
    plan.outcome = FileOutcome::kAlreadyCarries;
    return plan;
  }
  plan.outcome = FileOutcome::kRenamed;
  if (probe) {
    if (int error = ProbeTarget(file.folder, plan.newName)) {
      plan.outcome = OutcomeOfErrno(error);
      plan.why = strerror(error);
    }
  }
  return plan;
}

bool RenameWithExtension(const FileEntry& file, FileEntry* newRef, const FixedString& extension,
                         const std::optional<QString>& existingExtension, const QString& fileName,
                         FileReport* report, const FileIdentity* expected, bool checkedNow) {
  if (Verbose()) LogLine(QStringLiteral("Appending extension \"%1\" to file \"%2\"")
              .arg(QString::fromUtf8(extension.c_str()), fileName));
  if (report) report->extension = extension;
  RenamePlan plan = PlanRename(file, extension, existingExtension, g_dryRun);
  if (plan.outcome == FileOutcome::kAlreadyCarries) {
    // Renaming a file to its own name changes nothing; it succeeds while the
    // file is there.
    struct stat st;
    if (fstatat(file.folder, file.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      int error = errno;
      SetOutcome(report, OutcomeOfErrno(error), strerror(error));
      return false;
    }
    *newRef = file;
    SetOutcome(report, FileOutcome::kAlreadyCarries);
    if (report) report->newPath = file.Path();
    if (g_notify) g_notify(file.Path());
    return true;
  }
  if (plan.outcome != FileOutcome::kRenamed) {
    SetOutcome(report, plan.outcome, plan.why);
    return false;
  }
  if (g_dryRun) {
    SetOutcome(report, FileOutcome::kRenamed);
    if (report) report->newPath = JoinPath(file.folderPath, plan.newName);
    return false;  // nothing was renamed
  }
  // The entry must still be the file that was read: one replaced or changed
  // since then is left for a later run to look at afresh. A caller that has
  // just found it unchanged, after its read, spares the second look.
  FileIdentity identity;
  if (checkedNow && expected) {
    identity = *expected;
  } else {
    struct stat st;
    if (fstatat(file.folder, file.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      int error = errno;
      SetOutcome(report, OutcomeOfErrno(error), strerror(error));
      return false;
    }
    if (expected && !SameFile(st, *expected)) {
      SetOutcome(report, FileOutcome::kGone, "it changed after it was read");
      return false;
    }
    identity = {uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec), uint32_t(st.st_mode)};
  }
  // Written before the rename is made, so that no rename is ever without
  // its line; without the line, there is no rename.
  std::string journalError;
  if (!Journal().Announce(file, plan.newName, identity, &journalError)) {
    SetOutcome(report, FileOutcome::kJournalFailed, journalError);
    return false;
  }
  if (g_beforeRename) g_beforeRename(file);
  int error = RenameNoReplace(file.folder, file.name.c_str(), plan.newName.c_str());
  if (error != 0) {
    // Its line is in the journal: marked unmade before any other line, so
    // that the journal says only what this run did.
    Journal().Unmade();
    SetOutcome(report, OutcomeOfErrno(error), strerror(error));
    return false;
  }
  Journal().Made();
  SetOutcome(report, FileOutcome::kRenamed);
  newRef->folder = file.folder;
  newRef->folderPath = file.folderPath;
  newRef->folderId = file.folderId;
  newRef->name = plan.newName;
  std::string newPath = newRef->Path();
  // No extension-hidden flag here: making the extension visible succeeds.
  if (g_notify) g_notify(newPath);
  if (report) report->newPath = std::move(newPath);
  return true;
}

bool RenameWithExtension(const FileRef& file, FileRef* newRef, const FixedString& extension,
                         const std::optional<QString>& existingExtension, const QString& fileName,
                         FileReport* report) {
  OpenedParent parent;
  FileEntry entry;
  if (file.empty() || !EntryForPath(file, &parent, &entry)) {
    if (Verbose()) LogLine(QStringLiteral("Appending extension \"%1\" to file \"%2\"")
                .arg(QString::fromUtf8(extension.c_str()), fileName));
    if (report) report->extension = extension;
    SetOutcome(report, file.empty() ? FileOutcome::kError : OutcomeOfErrno(errno),
               file.empty() ? "no file" : strerror(errno));
    return false;
  }
  FileEntry renamed;
  if (!RenameWithExtension(entry, &renamed, extension, existingExtension, fileName, report)) return false;
  *newRef = renamed.Path();
  return true;
}

}  // namespace namorex
