// The recursive folder walk under a dropped folder.
#pragma once

#include <string>

namespace namorex {

// Called once for every object below the folder (not the folder itself):
// depth-first, an object before its contents, each folder in the order the
// file system lists it. `isFolder` is true for a real folder only; a link, even
// to a folder, is an object like a file and is never walked into. Returning
// true ends the whole walk at once.
using WalkFilter = bool (*)(bool isFolder, int level, const std::string& path, void* userData);

// Walks `folder` at every depth. Returns 0 when the walk went through or the
// filter stopped it, else the negated errno of opening the dropped folder. A
// subfolder that cannot be read is passed over.
int WalkContainer(const std::string& folder, WalkFilter filter, void* userData);

}  // namespace namorex
