// The folder walk over descriptors; stat only where d_type is unknown.
#include "platform/folder_walker.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace namorex {

namespace {

// One folder's listing, read whole before anything below it is entered, so
// that no listing stays open while the walk is deeper down: the walk's
// descriptors are the tree's alone, however deep the tree. The entries
// before the first folder of the listing are not kept: they are met as
// they are read, since nothing comes between them and their turn (a flat
// folder of a million files keeps no listing at all).
struct Listing {
  std::string names;  // each name followed by a NUL
  std::vector<std::pair<uint32_t, unsigned char>> entries;  // name offset, d_type
};

// Meets one entry that is not kept; true ends the walk.
struct Meet {
  bool (*call)(void* context, const char* name, unsigned char type);
  void* context;
};

// Read straight from the folder's own descriptor with getdents64, from its
// start: no duplicate descriptor and no DIR stream, one descriptor fewer to
// hold under a low limit of open files. 1: `meet` ended the walk.
int List(int folderFd, Listing* out, Meet meet) {
  if (lseek(folderFd, 0, SEEK_SET) < 0) return -errno;
  alignas(struct dirent64) char buffer[32768];
  for (;;) {
    ssize_t n = getdents64(folderFd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -errno;
    if (n == 0) return 0;
    for (ssize_t at = 0; at < n;) {
      const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
      at += entry->d_reclen;
      const char* name = entry->d_name;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
      unsigned char type = entry->d_type;
      if (type == DT_UNKNOWN) {
        struct stat st;
        if (fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
          type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK
                 : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      if (out->entries.empty() && type != DT_DIR) {
        if (meet.call(meet.context, name, type)) return 1;
        continue;
      }
      out->entries.emplace_back(uint32_t(out->names.size()), type);
      out->names.append(name);
      out->names.push_back('\0');
    }
  }
}

// One folder of the walk's stack: its listing, and how far the walk is in it.
struct Level {
  int32_t folder;
  int level;
  Listing listing;
  size_t next = 0;
};

void Note(std::vector<WalkProblem>* problems, int32_t parent, const char* name, int error) {
  if (problems && error != ENOENT) problems->push_back({parent, name, error});
}

// The scope's patterns, each as it is matched: on the name, or on the path
// below the walked folder; on folders only, or on every object.
struct Pattern {
  std::string glob;
  bool onPath;
  bool foldersOnly;
  const std::string* given;  // the pattern as the scope holds it
};

std::vector<Pattern> Patterns(const WalkScope& scope) {
  std::vector<Pattern> patterns;
  for (const std::string& pattern : scope.exclude) {
    std::string glob = pattern;
    bool foldersOnly = false;
    while (glob.size() > 1 && glob.back() == '/') {
      glob.pop_back();
      foldersOnly = true;
    }
    bool onPath = glob.find('/') != std::string::npos;
    if (onPath && glob.front() == '/') glob.erase(0, 1);
    if (!glob.empty()) patterns.push_back({std::move(glob), onPath, foldersOnly, &pattern});
  }
  return patterns;
}

// True when the scope passes the object over. `pastRoot` is where a
// folder's path goes on past the walked folder's; the path below the walked
// folder is made only for a pattern of paths, and once.
// The pattern that passes the object over, or null; a hidden name passed
// over gives `kHidden`.
const Pattern kHidden{};
const Pattern* Passing(const WalkScope& scope, const std::vector<Pattern>& patterns, FolderTree* tree,
                       size_t pastRoot, int32_t folder, const char* name, bool isFolder) {
  if (scope.skipHidden && name[0] == '.') return &kHidden;
  std::string below;
  for (const Pattern& p : patterns) {
    if (p.foldersOnly && !isFolder) continue;
    if (!p.onPath) {
      if (fnmatch(p.glob.c_str(), name, 0) == 0) return &p;
      continue;
    }
    if (below.empty()) {
      if (folder != 0 && tree) below = tree->Path(folder).substr(pastRoot) + "/";
      below += name;
    }
    if (fnmatch(p.glob.c_str(), below.c_str(), FNM_PATHNAME) == 0) return &p;
  }
  return nullptr;
}

bool PassedOver(const WalkScope& scope, const std::vector<Pattern>& patterns, FolderTree& tree, size_t pastRoot,
                int32_t folder, const char* name, bool isFolder) {
  return Passing(scope, patterns, &tree, pastRoot, folder, name, isFolder) != nullptr;
}

}  // namespace

bool ScopeLeavesOut(const WalkScope& scope, std::string_view name, bool isFolder, std::string* by) {
  const std::vector<Pattern> patterns = Patterns(scope);
  const std::string named(name);
  if (named.empty()) return false;  // the root: no name to match
  const Pattern* p = Passing(scope, patterns, nullptr, 0, 0, named.c_str(), isFolder);
  if (!p) return false;
  if (by) *by = p == &kHidden ? std::string() : *p->given;
  return true;
}

int WalkContainer(FolderTree& tree, WalkFilter filter, void* userData, std::vector<WalkProblem>* problems,
                  const WalkScope& scope) {
  const std::vector<Pattern> patterns = Patterns(scope);
  const bool narrowed = scope.skipHidden || !patterns.empty();
  const std::string& root = tree.Path(0);
  const size_t pastRoot = root.size() + (!root.empty() && root.back() == '/' ? 0 : 1);
  int fd = tree.Open(0);
  if (fd < 0) return -errno;
  // A dropped folder that cannot be listed is an error too, not an empty one.
  if (faccessat(fd, ".", R_OK | X_OK, 0) != 0) return -errno;
  // An object that is no folder, met as its folder is listed.
  struct Unkept {
    const WalkScope& scope;
    const std::vector<Pattern>& patterns;
    FolderTree& tree;
    size_t pastRoot;
    bool narrowed;
    WalkFilter filter;
    void* userData;
    int32_t folder;
    int level;
  } unkept{scope, patterns, tree, pastRoot, narrowed, filter, userData, 0, 1};
  const Meet meet{[](void* context, const char* name, unsigned char type) {
                    auto& u = *static_cast<Unkept*>(context);
                    if (u.narrowed && PassedOver(u.scope, u.patterns, u.tree, u.pastRoot, u.folder, name, false))
                      return false;
                    return u.filter({false, u.level, u.folder, name, type}, u.userData);
                  },
                  &unkept};
  std::vector<Level> stack(1);
  stack[0] = {0, 1, {}};
  if (int status = List(fd, &stack[0].listing, meet); status != 0) return status > 0 ? 0 : status;
  while (!stack.empty()) {
    Level& at = stack.back();
    if (at.next == at.listing.entries.size()) {
      stack.pop_back();
      continue;
    }
    const auto [offset, type] = at.listing.entries[at.next++];
    const int32_t folder = at.folder;
    const int level = at.level;
    const char* name = at.listing.names.c_str() + offset;
    const bool isFolder = type == DT_DIR;
    if (narrowed && PassedOver(scope, patterns, tree, pastRoot, folder, name, isFolder)) continue;
    if (filter({isFolder, level, folder, name, type}, userData)) return 0;
    if (!isFolder) continue;
    if (scope.maxDepth > 0 && level >= scope.maxDepth) continue;  // what it holds is deeper
    int parentFd = tree.Open(folder);
    if (parentFd < 0) {
      Note(problems, folder, name, errno);
      continue;
    }
    // O_NOFOLLOW: a folder swapped for a link since the listing is not entered.
    Descriptor sub(openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!sub) {
      Note(problems, folder, name, errno);
      continue;
    }
    int32_t child = tree.Enter(folder, name, std::move(sub));
    Level inner{child, level + 1, {}};
    int childFd = tree.Open(child);
    unkept.folder = child;
    unkept.level = level + 1;
    int status = childFd < 0 ? -errno : List(childFd, &inner.listing, meet);
    if (status > 0) return 0;
    if (status != 0) {
      Note(problems, folder, name, -status);
      continue;
    }
    stack.push_back(std::move(inner));  // `at` and `name` are not used past here
  }
  return 0;
}

}  // namespace namorex
