// The floors: the least a tool must do to give the benches' images their
// extension, walking and renaming through folder descriptors as Namorex does.
//
//   namorex_floor [--threads N] [--window W] FOLDER...
//   namorex_floor --folders P FOLDER...
//   namorex_floor --renames-only [--folders P] FOLDER...
//   namorex_floor --undo FOLDER...
//
// Each folder is opened below its parent's descriptor (openat, O_NOFOLLOW)
// and listed whole with getdents64 before any of its files is renamed, so
// that a renamed name is never listed again. Each regular file is opened
// below its folder with O_NOFOLLOW, its first 4 KiB are read with one pread
// (the recogniser's head), the format is told by the plainest signature of
// the benches' formats (JPEG, PNG, GIF, BMP, TIFF, WebP; a gzip stream is
// inflated only until an "<svg" shows), and the file is renamed within its
// folder with renameat2(RENAME_NOREPLACE); where the file system refuses
// the flag (EINVAL or ENOSYS, as sshfs does), with linkat and unlinkat, as
// Namorex does, tried anew for every file as Namorex tries it. Nothing
// else: no stat, no identity check, no journal, no report.
//
// Without options one thread walks, looks and renames. With --threads N, N
// readers open and read the files ahead of the renames (at most W files
// ahead, default max(256, 16 N)); the one renamer on the main thread renames
// in walk order, as a tool that keeps all its renames in one order must. The
// walk is made by the renamer as the window needs files.
//
// With --folders P, P threads take whole folders, each the next folder in
// walk order when it is free (a folder's own files first, its subfolders
// after it, each a folder of its own): the thread lists the folder, then
// looks at and renames its files in walk order. Different folders' renames
// go side by side, as the kernel lets them (each folder has its own lock).
//
// --renames-only renames every regular file to "name.jpg" without opening
// it: the cost of the renames alone, on one thread or, with --folders P, P
// folders at once. Its names are not the ones the contents call for.
//
// --undo renames every "name.EXT" whose EXT is one of the above back to
// "name": the benches use it to bring a large tree back between runs.
//
// It ends with "floor: FILES files, RENAMED renamed (LINKED by link and
// unlink)" on the standard error.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr size_t kHead = 4096;
const char* const kExtensions[] = {"jpg", "png", "gif", "bmp", "tif", "webp", "svgz"};

// A folder held open while any of its files is still to be renamed. Only
// the renamer's thread counts the holders, so the count needs no atomics.
struct Folder {
  int fd;
  std::string names;  // each listed name, NUL-ended
  int holders = 1;    // the walk's own hold, and one for each file handed out
};

void Release(Folder* f) {
  if (--f->holders == 0) {
    close(f->fd);
    delete f;
  }
}

struct File {
  Folder* folder = nullptr;
  const char* name = nullptr;
};

// Depth-first over descriptors, an object before its contents, each folder
// in the order getdents64 lists it: the order of Namorex's walk.
class Walk {
 public:
  void AddRoot(const char* path) {
    int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      perror(path);
      return;
    }
    Push(fd);
  }

  bool Next(File* out) {
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.next == top.entries.size()) {
        Release(top.folder);
        stack_.pop_back();
        continue;
      }
      auto [offset, type] = top.entries[top.next++];
      Folder* folder = top.folder;
      const char* name = folder->names.data() + offset;
      if (type == DT_UNKNOWN) {
        struct stat st;
        if (fstatat(folder->fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      if (type == DT_DIR) {
        int fd = openat(folder->fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) Push(fd);  // `top` is no longer valid past here
        continue;
      }
      if (type != DT_REG) continue;
      ++folder->holders;
      *out = {folder, name};
      return true;
    }
    return false;
  }

 private:
  struct Frame {
    Folder* folder;
    std::vector<std::pair<uint32_t, unsigned char>> entries;
    size_t next = 0;
  };

  void Push(int fd) {
    Frame frame{new Folder{fd, {}}, {}, 0};
    alignas(8) static char buffer[64 * 1024];
    for (;;) {
      long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
      if (n <= 0) break;
      for (long at = 0; at < n;) {
        auto* d = reinterpret_cast<struct dirent64*>(buffer + at);
        at += d->d_reclen;
        const char* name = d->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        frame.entries.emplace_back(uint32_t(frame.folder->names.size()), d->d_type);
        frame.folder->names.append(name);
        frame.folder->names.push_back('\0');
      }
    }
    stack_.push_back(std::move(frame));
  }

  std::vector<Frame> stack_;
};

