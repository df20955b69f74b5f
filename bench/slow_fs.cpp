// A slow medium for the benches: a FUSE pass-through of a backing folder
// that sleeps a set time on the operations a share answers from its server,
// so that every read, lookup, open and rename is a round trip.
//
//   namorex_slow_fs [--ms MS] [--read-ms MS] [--lookup-ms MS] [--open-ms MS]
//                   [--rename-ms MS] [--stats FILE] BACKING MOUNTPOINT [FUSE options]
//
// --ms sets all four times at once; the others set one each, and the last
// given wins. --read-ms sleeps in every read request; --lookup-ms in every
// lookup and stat (getattr; the kernel asks only when its entry and
// attribute caches, one second each, miss); --open-ms in every open of a
// file or folder; --rename-ms in every rename, and in every link and unlink
// too, which a tool whose rename the medium refuses does in its place.
// Listing, closing and writing never sleep. All are 0 unless given. The loop
// is multithreaded, with up to 256 threads and the kernel allowed 1024
// requests in the background, so that concurrent requests sleep side by
// side: the queue is as deep as the callers make it. Pages are cached as by
// any FUSE file system, but every open drops the file's cached pages (no
// keep_cache), so each run's first read of a file reaches the sleep. Runs in
// the foreground until unmounted (fusermount3 -u MOUNTPOINT).
//
// With --stats, each SIGUSR1 writes "READS DEEPEST RENAMES" to FILE (the
// reads since the last signal, the most that slept at once among them, and
// the renames, links counted as renames) and starts counting anew: a bench
// signals after each run to show the depth it reached.
#define FUSE_USE_VERSION 312
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <thread>

static int g_root = -1;
static long g_readNs = 0, g_lookupNs = 0, g_openNs = 0, g_renameNs = 0;
// How many reads came, and the most that slept at once; how many renames.
static std::atomic<long> g_reads{0}, g_renames{0};
static std::atomic<int> g_inFlight{0}, g_deepest{0};

static void Pause(long ns) {
  if (ns <= 0) return;
  timespec t = {ns / 1000000000L, ns % 1000000000L};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

// Paths come as "/a/b"; the backing folder's descriptor takes "a/b".
static const char* Rel(const char* path) {
  while (*path == '/') ++path;
  return *path ? path : ".";
}

static void* Init(struct fuse_conn_info* conn, struct fuse_config* cfg) {
  conn->max_background = 1024;
  conn->congestion_threshold = 768;
  cfg->use_ino = 1;
  cfg->kernel_cache = 0;
  return nullptr;
}

static void WriteStatsOnSignal(const char* file) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGUSR1);
  for (int sig; sigwait(&set, &sig) == 0;) {
    long reads = g_reads.exchange(0);
    int deepest = g_deepest.exchange(0);
    long renames = g_renames.exchange(0);
    FILE* f = fopen(file, "w");
    if (!f) continue;
    fprintf(f, "%ld %d %ld\n", reads, deepest, renames);
    fclose(f);
  }
}

static void Destroy(void*) {
  fprintf(stderr, "slow_fs: %ld reads, at most %d at once; %ld renames\n", g_reads.load(), g_deepest.load(),
          g_renames.load());
}

static int GetAttr(const char* path, struct stat* st, struct fuse_file_info* fi) {
  Pause(g_lookupNs);
  int r = fi ? fstat((int)fi->fh, st) : fstatat(g_root, Rel(path), st, AT_SYMLINK_NOFOLLOW);
  return r == 0 ? 0 : -errno;
}

static int ReadLink(const char* path, char* buf, size_t size) {
  ssize_t n = readlinkat(g_root, Rel(path), buf, size - 1);
  if (n < 0) return -errno;
  buf[n] = '\0';
  return 0;
}

