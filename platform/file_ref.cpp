// File references over POSIX paths.
#include "platform/file_ref.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace namorex {

namespace {
// The loop stops at one character, so "/" and "///" both give "/", and an empty path stays empty.
std::string WithoutTrailingSlashes(const std::string& path) {
  size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') --end;
  return path.substr(0, end);
}
}  // namespace

std::string LastComponent(const std::string& path) {
  std::string p = WithoutTrailingSlashes(path);
  // The root has nothing after its slash; without this the result would be an empty name.
  if (p == "/") return p;
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string ParentPath(const std::string& path) {
  std::string p = WithoutTrailingSlashes(path);
  size_t slash = p.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/a" the slash found is the root itself, and cutting before it would leave an empty path.
  if (slash == 0) return "/";
  return p.substr(0, slash);
}

bool ReadLinkText(int folderFd, const char* name, std::string* text) {
  // A link's text may be longer than PATH_MAX: the buffer grows until the
  // whole of it fits.
  for (size_t size = 256;; size *= 2) {
    text->resize(size);
    ssize_t n = readlinkat(folderFd, name, text->data(), size);
    if (n < 0) return false;
    // readlinkat cuts a long text without an error, so a full buffer may hold only part of it: a
    // text of exactly 256 bytes is read again with 512.
    if (size_t(n) < size) {
      text->resize(size_t(n));
      return true;
    }
  }
}

// Folder "/a/b" with target "../c/./d" gives "/a/c/d". A ".." with no name left to take off is
// dropped, so the path never climbs above "/".
std::string LexicalPath(const std::string& folder, const std::string& target) {
  std::vector<std::string_view> names;
  std::string joined = !target.empty() && target[0] == '/' ? target : folder + "/" + target;
  // The views in `names` point into `joined`, which must stay unchanged until the path is built.
  std::string_view rest = joined;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view name = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    names.push_back(name);
  }
  std::string path;
  for (std::string_view name : names) {
    path += '/';
    path += name;
  }
  return path.empty() ? "/" : path;
}

namespace {
// The mount's number (statx's STATX_MNT_ID), or the device where the
// kernel gives no number; false when `path` cannot be looked at.
bool MountIdOf(const std::string& path, uint64_t* id) {
  struct statx st;
  if (statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT, STATX_MNT_ID, &st) != 0) return false;
  *id = (st.stx_mask & STATX_MNT_ID) ? st.stx_mnt_id : (uint64_t(st.stx_dev_major) << 32 | st.stx_dev_minor);
  return true;
}
}  // namespace

// Climbs for as long as the parent has the same mount number: from "/mnt/disk/a" with a mount at
// "/mnt/disk", it stops there because "/mnt" has another number. A parent that cannot be looked at
// ends the climb too.
std::string MountPointOf(const std::string& path, uint64_t* mountId) {
  std::string at = WithoutTrailingSlashes(path);
  *mountId = 0;
  if (!MountIdOf(at, mountId)) return at;
  // ParentPath gives "/" and "." back unchanged, so without these tests the loop would not end.
  while (at != "/" && at != ".") {
    std::string parent = ParentPath(at);
    uint64_t id = 0;
    if (!MountIdOf(parent, &id) || id != *mountId) break;
    at = parent;
  }
  return at;
}

std::string AbsolutePath(const std::string& path) {
  std::string p = WithoutTrailingSlashes(path);
  if (!p.empty() && p[0] == '/') return p;
  char cwd[PATH_MAX];
  // When the current folder cannot be read, the path comes back still relative.
  if (!getcwd(cwd, sizeof cwd)) return p;
  std::string base(cwd);
  if (p == "." || p.empty()) return base;
  while (p.compare(0, 2, "./") == 0) p.erase(0, 2);
  return base == "/" ? "/" + p : base + "/" + p;
}

bool IsDirectory(const FilePath& ref) {
  struct stat st;
  return stat(ref.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path.append(folder);
  // Folder "/" already ends in a slash, so "/" and "a" give "/a", not "//a".
  if (path.empty() || path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

std::string FileEntry::Path() const { return JoinPath(folderPath.str(), name); }

bool EntryForPath(const std::string& path, FileEntry* entry) {
  entry->folderPath = FolderPath(ParentPath(path));
  Descriptor folder(open(entry->folderPath.str().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) {
    entry->folder.reset();
    return false;
  }
  struct stat st;
  // The identity is read from the open descriptor, not the path, so it is that of the folder held
  // even if the path has since come to name another. It must be read before the move below, which
  // leaves `folder` empty.
  entry->folderId = fstat(folder.fd(), &st) == 0 ? ObjectId{uint64_t(st.st_dev), uint64_t(st.st_ino)} : ObjectId{};
  entry->folder = std::make_shared<const Descriptor>(std::move(folder));
  entry->name = LastComponent(path);
  return true;
}

std::string HomeFolder() {
  const char* home = getenv("HOME");
  if (home && home[0] == '/') return home;
  // A service or a cron job may run without HOME: the password database
  // knows the user's home. Never the current folder.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size_t(size > 0 ? size : 16384));
  struct passwd entry, *found = nullptr;
  // getpwuid_r also returns 0 when the user has no entry, leaving `found` null. `pw_dir` points
  // into `buffer`, so it is returned as a copy.
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  return std::string();
}

std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = getenv(variable);
  if (value && value[0] == '/') return value;
  std::string home = HomeFolder();
  // An empty home must stay empty: joined with ".config" it would name "/.config".
  return home.empty() ? std::string() : home + "/" + fallback;
}

QString DisplayName(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace namorex