bool HasSvgRoot(const uint8_t* head, size_t length) {
  // Inflated a little at a time, as far as "<svg" shows: an SVG's root comes
  // after its XML declaration, comments and doctype, within a few KiB.
  thread_local z_stream z{};
  thread_local bool ready = false;
  if (!ready) ready = inflateInit2(&z, 16 + MAX_WBITS) == Z_OK;
  else inflateReset(&z);
  if (!ready) return false;
  uint8_t out[8192];
  z.next_in = const_cast<uint8_t*>(head);
  z.avail_in = uInt(length);
  size_t produced = 0;
  for (size_t upTo : {size_t(256), size_t(2048), sizeof out}) {
    z.next_out = out + produced;
    z.avail_out = uInt(upTo - produced);
    int status = inflate(&z, Z_SYNC_FLUSH);
    produced = upTo - z.avail_out;
    if (memmem(out, produced, "<svg", 4)) return true;
    if (status != Z_OK || z.avail_in == 0) return false;
  }
  return false;
}

// The extension the first bytes call for, or null.
const char* ExtensionOf(const uint8_t* h, size_t n) {
  if (n >= 3 && h[0] == 0xFF && h[1] == 0xD8 && h[2] == 0xFF) return "jpg";
  if (n >= 8 && memcmp(h, "\x89PNG\r\n\x1a\n", 8) == 0) return "png";
  if (n >= 6 && (memcmp(h, "GIF87a", 6) == 0 || memcmp(h, "GIF89a", 6) == 0)) return "gif";
  if (n >= 2 && h[0] == 'B' && h[1] == 'M') return "bmp";
  if (n >= 4 && (memcmp(h, "II*\0", 4) == 0 || memcmp(h, "MM\0*", 4) == 0)) return "tif";
  if (n >= 12 && memcmp(h, "RIFF", 4) == 0 && memcmp(h + 8, "WEBP", 4) == 0) return "webp";
  if (n >= 3 && h[0] == 0x1F && h[1] == 0x8B && h[2] == 0x08 && HasSvgRoot(h, n)) return "svgz";
  return nullptr;
}

bool EndsWithExtension(const char* name, const char* extension) {
  size_t n = strlen(name), e = strlen(extension);
  return n > e + 1 && name[n - e - 1] == '.' && strcasecmp(name + n - e, extension) == 0;
}

// Opens, reads and closes the file: the extension it gets, or null.
const char* Look(int folder, const char* name) {
  int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  uint8_t head[kHead];
  ssize_t n = pread(fd, head, sizeof head, 0);
  close(fd);
  if (n <= 0) return nullptr;
  const char* extension = ExtensionOf(head, size_t(n));
  return extension && !EndsWithExtension(name, extension) ? extension : nullptr;
}

std::atomic<size_t> g_renamed{0}, g_linked{0};

// Renames within the folder, never over a name that exists; 0 or errno.
int RenameNoReplace(int folder, const char* from, const char* to) {
  if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // linkat fails with EEXIST rather than replace; only then is the old name
  // dropped.
  if (linkat(folder, from, folder, to, 0) != 0) return errno;
  if (unlinkat(folder, from, 0) != 0) {
    int error = errno;
    unlinkat(folder, to, 0);
    return error;
  }
  g_linked.fetch_add(1, std::memory_order_relaxed);
  return 0;
}

void Rename(int folder, const char* name, const char* extension) {
  char to[NAME_MAX + 2];
  int n = snprintf(to, sizeof to, "%s.%s", name, extension);
  if (n <= 0 || n > NAME_MAX) return;
  if (RenameNoReplace(folder, name, to) == 0) g_renamed.fetch_add(1, std::memory_order_relaxed);
}

// The one thing done to each file: looked at and renamed, or renamed alone.
void Handle(int folder, const char* name, bool renamesOnly) {
  if (renamesOnly) Rename(folder, name, "jpg");
  else if (const char* extension = Look(folder, name)) Rename(folder, name, extension);
}

size_t RunAlone(Walk& walk, bool renamesOnly) {
  size_t files = 0;
  File f;
  while (walk.Next(&f)) {
    ++files;
    Handle(f.folder->fd, f.name, renamesOnly);
    Release(f.folder);
  }
  return files;
}

