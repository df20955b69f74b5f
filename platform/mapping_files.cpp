// Reading and parsing mime.types files into the mapping table, again only when one changed.
#include "platform/mapping_files.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/descriptor.h"
#include "platform/read_all.h"

namespace namorex {

namespace {

// Debian's /etc/mime.types is about 60 KB; a file far beyond that is not one.
constexpr size_t kMaxFileSize = 16 << 20;

// What says that a file is still the one that was parsed.
struct FileStamp {
  bool present = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  struct timespec mtime = {};
  struct timespec ctime = {};
  bool operator==(const FileStamp& o) const {
    return present == o.present && dev == o.dev && ino == o.ino && size == o.size &&
           mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
           ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
  }
};

// A missing file, or one that is not a regular file, keeps the blank stamp, so two such stamps are
// equal and cause no new parse.
FileStamp StampOf(const std::string& path) {
  FileStamp s;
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
  // O_NONBLOCK keeps the open from waiting for a writer if the path is a FIFO; the check of the
  // open descriptor then turns it down.
  Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd) return false;
  struct stat st;
  if (fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > kMaxFileSize)
    return false;
  out->reserve(static_cast<size_t>(st.st_size));
  // A file cut short by a read error is passed over: its last line may be cut too.
  return ReadAll(fd.fd(), out, kMaxFileSize);
}

// The first token is the type, each later one an extension, stored with a dot: "image/jpeg jpg
// jpe" adds ".jpg" and ".jpe". A type alone adds nothing.
void ParseLine(const char* line, size_t n, MappingTable* out) {
  if (memchr(line, '\0', n)) return;  // not text
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
  size_t i = 0;
  std::string_view type;
  while (i < n) {
    while (i < n && isBlank(line[i])) ++i;
    // Only a "#" that begins a token starts a comment; "a#b" is one token.
    if (i >= n || line[i] == '#') return;
    size_t start = i;
    while (i < n && !isBlank(line[i])) ++i;
    std::string_view token(line + start, i - start);
    if (type.empty()) {
      if (token.size() > 255) return;  // a type we cannot hold: the line has no entries
      type = token;
      continue;
    }
    // The dot put in front brings 254 to 255, the same limit as for a type. Only this extension is
    // dropped.
    if (token.size() > 254) continue;
    out->Add(type, std::string(".").append(token));
  }
}

}  // namespace

void MappingTable::Add(std::string_view mimeType, std::string_view extension) {
  entries_.push_back({std::string(extension), std::string(mimeType)});
  // Positions, unlike pointers, stay right when `entries_` grows; those of one type are in the
  // order added.
  byMimeType_[entries_.back().mimeType].push_back(entries_.size() - 1);
}

const std::vector<size_t>& MappingTable::PositionsOf(const std::string& mimeType) const {
  // Static, because a reference to it is returned.
  static const std::vector<size_t> kNone;
  auto it = byMimeType_.find(mimeType);
  return it == byMimeType_.end() ? kNone : it->second;
}

std::vector<std::string> MappingFilePaths() {
  std::vector<std::string> paths;
  const char* list = getenv("NAMOREX_MIME_TYPES");
  // A variable that is set replaces the default files altogether, even when it is empty and names
  // none.
  if (list) {
    std::string all(list);
    size_t start = 0;
    // Empty parts are skipped: "a::b" gives "a" and "b".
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
    // The last line may lack its newline.
    size_t end = nl ? static_cast<size_t>(nl - data) : size;
    ParseLine(data + start, end - start, out);
    start = end + 1;
  }
}

namespace {
int g_holds = 0;  // MappingTableHolds alive
}  // namespace

MappingTableHold::MappingTableHold() {
  // Must come before the count goes up: with a hold alive ReadMappingTable returns the old table
  // without looking at the files. A nested hold keeps the table of the first.
  if (g_holds == 0) ReadMappingTable();  // the files as they are now
  ++g_holds;
}

MappingTableHold::~MappingTableHold() { --g_holds; }

std::shared_ptr<const MappingTable> ReadMappingTable() {
  // The table last parsed, and what its files were then.
  static std::vector<std::string> parsedPaths;
  static std::vector<FileStamp> parsedStamps;
  static std::shared_ptr<const MappingTable> parsed;
  static bool haveParsed = false;

  if (g_holds > 0 && haveParsed) return parsed;
  std::vector<std::string> paths = MappingFilePaths();
  std::vector<FileStamp> stamps;
  stamps.reserve(paths.size());
  // Stamped before reading, so a file changed during the read differs from its stamp at the next
  // call and is read again.
  for (const std::string& path : paths) stamps.push_back(StampOf(path));
  if (haveParsed && paths == parsedPaths && stamps == parsedStamps) return parsed;

  auto table = std::make_shared<MappingTable>();
  bool anyRead = false;
  for (size_t i = 0; i < paths.size(); ++i) {
    std::string text;
    if (!stamps[i].present || !ReadWholeFile(paths[i], &text)) continue;  // unreadable: passed over
    anyRead = true;
    ParseMimeTypes(text.data(), text.size(), table.get());
  }
  // Null when no file could be read, while a readable empty file gives an empty table. Null is
  // remembered as well, hence the separate `haveParsed`. Callers still holding the previous table
  // keep it alive.
  parsed = anyRead ? std::shared_ptr<const MappingTable>(std::move(table)) : nullptr;
  parsedPaths = std::move(paths);
  parsedStamps = std::move(stamps);
  haveParsed = true;
  return parsed;
}

}  // namespace namorex
