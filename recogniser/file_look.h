// One look at a file of a folder held open, and whether it still holds later.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/file_system.h"
#include "recogniser/image_recogniser.h"

namespace namorex {

// What looking at one file came to: RecogniseEntry's answers.
struct FileLook {
  bool made = false;       // false: nobody has looked yet
  bool checkedNow = false; // made ahead, and found unchanged at the file's turn
  Recognition recognition;
  LookResult look = LookResult::kRead;
  std::string error;
};

// Looks at the entry `name` of the folder `folder` (RecogniseEntry), as
// its folder's listing showed it.
FileLook LookAtFile(int folder, const char* name, ListedAs listed = ListedAs::kUnknown);

// True when the entry `st` describes is the file `id` was taken from: the
// same device, inode, size and modification time (its type aside).
bool SameFile(const struct stat& st, const FileIdentity& id);
// True when two identities name the same file in the same state, as above.
bool SameIdentity(const FileIdentity& a, const FileIdentity& b);

// True when `look`, made earlier, still holds for the entry now: the entry
// bears the identity (device, inode, size, modification time) it was read
// with, or is still missing when it was gone. A link, whose target may have
// changed under it, never counts as unchanged.
bool StillHolds(int folder, const char* name, const FileLook& look, FileSystem& fs = RealFileSystem());

}  // namespace namorex
