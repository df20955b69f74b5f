// The run journal and --undo, on the real binary: what undo renames back,
// what it refuses and says, and which journals are kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>
#include <utime.h>
#include <vector>

#include "test_util.h"

namespace namorex {
namespace {

using testing::SampleBytes;
using testing::WriteFile;

class UndoTest : public ::testing::Test {
 protected:
  testing::BinaryRun Namorex(const QStringList& args) { return testing::RunNamorex(home_, args); }
  std::vector<std::string> Journals() { return testing::Names(home_ / "state/namorex/journal"); }
  QString Tree() const { return QString::fromStdString(tree_.path()); }
  testing::TempDir home_, tree_;
};

TEST_F(UndoTest, TheJournalUndoesARunAndSaysWhatItCouldNot) {
  testing::WriteSixFiles(tree_.path());
  WriteFile(tree_ / "moved away", SampleBytes("holiday"));
  WriteFile(tree_ / "replaced", SampleBytes("holiday"));
  WriteFile(tree_ / "old name taken", SampleBytes("holiday"));
  Namorex({"--no-window", "--quiet", Tree()});
  ASSERT_EQ(Journals().size(), 1u);
  std::string journal = testing::ReadFile(home_ / ("state/namorex/journal/" + Journals()[0]));
  EXPECT_NE(journal.find("{\"bytes\":\"YmFk/yBuYW1l\"}"), std::string::npos);  // "bad\xFF name"
  EXPECT_NE(journal.find("\"inode\":"), std::string::npos);

  // Since then: one file moved away, one replaced by another, one old name taken.
  rename((tree_ / "moved away.jpg").c_str(), (home_ / "elsewhere.jpg").c_str());
  unlink((tree_ / "replaced.jpg").c_str());
  WriteFile(tree_ / "replaced.jpg", "a different file");
  WriteFile(tree_ / "old name taken", "new arrival");

  testing::BinaryRun undo = Namorex({"--undo"});
  EXPECT_EQ(undo.status, 1);
  EXPECT_TRUE(undo.err.contains("moved away.jpg: it is no longer there")) << undo.err.toStdString();
  EXPECT_TRUE(undo.err.contains("replaced.jpg: it is not the file that was renamed"));
  EXPECT_TRUE(undo.err.contains("old name taken.jpg: its old name old name taken is taken"));
  EXPECT_TRUE(undo.err.contains("Undid 3 renames. 3 could not be undone."));
  for (const char* n : {"holiday", "screenshot", "bad\xFF name", "notes", "taken"})
    EXPECT_TRUE(testing::Exists(tree_ / n)) << n;
  EXPECT_EQ(testing::ReadFile(tree_ / "old name taken"), "new arrival");
  EXPECT_TRUE(testing::Exists(tree_ / "old name taken.jpg"));
}

TEST_F(UndoTest, AFullyUndoneRunIsNotUndoneTwice) {
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  Namorex({"--no-window", Tree()});
  EXPECT_EQ(Namorex({"--undo"}).status, 0);
  EXPECT_TRUE(testing::Exists(tree_ / "holiday"));
  testing::BinaryRun again = Namorex({"--undo"});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "namorex: there is no run to undo.\n");
}

TEST_F(UndoTest, OldAndSurplusJournalsAreRemoved) {
  testing::MakeDir(home_ / "state");
  testing::MakeDir(home_ / "state/namorex");
  testing::MakeDir(home_ / "state/namorex/journal");
  for (int i = 0; i < 55; ++i) WriteFile(home_ / ("state/namorex/journal/2026" + std::to_string(1000 + i) + ".jsonl"), "");
  std::string old = home_ / "state/namorex/journal/20260101T000000.000000-1.jsonl";
  WriteFile(old, "");
  struct utimbuf times = {time(nullptr) - 100 * 86400, time(nullptr) - 100 * 86400};
  utime(old.c_str(), &times);
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  Namorex({"--no-window", Tree()});
  std::vector<std::string> kept = Journals();
  EXPECT_EQ(kept.size(), 50u);
  EXPECT_FALSE(testing::Exists(old));
  EXPECT_EQ(kept.front(), "20261006.jsonl");  // the newest 50, the run's own among them
}

}  // namespace
}  // namespace namorex
