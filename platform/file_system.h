// The file system's steps that a rename stands on, behind one interface,
// and the rename that never replaces an existing item.
#pragma once

#include <sys/stat.h>

namespace namorex {

// The steps a run's check and rename take on the disk. RealFileSystem() is
// the one implementation; a test wraps it to make a race or a refusal
// happen at one of these steps. Each takes a folder (a descriptor) and a
// name in it, never follows a link, and answers 0 or the call's errno.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Fills the parts of `st` that a file's identity holds (device, inode,
  // type and mode, size, modification time); the rest is zero.
  virtual int StatIdentity(int folder, const char* name, struct stat* st);
  // renameat2(2) within `folder`, with `flags` (RENAME_NOREPLACE).
  virtual int Rename(int folder, const char* from, const char* to, unsigned flags);
  // linkat(2) within `folder`, of the entry itself (a link is linked, not its target).
  virtual int Link(int folder, const char* from, const char* to);
  // unlinkat(2) of a file.
  virtual int Unlink(int folder, const char* name);
};

FileSystem& RealFileSystem();

// StatIdentity of the real file system, as a predicate: false with errno
// set when there is no such entry.
bool StatIdentity(int folder, const char* name, struct stat* st);

// Renames `from` to `to`, both names in the folder `folder`, unless `to`
// exists. Returns 0, or the errno of the failure (EEXIST when the name is
// taken); on failure the file keeps its name. Where the file system refuses
// RENAME_NOREPLACE (EINVAL), link and unlink take over, which replace
// nothing either.
int RenameNoReplace(int folder, const char* from, const char* to, FileSystem& fs = RealFileSystem());

}  // namespace namorex
