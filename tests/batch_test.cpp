// The batch run and folder expansion, driven through the real event loop.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

#include "batch/batch_run.h"
#include "batch/depth_tuner.h"
#include "batch/folder_expansion.h"
#include "batch/read_ahead.h"
#include "extension/exporter_table.h"
#include "extension/extension_lookup.h"
#include "platform/folder_walker.h"
#include "platform/system_log.h"
#include "recogniser/file_look.h"
#include "settings/preferences_store.h"
#include "deep_tree.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::LogCapture;
using testing::MakeDir;
using testing::Names;
using testing::RecordingWindow;
using testing::SampleBytes;
using testing::TempDir;
using testing::TempPreferences;
using testing::TestShell;
using testing::WriteFile;

// The names in `folder` in the order the file system lists them.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (struct dirent* e = readdir(d))
      if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

// The files below `folder` at every depth, by their names: each folder's
// entries in its listing's order, a subfolder's files where it is listed.
void ListedFiles(const std::string& folder, std::vector<std::string>* out) {
  for (const std::string& name : Listing(folder)) {
    struct stat st;
    std::string path = folder + "/" + name;
    if (lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      ListedFiles(path, out);
    } else {
      out->push_back(name);
    }
  }
}

class BatchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FILE* saved = stdout;
    stdout = fopen("/dev/null", "w");
    LoadExporterTable();
    fclose(stdout);
    stdout = saved;
  }
  static void TearDownTestSuite() { LoadExporterTable({}, nullptr); }
  void SetUp() override { CancelFlag = false; }

  // Runs one open-documents list to the end of its runs.
  void Run(const DocumentList& items) {
    runs_.queue.HandleOpenDocuments(items);
    ASSERT_TRUE(shell_.WaitForRuns());
  }
  std::vector<std::string> Processed(const LogCapture& log) {
    std::vector<std::string> names;
    for (const QString& line : log.lines())
      if (line.startsWith("Finding extension for "))
        names.push_back(line.mid(23, line.size() - 24).toStdString());
    return names;
  }

  TempDir dir_;
  TempPreferences prefs_;
  RecordingWindow window_;
  TestShell shell_;
  testing::TestRuns runs_{window_, shell_};
};

TEST_F(BatchTest, OneFileRunsTheStartAndEndLooksOnly) {
  WriteFile(dir_ / "photo", SampleBytes("holiday"));
  Run({dir_ / "photo"});
  EXPECT_EQ(Names(dir_.path()), std::vector<std::string>{"photo.jpg"});
  const std::vector<QString> expected = {
      "RunIndicator: show",  "IdleIndicator: hide", "StopButton: enable", "StopButton: show",
      "RunIndicator: hide",  "IdleIndicator: show", "StopButton: hide",   "StopButton: disable",
      QString("StatusText: text ") + kIdleText,
  };
  EXPECT_EQ(window_.history, expected);
  EXPECT_FALSE(window_.counter.visible);
}

TEST_F(BatchTest, AFolderAtThreeDepthsInWalkOrderWithCounterAndBar) {
  MakeDir(dir_ / "trip");
  MakeDir(dir_ / "trip/day1");
  MakeDir(dir_ / "trip/day1/raw");
  WriteFile(dir_ / "trip/day1/raw/c", SampleBytes("screenshot"));
  WriteFile(dir_ / "trip/day1/b", SampleBytes("holiday"));
  WriteFile(dir_ / "trip/a", SampleBytes("animation"));
  WriteFile(dir_ / "trip/day1/.thumb", SampleBytes("screenshot"));
  // The order of the folder listings, read here without the walker: an
  // object before its contents.
  std::vector<std::string> walkOrder;
  ListedFiles(dir_ / "trip", &walkOrder);
  ASSERT_EQ(walkOrder.size(), 4u);

  LogCapture log(runs_.settings);
  Run({dir_ / "trip"});
  EXPECT_EQ(Processed(log), walkOrder);
  EXPECT_EQ(Names(dir_ / "trip/day1/raw"), std::vector<std::string>{"c.png"});
  EXPECT_EQ(Names(dir_ / "trip/day1"), (std::vector<std::string>{".thumb.png", "b.jpg", "raw"}));
  EXPECT_EQ(window_.counter.texts,
            (std::vector<QString>{"(1 of 4)", "(2 of 4)", "(3 of 4)", "(4 of 4)"}));
  EXPECT_EQ(window_.bar.values, (std::vector<int16_t>{0, 1, 2, 3}));
  EXPECT_EQ(window_.bar.maximum, 3);
  const std::vector<QString>& t = window_.status.texts;
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[0], "Counting files in trip...");
  EXPECT_EQ(t[1], "Collecting files in trip..");
  EXPECT_EQ(t[2], QString("File: ") + QString::fromStdString(walkOrder[0]));
  EXPECT_FALSE(window_.bar.visible);
  EXPECT_FALSE(window_.counter.visible);
}

TEST_F(BatchTest, AnEmptyFolderIsCountedAndLeft) {
  MakeDir(dir_ / "empty");
  MakeDir(dir_ / "empty/only-a-subfolder");
  Run({dir_ / "empty"});
  EXPECT_EQ(window_.status.texts.front(), "Counting files in empty...");
  for (const QString& text : window_.status.texts) EXPECT_FALSE(text.startsWith("Collecting"));
  EXPECT_TRUE(window_.counter.texts.empty());
}

TEST_F(BatchTest, FifosSocketsAndLinkLoopsNeitherHangNorChange) {
  MakeDir(dir_ / "odd");
  ASSERT_EQ(mkfifo((dir_ / "odd/fifo").c_str(), 0644), 0);
  ASSERT_EQ(symlink("..", (dir_ / "odd/loop").c_str()), 0);
  ASSERT_EQ(symlink("loop", (dir_ / "odd/self").c_str()), 0);
  ASSERT_EQ(symlink(".", (dir_ / "odd/here").c_str()), 0);
  WriteFile(dir_ / "odd/real", SampleBytes("holiday"));
  ASSERT_EQ(symlink("real", (dir_ / "odd/link to real").c_str()), 0);
  LogCapture log(runs_.settings);
  Run({dir_ / "odd"});
  // Links are files to the walk: read through, never walked into; the link
  // itself carries the new name and its target keeps its own.
  EXPECT_EQ(Names(dir_ / "odd"), (std::vector<std::string>{"fifo", "here", "link to real.jpg",
                                                            "loop", "real.jpg", "self"}));
  EXPECT_EQ(window_.counter.texts.back(), "(6 of 6)");
}

TEST_F(BatchTest, ADroppedLinkToAFolderIsWalkedAndKeepsItsName) {
  MakeDir(dir_ / "real folder");
  WriteFile(dir_ / "real folder/inside", SampleBytes("holiday"));
  ASSERT_EQ(symlink("real folder", (dir_ / "shortcut").c_str()), 0);
  Run({dir_ / "shortcut"});
  EXPECT_EQ(Names(dir_ / "real folder"), std::vector<std::string>{"inside.jpg"});
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"real folder", "shortcut"}));
  EXPECT_EQ(window_.status.texts.front(), "Counting files in shortcut...");
}

// A folder that something downloads or syncs into changes between the two
// passes: every file the collect pass found is still done, the counter counts
// those, and the run notes the folder.
TEST_F(BatchTest, AFileAddedBetweenThePassesIsDoneWithTheOthers) {
  MakeDir(dir_ / "busy");
  WriteFile(dir_ / "busy/one", SampleBytes("holiday"));
  shell_.onYield = [this] {
    if (window_.status.text.startsWith("Collecting") && !testing::Exists(dir_ / "busy/two"))
      WriteFile(dir_ / "busy/two", SampleBytes("holiday"));
  };
  Run({dir_ / "busy"});
  EXPECT_EQ(CollectedCount, FileCount + 1);
  EXPECT_EQ(Names(dir_ / "busy"), (std::vector<std::string>{"one.jpg", "two.jpg"}));
  EXPECT_EQ(window_.counter.texts, (std::vector<QString>{"(1 of 2)", "(2 of 2)"}));
  EXPECT_EQ(runs_.queue.notes().changedFolders, std::vector<std::string>{dir_ / "busy"});
}

