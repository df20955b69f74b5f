// The folder walk over opendir/readdir; stat only where d_type is unknown.
#include "platform/folder_walker.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace namorex {

namespace {

// Returns true when the filter stopped the walk.
bool WalkInto(int dirFd, std::string& path, int level, WalkFilter filter, void* userData) {
  DIR* dir = fdopendir(dirFd);
  if (!dir) {
    close(dirFd);
    return false;
  }
  size_t base = path.size();
  bool stopped = false;
  while (struct dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    bool isFolder;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat st;
      isFolder = fstatat(dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    } else {
      isFolder = entry->d_type == DT_DIR;
    }
    path.resize(base);
    if (base == 0 || path[base - 1] != '/') path.push_back('/');
    path.append(name);
    if (filter(isFolder, level, path, userData)) {
      stopped = true;
      break;
    }
    if (isFolder) {
      // O_NOFOLLOW: a folder swapped for a link since readdir is not entered.
      int sub = openat(dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub >= 0 && WalkInto(sub, path, level + 1, filter, userData)) {
        stopped = true;
        break;
      }
    }
  }
  closedir(dir);
  path.resize(base);
  return stopped;
}

}  // namespace

int WalkContainer(const std::string& folder, WalkFilter filter, void* userData) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -errno;
  // A dropped folder that cannot be listed is an error too, not an empty one.
  if (access(folder.c_str(), R_OK | X_OK) != 0) {
    int error = errno;
    close(fd);
    return -error;
  }
  std::string path = folder;
  WalkInto(fd, path, 1, filter, userData);
  return 0;
}

}  // namespace namorex
