// The run journal on real files: more renames than one mapped window holds,
// and a run that dies before it ends.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "extension/journal.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::Names;
using testing::TempDir;
using testing::WriteFile;

// Renames every file of `dir` to NAME.jpg as a run would, recording each.
void RenameAndRecord(RunJournal& journal, const std::string& dir) {
  for (const std::string& name : Names(dir)) {
    std::string from = dir + "/" + name, to = from + ".jpg";
    struct stat st;
    ASSERT_EQ(stat(from.c_str(), &st), 0);
    ASSERT_EQ(rename(from.c_str(), to.c_str()), 0);
    journal.Record(from, to, {uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                              st.st_mtim.tv_sec, st.st_mtim.tv_nsec});
  }
}

TEST(JournalTest, ARunLargerThanOneWindowIsUndoneInFull) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  for (int i = 0; i < 8000; ++i) WriteFile(dir / ("photo number " + std::to_string(i)), std::to_string(i));
  RunJournal journal;
  journal.BeginRun();
  RenameAndRecord(journal, dir.path());
  std::string path = journal.path();
  journal.EndRun();
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_GT(st.st_size, 1 << 20);  // past the first mapped window
  EXPECT_EQ(testing::ReadFile(path).find('\0'), std::string::npos);  // cut to its length
  UndoResult undone = UndoJournal(LatestJournal());
  EXPECT_EQ(undone.undone, 8000);
  EXPECT_TRUE(undone.problems.empty());
  EXPECT_TRUE(testing::Exists(dir / "photo number 7999"));
}

TEST(JournalTest, ARunThatDiesLeavesWhatItDid) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  for (int i = 0; i < 50; ++i) WriteFile(dir / ("shot" + std::to_string(i)), "x");
  pid_t child = fork();
  if (child == 0) {
    RunJournal journal;
    journal.BeginRun();
    RenameAndRecord(journal, dir.path());
    _exit(0);  // no EndRun, no destructor: what a crash leaves
  }
  int status;
  waitpid(child, &status, 0);
  std::string path = LatestJournal();
  ASSERT_FALSE(path.empty());
  EXPECT_NE(testing::ReadFile(path).find('\0'), std::string::npos);  // the window's zero bytes
  UndoResult undone = UndoJournal(path);
  EXPECT_EQ(undone.undone, 50);
  EXPECT_TRUE(undone.problems.empty()) << undone.problems.front();
  EXPECT_TRUE(testing::Exists(dir / "shot49"));
}

}  // namespace
}  // namespace namorex
