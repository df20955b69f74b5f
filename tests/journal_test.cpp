// The run journal on real files: a large run, a run that dies before it
// ends, renames announced and never made, and journals a run still holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "platform/file_ref.h"
#include "test_util.h"

namespace namorex {

// A problem as a failed check shows it.
std::ostream& operator<<(std::ostream& out, const UndoProblem& p) {
  return out << p.path << ": reason " << int(p.reason) << ", error " << p.error << ", number " << p.number
             << ", name " << p.name;
}

namespace {

using testing::Names;
using testing::TempDir;
using testing::WriteFile;

// Renames every file of `dir` to NAME.jpg as a run would, announcing each
// first.
void RenameAndRecord(RunJournal& journal, const std::string& dir) {
  for (const std::string& name : Names(dir)) {
    std::string from = dir + "/" + name, to = from + ".jpg";
    FileEntry entry;
    ASSERT_TRUE(EntryForPath(from, &entry));
    struct stat st;
    ASSERT_EQ(stat(from.c_str(), &st), 0);
    std::string error;
    ASSERT_TRUE(journal.Announce(entry, name + ".jpg",
                                 {uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                                  st.st_mtim.tv_sec, st.st_mtim.tv_nsec}, SIZE_MAX, &error)) << error;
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
  FileEntry entry;
  ASSERT_TRUE(EntryForPath(dir + "/" + name, &entry));
  std::string error;
  ASSERT_TRUE(journal.Announce(entry, name + ".jpg", IdentityOf(dir + "/" + name), SIZE_MAX, &error)) << error;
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
      std::vector<FileEntry> entries(names.size());
      std::vector<size_t> tickets(names.size());
      for (size_t k = 0; k < names.size(); ++k) ASSERT_TRUE(EntryForPath(dir / names[k], &entries[k]));
      ASSERT_TRUE(journal.WantsLinesAhead());
      for (size_t k = 0; k < names.size(); ++k)
        tickets[k] = journal.Expect(entries[k], entries[k].name + ".jpg", IdentityOf(dir / names[k]));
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
        // Another name than the one written ahead comes without its ticket.
        size_t ticket = extension == ".jpg" ? tickets[k] : SIZE_MAX;
        ASSERT_TRUE(journal.Announce(entries[k], entries[k].name + extension, IdentityOf(dir / names[k]), ticket,
                                     &error))
            << error;
        ASSERT_EQ(rename((dir / names[k]).c_str(), (dir / names[k] + extension).c_str()), 0);
        journal.Made();
      }
      if (c.end == End::kAllAsExpected) {
        EXPECT_EQ(testing::ReadFile(journal.path()), written);
      }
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
    if (c.end == End::kStopAfterTheSecond) {
      for (size_t k = 2; k < names.size(); ++k) ASSERT_EQ(unlink((dir / names[k]).c_str()), 0);
    }
    UndoResult undone = UndoJournal(path);
    EXPECT_EQ(undone.undone, c.made);
    EXPECT_TRUE(undone.problems.empty()) << undone.problems.front();
    std::vector<std::string> expected = {"a", "b", "c", "later"};
    if (c.end == End::kStopAfterTheSecond) expected = {"a", "b", "later"};
    EXPECT_EQ(Names(dir.path()), expected);
    if (c.end != End::kStopAfterTheSecond) {
      EXPECT_EQ(Names(dir / "later"), (std::vector<std::string>{"d", "e"}));
    }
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
      {"the nanoseconds of the modification time alone (rewritten within the second)", [](const std::string& p) {
         FileIdentity id = IdentityOf(p);
         id.mtimeNanoseconds = (id.mtimeNanoseconds + 1) % 1000000000;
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
                  (before.mtimeSeconds != after.mtimeSeconds) + (before.mtimeNanoseconds != after.mtimeNanoseconds);
    ASSERT_EQ(differs, 1);  // the fixture changes exactly one part
    UndoResult undone = UndoJournal(LatestJournal());
    EXPECT_EQ(undone.undone, 0);
    ASSERT_EQ(undone.problems.size(), 1u);
    EXPECT_EQ(undone.problems[0].reason, UndoProblem::Reason::kNotTheFile);
    EXPECT_EQ(undone.problems[0].path, dir / "photo.jpg");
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
  EXPECT_FALSE(refused.beingUndone);  // a run holds it, not an undo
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

namespace namorex {
namespace {

// A rename announced and then refused (a taken name, a name too long, one
// taken first by another run) is marked unmade before the next line, on
// its own or among lines written ahead: the journal then holds exactly the
// renames made, for the description and for undo alike.
TEST(JournalTest, EveryRenameNotMadeIsMarkedAtOnce) {
  struct Case {
    const char* what;
    bool ahead;        // the lines go out ahead, in one write
    std::vector<int> refused;  // the renames that are not made, of a..e
    // Every line announced before any rename is made or refused, as
    // folders renamed side by side announce, then each settled from the
    // last to the first.
    bool sideBySide = false;
  };
  const Case cases[] = {{"line by line, the second refused", false, {1}},
                        {"line by line, the last refused", false, {4}},
                        {"written ahead, the first refused", true, {0}},
                        {"written ahead, the third refused", true, {2}},
                        {"written ahead, the last refused", true, {4}},
                        {"side by side, the second refused", false, {1}, true},
                        {"side by side, the fourth and the second refused", false, {1, 3}, true},
                        {"side by side, the first and the last refused", false, {0, 4}, true}};
  const std::vector<std::string> names = {"a", "b", "c", "d", "e"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir state, dir;
    testing::ScopedEnv env("XDG_STATE_HOME", state.path());
    for (const std::string& n : names) WriteFile(dir / n, "bytes of " + n);
    RunJournal journal;
    journal.BeginRun();
    std::vector<FileEntry> entries(names.size());
    std::vector<size_t> tickets(names.size(), SIZE_MAX);
    for (size_t k = 0; k < names.size(); ++k) ASSERT_TRUE(EntryForPath(dir / names[k], &entries[k]));
    if (c.ahead) {
      for (size_t k = 0; k < names.size(); ++k)
        tickets[k] = journal.Expect(entries[k], names[k] + ".jpg", IdentityOf(dir / names[k]));
      journal.WriteExpected();
    }
    auto refused = [&](size_t k) { return std::count(c.refused.begin(), c.refused.end(), int(k)) > 0; };
    auto settle = [&](size_t k, uint64_t line) {
      if (refused(k)) {
        journal.Unmade(line);
        return;
      }
      ASSERT_EQ(rename((dir / names[k]).c_str(), (dir / names[k] + ".jpg").c_str()), 0);
      journal.Made();
    };
    std::vector<uint64_t> lines(names.size(), RunJournal::kLastLine);
    for (size_t k = 0; k < names.size(); ++k) {
      std::string error;
      ASSERT_TRUE(journal.Announce(entries[k], names[k] + ".jpg", IdentityOf(dir / names[k]), tickets[k], &error,
                                   &lines[k]))
          << error;
      if (!c.sideBySide) settle(k, lines[k]);
    }
    if (c.sideBySide)
      for (size_t k = names.size(); k-- > 0;) settle(k, lines[k]);
    std::string text = testing::ReadFile(journal.path());
    journal.EndRun();
    ParsedJournal parsed = ParseJournal(text);
    ASSERT_EQ(parsed.faultLine, 0);
    std::vector<std::string> recorded;
    for (const ParsedJournal::Rename& r : parsed.renames) recorded.push_back(r.oldName);
    std::vector<std::string> made;
    for (size_t k = 0; k < names.size(); ++k)
      if (!refused(k)) made.push_back(names[k]);
    EXPECT_EQ(recorded, made) << text;
    const int madeCount = int(made.size());
    EXPECT_EQ(DescribeJournal(LatestJournal()).renames, madeCount);
    // The refused files are then renamed by someone else to the same new
    // names: a journal that still listed one would take it back.
    for (int k : c.refused) {
      const std::string other = dir / names[size_t(k)];
      ASSERT_EQ(rename(other.c_str(), (other + ".jpg").c_str()), 0);
    }
    UndoResult undone = UndoJournal(LatestJournal());
    EXPECT_EQ(undone.undone, madeCount);
    EXPECT_TRUE(undone.problems.empty()) << undone.problems.front();
    for (int k : c.refused) EXPECT_TRUE(testing::Exists(dir / names[size_t(k)] + ".jpg"));
  }
}

// Folders renamed side by side leave their lines among each other's, each
// folder named again where its lines go on. Undone one folder at a time or
// eight at once, the same renames go back, and the same problems (a file
// gone, an old name taken) are said in the same order.
TEST(JournalTest, FoldersSideBySideAreUndoneAsOneAtATimeUndoesThem) {
  struct Undone {
    int undone;
    std::vector<std::string> problems;
    std::vector<std::string> names;
  };
  auto runAndUndo = [](int folders) {
    TempDir state, dir;
    testing::ScopedEnv env("XDG_STATE_HOME", state.path());
    constexpr int kFolders = 6, kFiles = 20;
    for (int f = 0; f < kFolders; ++f) {
      testing::MakeDir(dir / ("f" + std::to_string(f)));
      for (int i = 0; i < kFiles; ++i) WriteFile(dir / ("f" + std::to_string(f) + "/p" + std::to_string(i)), "bytes");
    }
    RunJournal journal;
    journal.BeginRun();
    // Round the folders, a file of each in turn, as threads side by side.
    for (int i = 0; i < kFiles; ++i)
      for (int f = 0; f < kFolders; ++f) {
        const std::string from = dir / ("f" + std::to_string(f) + "/p" + std::to_string(i));
        FileEntry entry;
        EXPECT_TRUE(EntryForPath(from, &entry));
        std::string error;
        EXPECT_TRUE(journal.Announce(entry, entry.name + ".jpg", IdentityOf(from), SIZE_MAX, &error)) << error;
        EXPECT_EQ(rename(from.c_str(), (from + ".jpg").c_str()), 0);
        journal.Made();
      }
    journal.EndRun();
    EXPECT_EQ(unlink((dir / "f2/p7.jpg").c_str()), 0);
    WriteFile(dir / "f4/p3", "another file at the old name");
    LoadedJournal loaded = LoadJournal(LatestJournal());
    UndoResult result = UndoJournal(loaded, false, {}, RealFileSystem(), UndoSideBySide{folders, {}});
    Undone out{result.undone, {}, {}};
    for (const UndoProblem& p : result.problems) out.problems.push_back(p.path.substr(dir.path().size()));
    for (int f = 0; f < kFolders; ++f)
      for (const std::string& n : Names(dir / ("f" + std::to_string(f)))) out.names.push_back(std::to_string(f) + n);
    return out;
  };
  const Undone one = runAndUndo(1), eight = runAndUndo(8);
  EXPECT_EQ(one.undone, 118);
  EXPECT_EQ(one.problems, (std::vector<std::string>{"/f2/p7.jpg", "/f4/p3.jpg"}));  // newest first
  EXPECT_EQ(eight.undone, one.undone);
  EXPECT_EQ(eight.problems, one.problems);
  EXPECT_EQ(eight.names, one.names);
}

// Two names of one file (f2 and its hard link f2.jpg): a rename between
// them is never made. A journal of an earlier version that lists it
// unmarked is still undone whole and marked so, and the undo after it
// reaches the run before.
TEST(JournalTest, TwoNamesOfOneFileArePassedOverAndTheRunIsMarkedUndone) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  WriteFile(dir / "f1", "one");
  WriteFile(dir / "f2", "two");
  ASSERT_EQ(link((dir / "f2").c_str(), (dir / "f2.jpg").c_str()), 0);
  RunJournal journal;
  journal.BeginRun();
  Announce(journal, dir.path(), "f1", true);
  Announce(journal, dir.path(), "f2", false);  // refused, and not marked: as earlier versions left it
  std::string path = journal.path();
  journal.EndRun();
  UndoResult undone = UndoJournal(path);
  EXPECT_EQ(undone.undone, 1);
  EXPECT_TRUE(undone.problems.empty()) << undone.problems.front();
  EXPECT_TRUE(testing::Exists(path + ".undone"));
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"f1", "f2", "f2.jpg"}));
  EXPECT_EQ(LatestJournal(), "");
}

// A plain undo takes the newest run that has something left to undo: one
// whose renames were all taken back by hand, or that made none before it
// was killed, is passed for the run before it.
TEST(JournalTest, UndoTakesTheNewestRunWithSomethingLeft) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  WriteFile(dir / "older", "1");
  WriteFile(dir / "newer", "2");
  RunJournal first;
  first.BeginRun();
  Announce(first, dir.path(), "older", true);
  std::string older = first.path();
  first.EndRun();
  RunJournal second;
  second.BeginRun();
  Announce(second, dir.path(), "newer", true);
  std::string newer = second.path();
  second.EndRun();
  ASSERT_LT(older, newer);
  EXPECT_EQ(LatestJournal(), newer);
  ASSERT_EQ(rename((dir / "newer.jpg").c_str(), (dir / "newer").c_str()), 0);
  EXPECT_EQ(LatestJournal(), older);
  // An empty journal, as a kill before the first line leaves one.
  std::string empty = JournalFolder() + "/99991231T235959.000000-1.jsonl";
  WriteFile(empty, "");
  chmod(empty.c_str(), 0600);
  EXPECT_EQ(LatestJournal(), older);
  UndoResult nothing = UndoJournal(empty);
  EXPECT_TRUE(nothing.empty);
  EXPECT_TRUE(nothing.problems.empty() && !nothing.refused && !nothing.notMarked);
  EXPECT_TRUE(testing::Exists(empty));  // not marked undone
}

// A journal is outside input: undo renames what it says. Only a journal of
// the user's own that no one else may write, every line of which has the
// shape a run writes (the new name is the old one with "." and an
// extension, in one folder named by its absolute path), is undone; any
// other is refused whole, saying why, and nothing is renamed.
TEST(JournalTest, UndoTakesOnlyAJournalAsARunWritesIt) {
  struct Case {
    const char* what;
    const char* lines;  // @FOLDER@, @DEV@ and @DINO@ name the folder; @IDENTITY@ is the file at the new name
    int64_t refusedLine;  // the line refused, 0 for none
  };
  const Case cases[] = {
      {"a rename as a run writes it", "{\"folder\":@FOLDER@,\"device\":@DEV@,\"inode\":@DINO@}\n"
                                      "{\"old\":\"victim\",\"new\":\"victim.jpg\",@IDENTITY@}\n", 0},
      {"a new name that is not the old one with an extension",
       "{\"folder\":@FOLDER@,\"device\":@DEV@,\"inode\":@DINO@}\n{\"old\":\"victim.disabled\",\"new\":\"victim.jpg\",@IDENTITY@}\n",
       2},
      {"an old name that is the new one with something cut",
       "{\"folder\":@FOLDER@,\"device\":@DEV@,\"inode\":@DINO@}\n{\"old\":\"vic\",\"new\":\"victim.jpg\",@IDENTITY@}\n",
       2},
      {"an empty extension",
       "{\"folder\":@FOLDER@,\"device\":@DEV@,\"inode\":@DINO@}\n{\"old\":\"victim\",\"new\":\"victim.\",@IDENTITY@}\n",
       2},
      {"a name that leads into another folder",
       "{\"folder\":@FOLDER@,\"device\":@DEV@,\"inode\":@DINO@}\n{\"old\":\"../victim\",\"new\":\"../victim.jpg\",@IDENTITY@}\n",
       2},
      {"a rename before any folder", "{\"old\":\"victim\",\"new\":\"victim.jpg\",@IDENTITY@}\n",
       1},
      {"a folder that is no absolute path",
       "{\"folder\":\"tree\",\"device\":@DEV@,\"inode\":@DINO@}\n{\"old\":\"victim\",\"new\":\"victim.jpg\",@IDENTITY@}\n",
       1},
      {"a key no run writes",
       "{\"folder\":@FOLDER@,\"device\":@DEV@,\"inode\":@DINO@}\n{\"old\":\"victim\",\"new\":\"victim.jpg\",\"then\":1,@IDENTITY@}\n",
       2},
      {"an unmade mark that reaches before the first rename",
       "{\"folder\":@FOLDER@,\"device\":@DEV@,\"inode\":@DINO@}\n{\"old\":\"victim\",\"new\":\"victim.jpg\",@IDENTITY@}\n"
       "{\"unmade\":1,\"then\":1}\n", 3},
      {"more renames unmade than there are",
       "{\"folder\":@FOLDER@,\"device\":@DEV@,\"inode\":@DINO@}\n{\"old\":\"victim\",\"new\":\"victim.jpg\",@IDENTITY@}\n"
       "{\"unmade\":2}\n", 3},
      {"a line that is no JSON", "{\"folder\":@FOLDER@,\"device\":@DEV@,\"inode\":@DINO@}\nrm -rf /\n"
                                 "{\"old\":\"victim\",\"new\":\"victim.jpg\",@IDENTITY@}\n",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir state, dir;
    testing::ScopedEnv env("XDG_STATE_HOME", state.path());
    WriteFile(dir / "victim.jpg", "the file at the new name");
    FileIdentity v = IdentityOf(dir / "victim.jpg");
    struct stat folder;
    ASSERT_EQ(stat(dir.path().c_str(), &folder), 0);
    QString text = QString::fromUtf8(c.lines);
    text.replace("@FOLDER@", "\"" + QString::fromStdString(dir.path()) + "\"")
        .replace("@DINO@", QString::number(folder.st_ino))
        .replace("@DEV@", QString::number(folder.st_dev))
        .replace("@IDENTITY@", QStringLiteral("\"device\":%1,\"inode\":%2,\"size\":%3,\"mtime\":\"%4.%5\"")
                                 .arg(v.device).arg(v.inode).arg(v.size).arg(v.mtimeSeconds)
                                 .arg(v.mtimeNanoseconds, 9, 10, QLatin1Char('0')));
    std::string journal = dir / "named.jsonl";
    WriteFile(journal, text.toStdString());
    chmod(journal.c_str(), 0600);
    UndoResult undone = UndoJournal(journal);
    EXPECT_EQ(undone.refused.has_value(), c.refusedLine != 0);
    if (undone.refused) {
      EXPECT_EQ(undone.refused->reason, UndoProblem::Reason::kNotARunsLine);
      EXPECT_EQ(undone.refused->number, c.refusedLine);
      EXPECT_EQ(undone.refused->path, journal);
    }
    EXPECT_EQ(undone.undone, c.refusedLine ? 0 : 1);
    EXPECT_EQ(testing::Exists(dir / "victim.jpg"), c.refusedLine != 0);
  }
}

// Who may have written it: a journal that others may write, or one of
// another user (root undoing a journal a user handed it), is refused.
TEST(JournalTest, UndoRefusesAJournalOthersMayWriteOrAnotherUsersOwn) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  WriteFile(dir / "photo", "x");
  RunJournal journal;
  journal.BeginRun();
  Announce(journal, dir.path(), "photo", true);
  std::string path = journal.path();
  journal.EndRun();
  auto refusal = [&path] {
    std::optional<UndoProblem> refused = UndoJournal(path).refused;
    return refused ? std::make_pair(refused->reason, refused->number) : std::make_pair(UndoProblem::Reason::kCannotOpen, int64_t(-1));
  };
  ASSERT_EQ(chmod(path.c_str(), 0620), 0);
  EXPECT_EQ(refusal(), std::make_pair(UndoProblem::Reason::kOthersMayWrite, int64_t(0)));
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    EXPECT_EQ(refusal(), std::make_pair(UndoProblem::Reason::kAnotherUsersOwn, int64_t(65534)));
    ASSERT_EQ(chown(path.c_str(), 0, 0), 0);
  }
  EXPECT_TRUE(testing::Exists(dir / "photo.jpg"));
  UndoResult undone = UndoJournal(path);
  EXPECT_FALSE(undone.refused);
  EXPECT_EQ(undone.undone, 1);
}

// The journal folder is reached one name at a time and must be the user's
// own: one that is a link (to a folder of someone else's) is refused, and
// neither its mode nor a *.jsonl file in it is touched by a run's pruning.
TEST(JournalTest, AJournalFolderThatIsALinkIsRefusedAndLeftAlone) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  testing::MakeDir(dir / "victim");
  ASSERT_EQ(chmod((dir / "victim").c_str(), 0755), 0);
  WriteFile(dir / "victim/events.jsonl", "not a journal of ours");
  struct timespec old[2] = {{time(nullptr) - 200 * 86400, 0}, {time(nullptr) - 200 * 86400, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (dir / "victim/events.jsonl").c_str(), old, 0), 0);
  testing::MakeDir(state / "namorex");
  ASSERT_EQ(symlink((dir / "victim").c_str(), (state / "namorex/journal").c_str()), 0);
  WriteFile(dir / "photo", "x");
  FileEntry entry;
  ASSERT_TRUE(EntryForPath(dir / "photo", &entry));
  RunJournal journal;
  journal.BeginRun();
  std::string error;
  EXPECT_FALSE(journal.Announce(entry, "photo.jpg", IdentityOf(dir / "photo"), SIZE_MAX, &error));
  EXPECT_EQ(error, "cannot write the journal " + state / "namorex/journal" +
                       ": it is a symbolic link; it must be a folder of your own");
  journal.EndRun();
  struct stat st;
  ASSERT_EQ(stat((dir / "victim").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0755u);
  EXPECT_TRUE(testing::Exists(dir / "victim/events.jsonl"));
  EXPECT_EQ(LatestJournal(), "");  // nor does undo look there
  // and says why it finds no run, rather than that there is none
  std::string why;
  EXPECT_EQ(LatestJournal(&why), "");
  EXPECT_EQ(why, "it is a symbolic link; it must be a folder of your own");
  why.clear();
  EXPECT_TRUE(ListRuns(&why).empty());
  EXPECT_EQ(why, "it is a symbolic link; it must be a folder of your own");
  if (geteuid() == 0) {
    // The sudo -E case: root with a user's state folder, whose namorex
    // folder that user owns.
    ASSERT_EQ(unlink((state / "namorex/journal").c_str()), 0);
    ASSERT_EQ(chown((state / "namorex").c_str(), 65534, 65534), 0);
    RunJournal rooted;
    rooted.BeginRun();
    EXPECT_FALSE(rooted.Announce(entry, "photo.jpg", IdentityOf(dir / "photo"), SIZE_MAX, &error));
    EXPECT_EQ(error, "cannot write the journal " + state / "namorex/journal: " + state /
                         "namorex belongs to another user (uid 65534)");
    rooted.EndRun();
  }
}

// Without HOME (a service, a cron job) the home is the password
// database's, never the current folder.
TEST(JournalTest, WithoutHomeThePasswordDatabaseSaysWhereTheJournalGoes) {
  testing::ScopedEnv noState("XDG_STATE_HOME", "");
  std::string home = getenv("HOME") ? getenv("HOME") : "";
  unsetenv("HOME");
  struct passwd* entry = getpwuid(geteuid());
  std::string expected = entry && entry->pw_dir ? entry->pw_dir : "";
  std::string folder = JournalFolder();
  if (!home.empty()) setenv("HOME", home.c_str(), 1);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(folder, expected + "/.local/state/namorex/journal");
}

}  // namespace
}  // namespace namorex