TEST_F(BatchTest, FilesThatGoOrMoveDuringTheRunAreLeftAlone) {
  MakeDir(dir_ / "album");
  MakeDir(dir_ / "album/sub");
  for (const char* n : {"a", "b", "c"}) WriteFile(dir_ / ("album/" + std::string(n)), SampleBytes("holiday"));
  for (const char* n : {"d", "e"}) WriteFile(dir_ / ("album/sub/" + std::string(n)), SampleBytes("holiday"));
  int shown = 0;
  std::string removed;
  shell_.onYield = [&] {
    if (!window_.status.text.startsWith("File: ") || window_.counter.texts.size() != size_t(shown)) return;
    ++shown;
    if (shown == 1) {
      // Between the passes and its turn: the next file in the array goes.
      FileRefArray::Slot slot = runs_.queue.files().Get(1);
      removed = JoinPath(runs_.queue.files().folders().Path(slot.folder), slot.name);
      unlink(removed.c_str());
      // And the subfolder is renamed while its files wait.
      rename((dir_ / "album/sub").c_str(), (dir_ / "album/moved").c_str());
    }
  };
  LogCapture log(runs_.settings);
  Run({dir_ / "album"});
  EXPECT_FALSE(testing::Exists(removed));
  EXPECT_EQ(window_.counter.texts.back(), "(5 of 5)");  // the run went on to the end
  EXPECT_EQ(Names(dir_ / "album/moved"), (std::vector<std::string>{"d", "e"}));
  size_t jpgs = 0;
  for (const std::string& n : Names(dir_ / "album")) jpgs += n.size() > 4 && n.substr(n.size() - 4) == ".jpg";
  EXPECT_EQ(jpgs, 2u);
}

// Without the look-ahead, the file is checked once more just before its
// rename: one replaced after it was read (here as its Appending line is
// logged, between the read and the rename) keeps its name, and the file
// now in its place is not renamed for the format of the one that was read.
TEST_F(BatchTest, AFileReplacedAfterItWasReadKeepsItsName) {
  testing::ScopedEnv noWorkers("NAMOREX_READ_AHEAD", "0");
  MakeDir(dir_ / "album");
  WriteFile(dir_ / "album/photo", SampleBytes("holiday"));
  WriteFile(dir_ / "other", "a text that took its place");
  std::vector<FileReport> reports;
  testing::FileDoneRecorder recorder(runs_.observers, [&](const FilePath&, const FileReport& r) { reports.push_back(r); });
  {
    LogCapture log(runs_.settings);
    SetLogSink([&](const QString& line) {
      if (line.contains("Appending extension \".jpg\" to file \"photo\""))
        rename((dir_ / "other").c_str(), (dir_ / "album/photo").c_str());
    });
    Run({dir_ / "album"});
  }
  EXPECT_EQ(Names(dir_ / "album"), std::vector<std::string>{"photo"});
  EXPECT_EQ(testing::ReadFile(dir_ / "album/photo"), "a text that took its place");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].outcome, FileOutcome::kGone);
  EXPECT_EQ(reports[0].error, "it changed after it was read");
}

// The check before a rename tells a file from its identity by every part of
// it: a file that differs in any one part alone is not the file that was read.
TEST(ReadAheadTest, EachPartOfTheIdentityCounts) {
  TempDir dir;
  WriteFile(dir / "photo", SampleBytes("holiday"));
  struct stat st;
  ASSERT_EQ(stat((dir / "photo").c_str(), &st), 0);
  const FileIdentity read{uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                          int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec), uint32_t(st.st_mode)};
  EXPECT_TRUE(SameFile(st, read));
  EXPECT_TRUE(SameIdentity(read, read));
  // The check's own stat, which asks for these parts alone, gives the same.
  Descriptor folder(open(dir.path().c_str(), O_RDONLY | O_DIRECTORY));
  struct stat checked;
  ASSERT_TRUE(StatIdentity(folder.fd(), "photo", &checked));
  EXPECT_TRUE(SameFile(checked, read));
  EXPECT_EQ(checked.st_mode, st.st_mode);
  ASSERT_EQ(symlink("photo", (dir / "link").c_str()), 0);
  ASSERT_TRUE(StatIdentity(folder.fd(), "link", &checked));
  EXPECT_TRUE(S_ISLNK(checked.st_mode));
  errno = 0;
  EXPECT_FALSE(StatIdentity(folder.fd(), "gone", &checked));
  EXPECT_EQ(errno, ENOENT);
  struct Case {
    const char* part;
    void (*change)(FileIdentity&);
  };
  const Case cases[] = {
      {"device", [](FileIdentity& id) { ++id.device; }},
      {"inode", [](FileIdentity& id) { ++id.inode; }},
      {"size", [](FileIdentity& id) { ++id.size; }},
      {"seconds of the modification time", [](FileIdentity& id) { ++id.mtimeSeconds; }},
      {"nanoseconds of the modification time", [](FileIdentity& id) { id.mtimeNanoseconds ^= 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    FileIdentity other = read;
    c.change(other);
    EXPECT_FALSE(SameFile(st, other));
    EXPECT_FALSE(SameIdentity(read, other));
  }
}

// The workers' number changed while files are queued and taken: deeper,
// shallower, none, deeper again. Every look comes back made, in the order
// submitted; while there are workers, they make the looks ahead (the run
// takes its time over each file), whichever of them are in use: a wake-up
// that reached only a worker set aside would leave the looks to the run.
TEST(ReadAheadTest, LooksComeBackInOrderWhateverTheDepthDoes) {
  TempDir dir;
  const std::string holiday = SampleBytes("holiday"), screenshot = SampleBytes("screenshot");
  constexpr int kPhase = 300;
  const int depths[] = {64, 1, 0, 17, 3, 64, 2};
  const int files = int(std::size(depths)) * kPhase;
  for (int i = 0; i < files; ++i) WriteFile(dir / std::to_string(i), i % 3 ? holiday : screenshot);
  SharedDescriptor folder = std::make_shared<Descriptor>(open(dir.path().c_str(), O_RDONLY | O_DIRECTORY));
  ASSERT_TRUE(*folder);
  ReadAhead ahead({depths[0], 64, false});
  int submitted = 0;
  std::vector<int> madeAhead(std::size(depths));
  for (int i = 0; i < files; ++i) {
    if (i > 0 && i % kPhase == 0) ahead.SetDepth(depths[i / kPhase]);
    if (submitted <= i + 50) {
      for (; submitted < files && submitted <= i + 100; ++submitted)
        ahead.Submit(folder, 0, std::to_string(submitted), ListedAs::kRegular);
      ahead.Start();
    }
    std::unique_ptr<ReadAhead::Task> task = ahead.Take();
    ASSERT_TRUE(task);
    ASSERT_EQ(task->name, std::to_string(i));
    ASSERT_TRUE(task->plan.look.recognition) << i;
    EXPECT_STREQ(task->plan.look.recognition.format->extension, i % 3 ? "jpg" : "png") << i;
    // The files submitted before the phase began may have been looked at by
    // the depth before.
    if (i % kPhase >= 100) madeAhead[size_t(i / kPhase)] += task->ahead;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  EXPECT_EQ(ahead.Take(), nullptr);
  for (size_t k = 0; k < std::size(depths); ++k) {
    SCOPED_TRACE("depth " + std::to_string(depths[k]));
    if (depths[k] == 0)
      EXPECT_EQ(madeAhead[k], 0);
    else
      EXPECT_GT(madeAhead[k], (kPhase - 100) * 3 / 4);
  }
}

// A look made ahead at a link never counts as still holding at its turn:
// its target may have been replaced under the link, which stays the same.
TEST(ReadAheadTest, ALookAtALinkIsMadeAgainAtItsTurn) {
  TempDir dir;
  WriteFile(dir / "target", SampleBytes("holiday"));
  WriteFile(dir / "plain", SampleBytes("holiday"));
  ASSERT_EQ(symlink("target", (dir / "link").c_str()), 0);
  int folder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  FileLook atLink = LookAtFile(folder, "link");
  FileLook atPlain = LookAtFile(folder, "plain");
  ASSERT_TRUE(atLink.recognition && atPlain.recognition);
  EXPECT_TRUE(StillHolds(folder, "plain", atPlain));
  WriteFile(dir / "new target", SampleBytes("screenshot"));
  ASSERT_EQ(rename((dir / "new target").c_str(), (dir / "target").c_str()), 0);
  EXPECT_FALSE(StillHolds(folder, "link", atLink));
  EXPECT_EQ(std::string(LookAtFile(folder, "link").recognition.format->name),
            std::string(LookAtFile(folder, "target").recognition.format->name));
  close(folder);
}

// The collected files come back as they were put, past the blocks the names'
// ends are counted in and across folders whose files come in runs broken
// by their subfolders' files: names of every length, links and other
// non-regular entries told apart.
TEST(FileRefArrayTest, EveryFileComesBackAsItWasPut) {
  FileRefArray files;
  constexpr int32_t kFiles = 200000;  // three blocks and part of a fourth
  auto nameOf = [](int32_t i) { return std::string(size_t(1 + i % 255), char('a' + i % 26)) + std::to_string(i); };
  auto folderOf = [](int32_t i) { return (i / 777) % 3 == 2 ? 0 : 1 + (i / 2000); };
  auto typeOf = [](int32_t i) -> unsigned char { return i % 1001 == 0 ? DT_LNK : i % 999 == 0 ? DT_FIFO : DT_REG; };
  uint64_t bytes = 0;
  for (int32_t i = 0; i < kFiles; ++i) bytes += nameOf(i).size();
  ASSERT_TRUE(files.Allocate(kFiles, bytes));
  for (int32_t i = 0; i < kFiles; ++i) files.Put(folderOf(i), nameOf(i), typeOf(i));
  ASSERT_EQ(files.size(), kFiles);
  size_t links = 0;
  for (int32_t i = 0; i < kFiles; ++i) {
    FileRefArray::Slot slot = files.Get(i);
    if (slot.name != nameOf(i) || slot.folder != folderOf(i) || slot.listedRegular != (typeOf(i) == DT_REG)) {
      ADD_FAILURE() << "slot " << i << ": a name of " << slot.name.size() << " bytes in folder " << slot.folder;
      break;
    }
    links += typeOf(i) == DT_LNK;
  }
  EXPECT_EQ(files.links().size(), links);
  EXPECT_EQ(files.Get(kFiles).name, "");
  files.Release();
}

TEST_F(BatchTest, AFileRemovedBetweenThePassesLeavesTheOthersDone) {
  MakeDir(dir_ / "busy");
  WriteFile(dir_ / "busy/one", SampleBytes("holiday"));
  WriteFile(dir_ / "busy/two", SampleBytes("holiday"));
  shell_.onYield = [this] {
    if (window_.status.text.startsWith("Collecting")) unlink((dir_ / "busy/two").c_str());
  };
  Run({dir_ / "busy"});
  EXPECT_EQ(CollectedCount, FileCount - 1);
  EXPECT_EQ(Names(dir_ / "busy"), std::vector<std::string>{"one.jpg"});
  EXPECT_EQ(window_.counter.texts, std::vector<QString>{"(1 of 1)"});
}

// The counter writes its numbers as the user's locale writes them: a
// locale with digits of its own keeps them, for every file.
TEST_F(BatchTest, TheCounterWritesTheLocalesDigits) {
  MakeDir(dir_ / "many");
  for (int i = 0; i < 12; ++i) WriteFile(dir_ / ("many/" + std::to_string(i)), SampleBytes("holiday"));
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
  const QString twelve = QLocale().toString(12);
  Run({dir_ / "many"});
  QLocale::setDefault(saved);
  ASSERT_NE(twelve, "12");  // the locale has digits of its own
  ASSERT_EQ(window_.counter.texts.size(), 12u);
  EXPECT_EQ(window_.counter.texts[9], "(" + QLocale(QLocale::Arabic, QLocale::Egypt).toString(10) + " of " + twelve + ")");
  EXPECT_EQ(window_.counter.texts[11], "(" + twelve + " of " + twelve + ")");
}

TEST_F(BatchTest, StopDuringAFolderEndsTheRunBeforeTheNextFile) {
  MakeDir(dir_ / "five");
  for (const char* n : {"1", "2", "3", "4", "5"}) WriteFile(dir_ / ("five/" + std::string(n)), SampleBytes("holiday"));
  WriteFile(dir_ / "after", SampleBytes("holiday"));
  shell_.onYield = [this] {
    // Pressed while the second file is shown: its counter is not there yet.
    if (window_.status.text.startsWith("File: ") && window_.counter.texts.size() == 1 &&
        window_.status.texts.size() == 4)
      CancelFlag = true;
  };
  LogCapture log(runs_.settings);
  Run({dir_ / "five", dir_ / "after"});
  EXPECT_EQ(Processed(log).size(), 2u);
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"after", "five"}));
  EXPECT_TRUE(window_.idle.visible);
  EXPECT_FALSE(window_.stop.visible);

  // The next drop clears the flag and runs normally.
  shell_.onYield = nullptr;
  Run({dir_ / "after"});
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"after.jpg", "five"}));
}

