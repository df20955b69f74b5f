// The folder walk over descriptors; stat only where d_type is unknown.
#include "platform/folder_walker.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace namorex {

namespace {

// One folder's listing, read whole before anything below it is entered, so
// that no listing stays open while the walk is deeper down: the walk's
// descriptors are the tree's alone, however deep the tree.
struct Listing {
  std::string names;  // each name followed by a NUL
  std::vector<std::pair<uint32_t, unsigned char>> entries;  // name offset, d_type
};

int List(int folderFd, Listing* out) {
  int fd = dup(folderFd);
  if (fd < 0) return -errno;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    int error = errno;
    close(fd);
    return -error;
  }
  rewinddir(dir);  // the duplicate shares the offset of the tree's descriptor
  errno = 0;
  while (struct dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN) {
      struct stat st;
      if (fstatat(dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) == 0)
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK
               : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    out->entries.emplace_back(uint32_t(out->names.size()), type);
    out->names.append(name);
    out->names.push_back('\0');
  }
  int error = errno;
  closedir(dir);
  return error == 0 ? 0 : -error;
}

// Returns true when the filter stopped the walk.
bool WalkListing(FolderTree& tree, int32_t folder, int level, const Listing& listing,
                 WalkFilter filter, void* userData) {
  for (const auto& [offset, type] : listing.entries) {
    const char* name = listing.names.c_str() + offset;
    bool isFolder = type == DT_DIR;
    if (filter({isFolder, level, folder, name, type}, userData)) return true;
    if (!isFolder) continue;
    int parentFd = tree.Open(folder);
    if (parentFd < 0) return false;  // the folder itself went away
    // O_NOFOLLOW: a folder swapped for a link since the listing is not entered.
    int sub = openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (sub < 0) continue;
    int32_t child = tree.Enter(folder, name, sub);
    Listing inner;
    int childFd = tree.Open(child);
    if (childFd < 0 || List(childFd, &inner) != 0) continue;
    if (WalkListing(tree, child, level + 1, inner, filter, userData)) return true;
  }
  return false;
}

}  // namespace

int WalkContainer(FolderTree& tree, WalkFilter filter, void* userData) {
  int fd = tree.Open(0);
  if (fd < 0) return -errno;
  // A dropped folder that cannot be listed is an error too, not an empty one.
  if (faccessat(fd, ".", R_OK | X_OK, 0) != 0) return -errno;
  Listing listing;
  if (int status = List(fd, &listing); status != 0) return status;
  WalkListing(tree, 0, 1, listing, filter, userData);
  return 0;
}

}  // namespace namorex
