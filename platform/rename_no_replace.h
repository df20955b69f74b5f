// Renaming that never replaces an existing item.
#pragma once

#include <string>

namespace namorex {

// Renames `from` to `to` (same folder) unless `to` exists. Returns 0, or the
// errno of the failure (EEXIST when the name is taken); on failure the file
// keeps its name.
int RenameNoReplace(const std::string& from, const std::string& to);

}  // namespace namorex