TEST_F(BatchTest, AListArrivingDuringARunIsHeldForItsOwnRun) {
  MakeDir(dir_ / "first");
  for (const char* n : {"a", "b", "c"}) WriteFile(dir_ / ("first/" + std::string(n)), SampleBytes("holiday"));
  WriteFile(dir_ / "late", SampleBytes("screenshot"));
  bool sent = false;
  shell_.onYield = [&] {
    if (!sent && window_.status.text.startsWith("File: ")) {
      sent = true;
      runs_.queue.HandleOpenDocuments({dir_ / "late"});
    }
  };
  LogCapture log(runs_.settings);
  Run({dir_ / "first"});
  std::vector<std::string> processed = Processed(log);
  ASSERT_EQ(processed.size(), 4u);
  EXPECT_EQ(processed.back(), "late");
  EXPECT_EQ(window_.counter.texts.back(), "(3 of 3)");  // the first run's counter was its own
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"first", "late.png"}));
  EXPECT_EQ(runs_.queue.documents(), DocumentList{dir_ / "late"});
}

// Two lists handed over before the run armed for the first has begun (two
// launches forwarded at once, a drop right after one): each gets its own
// run, in the order they came, and neither replaces the other.
TEST_F(BatchTest, TwoListsBeforeTheTimerGiveARunEach) {
  WriteFile(dir_ / "one", SampleBytes("holiday"));
  WriteFile(dir_ / "two", "not an image");
  LogCapture log(runs_.settings);
  runs_.queue.HandleOpenDocuments({dir_ / "one"});
  runs_.queue.HandleOpenDocuments({dir_ / "two"});
  ASSERT_TRUE(shell_.WaitForRuns());
  EXPECT_EQ(Processed(log), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"one.jpg", "two"}));
}

TEST_F(BatchTest, QuitWhenDoneSaysByeAboutOneSecondLater) {
  prefs_.Write(R"({"QuitWhenDone": true})");
  QElapsedTimer sinceTheDrop;
  sinceTheDrop.start();
  runs_.queue.HandleOpenDocuments({});
  ASSERT_TRUE(shell_.WaitForRuns(5000));
  // An empty run ends at once: the wait is the quit's own.
  EXPECT_GE(sinceTheDrop.elapsed(), 900);
  EXPECT_EQ(shell_.exitStatus, 0);
  EXPECT_TRUE(shell_.faded);
  ASSERT_GE(window_.status.texts.size(), 2u);
  EXPECT_EQ(window_.status.texts.end()[-2], QString(kIdleText));
  EXPECT_EQ(window_.status.texts.back(), "Bye.");
}

// A queue that does not ask (the terminal's) ends with its runs at once.
TEST_F(BatchTest, AQueueThatDoesNotAskQuitWhenDoneEndsWithItsRuns) {
  prefs_.Write(R"({"QuitWhenDone": true})");
  RunQueue queue(runs_.context, RunQueue::QuitWhenDone::kNotAsked);
  queue.HandleOpenDocuments({});
  ASSERT_TRUE(shell_.WaitForRuns(5000));
  EXPECT_EQ(shell_.runsFinished, 1);
  EXPECT_EQ(shell_.exitStatus, -1);
  EXPECT_FALSE(shell_.faded);
  EXPECT_NE(window_.status.text, "Bye.");
}

TEST_F(BatchTest, QuitDuringAWalkStopsItAtTheFirstObject) {
  MakeDir(dir_ / "big");
  for (int i = 0; i < 20; ++i) WriteFile(dir_ / ("big/" + std::to_string(i)), SampleBytes("holiday"));
  shell_.onYield = [] { QuitFlag = true; };
  LogCapture log(runs_.settings);
  Run({dir_ / "big"});
  QuitFlag = false;  // the flag is for the whole process; later tests need it clear
  EXPECT_EQ(FileCount, 1);
  EXPECT_TRUE(Processed(log).empty());
}

// Root reads every folder: the binary runs as an ordinary user. The locked
// folder is listed before one of its siblings at least, which a walk that
// ended at it would leave.
TEST_F(BatchTest, AnUnreadableSubfolderIsLeftOutAndSaidSo) {
  TempDir home, tree;
  const std::string top = tree / "top";
  MakeDir(top);
  for (const char* n : {"a", "b", "c", "d"}) WriteFile(top + "/" + n, SampleBytes("holiday"));
  MakeDir(top + "/later");
  WriteFile(top + "/later/inside", SampleBytes("screenshot"));
  std::string locked = "locked";
  MakeDir(top + "/" + locked);
  for (int i = 1; Listing(top).back() == locked; ++i) {
    std::string other = "locked " + std::to_string(i);
    ASSERT_EQ(rename((top + "/" + locked).c_str(), (top + "/" + other).c_str()), 0);
    locked = other;
  }
  WriteFile(top + "/" + locked + "/hidden", SampleBytes("holiday"));
  chmod((top + "/" + locked).c_str(), 0);
  testing::BinaryRun r =
      testing::RunAsOrdinaryUser(home, {tree.path()}, {"--no-window", "--json", QString::fromStdString(top)});
  chmod((top + "/" + locked).c_str(), 0755);
  EXPECT_NE(r.status, -1) << r.err.toStdString();
  EXPECT_EQ(Names(top), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "later", locked}))
      << r.err.toStdString();
  EXPECT_EQ(Names(top + "/later"), std::vector<std::string>{"inside.png"});
  EXPECT_EQ(Names(top + "/" + locked), std::vector<std::string>{"hidden"});
  EXPECT_TRUE(r.Report(top + "/" + locked + "/hidden").isEmpty());
  // Left out, but not in silence: the report, the log and the summary say
  // which folder, and the exit status that something was not done.
  EXPECT_EQ(r.status, 1);
  QJsonObject folder = r.Report(top + "/" + locked);
  EXPECT_EQ(folder.value("outcome").toString(), "folder not read");
  EXPECT_EQ(folder.value("reason").toString(), "Permission denied");
  EXPECT_TRUE(r.err.contains(QStringLiteral("Left out \"top/%1\": the folder could not be read: Permission denied\n")
                                 .arg(QString::fromStdString(locked))))
      << r.err.toStdString();
  EXPECT_TRUE(r.err.endsWith("5 renamed, 1 folder could not be read\n")) << r.err.toStdString();
}

