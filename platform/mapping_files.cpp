// Reading and parsing mime.types files, with a copy kept while they are unchanged.
#include "platform/mapping_files.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/read_all.h"

namespace namorex {

namespace {

// Debian's /etc/mime.types is about 60 KB; a file far beyond that is not one.
constexpr size_t kMaxFileSize = 16 << 20;

struct FileStamp {
  std::string path;
  bool present = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  struct timespec mtime = {};
  struct timespec ctime = {};
  bool operator==(const FileStamp& o) const {
    return path == o.path && present == o.present && dev == o.dev && ino == o.ino &&
           size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
           ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
  }
};

FileStamp StampOf(const std::string& path) {
  FileStamp s;
  s.path = path;
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    s.present = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    s.ctime = st.st_ctim;
  }
  return s;
}

bool ReadWholeFile(const std::string& path, std::string* out) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > kMaxFileSize) {
    close(fd);
    return false;
  }
  out->reserve(static_cast<size_t>(st.st_size));
  // A file cut short by a read error is passed over: its last line may be cut too.
  bool whole = ReadAll(fd, out, kMaxFileSize);
  close(fd);
  return whole;
}

void SetCounted(unsigned char* field, const char* bytes, size_t n) {
  field[0] = static_cast<unsigned char>(n);
  memcpy(field + 1, bytes, n);
}

void ParseLine(const char* line, size_t n, MappingTable* out) {
  if (memchr(line, '\0', n)) return;  // not text
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
  size_t i = 0;
  const char* type = nullptr;
  size_t typeLength = 0;
  while (i < n) {
    while (i < n && isBlank(line[i])) ++i;
    if (i >= n || line[i] == '#') return;
    size_t start = i;
    while (i < n && !isBlank(line[i])) ++i;
    size_t length = i - start;
    if (!type) {
      if (length > 255) return;  // a type we cannot hold: the line has no entries
      type = line + start;
      typeLength = length;
      continue;
    }
    if (length > 254) continue;
    MapEntry entry;
    entry.extension[0] = static_cast<unsigned char>(length + 1);
    entry.extension[1] = '.';
    memcpy(entry.extension + 2, line + start, length);
    SetCounted(entry.mimeType, type, typeLength);
    out->push_back(entry);
  }
}

}  // namespace

std::vector<std::string> MappingFilePaths() {
  std::vector<std::string> paths;
  const char* list = getenv("NAMOREX_MIME_TYPES");
  if (list) {
    std::string all(list);
    size_t start = 0;
    while (start <= all.size()) {
      size_t colon = all.find(':', start);
      if (colon == std::string::npos) colon = all.size();
      if (colon > start) paths.push_back(all.substr(start, colon - start));
      start = colon + 1;
    }
    return paths;
  }
  const char* home = getenv("HOME");
  if (home && home[0]) paths.push_back(std::string(home) + "/.mime.types");
  paths.push_back("/etc/mime.types");
  return paths;
}

bool MappingFilesExist() {
  for (const std::string& path : MappingFilePaths())
    if (access(path.c_str(), F_OK) == 0) return true;
  return false;
}

void ParseMimeTypes(const char* data, size_t size, MappingTable* out) {
  size_t start = 0;
  while (start < size) {
    const char* nl = static_cast<const char*>(memchr(data + start, '\n', size - start));
    size_t end = nl ? static_cast<size_t>(nl - data) : size;
    ParseLine(data + start, end - start, out);
    start = end + 1;
  }
}

namespace {

// Tells whether the mapping files may have changed since the last call
// without looking at each of them: one read of an inotify descriptor that
// watches their folders. Where that cannot be set up (a folder missing, a
// file behind a link, no inotify), every call looks.
class ChangeWatch {
 public:
  ~ChangeWatch() { Close(); }
  // True when the files must be looked at.
  bool MayHaveChanged(const std::vector<std::string>& paths) {
    if (paths != paths_) {
      Close();
      paths_ = paths;
      Open();
      return true;
    }
    if (fd_ < 0) return true;
    // Lookups come in bursts, several for one file: the files are asked
    // about at most once a millisecond.
    auto now = std::chrono::steady_clock::now();
    if (now - lastRead_ < std::chrono::milliseconds(1)) return false;
    lastRead_ = now;
    char buffer[4096];
    bool changed = false;
    for (;;) {
      ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n > 0) {
        changed = true;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno != EAGAIN) changed = true;
      break;
    }
    return changed;
  }

 private:
  void Open() {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return;
    for (const std::string& path : paths_) {
      struct stat st;
      if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        Close();  // the link's target may change where no watch sees it
        return;
      }
      size_t slash = path.rfind('/');
      std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
      if (inotify_add_watch(fd_, folder.c_str(),
                            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE |
                                IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF) < 0) {
        Close();
        return;
      }
    }
  }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  std::vector<std::string> paths_;
  int fd_ = -1;
  std::chrono::steady_clock::time_point lastRead_{};
};

}  // namespace

std::shared_ptr<const MappingTable> ReadMappingTable() {
  static std::vector<FileStamp> cachedStamps;
  static std::shared_ptr<const MappingTable> cached;
  static bool haveCache = false;
  static ChangeWatch watch;

  std::vector<std::string> paths = MappingFilePaths();
  if (!watch.MayHaveChanged(paths) && haveCache) return cached;
  std::vector<FileStamp> stamps;
  stamps.reserve(paths.size());
  for (const std::string& path : paths) stamps.push_back(StampOf(path));
  if (haveCache && stamps == cachedStamps) return cached;

  auto table = std::make_shared<MappingTable>();
  bool anyRead = false;
  for (const FileStamp& stamp : stamps) {
    std::string text;
    if (!stamp.present || !ReadWholeFile(stamp.path, &text)) continue;  // unreadable: passed over
    anyRead = true;
    ParseMimeTypes(text.data(), text.size(), table.get());
  }
  cached = anyRead ? std::shared_ptr<const MappingTable>(std::move(table)) : nullptr;
  cachedStamps = std::move(stamps);
  haveCache = true;
  return cached;
}

}  // namespace namorex
