// Looking at an entry of a folder, and looking again whether it changed.
#include "recogniser/file_look.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>

namespace namorex {

FileLook LookAtFile(int folder, const char* name, ListedAs listed) {
  FileLook look;
  look.made = true;
  look.recognition = RecogniseEntry(folder, name, &look.error, &look.look, listed);
  return look;
}

bool StatIdentity(int folder, const char* name, struct stat* st) {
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
      return true;
    }
  } else if (errno != ENOSYS && errno != EINVAL) {
    return false;
  }
  return fstatat(folder, name, st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool StillHolds(int folder, const char* name, const FileLook& look) {
  struct stat st;
  bool there = StatIdentity(folder, name, &st);
  if (look.look == LookResult::kGone) return !there && errno == ENOENT;
  if (look.look != LookResult::kRead || !there || S_ISLNK(st.st_mode)) return false;
  return SameFile(st, look.recognition.identity);
}

bool SameFile(const struct stat& st, const FileIdentity& id) { return SameIdentity(IdentityOf(st), id); }

bool SameIdentity(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size && a.mtimeSeconds == b.mtimeSeconds &&
         a.mtimeNanoseconds == b.mtimeNanoseconds;
}

}  // namespace namorex