// A subfolder that opens but whose listing fails (an I/O error from
// getdents64, strace's fault injection on that folder alone) is left out
// and said, with status 1, whether its listing fails at once or after a
// part of it was read; the files elsewhere are done.
TEST_F(BatchTest, ASubfolderWhoseListingFailsIsLeftOutAndSaidSo) {
  if (QProcess::execute("strace", {"-o", "/dev/null", "true"}) != 0) GTEST_SKIP() << "no strace here";
  struct Case {
    const char* what;
    const char* when;  // strace's "when" of the fault
  };
  const Case cases[] = {{"every listing fails", "1+"}, {"the listing fails after its first part", "2+"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir home, tree;
    for (const char* folder : {"sub", "other"}) MakeDir(tree / folder);
    for (const char* file : {"a", "sub/b", "sub/c", "other/d"}) WriteFile(tree / file, SampleBytes("holiday"));
    QProcess p;
    QProcessEnvironment env = testing::HomeEnvironment(home);
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");  // no leak checker under ptrace
    p.setProcessEnvironment(env);
    p.start("strace", {"-f", "-o", "/dev/null", "-P", QString::fromStdString(tree / "sub"), "-e", "trace=getdents64",
                       "-e", QStringLiteral("inject=getdents64:error=EIO:when=%1").arg(c.when), NAMOREX_BINARY,
                       "--no-window", QString::fromStdString(tree.path())});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
    const std::string folder = tree.path().substr(tree.path().rfind('/') + 1);
    EXPECT_TRUE(err.contains(QString::fromStdString("Left out \"" + folder +
                                                    "/sub\": the folder could not be read: Input/output error\n")))
        << err.toStdString();
    EXPECT_TRUE(err.contains("2 renamed, 1 folder could not be read\n")) << err.toStdString();
    EXPECT_EQ(Names(tree / "sub"), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(Names(tree / "other"), std::vector<std::string>{"d.jpg"});
  }
}

// A journal that cannot be written stops the run before its first rename,
// and the window says why where the idle text would stand.
TEST_F(BatchTest, AJournalThatCannotBeWrittenStopsTheRunAndSaysWhy) {
  WriteFile(dir_ / "state", "a file where the state folder should be");
  testing::ScopedEnv env("XDG_STATE_HOME", dir_ / "state");
  MakeDir(dir_ / "album");
  for (const char* n : {"a", "b", "c"}) WriteFile(dir_ / ("album/" + std::string(n)), SampleBytes("holiday"));
  Run({dir_ / "album"});
  EXPECT_EQ(Names(dir_ / "album"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(window_.counter.texts, std::vector<QString>{"(1 of 3)"});  // stopped after the first
  const std::string why = "cannot write the journal " + dir_ / "state" + "/namorex/journal: Not a directory";
  EXPECT_EQ(runs_.queue.notes().stopReason, why);
  EXPECT_EQ(window_.status.text, QString::fromStdString(why));
}

// Memory that runs out between two files (here at the third rename) ends
// the run as Stop would, with the files before it renamed and the rest
// untouched, and says why where the idle text would stand: a stop reason,
// which the terminal's exit status turns into 1, never a success.
TEST_F(BatchTest, MemoryRunningOutBetweenTwoFilesStopsTheRunAndSaysSo) {
  testing::ScopedEnv env("XDG_STATE_HOME", dir_ / "state");
  MakeDir(dir_ / "album");
  for (const char* n : {"a", "b", "c", "d", "e"}) WriteFile(dir_ / ("album/" + std::string(n)), SampleBytes("holiday"));
  int renames = 0;
  runs_.fs.beforeRename = [&renames](int, const char*) {
    if (++renames == 3) throw std::bad_alloc();
  };
  RunEnd end;
  struct Ended : RunObserver {
    RunEnd* end;
    void RunEnded(const RunEnd& e) override { *end = e; }
  } ended;
  ended.end = &end;
  runs_.observers.Attach(&ended);
  Run({dir_ / "album"});
  runs_.observers.Detach(&ended);
  runs_.fs.beforeRename = nullptr;
  int renamed = 0;
  for (const std::string& name : Names(dir_ / "album")) renamed += name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
  EXPECT_EQ(renamed, 2);
  EXPECT_TRUE(end.stopped);
  EXPECT_EQ(runs_.queue.notes().stopReason, "there was not enough memory to go on");
  EXPECT_EQ(window_.status.text, QString("there was not enough memory to go on"));
}

// The workers: as many as NAMOREX_READ_AHEAD says, always; else at first at
// most 4 and at most the cores the process may run on (here pinned to one),
// then as many as the medium rewards.
TEST(ReadAheadTest, TheWorkersStartAtMostAtTheCoresThisProcessMayUse) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &saved)) {
      CPU_SET(c, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  ReadAhead::Depth pinned = ReadAhead::DepthFromEnvironment();
  ReadAhead::Depth asked, none;
  {
    testing::ScopedEnv workers("NAMOREX_READ_AHEAD", "3");
    asked = ReadAhead::DepthFromEnvironment();
  }
  {
    testing::ScopedEnv workers("NAMOREX_READ_AHEAD", "0");
    none = ReadAhead::DepthFromEnvironment();
  }
  sched_setaffinity(0, sizeof saved, &saved);
  EXPECT_EQ(pinned.start, 1);
  EXPECT_TRUE(pinned.follows);
  EXPECT_EQ(asked.start, 3);
  EXPECT_EQ(asked.most, 3);
  EXPECT_FALSE(asked.follows);
  EXPECT_EQ(none.most, 0);
  ReadAhead::Depth here = ReadAhead::DepthFromEnvironment();
  EXPECT_EQ(here.start, std::min(CPU_COUNT(&saved), 4));
  EXPECT_EQ(here.most, ReadAhead::kMostWorkers);
}

// Media shared by the tuner's tests, as the time the run takes a file at a
// depth and the part of it spent waiting for the file's look. A disk that
// gets slower when more is queued:
double Crowded(int d) { return 0.0002 * (d <= 4 ? 1.0 : 1.0 + (d - 4) * 0.05); }
double CrowdedWaited(int d) { return Crowded(d) - 0.00005; }
// Round trips of 10 ms to a server that answers 8 at once, and a little
// slower the more wait in its queue: a climb in large steps passes 8.
double Slots(int d) { return 0.010 / std::min(d, 8) + (d > 8 ? 0.00001 * d : 0.0); }
double SlotsWaited(int d) { return Slots(d) - 0.0001; }

// The depth found on media of four kinds, each given as the time the run
// takes a file at a depth: reads that are round trips side by side (the run
// waits on them until they are deep enough, then its renames bound it), a
// cold disk, a disk that serves one read at a time whatever is queued, and
// a disk that gets slower when more is queued. The tuner is told each file as the run
// would see it.
TEST(DepthTunerTest, GrowsWhereDepthPaysAndKeepsItsDepthWhereItDoesNot) {
  struct Medium {
    const char* name;
    double (*perFile)(int depth);  // seconds a file, at that depth
    double (*waited)(int depth);   // of which the run waited for looks
    int least, most;               // where the tuner must settle
  };
  // A 10 ms round trip per read, the run's own work 0.1 ms a file.
  auto share = [](int d) { return std::max(0.010 / d, 0.0001); };
  auto shareWaited = [](int d) { return std::max(0.010 / d - 0.0001, 0.0); };
  auto disk = [](int) { return 0.0002; };
  auto diskWaited = [](int) { return 0.00015; };
  // A cold disk: reads held up inside the run's own calls (its renames wait
  // for the folder that reads of the next files hold), never in the wait
  // for a look, until 16 reads at once keep up.
  auto cold = [](int d) { return std::max(0.0008 / d, 0.00005); };
  auto coldWaited = [](int) { return 0.0; };
  const Medium media[] = {
      {"round trips", share, shareWaited, 128, 128},
      {"reads held up inside the run's calls", cold, coldWaited, 16, 16},
      {"one read at a time", disk, diskWaited, 4, 4},
      {"slower when crowded", Crowded, CrowdedWaited, 4, 4},
      {"a server that answers 8 at once", Slots, SlotsWaited, 8, 16},
  };
  for (const Medium& m : media) {
    DepthTuner tuner(4, 256);
    double now = 0, spent = 0, spentAtBest = 0;
    int best = 4;
    for (int d = 1; d <= 256; d *= 2)
      if (m.perFile(d) < m.perFile(best) * 0.999) best = d;
    int depth = tuner.depth();
    const int files = 100000;
    int settledFiles = 0;  // taken at a depth where the tuner should settle
    for (int i = 0; i < files; ++i) {
      now += m.perFile(depth);
      spent += m.perFile(depth);
      spentAtBest += m.perFile(best);
      settledFiles += depth >= m.least && depth <= m.most;
      depth = tuner.Took(now, m.waited(depth));
    }
    // Most files go at that depth; the rest are tries and the climb there.
    EXPECT_GT(settledFiles, files * 85 / 100) << m.name;
    // The tries cost little: the whole run within 10% of the best depth's.
    EXPECT_LT(spent, spentAtBest * 1.10) << m.name << ": " << spent / spentAtBest;
  }
}

// A start far deeper than the medium rewards (a share's start, 32) comes
// back down, as far as the usual start, and not below it.
TEST(DepthTunerTest, AStartTooDeepComesDown) {
  struct Medium {
    const char* name;
    double (*perFile)(int depth);
    double (*waited)(int depth);
    int settles;
  };
  const Medium media[] = {
      {"a server that answers 8 at once", Slots, SlotsWaited, 8},
      {"slower when crowded", Crowded, CrowdedWaited, 4},
  };
  for (const Medium& m : media) {
    DepthTuner tuner(32, 256, 4);
    double spent = 0;
    int depth = tuner.depth();
    for (int i = 0; i < 100000; ++i) {
      spent += m.perFile(depth);
      depth = tuner.Took(spent, m.waited(depth));
    }
    EXPECT_EQ(tuner.depth(), m.settles) << m.name;
    EXPECT_LT(spent, 100000 * m.perFile(m.settles) * 1.2) << m.name;
  }
}

// On a share the read-ahead starts deep, and may come down where fewer
// reads at once pay better, but never below where it starts elsewhere: a
// medium that is fastest with one read at a time settles at the usual start.
TEST(DepthTunerTest, AShareStartsDeepAndComesDownNoLowerThanTheUsualStart) {
  unsetenv("NAMOREX_READ_AHEAD");
  const ReadAhead::Depth local = ReadAhead::DepthForMedium(false), share = ReadAhead::DepthForMedium(true);
  EXPECT_EQ(share.start, ReadAhead::kRoundTripStart);
  auto oneAtATime = [](int d) { return 0.0002 * (1.0 + (d - 1) * 0.05); };
  DepthTuner tuner(share.start, share.most, share.least);
  double spent = 0;
  int depth = tuner.depth(), lowest = depth;
  for (int i = 0; i < 100000; ++i) {
    spent += oneAtATime(depth);
    depth = tuner.Took(spent, oneAtATime(depth) - 0.00005);
    lowest = std::min(lowest, depth);
  }
  EXPECT_EQ(tuner.depth(), local.start);
  EXPECT_EQ(lowest, local.start);
}

// A run whose pace does not follow the depth, only the noise of its
// files, keeps its depth: the noise of a stretch does not pass for a gain,
// and the tries cost little.
TEST(DepthTunerTest, NoiseDoesNotPassForAGain) {
  for (double waits : {0.0, 0.3, 0.8}) {
    SCOPED_TRACE("the run waits for its looks for this share of its time: " + std::to_string(waits));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(0.5, 1.5);
    DepthTuner tuner(4, 256);
    double now = 0;
    int deepest = 4;
    for (int i = 0; i < 200000; ++i) {
      const double file = 0.00004 * noise(random);
      now += file;
      deepest = std::max(deepest, tuner.Took(now, file * waits));
    }
    // Each try that did not pay went back at once.
    EXPECT_EQ(tuner.depth(), 4);
    EXPECT_LE(deepest, waits > 0.5 ? 16 : 8);
  }
}

// Runs `files` files through `tuner` on a medium given as the time a file
// takes at a depth (`perFile`, with `fileAt` the file's index) and the share
// of it the run waited for the file's look; the depth after each file.
std::vector<int> Tune(DepthTuner& tuner, int files, const std::function<double(int depth, int file)>& perFile,
                      double waitedShare) {
  std::vector<int> depths;
  double now = 0;
  int depth = tuner.depth();
  for (int i = 0; i < files; ++i) {
    const double took = perFile(depth, i);
    now += took;
    depth = tuner.Took(now, took * waitedShare);
    depths.push_back(depth);
  }
  return depths;
}

int FirstChange(const std::vector<int>& depths) {
  for (size_t i = 1; i < depths.size(); ++i)
    if (depths[i] != depths[0]) return int(i);
  return int(depths.size());
}

// A run that waits for its looks tries a deeper depth sooner than one that
// does not, on a medium where depth changes nothing.
TEST(DepthTunerTest, ARunStarvedOfLooksTriesDeeperSooner) {
  auto flat = [](int, int) { return 0.0002; };
  DepthTuner fed(4, 256), starved(4, 256);
  const int whenFed = FirstChange(Tune(fed, 20000, flat, 0.0));
  const int whenStarved = FirstChange(Tune(starved, 20000, flat, 0.3));
  EXPECT_LT(whenStarved * 2, whenFed) << "starved " << whenStarved << ", fed " << whenFed;
}

// A climb that paid knows the depth below it as slower: once 8 paid over 4
// and 16 did not, the tuner never spends a try going back to 4.
TEST(DepthTunerTest, AClimbThatPaidDoesNotTryTheDepthBelowAgain) {
  auto eight = [](int d, int) { return d >= 8 ? 0.0001 : 0.0002; };
  DepthTuner tuner(4, 256);
  const std::vector<int> depths = Tune(tuner, 200000, eight, 0.5);
  const auto reached = std::find(depths.begin(), depths.end(), 8);
  ASSERT_NE(reached, depths.end());
  EXPECT_EQ(std::count(reached, depths.end(), 4), 0);
  EXPECT_EQ(tuner.depth(), 8);
}

// The pace a try must beat is the middle of the last three stretches, not
// the best of them: one stretch out of the way (a run of files served from
// a cache, twice as fast) just before the first try does not set the bar,
// and a depth 1.3 times as fast is kept.
TEST(DepthTunerTest, OneFastStretchDoesNotSetTheBar) {
  auto plain = [](int d, int) { return d >= 8 ? 0.0002 / 1.3 : 0.0002; };
  DepthTuner probe(4, 8);
  const int firstTry = FirstChange(Tune(probe, 20000, plain, 0.0));
  ASSERT_LT(firstTry, 20000);
  // The fast files end a little before the try begins: within the last
  // three stretches it is measured against.
  const int fastFrom = firstTry - DepthTuner::kStretchFiles * 2, fastTo = fastFrom + DepthTuner::kStretchFiles;
  auto outlier = [&](int d, int i) { return i >= fastFrom && i < fastTo ? 0.0001 : plain(d, i); };
  DepthTuner tuner(4, 8);
  const std::vector<int> depths = Tune(tuner, 20000, outlier, 0.0);
  // The first try is kept: the run never goes back to 4.
  const auto tried = std::find(depths.begin(), depths.end(), 8);
  ASSERT_NE(tried, depths.end());
  EXPECT_EQ(std::count(tried, depths.end(), 4), 0);
}

// The look-ahead changes nothing that can be seen: over the real sample files
// and a tree whose files vanish, change or are swapped while the run goes,
// the log lines, the journal and the names come out the same without
// workers, with a few, and with many, whose window reaches far ahead.
TEST_F(BatchTest, TheLookAheadChangesNothingThatCanBeSeen) {
  struct Outcome {
    QStringList log;
    std::string journal;
    std::vector<std::string> names;
  };
  auto runWith = [this](const char* threads) {
    TempDir t, state;
    testing::ScopedEnv workers("NAMOREX_READ_AHEAD", threads);
    testing::ScopedEnv journalHome("XDG_STATE_HOME", state.path());
    MakeDir(t / "tree");
    MakeDir(t / "tree/corpus");
    MakeDir(t / "tree/later");
    std::ifstream manifest(std::string(NAMOREX_CORPUS_DIR) + "/manifest.tsv");
    std::string line;
    std::getline(manifest, line);
    while (std::getline(manifest, line)) {
      std::string name = line.substr(0, line.find('\t'));
      WriteFile(t / ("tree/corpus/" + name), testing::CorpusFile(name));
    }
    for (int i = 0; i < 40; ++i) WriteFile(t / ("tree/later/" + std::to_string(100 + i)), SampleBytes("holiday"));
    int turns = 0;
    // Things others do meanwhile, at the same turns in both runs, to files a
    // few places ahead: the workers have looked at them already.
    auto ahead = [this](int offset) {
      FileRefArray::Slot slot = runs_.queue.files().Get(offset);
      return JoinPath(runs_.queue.files().folders().Path(slot.folder), slot.name);
    };
    shell_.onYield = [&] {
      if (!window_.status.text.startsWith("File: ")) return;
      int k = turns++;
      switch (k) {
        case 10: WriteFile(ahead(k + 5), SampleBytes("screenshot")); break;                 // changes
        case 20: unlink(ahead(k + 5).c_str()); break;                                       // vanishes
        case 30: rename(ahead(k + 6).c_str(), ahead(k + 5).c_str()); break;                 // swapped
        case 40: WriteFile(ahead(k + 5), "no image any more"); break;
        case 50: unlink((t / "tree/later/120").c_str()); break;
        case 60: WriteFile(t / "tree/later/121", SampleBytes("screenshot")); break;
      }
    };
    LogCapture log(runs_.settings);
    Run({t / "tree"});
    shell_.onYield = nullptr;
    Outcome o;
    for (const QString& l : log.lines()) o.log << QString(l).replace(QString::fromStdString(t.path()), "T");
    std::vector<std::string> journals = Names(state / "namorex/journal");
    EXPECT_EQ(journals.size(), 1u);
    if (!journals.empty()) {
      // The renames as undo reads them: each in its folder, those that a
      // later line says were never made left out. Device and inode differ
      // between the two trees; the rest must not.
      std::istringstream lines(testing::ReadFile(state / ("namorex/journal/" + journals[0])));
      std::vector<std::string> renames;
      std::string folder;
      while (std::getline(lines, line)) {
        QJsonObject j = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        if (j.contains("unmade")) {
          for (qint64 n = j.value("unmade").toInteger(); n > 0 && !renames.empty(); --n) renames.pop_back();
          continue;
        }
        if (j.contains("folder"))
          folder = j.value("folder").toString().replace(QString::fromStdString(t.path()), "T").toStdString();
        if (!j.contains("old")) continue;
        renames.push_back(folder + "|" + j.value("old").toString().toStdString() + "|" +
                          j.value("new").toString().toStdString() + "|" +
                          std::to_string(j.value("size").toInteger()));
      }
      for (const std::string& r : renames) o.journal += r + "\n";
    }
    o.names = Names(t / "tree/corpus");
    for (const std::string& n : Names(t / "tree/later")) o.names.push_back("later/" + n);
    return o;
  };
  Outcome without = runWith("0"), with = runWith("4"), deep = runWith("200");
  EXPECT_GT(without.log.size(), 900);
  EXPECT_EQ(with.log, without.log);
  EXPECT_EQ(with.journal, without.journal);
  EXPECT_EQ(with.names, without.names);
  EXPECT_EQ(deep.log, without.log);
  EXPECT_EQ(deep.journal, without.journal);
  EXPECT_EQ(deep.names, without.names);
  EXPECT_NE(std::find(without.names.begin(), without.names.end(), "later/121.png"), without.names.end());
}

// A list that arrives while the quit of QuitWhenDone is armed calls it off:
// the second run is done whole, and the quit comes one second after it.
TEST_F(BatchTest, AListDuringTheQuitDelayIsDoneBeforeTheQuit) {
  prefs_.Write(R"({"QuitWhenDone": true})");
  WriteFile(dir_ / "first", SampleBytes("holiday"));
  MakeDir(dir_ / "second");
  constexpr int kFiles = 150;
  for (int i = 0; i < kFiles; ++i) WriteFile(dir_ / ("second/" + std::to_string(i)), SampleBytes("holiday"));
  runs_.queue.HandleOpenDocuments({dir_ / "first"});
  // Handed over half a second into the quit's delay, as a second launch
  // would; the second run then goes on past the moment the first run's quit
  // was due (about 1.5 s at 5 ms a yield), which it must have called off.
  QTimer::singleShot(500, [this] {
    shell_.onYield = [] { QThread::msleep(5); };
    runs_.queue.HandleOpenDocuments({dir_ / "second"});
  });
  int renamedAtTheQuit = -1;
  shell_.onExit = [&] {
    renamedAtTheQuit = 0;
    for (const std::string& n : Names(dir_ / "second")) renamedAtTheQuit += n.size() > 4 && n.substr(n.size() - 4) == ".jpg";
  };
  ASSERT_TRUE(shell_.WaitForRuns(20000));
  shell_.onYield = nullptr;
  shell_.onExit = nullptr;
  EXPECT_EQ(shell_.exitStatus, 0);
  EXPECT_EQ(renamedAtTheQuit, kFiles);
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"first.jpg", "second"}));
}

