// Drops every file's pages below the folders from the page cache
// (posix_fadvise DONTNEED), so that the next run reads them from the disk;
// the folders' entries stay cached. Run after a sync.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

static long g_files = 0;

static void Evict(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (struct dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string path = folder + "/" + name;
    if (e->d_type == DT_DIR) {
      Evict(path);
      continue;
    }
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
    ++g_files;
  }
  closedir(dir);
}

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) Evict(argv[i]);
  fprintf(stderr, "evicted %ld files\n", g_files);
  return 0;
}
