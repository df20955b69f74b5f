// A plan carried out at its file's turn, and RenameWithExtension over it.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "extension/file_outcome.h"
#include "extension/file_plan.h"
#include "platform/file_ref.h"
#include "settings/run_settings.h"
#include "support/fixed_string.h"

namespace namorex {

// Carries out `plan` for `file`, in this order, and nothing more: a name
// that already carries the extension is kept (the file must still be
// there); in a dry run the new name is only probed (a name taken, one too
// long) and nothing changes; else the file is checked to be still the one
// that was read (device, inode, size and modification time; not again when
// the plan's look was checked just now), the rename is announced in the
// run's journal (its line taken from those written ahead when the plan has
// one), and renameat2 gives the file its new name without ever replacing
// another item. True when the file ends up renamed (to its new name, or to
// its own); then `newRef` holds it. On false the file keeps its name.
// `report`, when given, receives the outcome and the new path.
bool ApplyPlan(const FileEntry& file, const FilePlan& plan, FileEntry* newRef, FileReport* report,
               const RunSettings& settings);

// Logs the Appending line, plans the rename to the current name followed by
// `extension` (unless `existingExtension` already equals it, letter case
// aside) and carries it out as ApplyPlan does, with the file's identity read
// here. True when the file ends up renamed (to its new name, or its own).
bool RenameWithExtension(const FileEntry& file, FileEntry* newRef, const FixedString& extension,
                         const std::optional<QString>& existingExtension, const QString& fileName,
                         FileReport* report = nullptr, const RunSettings& settings = DefaultRunSettings());

// The same for a path, through the folder that holds it.
bool RenameWithExtension(const FileRef& file, FileRef* newRef, const FixedString& extension,
                         const std::optional<QString>& existingExtension, const QString& fileName,
                         FileReport* report = nullptr, const RunSettings& settings = DefaultRunSettings());

// Called just before a rename is made, after its check and its journal
// line, so that tests can make a race happen at that moment. Null: nothing.
void SetBeforeRenameHookForTesting(std::function<void(const FileEntry& file)> hook);

}  // namespace namorex