// A folder of the tree swapped for a link to a folder outside it, before the
// file's turn or between its check and its rename: nothing outside the tree
// is ever renamed. Before its turn, the file is passed over (its folder is no
// longer what was walked); once checked, the rename is made in the folder
// that was checked, wherever it now stands.
TEST_F(BatchTest, AFolderSwappedForALinkNeverLeadsOutOfTheTree) {
  struct Case {
    const char* when;
    bool beforeTurn;  // else just before the rename
    bool link;        // else the private folder itself is moved into its place
    const char* inRealFolder;
  };
  const Case cases[] = {{"a link, before the file's turn", true, true, "notes"},
                        {"a link, between the check and the rename", false, true, "notes.jpg"},
                        {"a real folder, before the file's turn", true, false, "notes"},
                        {"a real folder, between the check and the rename", false, false, "notes.jpg"}};
  // Before a file's turn is a moment of one folder at a time; between the
  // check and the rename is one of folders side by side too.
  for (const Case& c : cases) for (int folders : {1, 8}) {
    if (c.beforeTurn && folders > 1) continue;
    SCOPED_TRACE(::testing::Message() << c.when << ", " << folders << " folders at once");
    testing::ScopedEnv side("NAMOREX_FOLDERS", std::to_string(folders));
    TempDir t;
    for (const char* d : {"tree", "tree/sub", "tree/other", "private"}) MakeDir(t / d);
    WriteFile(t / "tree/sub/notes", SampleBytes("holiday"));
    WriteFile(t / "tree/other/photo", SampleBytes("holiday"));
    WriteFile(t / "private/notes", SampleBytes("holiday"));
    bool swapped = false;
    auto swap = [&] {
      if (swapped) return;
      swapped = true;
      ASSERT_EQ(rename((t / "tree/sub").c_str(), (t / "tree/sub.real").c_str()), 0);
      if (c.link) {
        ASSERT_EQ(symlink((t / "private").c_str(), (t / "tree/sub").c_str()), 0);
      } else {
        ASSERT_EQ(rename((t / "private").c_str(), (t / "tree/sub").c_str()), 0);
      }
    };
    // At the first file's turn, whichever folder it is in, the folder of
    // "notes" has not been opened for it yet.
    if (c.beforeTurn) {
      shell_.onYield = [&] {
        if (window_.status.text.startsWith("File: ")) swap();
      };
    } else {
      runs_.fs.beforeRename = [&](int, const char* name) {
        if (strcmp(name, "notes") == 0) swap();
      };
    }
    std::vector<FileReport> reports;
    {
      testing::FileDoneRecorder recorder(runs_.observers, [&](const FilePath&, const FileReport& r) { reports.push_back(r); });
      Run({t / "tree"});
    }
    runs_.fs.beforeRename = nullptr;
    shell_.onYield = nullptr;
    ASSERT_TRUE(swapped);
    // The private folder, wherever it now is, keeps its file's name.
    EXPECT_EQ(Names(c.link ? t / "private" : t / "tree/sub"), std::vector<std::string>{"notes"});
    EXPECT_EQ(Names(t / "tree/sub.real"), std::vector<std::string>{c.inRealFolder});
    EXPECT_EQ(Names(t / "tree/other"), std::vector<std::string>{"photo.jpg"});
    ASSERT_EQ(reports.size(), 2u);
    int gone = 0;
    for (const FileReport& r : reports) gone += r.outcome == FileOutcome::kGone;
    EXPECT_EQ(gone, c.beforeTurn ? 1 : 0);
  }
}

