// The floor: the least any tool must do for the job. Walks the tree, reads
// each file's first 4 KiB, and renames it (appending ".x") with renameat2.
//   namorex_floor [--threads N] FOLDER...
// With N threads the reads run ahead of the renames, in a bounded window,
// the way a tool that overlaps its reads would; the renames stay in order.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

static std::vector<std::string> g_files;

static void Walk(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> subfolders;
  while (struct dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string path = folder + "/" + name;
    if (e->d_type == DT_DIR) subfolders.push_back(path);
    else g_files.push_back(path);
  }
  closedir(dir);
  for (const std::string& s : subfolders) Walk(s);
}

static bool ReadHead(const std::string& path) {
  char buffer[4096];
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ssize_t n = pread(fd, buffer, sizeof buffer, 0);
  close(fd);
  return n > 0;
}

static void Rename(const std::string& path) {
  renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, (path + ".x").c_str(), RENAME_NOREPLACE);
}

int main(int argc, char** argv) {
  int threads = 0;
  int first = 1;
  if (argc > 2 && strcmp(argv[1], "--threads") == 0) {
    threads = atoi(argv[2]);
    first = 3;
  }
  for (int i = first; i < argc; ++i) Walk(argv[i]);
  const size_t n = g_files.size();
  if (threads <= 0) {
    for (const std::string& path : g_files)
      if (ReadHead(path)) Rename(path);
  } else {
    constexpr size_t kWindow = 256;
    std::vector<std::atomic<int>> state(n);  // 0 not read, 1 image, 2 not
    std::atomic<size_t> next{0}, renamed{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
      pool.emplace_back([&] {
        for (;;) {
          size_t i = next.fetch_add(1);
          if (i >= n) return;
          while (i > renamed.load() + kWindow) std::this_thread::yield();
          state[i].store(ReadHead(g_files[i]) ? 1 : 2);
        }
      });
    for (size_t i = 0; i < n; ++i) {
      int s;
      while ((s = state[i].load()) == 0) std::this_thread::yield();
      if (s == 1) Rename(g_files[i]);
      renamed.store(i);
    }
    for (std::thread& t : pool) t.join();
  }
  fprintf(stderr, "floor: %zu files\n", n);
  return 0;
}