// Folders in walk order for P threads at once. A thread asks for the next
// folder, which it opens and lists under the lock (so that the folders come
// in walk order: a folder's subfolders are known only once it is listed),
// then handles the folder's files on its own. A folder's descriptor is held
// by the thread handling it and by each subfolder still to be opened below
// it.
class FolderWalk {
 public:
  struct Dir {
    int fd;
    std::atomic<int> holders{1};
  };
  struct Listing {
    Dir* dir = nullptr;
    std::string names;             // each file's name, NUL-ended
    std::vector<uint32_t> files;   // offsets into names, in listing order
  };

  static void Drop(Dir* d) {
    if (d && d->holders.fetch_sub(1) == 1) {
      close(d->fd);
      delete d;
    }
  }

  // Roots are taken one after the other, as given.
  explicit FolderWalk(std::vector<const char*> roots) {
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) pending_.push_back({nullptr, *it});
  }

  bool Next(Listing* out) {
    std::lock_guard<std::mutex> lock(mutex_);
    while (!pending_.empty()) {
      Pending p = std::move(pending_.back());
      pending_.pop_back();
      int fd = p.parent ? openat(p.parent->fd, p.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                        : open(p.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0 && !p.parent) perror(p.name.c_str());
      Drop(p.parent);
      if (fd < 0) continue;
      out->dir = new Dir{fd};
      out->names.clear();
      out->files.clear();
      std::vector<std::string> subfolders;
      alignas(8) static char buffer[64 * 1024];
      for (;;) {
        long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (n <= 0) break;
        for (long at = 0; at < n;) {
          auto* d = reinterpret_cast<struct dirent64*>(buffer + at);
          at += d->d_reclen;
          const char* name = d->d_name;
          if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
          unsigned char type = d->d_type;
          if (type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
          }
          if (type == DT_DIR) {
            subfolders.emplace_back(name);
          } else if (type == DT_REG) {
            out->files.push_back(uint32_t(out->names.size()));
            out->names.append(name);
            out->names.push_back('\0');
          }
        }
      }
      for (auto it = subfolders.rbegin(); it != subfolders.rend(); ++it) {
        out->dir->holders.fetch_add(1);
        pending_.push_back({out->dir, std::move(*it)});
      }
      return true;
    }
    return false;
  }

 private:
  struct Pending {
    Dir* parent;  // null for a root, whose name is its path
    std::string name;
  };
  std::mutex mutex_;
  std::vector<Pending> pending_;  // the next folder last
};

std::atomic<size_t> g_files{0};

