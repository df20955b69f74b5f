// The run journal on real files: a large run, a run that dies before it
// ends, renames announced and never made, and journals a run still holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "journal/journal.h"
#include "platform/file_ref.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::Names;
using testing::TempDir;
using testing::WriteFile;

// Renames every file of `dir` to NAME.jpg as a run would, announcing each
// first.
void RenameAndRecord(RunJournal& journal, const std::string& dir) {
  OpenedParent parent;
  for (const std::string& name : Names(dir)) {
    std::string from = dir + "/" + name, to = from + ".jpg";
    FileEntry entry;
    ASSERT_TRUE(EntryForPath(from, &parent, &entry));
    struct stat st;
    ASSERT_EQ(stat(from.c_str(), &st), 0);
    std::string error;
    ASSERT_TRUE(journal.Announce(entry, name + ".jpg",
                                 {uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                                  st.st_mtim.tv_sec, st.st_mtim.tv_nsec}, &error)) << error;
    ASSERT_EQ(rename(from.c_str(), to.c_str()), 0);
    journal.Made();
  }
}

TEST(JournalTest, ALargeRunIsUndoneInFull) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  for (int i = 0; i < 8000; ++i) WriteFile(dir / ("photo number " + std::to_string(i)), std::to_string(i));
  RunJournal journal;
  journal.BeginRun();
  RenameAndRecord(journal, dir.path());
  std::string path = journal.path();
  journal.EndRun();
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
  UndoResult undone = UndoJournal(path);
  EXPECT_EQ(undone.undone, 50);
  EXPECT_TRUE(undone.problems.empty()) << undone.problems.front();
  EXPECT_TRUE(testing::Exists(dir / "shot49"));
}

FileIdentity IdentityOf(const std::string& path) {
  struct stat st;
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return {uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size), st.st_mtim.tv_sec,
          st.st_mtim.tv_nsec};
}

// Announces NAME -> NAME.jpg in `journal`; renames only when `make`.
void Announce(RunJournal& journal, const std::string& dir, const std::string& name, bool make) {
  OpenedParent parent;
  FileEntry entry;
  ASSERT_TRUE(EntryForPath(dir + "/" + name, &parent, &entry));
  std::string error;
  ASSERT_TRUE(journal.Announce(entry, name + ".jpg", IdentityOf(dir + "/" + name), &error)) << error;
  if (!make) return;
  ASSERT_EQ(rename((dir + "/" + name).c_str(), (dir + "/" + name + ".jpg").c_str()), 0);
  journal.Made();
}

// A kill between the line and the rename leaves a line whose rename was
// never made: undo passes over it and restores the rest.
TEST(JournalTest, ARenameAnnouncedButNeverMadeIsPassedOver) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  WriteFile(dir / "made", "a");
  WriteFile(dir / "never made", "b");
  RunJournal journal;
  journal.BeginRun();
  Announce(journal, dir.path(), "made", true);
  Announce(journal, dir.path(), "never made", false);
  journal.EndRun();
  UndoResult undone = UndoJournal(LatestJournal());
  EXPECT_EQ(undone.undone, 1);
  EXPECT_TRUE(undone.problems.empty()) << undone.problems.front();
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"made", "never made"}));
}

// Lines written ahead, in one write before the first of their renames: a
// rename that comes as expected adds nothing to the file; one that comes
// otherwise, a stop and a kill each leave a journal that undo and the run's
// description read as exactly the renames made, even once the files that
// were never renamed are gone.
TEST(JournalTest, LinesWrittenAheadRecordExactlyTheRenamesMade) {
  enum class End { kAllAsExpected, kAnotherNameAtTheThird, kStopAfterTheSecond, kKillAfterTheSecond };
  struct Case {
    const char* what;
    End end;
    int made;
  };
  const Case cases[] = {{"all as expected", End::kAllAsExpected, 5},
                        {"another name at the third", End::kAnotherNameAtTheThird, 5},
                        {"a stop after the second", End::kStopAfterTheSecond, 2},
                        {"a kill after the second", End::kKillAfterTheSecond, 2}};
  // The last two in a second folder, whose line is written ahead too.
  const std::vector<std::string> names = {"a", "b", "c", "later/d", "later/e"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir state, dir;
    testing::ScopedEnv env("XDG_STATE_HOME", state.path());
    testing::MakeDir(dir / "later");
    for (const std::string& n : names) WriteFile(dir / n, "bytes of " + n);
    auto run = [&] {
      RunJournal journal;
      journal.BeginRun();
      std::vector<OpenedParent> parents(names.size());
      std::vector<FileEntry> entries(names.size());
      for (size_t k = 0; k < names.size(); ++k) ASSERT_TRUE(EntryForPath(dir / names[k], &parents[k], &entries[k]));
      ASSERT_TRUE(journal.WantsLinesAhead());
      for (size_t k = 0; k < names.size(); ++k)
        journal.Expect(entries[k], entries[k].name + ".jpg", IdentityOf(dir / names[k]));
      journal.WriteExpected();
      // Every line is in the file before the first rename is made.
      const std::string written = testing::ReadFile(journal.path());
      for (const FileEntry& e : entries)
        EXPECT_NE(written.find("\"new\":\"" + e.name + ".jpg\""), std::string::npos) << e.name;
      for (size_t k = 0; k < names.size(); ++k) {
        if (int(k) == 2 && (c.end == End::kStopAfterTheSecond || c.end == End::kKillAfterTheSecond)) {
          if (c.end == End::kKillAfterTheSecond) _exit(0);  // no EndRun, no destructor
          break;
        }
        std::string extension = c.end == End::kAnotherNameAtTheThird && k == 2 ? ".png" : ".jpg";
        std::string error;
        ASSERT_TRUE(journal.Announce(entries[k], entries[k].name + extension, IdentityOf(dir / names[k]), &error))
            << error;
        ASSERT_EQ(rename((dir / names[k]).c_str(), (dir / names[k] + extension).c_str()), 0);
        journal.Made();
      }
      if (c.end == End::kAllAsExpected) EXPECT_EQ(testing::ReadFile(journal.path()), written);
      journal.EndRun();
    };
    if (c.end == End::kKillAfterTheSecond) {
      pid_t child = fork();
      if (child == 0) {
        run();
        _exit(1);
      }
      int status;
      waitpid(child, &status, 0);
    } else {
      run();
    }
    std::string path = LatestJournal();
    ASSERT_FALSE(path.empty());
    if (c.end != End::kKillAfterTheSecond) {
      JournalDescription d = DescribeJournal(path);
      EXPECT_EQ(d.renames, c.made);
      EXPECT_EQ(d.folders, c.made == 5 ? 2 : 1);
    }
    // The files never renamed are gone meanwhile: only a kill's journal can
    // still name them, and undo then finds them neither here nor there.
    if (c.end == End::kStopAfterTheSecond)
      for (size_t k = 2; k < names.size(); ++k) ASSERT_EQ(unlink((dir / names[k]).c_str()), 0);
    UndoResult undone = UndoJournal(path);
    EXPECT_EQ(undone.undone, c.made);
    EXPECT_TRUE(undone.problems.empty()) << undone.problems.front();
    std::vector<std::string> expected = {"a", "b", "c", "later"};
    if (c.end == End::kStopAfterTheSecond) expected = {"a", "b", "later"};
    EXPECT_EQ(Names(dir.path()), expected);
    if (c.end != End::kStopAfterTheSecond) EXPECT_EQ(Names(dir / "later"), (std::vector<std::string>{"d", "e"}));
  }
}

