// ReadAll on real files and pipes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/read_all.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Runs ReadAll on open descriptors of a file and of a pipe, and checks both its answer and the
// string it appends to. True means that the end of the input came within the limit; on false the
// string may hold a first part of it. Each test closes its own descriptors.
TEST(ReadAllTest, ReadsFromTheOffsetToTheEndWithinTheLimit) {
  TempDir dir;
  // Larger than one read's buffer, so the loop goes round.
  const std::string text = std::string(100000, 'a') + "end";
  WriteFile(dir / "f", text);
  struct Case {
    const char* what;
    off_t offset;
    size_t limit;
    bool whole;
    std::string read;
  };
  const Case cases[] = {
      {"the whole file", 0, SIZE_MAX, true, text},
      {"from an offset", 99998, SIZE_MAX, true, "aaend"},
      {"a limit of exactly its size", 0, text.size(), true, text},
      {"a limit one byte short", 0, text.size() - 1, false, ""},
      {"at its end", off_t(text.size()), 0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int fd = open((dir / "f").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(lseek(fd, c.offset, SEEK_SET), c.offset);
    // The limit counts only added bytes: these 5 are in the string already, yet a limit of exactly
    // the file's size must succeed.
    std::string out = "kept:";
    EXPECT_EQ(ReadAll(fd, &out, c.limit), c.whole);
    if (c.whole) {
      EXPECT_EQ(out, "kept:" + c.read);  // appended to what was there
    } else {
      // What came before the refusal, never past the limit.
      EXPECT_LE(out.size() - 5, c.limit);
      EXPECT_EQ(out, "kept:" + text.substr(0, out.size() - 5));
    }
    close(fd);
  }
}

TEST(ReadAllTest, APipeIsReadUntilItsWriterCloses) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "one ", 4), 4);
  ASSERT_EQ(write(fds[1], "two", 3), 3);
  // A pipe reports its end only when no writer is left, so without this close ReadAll would wait
  // for ever after "one two".
  close(fds[1]);
  std::string out;
  EXPECT_TRUE(ReadAll(fds[0], &out));
  EXPECT_EQ(out, "one two");
  close(fds[0]);
}

TEST(ReadAllTest, AFailedReadIsNoWholeFile) {
  TempDir dir;
  WriteFile(dir / "f", "text");
  int fd = open((dir / "f").c_str(), O_WRONLY | O_CLOEXEC);  // reads fail with EBADF
  ASSERT_GE(fd, 0);
  std::string out;
  EXPECT_FALSE(ReadAll(fd, &out));
  EXPECT_EQ(out, "");
  close(fd);
}

}  // namespace
}  // namespace namorex