// The walk opens each subfolder with O_NOFOLLOW: one swapped for a link
// between the listing and the open (here by the filter, the moment it is
// met) is not entered, and nothing behind the link is met.
struct SwapAtFolder {
  std::string tree, outside;
  std::vector<std::string> met;
};
bool SwapWhenMet(const WalkEntry& e, void* data) {
  auto* swap = static_cast<SwapAtFolder*>(data);
  swap->met.emplace_back(e.name);
  if (e.isFolder && e.name == "sub") {
    EXPECT_EQ(rename((swap->tree + "/sub").c_str(), (swap->tree + "/sub.real").c_str()), 0);
    EXPECT_EQ(symlink(swap->outside.c_str(), (swap->tree + "/sub").c_str()), 0);
  }
  return false;
}
TEST(WalkTest, AFolderSwappedForALinkAsItIsMetIsNotEntered) {
  TempDir t;
  MakeDir(t / "tree");
  MakeDir(t / "tree/sub");
  MakeDir(t / "outside");
  WriteFile(t / "outside/secret", "not the tree's");
  SwapAtFolder swap{t / "tree", t / "outside", {}};
  FolderTree tree;
  tree.SetRoot(Descriptor(open((t / "tree").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), t / "tree");
  std::vector<WalkProblem> problems;
  EXPECT_EQ(WalkContainer(tree, SwapWhenMet, &swap, &problems), 0);
  EXPECT_EQ(swap.met, std::vector<std::string>{"sub"});
  ASSERT_EQ(problems.size(), 1u);  // said, as a folder that could not be entered
  EXPECT_EQ(problems[0].name, "sub");
  EXPECT_TRUE(problems[0].error == ENOTDIR || problems[0].error == ELOOP) << problems[0].error;
}


// A lower limit of open files for this process, while it lives.
class ScopedOpenFileLimit {
 public:
  explicit ScopedOpenFileLimit(rlim_t files) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    struct rlimit low = saved_;
    low.rlim_cur = files;
    setrlimit(RLIMIT_NOFILE, &low);
  }
  ~ScopedOpenFileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  struct rlimit saved_;
};