// Undo renames back only the very file that was renamed: a file at the new
// name that differs in any one part of its identity stays where it is.
TEST(JournalTest, UndoComparesEachPartOfTheIdentity) {
  struct Case {
    const char* what;
    void (*change)(const std::string& path);
  };
  auto keepTimes = [](const std::string& path, const FileIdentity& id) {
    struct timespec times[2] = {{id.mtimeSeconds, id.mtimeNanoseconds},
                                {id.mtimeSeconds, id.mtimeNanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  static decltype(keepTimes)* keep = &keepTimes;
  const Case cases[] = {
      {"the size alone", [](const std::string& p) {
         FileIdentity id = IdentityOf(p);
         testing::WriteFile(p, "photo bytes and more");
         (*keep)(p, id);
       }},
      {"the inode alone", [](const std::string& p) {
         FileIdentity id = IdentityOf(p);
         std::string copy = p + ".copy";
         testing::WriteFile(copy, testing::ReadFile(p));
         ASSERT_EQ(rename(copy.c_str(), p.c_str()), 0);
         (*keep)(p, id);
       }},
      {"the modification time alone", [](const std::string& p) {
         FileIdentity id = IdentityOf(p);
         id.mtimeSeconds -= 3600;
         (*keep)(p, id);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir state, dir;
    testing::ScopedEnv env("XDG_STATE_HOME", state.path());
    WriteFile(dir / "photo", "photo bytes");
    RunJournal journal;
    journal.BeginRun();
    Announce(journal, dir.path(), "photo", true);
    journal.EndRun();
    FileIdentity before = IdentityOf(dir / "photo.jpg");
    c.change(dir / "photo.jpg");
    FileIdentity after = IdentityOf(dir / "photo.jpg");
    int differs = (before.inode != after.inode) + (before.size != after.size) +
                  (before.mtimeSeconds != after.mtimeSeconds);
    ASSERT_EQ(differs, 1);  // the fixture changes exactly one part
    UndoResult undone = UndoJournal(LatestJournal());
    EXPECT_EQ(undone.undone, 0);
    ASSERT_EQ(undone.problems.size(), 1u);
    EXPECT_EQ(undone.problems[0], dir / "photo.jpg: it is not the file that was renamed");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"photo.jpg"});
  }
}

// A run holds its journal: undo refuses it and pruning passes over it,
// however old it looks.
TEST(JournalTest, AJournalARunStillHoldsIsNeitherUndoneNorRemoved) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  WriteFile(dir / "photo", "x");
  RunJournal running;
  running.BeginRun();
  Announce(running, dir.path(), "photo", true);
  std::string held = running.path();
  struct timespec old[2] = {{time(nullptr) - 200 * 86400, 0}, {time(nullptr) - 200 * 86400, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, held.c_str(), old, 0), 0);

  UndoResult refused = UndoJournal(held);
  EXPECT_TRUE(refused.locked);
  EXPECT_EQ(refused.undone, 0);
  EXPECT_TRUE(testing::Exists(dir / "photo.jpg"));

  // Another run ends and prunes: the old-looking journal is still held.
  WriteFile(dir / "other", "y");
  RunJournal other;
  other.BeginRun();
  Announce(other, dir.path(), "other", true);
  other.EndRun();
  EXPECT_TRUE(testing::Exists(held));

  running.EndRun();  // its own pruning now sees it unheld and 200 days old
  EXPECT_FALSE(testing::Exists(held));
}

}  // namespace
}  // namespace namorex
