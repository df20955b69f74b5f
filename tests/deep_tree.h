// Trees far deeper than any path, made, counted and removed through descriptors.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "test_util.h"

namespace namorex::testing {

// Makes `depth` nested folders "d" below `top` through descriptors (the
// whole path is far past PATH_MAX), with an image "photo" at every
// `every`-th level; returns how many.
inline int MakeDeepTree(const std::string& top, int depth, int every) {
  int fd = open(top.c_str(), O_RDONLY | O_DIRECTORY);
  const std::string image = SampleBytes("holiday");
  int images = 0;
  for (int level = 1; level <= depth; ++level) {
    if (level % every == 0) {
      int f = openat(fd, "photo", O_WRONLY | O_CREAT | O_EXCL, 0644);
      EXPECT_EQ(write(f, image.data(), image.size()), ssize_t(image.size()));
      close(f);
      ++images;
    }
    EXPECT_EQ(mkdirat(fd, "d", 0755), 0);
    int next = openat(fd, "d", O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = next;
  }
  close(fd);
  return images;
}

// How many levels of such a tree hold `name`.
inline int CountDeep(const std::string& top, const char* name) {
  int n = 0;
  int fd = open(top.c_str(), O_RDONLY | O_DIRECTORY);
  while (fd >= 0) {
    struct stat st;
    n += fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    int next = openat(fd, "d", O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = next;
  }
  return n;
}

// Removes such a tree a level at a time from the top, so that no path
// grows long: the chain below is moved up a level at each step.
inline void RemoveDeepTree(const std::string& top) {
  int fd = open(top.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  for (;;) {
    int child = openat(fd, "d", O_RDONLY | O_DIRECTORY);
    if (child < 0) break;
    for (const char* name : {"photo", "photo.jpg"}) unlinkat(child, name, 0);
    bool deeper = renameat(child, "d", fd, "next") == 0;
    close(child);
    ASSERT_EQ(unlinkat(fd, "d", AT_REMOVEDIR), 0);
    if (!deeper) break;
    ASSERT_EQ(renameat(fd, "next", fd, "d"), 0);
  }
  for (const char* name : {"photo", "photo.jpg"}) unlinkat(fd, name, 0);
  close(fd);
  rmdir(top.c_str());
}

}  // namespace namorex::testing
