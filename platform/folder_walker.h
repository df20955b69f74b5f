// The recursive folder walk under a dropped folder.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/folder_tree.h"

namespace namorex {

// One object met by the walk: its name in the folder `folder` of the tree.
struct WalkEntry {
  bool isFolder;          // a real folder; a link, even to a folder, is not one
  int level;              // 1 for the objects of the dropped folder itself
  int32_t folder;         // the tree's index of the folder holding it
  std::string_view name;  // valid during the call only
  unsigned char type;     // the listing's d_type (DT_REG, DT_LNK...), DT_UNKNOWN resolved
};

// Called once for every object below the folder (not the folder itself):
// depth-first, an object before its contents, each folder in the order the
// file system lists it. A folder is never entered through a symbolic link.
// Returning true ends the whole walk at once.
using WalkFilter = bool (*)(const WalkEntry& entry, void* userData);

// Walks the tree's root folder at every depth, adding every folder it enters
// to `tree`. Returns 0 when the walk went through or the filter stopped it,
// else the negated errno of listing the dropped folder. A subfolder that
// cannot be read, or that is no longer a folder when it is opened, is
// passed over.
int WalkContainer(FolderTree& tree, WalkFilter filter, void* userData);

}  // namespace namorex
