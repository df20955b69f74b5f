// The journal folder, reached one name at a time, and the journals' retention.
#include "journal/journal_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <tuple>

#include "platform/file_ref.h"

namespace namorex {

namespace {

constexpr size_t kKeepNewest = 50;
constexpr time_t kKeepSeconds = 90 * 24 * 3600;

// `name` below the open folder `parent`, never through a link, made first
// when asked; it must be a folder of this user's own. `subject` names it in
// `error`: "it" for the journal folder, whose path the message gives.
Descriptor OpenOwnFolder(int parent, const std::string& subject, const char* name, bool create,
                         std::string* error) {
  auto say = [&](const std::string& what) {
    *error = subject == "it" ? what : subject + ": " + what;
  };
  if (create && mkdirat(parent, name, 0700) != 0 && errno != EEXIST) {
    say(strerror(errno));
    return Descriptor();
  }
  Descriptor fd(openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd) {
    int e = errno;
    struct stat st;
    if (fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
      // A link here could send the journal, its mode and its pruning to
      // whatever folder the link's maker chose.
      *error = subject + " is a symbolic link; it must be a folder of your own";
    } else if (e == ENOENT && !create) {
      error->clear();
    } else {
      say(strerror(e));
    }
    return Descriptor();
  }
  struct stat st;
  if (fstat(fd.fd(), &st) != 0) {
    say(strerror(errno));
    return Descriptor();
  }
  if (st.st_uid != geteuid()) {
    // Another user's folder (a root run with a user's XDG_STATE_HOME): the
    // journals there are his to write and to remove.
    *error = subject + " belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    return Descriptor();
  }
  return fd;
}

}  // namespace

std::string JournalFolder() {
  std::string state = XdgFolder("XDG_STATE_HOME", ".local/state");
  return state.empty() ? std::string() : state + "/namorex/journal";
}

Descriptor OpenJournalFolder(bool create, std::string* error) {
  error->clear();
  std::string state = XdgFolder("XDG_STATE_HOME", ".local/state");
  if (state.empty()) {
    *error = "there is no home folder to keep it in (HOME is not set, and the user has none)";
    return Descriptor();
  }
  // The state folder itself is the user's own choice, links and all.
  if (create && !QDir().mkpath(QString::fromLocal8Bit(state.c_str()))) {
    struct stat st;
    *error = strerror(stat(state.c_str(), &st) == 0 ? ENOTDIR : errno ? errno : EACCES);
    return Descriptor();
  }
  Descriptor base(open(state.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!base) {
    if (errno != ENOENT || create) *error = strerror(errno);
    return Descriptor();
  }
  Descriptor own = OpenOwnFolder(base.fd(), state + "/namorex", "namorex", create, error);
  if (!own) return own;
  Descriptor journals = OpenOwnFolder(own.fd(), "it", "journal", create, error);
  if (!journals) return journals;
  struct stat st;
  // On the descriptor: a name could meanwhile lead elsewhere.
  if (create && fstat(journals.fd(), &st) == 0 && (st.st_mode & 07777) != 0700) fchmod(journals.fd(), 0700);
  return journals;
}

std::vector<std::string> JournalNames(int folderFd, bool includeUndone) {
  std::vector<std::string> names;
  Descriptor fd(folderFd >= 0 ? dup(folderFd) : -1);
  if (!fd) return names;
  DIR* dir = fdopendir(fd.fd());
  if (!dir) return names;
  fd.Release();  // the stream owns it now, and closedir closes it
  rewinddir(dir);  // the duplicate shares the offset of the caller's descriptor
  while (struct dirent* e = readdir(dir)) {
    std::string n = e->d_name;
    if (n[0] != '.' && IsJournalName(n, includeUndone)) names.push_back(n);
  }
  closedir(dir);
  struct Named {
    bool hasStart;
    int64_t seconds;
    int32_t microseconds;
    std::string name;
  };
  std::vector<Named> order;
  order.reserve(names.size());
  for (std::string& n : names) {
    JournalFileName parsed;
    bool ok = ParseJournalFileName(n, &parsed);
    order.push_back({ok, ok ? parsed.startSeconds : 0, ok ? parsed.startMicroseconds : 0, std::move(n)});
  }
  std::sort(order.begin(), order.end(), [](const Named& a, const Named& b) {
    return std::tie(a.hasStart, a.seconds, a.microseconds, a.name) < std::tie(b.hasStart, b.seconds, b.microseconds, b.name);
  });
  names.clear();
  for (Named& n : order) names.push_back(std::move(n.name));
  return names;
}

// A journal that a run still writes is never removed, whatever its age.
void PruneJournals(int folderFd) {
  struct Entry {
    std::string name;
    struct timespec mtime;
  };
  std::vector<Entry> entries;
  for (const std::string& name : JournalNames(folderFd, true)) {
    struct stat st;
    if (fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      entries.push_back({name, st.st_mtim});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.mtime.tv_sec != b.mtime.tv_sec) return a.mtime.tv_sec > b.mtime.tv_sec;
    if (a.mtime.tv_nsec != b.mtime.tv_nsec) return a.mtime.tv_nsec > b.mtime.tv_nsec;
    return a.name > b.name;
  });
  time_t now = time(nullptr);
  for (size_t i = 0; i < entries.size(); ++i) {
    bool old = now - entries[i].mtime.tv_sec > kKeepSeconds;
    if (!old && i < kKeepNewest) continue;
    Descriptor fd(openat(folderFd, entries[i].name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd) continue;
    // Held under the lock, so that no run can take it up between the look
    // and the removal.
    if (flock(fd.fd(), LOCK_EX | LOCK_NB) == 0) unlinkat(folderFd, entries[i].name.c_str(), 0);
  }
}

}  // namespace namorex
