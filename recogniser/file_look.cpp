// Looking at an entry of a folder, and looking again whether it changed.
#include "recogniser/file_look.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>

namespace namorex {

// Reads an entry once into a FileLook, which StillHolds later compares with a fresh stat of the
// same name to tell whether that answer still serves.
FileLook LookAtFile(int folder, const char* name, ListedAs listed) {
  FileLook look;
  look.made = true;
  look.recognition = RecogniseEntry(folder, name, &look.error, &look.look, listed);
  return look;
}

bool StillHolds(int folder, const char* name, const FileLook& look, FileSystem& fs) {
  struct stat st;
  const int error = fs.StatIdentity(folder, name, &st);
  const bool there = error == 0;
  // Settled first, because the ENOENT that confirms it would fail the test below; another error,
  // such as EACCES, confirms nothing and gives false.
  if (look.look == LookResult::kGone) return error == ENOENT;
  // `there` is tested before `st`, which a failed stat may leave unset.
  if (look.look != LookResult::kRead || !there || S_ISLNK(st.st_mode)) return false;
  return SameFile(st, look.recognition.identity);
}

bool SameFile(const struct stat& st, const FileIdentity& id) { return SameIdentity(IdentityOf(st), id); }

bool SameIdentity(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size && a.mtimeSeconds == b.mtimeSeconds &&
         a.mtimeNanoseconds == b.mtimeNanoseconds;
}

}  // namespace namorex