// The files below `top` at every depth (nftw: the trees it is used on are
// shallow enough for paths).
int g_files = 0;
int CountFile(const char*, const struct stat* st, int type, struct FTW*) {
  g_files += type == FTW_F && S_ISREG(st->st_mode);
  return 0;
}
int CountFiles(const std::string& top) {
  g_files = 0;
  nftw(top.c_str(), CountFile, 16, FTW_PHYS);
  return g_files;
}


int CountRenamed(const std::string& top) {
  int renamed = 0;
  int fd = open(top.c_str(), O_RDONLY | O_DIRECTORY);
  while (fd >= 0) {
    struct stat st;
    renamed += fstatat(fd, "photo.jpg", &st, 0) == 0;
    int next = openat(fd, "d", O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = next;
  }
  return renamed;
}

// Depth costs no descriptors: a tree 5,000 folders deep is done whole within
// a limit of 200 open files, its files met on the way down and, after the
// subfolders, on the way back up.
TEST_F(BatchTest, ATreeFiveThousandFoldersDeepIsDoneWithFewDescriptors) {
  MakeDir(dir_ / "deep");
  int images = testing::MakeDeepTree(dir_ / "deep", 5000, 50);
  {
    ScopedOpenFileLimit low(200);
    Run({dir_ / "deep"});
  }
  EXPECT_EQ(CountRenamed(dir_ / "deep"), images);
  EXPECT_EQ(window_.counter.texts.back(), QStringLiteral("(%1 of %1)").arg(images));
  testing::RemoveDeepTree(dir_ / "deep");
}

// The walk keeps its place on a stack of its own: a tree 100,000 folders
// deep (which once overflowed the call stack at about 60,000) is done whole.
TEST_F(BatchTest, ATreeAHundredThousandFoldersDeepIsDone) {
  MakeDir(dir_ / "deeper");
  int images = testing::MakeDeepTree(dir_ / "deeper", 100000, 10000);
  Run({dir_ / "deeper"});
  EXPECT_EQ(CountRenamed(dir_ / "deeper"), images);
  EXPECT_EQ(window_.counter.texts.back(), QStringLiteral("(%1 of %1)").arg(images));
  testing::RemoveDeepTree(dir_ / "deeper");
}

// Each folder of the files ahead of the run stays open until their turns:
// under a low limit of open files the run looks less far ahead rather than
// pass over files it cannot open, here 300 folders of one image each.
TEST_F(BatchTest, ManySmallFoldersAreDoneWithinALowLimitOfOpenFiles) {
  MakeDir(dir_ / "shoots");
  for (int i = 0; i < 300; ++i) {
    std::string folder = dir_ / ("shoots/" + std::to_string(1000 + i));
    MakeDir(folder);
    WriteFile(folder + "/photo", SampleBytes("holiday"));
  }
  {
    ScopedOpenFileLimit low(120);
    Run({dir_ / "shoots"});
  }
  int renamed = 0;
  for (int i = 0; i < 300; ++i) renamed += testing::Exists(dir_ / ("shoots/" + std::to_string(1000 + i) + "/photo.jpg"));
  EXPECT_EQ(renamed, 300);
}

// Under a low limit of open files nothing is passed over in silence: 300
// folders of ten images and a chain 200 deep with one on each level are all
// renamed within 64 or 24 descriptors; within 8, each file is renamed or
// named as an error, none is called gone, and the exit status says so.
TEST_F(BatchTest, ALowLimitOfOpenFilesPassesNothingOverInSilence) {
  for (rlim_t limit : {64, 24, 8}) {
    SCOPED_TRACE(limit);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' own runtime needs descriptors of its own (a type
    // check that cannot read the process's maps reports a false fault).
    if (limit == 8) continue;
#endif
    TempDir home, tree;
    std::string image = SampleBytes("holiday");
    int total = 0;
    for (int f = 0; f < 300; ++f) {
      MakeDir(tree / ("f" + std::to_string(f)));
      for (int i = 0; i < 10; ++i, ++total) WriteFile(tree / ("f" + std::to_string(f) + "/p" + std::to_string(i)), image);
    }
    std::string chain = tree / "chain";
    MakeDir(chain);
    for (int level = 0; level < 200; ++level, ++total) {
      WriteFile(chain + "/photo", image);
      chain += "/d";
      MakeDir(chain);
    }
    QProcess p;
    p.setProcessEnvironment(testing::HomeEnvironment(home));
    p.setChildProcessModifier([limit] {
      struct rlimit low = {limit, limit};
      setrlimit(RLIMIT_NOFILE, &low);
    });
    p.start(NAMOREX_BINARY, {"--no-window", "--json", QString::fromStdString(tree.path())});
    ASSERT_TRUE(p.waitForFinished(60000));
    int renamed = 0, errors = 0, gone = 0, leftOut = 0;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
      QJsonObject o = QJsonDocument::fromJson(line).object();
      QString outcome = o.value("outcome").toString();
      renamed += outcome == "renamed";
      errors += outcome == "error";
      gone += outcome == "gone";
      // A folder not read stands for every file below it.
      if (outcome == "folder not read") leftOut += CountFiles(o.value("path").toString().toStdString());
    }
    QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(gone, 0) << err.toStdString();
    EXPECT_EQ(renamed + errors + leftOut, total) << err.toStdString();
    if (limit > 8) {
      EXPECT_EQ(renamed, total) << err.toStdString();
    }
    EXPECT_EQ(p.exitCode(), renamed == total ? 0 : 1) << err.toStdString();
  }
}

// Out of descriptors at the dropped folder itself, the run never passes the
// folder off as empty ("no files", status 0): from the least limit at which
// it starts up, each run is done whole, or names the folder it could not
// read with the reason and ends with status 1; at the least limits the
// dropped folder is the one not read.
TEST_F(BatchTest, NoDescriptorForTheDroppedFolderIsAFolderNotRead) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#else
  TempDir home, tree;
  for (const char* name : {"a", "b", "c", "sub/d", "sub/e", "sub/f"}) {
    if (std::string(name) == "sub/d") MakeDir(tree / "sub");
    WriteFile(tree / name, SampleBytes("holiday"));
  }
  int droppedNotRead = 0, done = 0;
  bool started = false;
  for (rlim_t limit = 4; limit <= 16; ++limit) {
    SCOPED_TRACE(limit);
    QProcess p;
    p.setProcessEnvironment(testing::HomeEnvironment(home));
    p.setChildProcessModifier([limit] {
      struct rlimit low = {limit, limit};
      setrlimit(RLIMIT_NOFILE, &low);
    });
    p.start(NAMOREX_BINARY, {"--no-window", "--dry-run", "--json", QString::fromStdString(tree.path())});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // Below some limit the loader cannot even open the libraries.
    if (!started && p.exitCode() == 127) continue;
    started = true;
    int wouldRename = 0;
    QStringList notRead;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
      QJsonObject o = QJsonDocument::fromJson(line).object();
      wouldRename += o.value("outcome").toString() == "would be renamed";
      if (o.value("outcome").toString() == "folder not read") {
        notRead << o.value("path").toString();
        EXPECT_EQ(o.value("reason").toString(), "Too many open files");
      }
    }
    EXPECT_FALSE(err.contains("no files")) << err.toStdString();
    if (p.exitCode() == 0) {
      EXPECT_EQ(wouldRename, 6) << err.toStdString();
      EXPECT_TRUE(notRead.isEmpty());
      ++done;
    } else {
      EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
      EXPECT_FALSE(notRead.isEmpty()) << err.toStdString();
      EXPECT_TRUE(err.contains("folder could not be read")) << err.toStdString();
      droppedNotRead += notRead.contains(QString::fromStdString(tree.path()));
    }
  }
  EXPECT_GT(droppedNotRead, 0) << "no limit left the dropped folder itself unread";
  EXPECT_GT(done, 0);
