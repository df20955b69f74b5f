// The recursive folder walk under a dropped folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// A folder below the dropped one that the walk could not go into or list
// (no permission, too many open files, no memory, no longer a folder): its
// parent in the tree, its name there, and the errno.
struct WalkProblem {
  int32_t parent;
  std::string name;
  int error;
};

// What of the tree a walk takes: by default every object at every depth.
// With `skipHidden` a name that begins with "." is passed over. A pattern
// of `exclude` (a glob, fnmatch) passes over an object whose name it
// matches, or, when it holds a "/", whose path below the walked folder it
// matches ("2019/raw", "*/cache"), where "*" and "?" match no "/" and a
// leading "/" only marks the pattern as one of paths; a pattern ending in
// "/" matches folders only. With `maxDepth` N above 0, the objects N levels
// down (1: those of the walked folder itself) are the deepest met. An
// object passed over is not given to the filter; a folder passed over is
// not entered.
struct WalkScope {
  std::vector<std::string> exclude;
  int maxDepth = 0;  // 0: every depth
  bool skipHidden = false;
};

// True when `scope` leaves out an object that was named itself (given on
// the command line, dropped, chosen in a file manager) rather than found by
// a walk: `name` is its last component, matched as an object of a walked
// folder's own level would be (the patterns of paths on the name alone;
// `maxDepth` never leaves it out, since it is no deeper than level 1). `by`
// gets the pattern that matched, as it was given, or "" when the object
// is left out as hidden.
bool ScopeLeavesOut(const WalkScope& scope, std::string_view name, bool isFolder, std::string* by);

// Walks the tree's root folder as deep as `scope` says, adding every folder
// it enters to `tree`. Returns 0 when the walk went through or the filter stopped it,
// else the negated errno of listing the dropped folder. A subfolder that
// cannot be entered or listed is passed over and named in `problems` (when
// given); one removed since the listing is passed over in silence. The
// objects of a folder up to its first folder are given to the filter as the
// folder is listed (no listing of them is kept), so a folder whose listing
// fails partway may have had some given already. The walk
// keeps its place in a stack of its own, not on the call stack, so a tree of
// any depth is walked.
int WalkContainer(FolderTree& tree, WalkFilter filter, void* userData,
                  std::vector<WalkProblem>* problems = nullptr, const WalkScope& scope = WalkScope());

}  // namespace namorex
