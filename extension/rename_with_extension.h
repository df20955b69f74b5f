// RenameWithExtension: appends the chosen extension to a file's name.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "extension/file_outcome.h"
#include "platform/file_ref.h"
#include "support/fixed_string.h"

namespace namorex {

// What renaming a file would do, decided before anything is touched.
struct RenamePlan {
  FileOutcome outcome = FileOutcome::kError;  // kRenamed when newName is to be made
  std::string newName;                        // the name it gets (its own when it carries the extension)
  std::string why;                            // the reason for a refusal
};

// The file's current name followed by `extension`, unless `existingExtension`
// already equals the extension without its dot, ignoring case (then the name
// stays, kAlreadyCarries); an extension holding "/" is refused. When `probe`
// is set, a name already taken beside the file or too long for its file
// system is found as well, as the rename itself would answer (for a dry run).
RenamePlan PlanRename(const FileEntry& file, const FixedString& extension,
                      const std::optional<QString>& existingExtension, bool probe);

// Logs the Appending line, plans the rename and, outside a dry run, makes it:
// the entry is checked to be still the file that was read (`expected`, when
// given: device, inode, size and modification time; not again when
// `checkedNow` says the caller has just found it so), the rename is announced
// in the run's journal, and renameat2 gives the file its new name without
// ever replacing another item. True when the file ends up renamed (to its new
// name, or to its own); then `newRef` holds it and the notification hook is
// called with its path. On false the file keeps its name. `report`, when
// given, receives the outcome.
bool RenameWithExtension(const FileEntry& file, FileEntry* newRef, const FixedString& extension,
                         const std::optional<QString>& existingExtension, const QString& fileName,
                         FileReport* report = nullptr, const FileIdentity* expected = nullptr,
                         bool checkedNow = false);

// The same for a path, through the folder that holds it.
bool RenameWithExtension(const FileRef& file, FileRef* newRef, const FixedString& extension,
                         const std::optional<QString>& existingExtension, const QString& fileName,
                         FileReport* report = nullptr);

// In a dry run every step is taken but the rename itself: the outcome says
// what would have happened (a name already taken, one too long) and nothing
// on disk changes. The front ends set it through RunSettings.
void SetDryRun(bool dryRun);
bool DryRun();

// Called with the new path after every successful rename (the window shows
// it; a file manager watches the folder itself). Null: nobody is told.
using RenameNotification = std::function<void(const FileRef& newPath)>;
void SetRenameNotification(RenameNotification hook);

// Called just before a rename is made, after its check and its journal
// line, so that tests can make a race happen at that moment. Null: nothing.
void SetBeforeRenameHookForTesting(std::function<void(const FileEntry& file)> hook);

}  // namespace namorex