static int OpenDir(const char* path, struct fuse_file_info* fi) {
  Pause(g_openNs);
  int fd = openat(g_root, Rel(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -errno;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    int e = errno;
    close(fd);
    return -e;
  }
  fi->fh = reinterpret_cast<uint64_t>(dir);
  return 0;
}

static int ReadDir(const char* path, void* buf, fuse_fill_dir_t fill, off_t offset, struct fuse_file_info* fi,
                   enum fuse_readdir_flags flags) {
  (void)path;
  (void)offset;
  (void)flags;
  DIR* dir = reinterpret_cast<DIR*>(fi->fh);
  rewinddir(dir);
  struct dirent* e;
  while ((e = readdir(dir)) != nullptr) {
    struct stat st;
    memset(&st, 0, sizeof st);
    st.st_ino = e->d_ino;
    st.st_mode = (mode_t)DTTOIF(e->d_type);
    if (fill(buf, e->d_name, &st, 0, static_cast<fuse_fill_dir_flags>(0))) break;
  }
  return 0;
}

static int ReleaseDir(const char* path, struct fuse_file_info* fi) {
  (void)path;
  closedir(reinterpret_cast<DIR*>(fi->fh));
  return 0;
}

static int Open(const char* path, struct fuse_file_info* fi) {
  Pause(g_openNs);
  int fd = openat(g_root, Rel(path), fi->flags | O_CLOEXEC);
  if (fd < 0) return -errno;
  fi->fh = (uint64_t)fd;
  return 0;
}

static int Create(const char* path, mode_t mode, struct fuse_file_info* fi) {
  int fd = openat(g_root, Rel(path), fi->flags | O_CREAT | O_CLOEXEC, mode);
  if (fd < 0) return -errno;
  fi->fh = (uint64_t)fd;
  return 0;
}

static int Read(const char* path, char* buf, size_t size, off_t offset, struct fuse_file_info* fi) {
  (void)path;
  ++g_reads;
  int depth = ++g_inFlight;
  for (int deepest = g_deepest.load(); depth > deepest && !g_deepest.compare_exchange_weak(deepest, depth);) {
  }
  Pause(g_readNs);
  ssize_t n = pread((int)fi->fh, buf, size, offset);
  --g_inFlight;
  return n < 0 ? -errno : (int)n;
}

static int Write(const char* path, const char* buf, size_t size, off_t offset, struct fuse_file_info* fi) {
  (void)path;
  ssize_t n = pwrite((int)fi->fh, buf, size, offset);
  return n < 0 ? -errno : (int)n;
}

static int Release(const char* path, struct fuse_file_info* fi) {
  (void)path;
  close((int)fi->fh);
  return 0;
}

static int Rename(const char* from, const char* to, unsigned int flags) {
  ++g_renames;
  Pause(g_renameNs);
  return renameat2(g_root, Rel(from), g_root, Rel(to), flags) == 0 ? 0 : -errno;
}

static int Link(const char* from, const char* to) {
  ++g_renames;
  Pause(g_renameNs);
  return linkat(g_root, Rel(from), g_root, Rel(to), 0) == 0 ? 0 : -errno;
}

static int Unlink(const char* path) {
  Pause(g_renameNs);
  return unlinkat(g_root, Rel(path), 0) == 0 ? 0 : -errno;
}
static int RmDir(const char* path) { return unlinkat(g_root, Rel(path), AT_REMOVEDIR) == 0 ? 0 : -errno; }
static int MkDir(const char* path, mode_t mode) { return mkdirat(g_root, Rel(path), mode) == 0 ? 0 : -errno; }
static int SymLink(const char* target, const char* path) {
  return symlinkat(target, g_root, Rel(path)) == 0 ? 0 : -errno;
}

static int Chmod(const char* path, mode_t mode, struct fuse_file_info* fi) {
  int r = fi ? fchmod((int)fi->fh, mode) : fchmodat(g_root, Rel(path), mode, 0);
  return r == 0 ? 0 : -errno;
}

static int Truncate(const char* path, off_t size, struct fuse_file_info* fi) {
  int r;
  if (fi) {
    r = ftruncate((int)fi->fh, size);
  } else {
    int fd = openat(g_root, Rel(path), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return -errno;
    r = ftruncate(fd, size);
    close(fd);
  }
  return r == 0 ? 0 : -errno;
}

static int Utimens(const char* path, const struct timespec tv[2], struct fuse_file_info* fi) {
  int r = fi ? futimens((int)fi->fh, tv) : utimensat(g_root, Rel(path), tv, AT_SYMLINK_NOFOLLOW);
  return r == 0 ? 0 : -errno;
}

static int StatFs(const char* path, struct statvfs* st) {
  (void)path;
  return fstatvfs(g_root, st) == 0 ? 0 : -errno;
}

static fuse_operations Operations() {
  fuse_operations ops{};
  ops.getattr = GetAttr;
  ops.readlink = ReadLink;
  ops.mkdir = MkDir;
  ops.unlink = Unlink;
  ops.rmdir = RmDir;
  ops.symlink = SymLink;
  ops.rename = Rename;
  ops.link = Link;
  ops.chmod = Chmod;
  ops.truncate = Truncate;
  ops.open = Open;
  ops.read = Read;
  ops.write = Write;
  ops.statfs = StatFs;
  ops.release = Release;
  ops.opendir = OpenDir;
  ops.readdir = ReadDir;
  ops.releasedir = ReleaseDir;
  ops.init = Init;
  ops.destroy = Destroy;
  ops.create = Create;
  ops.utimens = Utimens;
  return ops;
}

int main(int argc, char** argv) {
  const char* stats = nullptr;
  int i = 1;
  for (; i + 1 < argc && strncmp(argv[i], "--", 2) == 0; i += 2) {
    long ns = (long)(atof(argv[i + 1]) * 1e6);
    if (strcmp(argv[i], "--ms") == 0) g_readNs = g_lookupNs = g_openNs = g_renameNs = ns;
    else if (strcmp(argv[i], "--read-ms") == 0) g_readNs = ns;
    else if (strcmp(argv[i], "--lookup-ms") == 0) g_lookupNs = ns;
    else if (strcmp(argv[i], "--open-ms") == 0) g_openNs = ns;
    else if (strcmp(argv[i], "--rename-ms") == 0) g_renameNs = ns;
    else if (strcmp(argv[i], "--stats") == 0) stats = argv[i + 1];
    else break;
  }
  if (argc - i < 2) {
    fprintf(stderr,
            "usage: namorex_slow_fs [--ms MS] [--read-ms MS] [--lookup-ms MS] [--open-ms MS] [--rename-ms MS]"
            " [--stats FILE] BACKING MOUNTPOINT [FUSE options]\n");
    return 2;
  }
  g_root = open(argv[i], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (g_root < 0) {
    perror(argv[i]);
    return 1;
  }
  if (stats) {
    // Blocked here, before any thread starts, so that only the waiting
    // thread takes the signal.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(WriteStatsOnSignal, stats).detach();
  }
  // fuse_main sees: program, mountpoint, foreground, the loop's depth, then
  // whatever options came after ours.
  static char foreground[] = "-f", option[] = "-o",
              depth[] = "max_threads=256,max_idle_threads=256,fsname=namorex_slow_fs,subtype=slow";
  char* args[64];
  int n = 0;
  args[n++] = argv[0];
  args[n++] = argv[i + 1];
  args[n++] = foreground;
  args[n++] = option;
  args[n++] = depth;
  for (int k = i + 2; k < argc && n < 63; ++k) args[n++] = argv[k];
  args[n] = nullptr;
  fuse_operations ops = Operations();
  return fuse_main(n, args, &ops, nullptr);
}
