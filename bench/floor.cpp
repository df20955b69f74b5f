// The floor: the least any tool must do for the job. Walks the tree, reads
// each file's first 4 KiB, and renames it (appending ".x") with renameat2.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

static long g_files = 0;

static void Walk(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> files;
  while (struct dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string path = folder + "/" + name;
    if (e->d_type == DT_DIR) {
      Walk(path);
    } else {
      files.push_back(path);
    }
  }
  closedir(dir);
  char buffer[4096];
  for (const std::string& path : files) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    ssize_t n = pread(fd, buffer, sizeof buffer, 0);
    close(fd);
    if (n > 0) renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, (path + ".x").c_str(), RENAME_NOREPLACE);
    ++g_files;
  }
}

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) Walk(argv[i]);
  fprintf(stderr, "floor: %ld files\n", g_files);
  return 0;
}
