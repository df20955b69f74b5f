// Renaming that never replaces an existing item.
#pragma once

namespace namorex {

// Renames `from` to `to`, both names in the folder `folder` (a descriptor),
// unless `to` exists. Returns 0, or the errno of the failure (EEXIST when the
// name is taken); on failure the file keeps its name.
int RenameNoReplace(int folder, const char* from, const char* to);

// Where the file system refuses RENAME_NOREPLACE (EINVAL), link and unlink
// take over. Tests force that path with this switch.
void ForceLinkFallbackForTesting(bool force);

}  // namespace namorex
