// renameat2(RENAME_NOREPLACE), with link + unlink where the file system refuses the flag.
#include "platform/rename_no_replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace namorex {

int RenameNoReplace(const std::string& from, const std::string& to) {
  // rename(2) replaces silently, so it is never used here.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  int error = errno;
  if (error != EINVAL && error != ENOSYS) return error;
  // link(2) fails with EEXIST rather than replace; only then is the old name dropped.
  if (link(from.c_str(), to.c_str()) != 0) return errno;
  if (unlink(from.c_str()) != 0) {
    error = errno;
    unlink(to.c_str());  // back to one name: the old one
    return error;
  }
  return 0;
}

}  // namespace namorex