namespace namorex {
namespace {

// The reader takes a plain name's line without a JSON parser and every other
// (an escape, a name that is no UTF-8) with one: names of both kinds, side
// by side, are all undone.
TEST(JournalTest, NamesPlainAndEscapedAreReadAlike) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  const std::vector<std::string> names = {"plain", "a \"quote\"", "back\\slash", "tab\tbetween", "bad\xFF byte",
                                          "\xE5\x86\x99\xE7\x9C\x9F"};
  for (const std::string& n : names) WriteFile(dir / n, "bytes of " + n);
  RunJournal journal;
  journal.BeginRun();
  for (const std::string& n : names) Announce(journal, dir.path(), n, true);
  std::string path = journal.path();
  journal.EndRun();
  ParsedJournal parsed = ParseJournal(testing::ReadFile(path));
  ASSERT_EQ(parsed.faultLine, 0);
  std::vector<std::string> read;
  for (const ParsedJournal::Rename& r : parsed.renames) read.push_back(r.oldName);
  EXPECT_EQ(read, names);
  UndoResult undone = UndoJournal(path);
  EXPECT_EQ(undone.undone, int(names.size()));
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(Names(dir.path()), sorted);
}

}  // namespace
}  // namespace namorex

namespace namorex {
namespace {

// One run of `names` in `dir`, each NAME to NAME.jpg; its journal's path.
std::string RunOver(const std::string& dir, const std::vector<std::string>& names) {
  for (const std::string& n : names) WriteFile(dir + "/" + n, "bytes of " + n);
  RunJournal journal;
  journal.BeginRun();
  for (const std::string& n : names) Announce(journal, dir, n, true);
  std::string path = journal.path();
  journal.EndRun();
  return path;
}

// The undo acts on the journal as it was loaded, whatever its name leads to
// by the time the renames back are made; and it marks the journal undone
// only by a rename that replaces nothing, of that very file. Each damage
// comes between the load (the question) and the undo; each leaves the
// renames back made and the journal unmarked, and says why.
TEST(JournalTest, TheMarkIsMadeOnlyOfTheJournalLoadedAndItsFailureIsSaid) {
  enum class Damage { kNone, kUndoneNameTaken, kAnotherJournalAtItsName, kJournalRemoved };
  struct Case {
    const char* what;
    Damage damage;
    UndoProblem::Reason reason;
    int error;
  };
  using Reason = UndoProblem::Reason;
  const Case cases[] = {
      {"nothing in the way", Damage::kNone, Reason::kCannotMark, 0},
      {"the undone name taken", Damage::kUndoneNameTaken, Reason::kCannotMark, EEXIST},
      {"another journal moved to its name", Damage::kAnotherJournalAtItsName, Reason::kJournalMoved, 0},
      {"the journal removed", Damage::kJournalRemoved, Reason::kCannotMark, ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir state, dir;
    testing::ScopedEnv env("XDG_STATE_HOME", state.path());
    testing::MakeDir(dir / "other");
    testing::MakeDir(dir / "asked");
    const std::string other = RunOver(dir / "other", {"x"});
    const std::string asked = RunOver(dir / "asked", {"a", "b"});
    ASSERT_EQ(LatestJournal(), asked);
    LoadedJournal loaded = LoadJournal(asked);
    ASSERT_FALSE(loaded.refused);
    EXPECT_EQ(loaded.description.folder, dir / "asked");
    EXPECT_EQ(loaded.description.renames, 2);
    switch (c.damage) {
      case Damage::kNone: break;
      case Damage::kUndoneNameTaken: WriteFile(asked + ".undone", "someone's"); break;
      case Damage::kAnotherJournalAtItsName: ASSERT_EQ(rename(other.c_str(), asked.c_str()), 0); break;
      case Damage::kJournalRemoved: ASSERT_EQ(unlink(asked.c_str()), 0); break;
    }
    UndoResult undone = UndoJournal(loaded);
    EXPECT_EQ(undone.undone, 2);
    EXPECT_TRUE(undone.problems.empty()) << undone.problems.front();
    EXPECT_EQ(Names(dir / "asked"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Names(dir / "other"), std::vector<std::string>{"x.jpg"});  // its run is not the one asked about
    if (c.damage == Damage::kNone) {
      EXPECT_FALSE(undone.notMarked) << *undone.notMarked;
      EXPECT_TRUE(testing::Exists(asked + ".undone"));
      EXPECT_FALSE(testing::Exists(asked));
      continue;
    }
    ASSERT_TRUE(undone.notMarked);
    EXPECT_EQ(undone.notMarked->reason, c.reason);
    EXPECT_EQ(undone.notMarked->error, c.error);
    EXPECT_EQ(undone.notMarked->path, asked);
    if (c.damage == Damage::kUndoneNameTaken) {
      EXPECT_EQ(testing::ReadFile(asked + ".undone"), "someone's");
      EXPECT_TRUE(testing::Exists(asked));
    }
    if (c.damage == Damage::kAnotherJournalAtItsName) {
      // The other run's journal, now at that name, is neither undone nor marked.
      EXPECT_FALSE(testing::Exists(asked + ".undone"));
      EXPECT_EQ(LatestJournal(), asked);
      EXPECT_EQ(DescribeJournal(asked).folder, dir / "other");
    }
  }
}

// Runs are ordered by when they ran, not by the wall clock of their zone:
// a run in Kiritimati (UTC+14) and a later one in Honolulu (UTC-10), and a
// journal an earlier version named in Tokyo's local time 30 minutes before
// the last run, whose digits read 8.5 hours later than that run's.
TEST(JournalTest, RunsAreOrderedByWhenTheyRanWhateverTheTimeZone) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  testing::MakeDir(dir / "east");
  testing::MakeDir(dir / "west");
  testing::MakeDir(dir / "old");
  std::string east, west;
  {
    testing::ScopedEnv zone("TZ", "Pacific/Kiritimati");
    tzset();
    east = RunOver(dir / "east", {"e"});
  }
  {
    testing::ScopedEnv zone("TZ", "Pacific/Honolulu");
    tzset();
    west = RunOver(dir / "west", {"w"});
  }
  struct ZoneBack {
    ~ZoneBack() { tzset(); }  // once `zone` has put TZ back
  } back;
  testing::ScopedEnv zone("TZ", "Asia/Tokyo");
  tzset();
  JournalFileName westName;
  ASSERT_TRUE(ParseJournalFileName(LastComponent(west), &westName));
  EXPECT_FALSE(westName.localTime);
  // The earlier version's journal: a real one, under the name it gave.
  const std::string made = RunOver(dir / "old", {"o"});
  time_t before = time_t(westName.startSeconds - 1800);
  struct tm local;
  localtime_r(&before, &local);
  char stamp[32];
  strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &local);
  const std::string old = JournalFolder() + "/" + stamp + ".000000-1.jsonl";
  ASSERT_EQ(rename(made.c_str(), old.c_str()), 0);
  ASSERT_GT(LastComponent(old), LastComponent(west));  // by its digits, the newest

  EXPECT_EQ(LatestJournal(), west);
  std::vector<std::string> listed;
  for (const RunListing& run : ListRuns()) listed.push_back(run.journal);
  EXPECT_EQ(listed, (std::vector<std::string>{west, east, old}));
  EXPECT_EQ(DescribeJournal(old).started.toSecsSinceEpoch(), int64_t(before));
  EXPECT_EQ(DescribeJournal(west).started.toSecsSinceEpoch(), westName.startSeconds);
}

}  // namespace
}  // namespace namorex