size_t RunFolders(FolderWalk& walk, int threads, bool renamesOnly) {
  auto work = [&] {
    FolderWalk::Listing listing;
    while (walk.Next(&listing)) {
      for (uint32_t offset : listing.files) Handle(listing.dir->fd, listing.names.data() + offset, renamesOnly);
      g_files.fetch_add(listing.files.size(), std::memory_order_relaxed);
      FolderWalk::Drop(listing.dir);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  return g_files.load();
}

// N readers ahead of the one renamer. The renamer fills a ring of slots in
// walk order; readers claim the next slot to read; the renamer takes the
// slots in order. Each side sleeps only when the other has nothing for it.
class ReadersAhead {
 public:
  ReadersAhead(int threads, size_t window) : slots_(window) {
    for (int t = 0; t < threads; ++t) pool_.emplace_back([this] { Read(); });
  }

  size_t Run(Walk& walk) {
    const size_t w = slots_.size();
    uint64_t head = 0, tail = 0;
    bool walked = false;
    for (;;) {
      // Refilled half a window at a time, so that the readers are woken once
      // for many files.
      if (!walked && tail - head <= w / 2) {
        File f;
        while (tail - head < w) {
          if (!walk.Next(&f)) {
            walked = true;
            break;
          }
          Slot& s = slots_[tail % w];
          s.file = f;
          s.state.store(0, std::memory_order_relaxed);
          ++tail;
        }
        tail_.store(tail);
        if (walked) walked_.store(true);
        if (readersWaiting_.load() > 0) {
          std::lock_guard<std::mutex> lock(mutex_);
          readersCv_.notify_all();
        }
      }
      if (head == tail) break;
      Slot& s = slots_[head % w];
      WaitFor(s);
      if (s.extension) Rename(s.file.folder->fd, s.file.name, s.extension);
      Release(s.file.folder);
      ++head;
    }
    return tail;
  }

  ~ReadersAhead() {
    walked_.store(true);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      readersCv_.notify_all();
    }
    for (std::thread& t : pool_) t.join();
  }

 private:
  struct Slot {
    File file;
    const char* extension = nullptr;
    std::atomic<int> state{0};  // 1: read
  };

  void WaitFor(Slot& s) {
    for (int spin = 0; spin < 200; ++spin) {
      if (s.state.load(std::memory_order_acquire)) return;
#if defined(__x86_64__)
      __builtin_ia32_pause();
#endif
    }
    std::unique_lock<std::mutex> lock(mutex_);
    renamerWaiting_.store(true);
    renamerCv_.wait(lock, [&] { return s.state.load() != 0; });
    renamerWaiting_.store(false);
  }

  void Read() {
    const size_t w = slots_.size();
    for (;;) {
      uint64_t i = next_.load();
      if (i >= tail_.load()) {
        std::unique_lock<std::mutex> lock(mutex_);
        readersWaiting_.fetch_add(1);
        readersCv_.wait(lock, [&] { return next_.load() < tail_.load() || walked_.load(); });
        readersWaiting_.fetch_sub(1);
        if (next_.load() >= tail_.load() && walked_.load()) return;
        continue;
      }
      if (!next_.compare_exchange_weak(i, i + 1)) continue;
      Slot& s = slots_[i % w];
      s.extension = Look(s.file.folder->fd, s.file.name);
      s.state.store(1);
      if (renamerWaiting_.load()) {
        std::lock_guard<std::mutex> lock(mutex_);
        renamerCv_.notify_one();
      }
    }
  }

  std::vector<Slot> slots_;
  std::vector<std::thread> pool_;
  std::atomic<uint64_t> next_{0}, tail_{0};
  std::atomic<bool> walked_{false}, renamerWaiting_{false};
  std::atomic<int> readersWaiting_{0};
  std::mutex mutex_;
  std::condition_variable readersCv_, renamerCv_;
};

size_t Undo(Walk& walk) {
  size_t files = 0;
  File f;
  while (walk.Next(&f)) {
    ++files;
    for (const char* extension : kExtensions) {
      if (!EndsWithExtension(f.name, extension)) continue;
      std::string to(f.name, strlen(f.name) - strlen(extension) - 1);
      if (RenameNoReplace(f.folder->fd, f.name, to.c_str()) == 0) ++g_renamed;
      break;
    }
    Release(f.folder);
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  int threads = 0, folders = 0;
  size_t window = 0;
  bool undo = false, renamesOnly = false;
  int first = 1;
  for (; first < argc && argv[first][0] == '-'; ++first) {
    if (strcmp(argv[first], "--threads") == 0 && first + 1 < argc) threads = atoi(argv[++first]);
    else if (strcmp(argv[first], "--window") == 0 && first + 1 < argc) window = size_t(atol(argv[++first]));
    else if (strcmp(argv[first], "--folders") == 0 && first + 1 < argc) folders = atoi(argv[++first]);
    else if (strcmp(argv[first], "--renames-only") == 0) renamesOnly = true;
    else if (strcmp(argv[first], "--undo") == 0) undo = true;
    else break;
  }
  if (first == argc || argv[first][0] == '-' || (threads > 0 && (folders > 0 || renamesOnly))) {
    fprintf(stderr,
            "usage: namorex_floor [--threads N] [--window W] FOLDER...\n"
            "       namorex_floor [--renames-only] [--folders P] FOLDER...\n"
            "       namorex_floor --undo FOLDER...\n");
    return 2;
  }
  size_t files;
  if (folders > 0 && !undo) {
    FolderWalk walk(std::vector<const char*>(argv + first, argv + argc));
    files = RunFolders(walk, folders, renamesOnly);
    fprintf(stderr, "floor: %zu files, %zu renamed (%zu by link and unlink)\n", files, g_renamed.load(),
            g_linked.load());
    return 0;
  }
  Walk walk;
  // The roots are walked one after the other, as given.
  for (int i = argc - 1; i >= first; --i) walk.AddRoot(argv[i]);
  if (undo) {
    files = Undo(walk);
  } else if (threads <= 0) {
    files = RunAlone(walk, renamesOnly);
  } else {
    if (window == 0) window = std::max<size_t>(256, 16 * size_t(threads));
    ReadersAhead ahead(threads, window);
    files = ahead.Run(walk);
  }
  fprintf(stderr, "floor: %zu files, %zu renamed (%zu by link and unlink)\n", files, g_renamed.load(),
          g_linked.load());
  return 0;
}
