// Looking at an entry of a folder, and looking again whether it changed.
#include "recogniser/file_look.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace namorex {

FileLook LookAtFile(int folder, const char* name, ListedAs listed) {
  FileLook look;
  look.made = true;
  look.recognition = RecogniseEntry(folder, name, &look.error, &look.look, listed);
  return look;
}

bool StillHolds(int folder, const char* name, const FileLook& look) {
  struct stat st;
  bool there = fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (look.look == LookResult::kGone) return !there && errno == ENOENT;
  if (look.look != LookResult::kRead || !there || S_ISLNK(st.st_mode)) return false;
  return SameFile(st, look.recognition.identity);
}

bool SameFile(const struct stat& st, const FileIdentity& id) {
  return uint64_t(st.st_dev) == id.device && uint64_t(st.st_ino) == id.inode &&
         uint64_t(st.st_size) == id.size && st.st_mtim.tv_sec == id.mtimeSeconds &&
         st.st_mtim.tv_nsec == id.mtimeNanoseconds;
}

bool SameIdentity(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size && a.mtimeSeconds == b.mtimeSeconds &&
         a.mtimeNanoseconds == b.mtimeNanoseconds;
}

}  // namespace namorex