namespace namorex {
namespace {

// The folder a run is described by holds every folder it renamed in, cut
// only between two names: renames in /t/Photos and /t/Photos2 are a run
// in /t, never in /t/Photos.
TEST(JournalTest, ARunIsDescribedByTheFolderThatHoldsAllItsFolders) {
  struct Case {
    const char* what;
    std::vector<std::string> folders;
    const char* described;
  };
  const Case cases[] = {
      {"one folder", {"/t/Photos"}, "/t/Photos"},
      {"two whose names begin alike", {"/t/Photos", "/t/Photos2"}, "/t"},
      {"the longer first", {"/t/Photos2", "/t/Photos"}, "/t"},
      {"a folder and one below it", {"/t/Photos", "/t/Photos/2026"}, "/t/Photos"},
      {"nothing in common but the root", {"/a", "/b"}, "/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::string text;
    for (const std::string& f : c.folders)
      text += "{\"folder\":\"" + f + "\",\"device\":1,\"inode\":2}\n"
              "{\"old\":\"a\",\"new\":\"a.jpg\",\"device\":1,\"inode\":3,\"size\":4,\"mtime\":\"5.000000006\"}\n";
    WriteFile(dir / "run.jsonl", text);
    chmod((dir / "run.jsonl").c_str(), 0600);
    JournalDescription d = DescribeJournal(dir / "run.jsonl");
    EXPECT_EQ(d.folder, c.described);
    EXPECT_EQ(d.folders, int(c.folders.size()));
  }
}

// The real file system, with every device number it gives shifted: what
// the same disk shows when it comes back as another device (a card plugged
// in again, an image attached to another loop device).
class AnotherDeviceNumber : public FileSystem {
 public:
  int StatIdentity(int folder, const char* name, struct stat* st) override {
    int error = FileSystem::StatIdentity(folder, name, st);
    if (error == 0) st->st_dev += 0x100;
    return error;
  }
};

// Undo knows the run's folder by its inode when its device number is no
// longer the run's: the same disk under another number is undone, file by
// file as the run's files; a folder or a file that is another is not, and
// is said to be so.
TEST(JournalTest, ADiskBackUnderAnotherDeviceNumberIsUndone) {
  using Reason = UndoProblem::Reason;
  enum class Since { kNothing, kFolderReplaced, kFileReplaced };
  struct Case {
    const char* what;
    Since since;
    int undone;
    std::optional<Reason> problem;
  };
  const Case cases[] = {
      {"the same folder and files", Since::kNothing, 2, std::nullopt},
      {"another folder at its path, with the run's files moved in", Since::kFolderReplaced, 0, Reason::kNotTheFolder},
      {"the same folder, another file at a new name", Since::kFileReplaced, 1, Reason::kNotTheFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir state, dir;
    testing::ScopedEnv env("XDG_STATE_HOME", state.path());
    testing::MakeDir(dir / "shoot");
    const std::string journal = RunOver(dir / "shoot", {"a", "b"});
    if (c.since == Since::kFolderReplaced) {
      ASSERT_EQ(rename((dir / "shoot").c_str(), (dir / "old shoot").c_str()), 0);
      testing::MakeDir(dir / "shoot");
      for (const char* n : {"a.jpg", "b.jpg"})
        ASSERT_EQ(rename((dir / "old shoot/" + n).c_str(), (dir / "shoot/" + n).c_str()), 0);
    }
    if (c.since == Since::kFileReplaced) {
      ASSERT_EQ(unlink((dir / "shoot/b.jpg").c_str()), 0);
      WriteFile(dir / "shoot/b.jpg", "another");
    }
    AnotherDeviceNumber replugged;
    UndoResult undone = UndoJournal(journal, false, {}, replugged);
    EXPECT_EQ(undone.undone, c.undone);
    ASSERT_EQ(undone.problems.size(), size_t(c.problem ? (c.since == Since::kFolderReplaced ? 2 : 1) : 0));
    for (const UndoProblem& p : undone.problems) EXPECT_EQ(p.reason, *c.problem) << p;
    if (c.since == Since::kNothing) {
      EXPECT_EQ(Names(dir / "shoot"), (std::vector<std::string>{"a", "b"}));
      EXPECT_TRUE(testing::Exists(journal + ".undone"));
    }
  }
}

// A second undo of a journal that an undo holds says that an undo holds
// it, and not that a run still writes it; the list says the same.
TEST(JournalTest, AJournalAnUndoHoldsIsSaidToBeBeingUndone) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  const std::string journal = RunOver(dir.path(), {"a"});
  {
    LoadedJournal first = LoadJournal(journal);  // as an undo holds it, from its question to its end
    ASSERT_FALSE(first.locked);
    UndoResult second = UndoJournal(journal);
    EXPECT_TRUE(second.locked);
    EXPECT_TRUE(second.beingUndone);
    EXPECT_EQ(second.undone, 0);
    std::vector<RunListing> runs = ListRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].state, RunListing::State::kBeingUndone);
    UndoResult done = UndoJournal(first);
    EXPECT_EQ(done.undone, 1);
  }
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a"}));
}

// A journal named by a symbolic link is refused as a link, with nothing
// counted as a rename that could not be undone.
TEST(JournalTest, AJournalThatIsALinkIsRefusedAsALink) {
  TempDir state, dir;
  testing::ScopedEnv env("XDG_STATE_HOME", state.path());
  const std::string journal = RunOver(dir.path(), {"a"});
  const std::string link = dir / "link.jsonl";
  ASSERT_EQ(symlink(journal.c_str(), link.c_str()), 0);
  UndoResult undone = UndoJournal(link);
  ASSERT_TRUE(undone.refused);
  EXPECT_EQ(undone.refused->reason, UndoProblem::Reason::kALink);
  EXPECT_EQ(undone.refused->path, link);
  EXPECT_TRUE(undone.problems.empty());
  EXPECT_EQ(undone.undone, 0);
  EXPECT_TRUE(testing::Exists(dir / "a.jpg"));
}

}  // namespace
}  // namespace namorex
