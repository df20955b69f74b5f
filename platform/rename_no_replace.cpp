// renameat2(RENAME_NOREPLACE), with link + unlink where the file system refuses the flag.
#include "platform/rename_no_replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace namorex {

namespace {
bool g_forceFallback = false;
}  // namespace

void ForceLinkFallbackForTesting(bool force) { g_forceFallback = force; }

int RenameNoReplace(int folder, const char* from, const char* to) {
  // rename(2) replaces silently, so it is never used here.
  int error = EINVAL;
  if (!g_forceFallback) {
    if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) return 0;
    error = errno;
  }
  if (error != EINVAL && error != ENOSYS) return error;
  // linkat(2) fails with EEXIST rather than replace; only then is the old
  // name dropped. Without AT_SYMLINK_FOLLOW a link is linked, not its target.
  if (linkat(folder, from, folder, to, 0) != 0) return errno;
  if (unlinkat(folder, from, 0) != 0) {
    error = errno;
    unlinkat(folder, to, 0);  // back to one name: the old one
    return error;
  }
  return 0;
}

}  // namespace namorex
