// RenameWithExtension: appends the chosen extension to a file's name.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "extension/file_outcome.h"
#include "platform/file_ref.h"
#include "support/fixed_string.h"

namespace namorex {

// Logs the Appending line, then gives the file its current name followed by
// `extension`, unless `existingExtension` already equals the extension without
// its dot, ignoring case; then the name stays. Never replaces another item.
// True when the file ends up renamed (to its new name, or to its own); then
// `newRef` holds its path and the notification hook is called with it. On
// false the file keeps its name. `report`, when given, receives the outcome.
bool RenameWithExtension(const FileRef& file, FileRef* newRef, const FixedString& extension,
                         const std::optional<QString>& existingExtension, const QString& fileName,
                         FileReport* report = nullptr);

// In a dry run every step is taken but the rename itself: the outcome says
// what would have happened (a name already taken, one too long) and nothing
// on disk changes.
void SetDryRun(bool dryRun);
bool DryRun();

// Called with the new path after every successful rename (the window shows
// it; a file manager watches the folder itself). Null: nobody is told.
using RenameNotification = std::function<void(const FileRef& newPath)>;
void SetRenameNotification(RenameNotification hook);

}  // namespace namorex
