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
std::string WithoutTrailingSlashes(const std::string& path) {
  size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') --end;
  return path.substr(0, end);
}
}  // namespace

std::string LastComponent(const std::string& path) {
  std::string p = WithoutTrailingSlashes(path);
  if (p == "/") return p;
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string ParentPath(const std::string& path) {
  std::string p = WithoutTrailingSlashes(path);
  size_t slash = p.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return p.substr(0, slash);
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

std::string MountPointOf(const std::string& path, uint64_t* mountId) {
  std::string at = WithoutTrailingSlashes(path);
  *mountId = 0;
  if (!MountIdOf(at, mountId)) return at;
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
  if (!getcwd(cwd, sizeof cwd)) return p;
  std::string base(cwd);
  if (p == "." || p.empty()) return base;
  while (p.compare(0, 2, "./") == 0) p.erase(0, 2);
  return base == "/" ? "/" + p : base + "/" + p;
}

bool IsDirectory(const FileRef& ref) {
  struct stat st;
  return stat(ref.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path.append(folder);
  if (path.empty() || path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

std::string FileEntry::Path() const { return JoinPath(folderPath, name); }

bool EntryForPath(const std::string& path, FileEntry* entry) {
  entry->folderPath = ParentPath(path);
  Descriptor folder(open(entry->folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) {
    entry->folder.reset();
    return false;
  }
  struct stat st;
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
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  return std::string();
}

std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = getenv(variable);
  if (value && value[0] == '/') return value;
  std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/" + fallback;
}

QString DisplayName(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace namorex