#endif
}

// Short of memory (a limit of address space), a run never dies and never
// passes a folder off as empty: it is done, or it ends with status 1 saying
// that there was not enough memory. From the least address space in which
// the program starts at all, up, over a folder of 40,000 long names.
TEST_F(BatchTest, AShortageOfMemoryIsSaidAndEndsTheRun) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer reserves more address space than any such limit";
#else
  TempDir home, tree, empty;
  {
    int fd = open(tree.path().c_str(), O_RDONLY | O_DIRECTORY);
    std::string image = SampleBytes("holiday");
    for (int i = 0; i < 40000; ++i) {
      std::string name = std::string(200, 'n') + std::to_string(i);
      int f = openat(fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      if (i % 100 == 0) {
        EXPECT_EQ(write(f, image.data(), image.size()), ssize_t(image.size()));
      }
      close(f);
    }
    close(fd);
  }
  auto run = [&](rlim_t kilobytes, const std::string& folder) {
    QProcess p;
    p.setProcessEnvironment(testing::HomeEnvironment(home));
    p.setChildProcessModifier([kilobytes] {
      struct rlimit limit = {kilobytes * 1024, kilobytes * 1024};
      setrlimit(RLIMIT_AS, &limit);
    });
    p.start(NAMOREX_BINARY, {"--no-window", "--dry-run", QString::fromStdString(folder)});
    EXPECT_TRUE(p.waitForFinished(60000));
    return std::make_tuple(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                           QString::fromUtf8(p.readAllStandardError()));
  };
  rlim_t least = 0;
  for (rlim_t kb = 32768; kb <= 262144 && !least; kb += 4096)
    if (std::get<0>(run(kb, empty.path())) == 0) least = kb;
  ASSERT_NE(least, 0u) << "the program never started";
  int short_ = 0, done = 0;
  for (rlim_t kb = least; kb <= least + 65536; kb += 4096) {
    auto [status, err] = run(kb, tree.path());
    SCOPED_TRACE(::testing::Message() << kb << " KiB: " << err.toStdString());
    if (status == 0) {
      EXPECT_TRUE(err.endsWith("400 would be renamed, 39600 not images\n"));
      ++done;
    } else {
      EXPECT_EQ(status, 1);
      EXPECT_TRUE(err.contains("not enough memory"));
      ++short_;
    }
  }
  EXPECT_GT(short_, 0) << "no limit was short of memory: the folder is too small to show it";
  EXPECT_GT(done, 0);
#endif
}

TEST_F(BatchTest, AFolderOfThreeHundredThousandEntriesIsDone) {
  MakeDir(dir_ / "wide");
  int fd = open((dir_ / "wide").c_str(), O_RDONLY | O_DIRECTORY);
  std::string image = SampleBytes("holiday");
  for (int i = 0; i < 300000; ++i) {
    char name[32];
    snprintf(name, sizeof name, "f%06d", i);
    int f = openat(fd, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (i % 1000 == 0) {
      EXPECT_EQ(write(f, image.data(), image.size()), ssize_t(image.size()));
    }
    close(f);
  }
  close(fd);
  Run({dir_ / "wide"});
  EXPECT_EQ(window_.counter.texts.back(), "(300000 of 300000)");
  std::vector<std::string> names = Names(dir_ / "wide");
  ASSERT_EQ(names.size(), 300000u);
  EXPECT_EQ(names[0], "f000000.jpg");
  EXPECT_EQ(names[1], "f000001");
  EXPECT_EQ(names.back(), "f299999");
  EXPECT_TRUE(testing::Exists(dir_ / "wide/f299000.jpg"));
}

}  // namespace
}  // namespace namorex

namespace namorex {
namespace {

// Two runs, each on a context of its own (its controls, shell, observer,
// settings and journal), live side by side in one process; nothing is
// installed, and each hears only its own files.
TEST(RunContextTest, TwoRunsLiveInOneProcessEachOnWhatItWasHanded) {
  FILE* saved = stdout;
  stdout = fopen("/dev/null", "w");
  LoadExporterTable();
  fclose(stdout);
  stdout = saved;
  TempDir a, b;
  WriteFile(a / "photo", SampleBytes("holiday"));
  WriteFile(b / "shot", SampleBytes("screenshot"));
  RecordingWindow windowA, windowB;
  TestShell shellA, shellB;
  testing::TestRuns runA(windowA, shellA), runB(windowB, shellB);
  runB.settings.journal = false;
  std::vector<FilePath> heardA, heardB;
  testing::FileDoneRecorder recordA(runA.observers, [&](const FilePath& f, const FileReport&) { heardA.push_back(f); });
  testing::FileDoneRecorder recordB(runB.observers, [&](const FilePath& f, const FileReport&) { heardB.push_back(f); });
  runA.queue.HandleOpenDocuments({a.path()});
  runB.queue.HandleOpenDocuments({b.path()});
  ASSERT_TRUE(shellA.WaitForRuns());
  if (shellB.runsFinished == 0) ASSERT_TRUE(shellB.WaitForRuns());
  EXPECT_EQ(heardA, std::vector<FilePath>{a / "photo"});
  EXPECT_EQ(heardB, std::vector<FilePath>{b / "shot"});
  EXPECT_EQ(Names(a.path()), std::vector<std::string>{"photo.jpg"});
  EXPECT_EQ(Names(b.path()), std::vector<std::string>{"shot.png"});
  EXPECT_EQ(windowA.counter.texts, std::vector<QString>{"(1 of 1)"});
  EXPECT_EQ(windowB.counter.texts, std::vector<QString>{"(1 of 1)"});
  // The first run kept its journal, in the test's own state folder; the
  // second kept none.
  ASSERT_FALSE(runA.journal.path().empty());
  EXPECT_NE(testing::ReadFile(runA.journal.path()).find("photo.jpg"), std::string::npos);
  EXPECT_TRUE(runB.journal.path().empty());
  LoadExporterTable({}, nullptr);
}

// A change the sheet makes during a run holds from the very next file, for
// the files looked at and planned ahead as for the others: AcceptSynonyms
// switched on keeps the later "pN.jpeg" as they are; ".jpg" added to the
// ignore list leaves the later JPEGs without it.
TEST_F(BatchTest, ASettingChangedDuringARunHoldsFromTheNextFileForPlansMadeAhead) {
  struct Case {
    const char* what;
    const char* suffix;  // of each file's name
    std::function<void()> change;
  };
  const Case cases[] = {
      {"AcceptSynonyms switched on", ".jpeg", [this] { runs_.settings.SetAcceptSynonyms(true); }},
      {"IgnoreExtensions given .jpg", "",
       [this] {
         prefs_.Write(R"({"IgnoreExtensions": ".jpg"})");
         LoadIgnoreList(runs_.settings.ignore);
       }},
  };
  constexpr int kFiles = 60, kChangeAt = 6;
  // The mapping that makes .jpeg a synonym of .jpg.
  TempDir mapping;
  WriteFile(mapping / "mime.types", "image/jpeg jpg jpeg jpe\n");
  testing::ScopedEnv env("NAMOREX_MIME_TYPES", mapping / "mime.types");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir tree;
    for (int i = 0; i < kFiles; ++i) WriteFile(tree / ("p" + std::to_string(i) + c.suffix), SampleBytes("holiday"));
    prefs_.Write("{}");
    LoadIgnoreList(runs_.settings.ignore);
    runs_.settings.SetAcceptSynonyms(false);
    std::vector<std::string> order;  // the files by their turns
    testing::FileDoneRecorder recorder(runs_.observers, [&](const FilePath& f, const FileReport&) {
      order.push_back(LastComponent(f));
    });
    // At a file's turn, before it is done (its status shown, not yet its
    // counter): the workers have looked at the next ones already.
    size_t lastCount = 0;
    window_.counter.texts.clear();
    shell_.onYield = [&] {
      const size_t count = window_.counter.texts.size();
      if (window_.status.text.startsWith("File: ") && count == size_t(kChangeAt) && lastCount != count + 1) {
        lastCount = count + 1;
        c.change();
      }
    };
    Run({tree.path()});
    shell_.onYield = nullptr;
    ASSERT_EQ(order.size(), size_t(kFiles));
    const std::vector<std::string> names = Names(tree.path());
    for (int i = 0; i < kFiles; ++i) {
      const std::string& name = order[size_t(i)];
      const bool renamed = std::find(names.begin(), names.end(), name + ".jpg") != names.end();
      EXPECT_EQ(renamed, i < kChangeAt) << name << " at turn " << i;
    }
  }
}

}  // namespace
}  // namespace namorex
