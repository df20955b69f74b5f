// The real file system's steps, and renameat2(RENAME_NOREPLACE) with link + unlink where the flag is refused.
#include "platform/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

namespace namorex {

int FileSystem::StatIdentity(int folder, const char* name, struct stat* st) {
  // Only what the identity holds. A network or FUSE file system may answer
  // from what it has already checked for these, where a full stat asks the
  // server again for the access time, which a read has just made stale.
  struct statx sx;
  if (statx(folder, name, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MODE | STATX_INO | STATX_SIZE | STATX_MTIME, &sx) ==
      0) {
    constexpr unsigned kNeeded = STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME;
    if ((sx.stx_mask & kNeeded) == kNeeded) {
      *st = {};
      st->st_dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
      st->st_ino = sx.stx_ino;
      st->st_mode = sx.stx_mode;
      st->st_size = off_t(sx.stx_size);
      st->st_mtim.tv_sec = sx.stx_mtime.tv_sec;
      st->st_mtim.tv_nsec = sx.stx_mtime.tv_nsec;
      return 0;
    }
  } else if (errno != ENOSYS && errno != EINVAL) {
    return errno;
  }
  return fstatat(folder, name, st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int FileSystem::Rename(int folder, const char* from, const char* to, unsigned flags) {
  return renameat2(folder, from, folder, to, flags) == 0 ? 0 : errno;
}

int FileSystem::Link(int folder, const char* from, const char* to) {
  // Without AT_SYMLINK_FOLLOW a link is linked, not its target.
  return linkat(folder, from, folder, to, 0) == 0 ? 0 : errno;
}

int FileSystem::Unlink(int folder, const char* name) { return unlinkat(folder, name, 0) == 0 ? 0 : errno; }

FileSystem& RealFileSystem() {
  static FileSystem real;
  return real;
}

bool StatIdentity(int folder, const char* name, struct stat* st) {
  int error = RealFileSystem().StatIdentity(folder, name, st);
  errno = error;
  return error == 0;
}

int RenameNoReplace(int folder, const char* from, const char* to, FileSystem& fs) {
  // rename(2) replaces silently, so it is never used here.
  int error = fs.Rename(folder, from, to, RENAME_NOREPLACE);
  if (error != EINVAL && error != ENOSYS) return error;
  // linkat(2) fails with EEXIST rather than replace; only then is the old
  // name dropped.
  if ((error = fs.Link(folder, from, to)) != 0) return error;
  if ((error = fs.Unlink(folder, from)) != 0) {
    fs.Unlink(folder, to);  // back to one name: the old one
    return error;
  }
  return 0;
}

}  // namespace namorex
