// The real binary with its window, under the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "test_util.h"

namespace namorex {
namespace {

using testing::Names;
using testing::SampleBytes;
using testing::TempDir;
using testing::WriteFile;

// The -1 in status stands for a run that gave no exit code of its own: one that crashed, did not
// start or was killed at the time-out. After a time-out ms is about 15000 and err stays empty, so
// a failed status check then prints no reason.
struct WindowRun {
  int status = -1;
  qint64 ms = 0;
  QString err;
};

// Runs the binary to its end and blocks meanwhile, so it suits only launches that end by
// themselves: a start-up that fails, or a run under QuitWhenDone. What a test wants in `home`,
// such as the preferences, has to be written before the call.
WindowRun RunWindow(const TempDir& home, const QStringList& args, const QString& interfaceDir = {},
                    const QString& workingDir = {}) {
  // The caller's environment is the base, and the folders for preferences and the runtime socket
  // are then moved below `home`. Without that a test would read the preferences of whoever runs
  // the suite and could meet a window already open on the desktop.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(home.path()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home / "runtime"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("NAMOREX_MIME_TYPES", QString::fromStdString(home / "none"));
  if (!interfaceDir.isEmpty()) env.insert("NAMOREX_INTERFACE_DIR", interfaceDir);
  // The result is ignored on purpose of use: where a test has already made the folder, mkdir fails
  // and leaves it with its contents, which the socket folder's test relies on.
  mkdir((home / "runtime").c_str(), 0700);
  QProcess p;
  p.setProcessEnvironment(env);
  if (!workingDir.isEmpty()) p.setWorkingDirectory(workingDir);
  QElapsedTimer timer;
  timer.start();
  p.start(NAMOREX_BINARY, args);
  // False also when the program could not be started, not only after 15 seconds; both end in the
  // branch below with status still -1.
  bool finished = p.waitForFinished(15000);
  WindowRun r;
  r.ms = timer.elapsed();
  if (!finished) {
    p.kill();
    // Waits for the killed child to be gone, since destroying a QProcess that still runs gives a
    // warning.
    p.waitForFinished();
    return r;
  }
  // exitCode() means something only after a normal exit; a crash is turned into -1 so that it
  // can't pass for a program's own status.
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// Writes the preference that lets a window with paths to do end by itself. Without it the window
// would stay open, and RunWindow would kill it after 15 seconds and report -1. Call it once for
// each fresh `home`, before the launch.
void QuitWhenDone(const TempDir& home) {
  testing::MakeDir(home / "config");
  testing::MakeDir(home / "config/namorex");
  WriteFile(home / "config/namorex/namorex.json", R"({"QuitWhenDone": true})");
}

TEST(WindowProcessTest, QuitWhenDoneEndsTheProcessAboutOneSecondAfterTheRun) {
  TempDir home, tree;
  QuitWhenDone(home);
  WriteFile(tree / "photo", SampleBytes("holiday"));
  WindowRun r = RunWindow(home, {QString::fromStdString(tree / "photo")});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  // The time covers start-up and the run as well as the wait before quitting, so one second is a
  // firm lower bound, while the upper one is loose for slow machines yet well under the 15 seconds
  // of RunWindow.
  EXPECT_GE(r.ms, 1000);
  EXPECT_LT(r.ms, 8000);
  EXPECT_EQ(Names(tree.path()), std::vector<std::string>{"photo.jpg"});
}

// The window's start-up reads the scope from the preferences, and what is
// dropped on it follows it.
TEST(WindowProcessTest, ADropFollowsTheScopeOfThePreferences) {
  TempDir home, tree;
  testing::MakeDir(home / "config");
  testing::MakeDir(home / "config/namorex");
  WriteFile(home / "config/namorex/namorex.json",
            R"({"QuitWhenDone": true, "SkipHidden": true, "MaxDepth": 1, "Exclude": ["*.tmp"]})");
  testing::MakeDir(tree / "album");
  // All the files hold the same bytes, so a name left without ".jpg" can only be due to the scope:
  // ".hidden" to SkipHidden, "draft.tmp" to Exclude. With MaxDepth 1 "album/photo" is within reach
  // and "album/deeper/photo" is one level too far.
  for (const char* file : {"album/photo", "album/.hidden", "album/draft.tmp"}) WriteFile(tree / file, SampleBytes("holiday"));
  testing::MakeDir(tree / "album/deeper");
  WriteFile(tree / "album/deeper/photo", SampleBytes("holiday"));
  WindowRun r = RunWindow(home, {QString::fromStdString(tree / "album")});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(Names(tree / "album"), (std::vector<std::string>{".hidden", "deeper", "draft.tmp", "photo.jpg"}));
  EXPECT_EQ(Names(tree / "album/deeper"), std::vector<std::string>{"photo"});
}

// A scope preference of the wrong type starts no run in the window either:
// the launch's items are refused with the reason, which the status line
// and standard error give, and nothing is renamed (nor does QuitWhenDone end
// a run that never was).
TEST(WindowProcessTest, AWrongTypedScopeStartsNoRun) {
  TempDir home, tree;
  testing::MakeDir(home / "config");
  testing::MakeDir(home / "config/namorex");
  WriteFile(home / "config/namorex/namorex.json", R"({"QuitWhenDone": true, "MaxDepth": "1"})");
  testing::MakeDir(tree / "album");
  WriteFile(tree / "album/photo", SampleBytes("holiday"));
  // RunWindow won't do here, because the process is expected to stay up and its output has to be
  // read while it runs.
  QProcessEnvironment env = testing::HomeEnvironment(home);
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home / "runtime"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  mkdir((home / "runtime").c_str(), 0700);
  QProcess p;
  p.setProcessEnvironment(env);
  // waitForReadyRead() watches the current read channel alone, which is standard output by
  // default; without this line the loop below would sit out its time-out while the messages arrive
  // on standard error.
  p.setReadChannel(QProcess::StandardError);
  p.start(NAMOREX_BINARY, {QString::fromStdString(tree / "album")});
  const QString line = QString::fromStdString("namorex: " + home / "config/namorex/namorex.json" +
                                              ": MaxDepth takes a whole number of levels, 1 or more (not \"1\"). "
                                              "Nothing is renamed until the preferences file is mended.\n");
  // Said once at start-up and once more when the launch's items are refused.
  QString err;
  // The count is taken over all the text gathered so far, as one read may bring half a line or
  // both at once. The loop ends at the second line, at the end of the process, or after 15 seconds
  // without output.
  while (err.count(line) < 2 && p.state() != QProcess::NotRunning && p.waitForReadyRead(15000))
    err += QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(err.count(line), 2) << err.toStdString();
  // Checked before the kill below: QuitWhenDone is set, so a process that had ended would mean a
  // run was taken to be done.
  EXPECT_EQ(p.state(), QProcess::Running);
  EXPECT_EQ(Names(tree / "album"), std::vector<std::string>{"photo"});
  p.kill();
  p.waitForFinished();
}

// Neither launch has paths or QuitWhenDone, so each must end by its own failure; a window that
// opened after all would be killed at the time-out and give -1. The two causes are told apart by
// status: 1 for a folder that does not exist, 2 for one that lacks the main window.
TEST(WindowProcessTest, StartUpEndsWhenTheInterfaceFileOrTheWindowIsMissing) {
  TempDir home, tree, partial;
  EXPECT_EQ(RunWindow(home, {}, QString::fromStdString(tree / "missing")).status, 1);
  // An interface file without the window.
  QFile::copy(QString::fromStdString(std::string(NAMOREX_SOURCE_DIR) + "/resources/main/MenuBar.ui"),
              QString::fromStdString(partial / "MenuBar.ui"));
  WindowRun r = RunWindow(home, {}, QString::fromStdString(partial.path()));
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.contains("main window")) << r.err.toStdString();
}

TEST(WindowProcessTest, NoMenuBarStillRuns) {
  TempDir home, tree, partial;
  QuitWhenDone(home);
  for (const char* f : {"MainWindow.ui", "PreferencesWindow.ui"})
    QFile::copy(QString::fromStdString(std::string(NAMOREX_SOURCE_DIR) + "/resources/main/" + f),
                QString::fromStdString(partial / f));
  WriteFile(tree / "picture", SampleBytes("screenshot"));
  WindowRun r = RunWindow(home, {QString::fromStdString(tree / "picture")}, QString::fromStdString(partial.path()));
  // Without a Help menu the exit status is that lookup's; the run still happened.
  EXPECT_EQ(Names(tree.path()), std::vector<std::string>{"picture.png"});
  // Any exit code will do; -1 alone would mean a crash or a time-out.
  EXPECT_NE(r.status, -1);
}

TEST(WindowProcessTest, TheWindowLogsEachFileOnlyWhenVerbose) {
  struct Case {
    const char* what;
    QStringList options;
    bool perFileLines;
  };
  const Case cases[] = {
      {"by default", {}, false},
      {"--verbose", {"--verbose"}, true},
      {"-v", {"-v"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh folders for each case, since the run before has already renamed its "photo".
    TempDir home, tree;
    QuitWhenDone(home);
    WriteFile(tree / "photo", SampleBytes("holiday"));
    WindowRun r = RunWindow(home, c.options + QStringList{QString::fromStdString(tree / "photo")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(Names(tree.path()), std::vector<std::string>{"photo.jpg"});
    // The newline put in front lets the very first line of the output match too, so that the
    // pattern always stands for one whole line and not for a part of a longer one.
    EXPECT_EQ(("\n" + r.err).contains("\nAppending extension \".jpg\" to file \"photo\"\n"), c.perFileLines)
        << r.err.toStdString();
  }
}

// Qt reads its own options ("-platform NAME", "-reverse") wherever they
// stand in the arguments it is given, after a "--" too: a file that bears
// such a name, given after "--", is a path all the same.
TEST(WindowProcessTest, APathNamedLikeOneOfQtsOptionsIsAPath) {
  struct Case {
    const char* what;
    const char* name;
  };
  const Case cases[] = {
      {"-platform, which would take the next path as the platform's name", "-platform"},
      {"--platform, which Qt reads as -platform", "--platform"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir home, tree;
    QuitWhenDone(home);
    WriteFile(tree / c.name, SampleBytes("holiday"));
    WriteFile(tree / "photo", SampleBytes("holiday"));
    // The names are given relative to the working folder because an absolute path would begin with
    // "/" and never look like an option. "photo" comes last so that an option that takes a value
    // would swallow it, and the check on both names would fail.
    WindowRun r = RunWindow(home, {"--", c.name, "photo"}, {}, QString::fromStdString(tree.path()));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(Names(tree.path()), (std::vector<std::string>{std::string(c.name) + ".jpg", "photo.jpg"}));
  }
}

TEST(WindowProcessTest, ASocketFolderNotSafelyOursLeavesTheWindowToRunOnItsOwn) {
  struct Row {
    const char* name;
    bool otherOwner;  // else ours, but open to others
  };
  for (const Row& row : {Row{"made by another user", true}, Row{"open to every user", false}}) {
    SCOPED_TRACE(row.name);
    if (row.otherOwner && geteuid() != 0) {
      // A failure and not a skip, so that a suite run without root can't pass with this row
      // untested; the other row still runs.
      ADD_FAILURE() << "only root can give a folder to another user; run the suite as root";
      continue;
    }
    TempDir home, tree;
    QuitWhenDone(home);
    mkdir((home / "runtime").c_str(), 0700);
    std::string folder = home / "runtime/namorex";
    mkdir(folder.c_str(), 0700);
    if (row.otherOwner) {
      ASSERT_EQ(QProcess::execute("chown", {"nobody", QString::fromStdString(folder)}), 0);
    } else {
      // mkdir's mode is cut by the umask (0777 under 022 gives 0755), while chmod sets it exactly.
      chmod(folder.c_str(), 0777);
    }
    WriteFile(tree / "photo", SampleBytes("holiday"));
    WindowRun r = RunWindow(home, {QString::fromStdString(tree / "photo")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(Names(tree.path()), std::vector<std::string>{"photo.jpg"});
    QString said = QString::fromStdString("namorex: later launches will open a window of their own: " + folder +
                                          " is not a private folder of this user");
    // Split into lines, so the message has to be a line of its own, word for word, with the
    // folder's path.
    EXPECT_TRUE(r.err.split('\n').contains(said)) << r.err.toStdString();
  }
}

// A second launch while the window is busy for longer than any time-out
// (here stopped for six seconds) waits for it and says so; its paths are
// done once the window goes on, and the window lives on.
TEST(WindowProcessTest, ALaunchWhileTheWindowIsBusyWaitsAndItsPathsAreDone) {
  // Two processes overlap here, so both are started by hand with one environment: the shared
  // XDG_RUNTIME_DIR is what lets the second find the first. No preferences are written, hence the
  // window does not quit after the run.
  TempDir home, tree;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(home.path()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
  env.insert("XDG_STATE_HOME", QString::fromStdString(home / "state"));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home / "runtime"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("NAMOREX_MIME_TYPES", QString::fromStdString(home / "none"));
  mkdir((home / "runtime").c_str(), 0700);
  QProcess window;
  window.setProcessEnvironment(env);
  window.start(NAMOREX_BINARY, {});
  ASSERT_TRUE(window.waitForStarted());
  struct stat st;
  QElapsedTimer up;
  up.start();
  while (stat((home / "runtime/namorex/instance").c_str(), &st) != 0 && up.elapsed() < 10000) usleep(20000);
  // The window must be listening before it is stopped; otherwise the second launch would find no
  // window to wait for.
  ASSERT_EQ(stat((home / "runtime/namorex/instance").c_str(), &st), 0) << "the window never listened";
  WriteFile(tree / "photo", SampleBytes("holiday"));
  // SIGSTOP can't be caught or ignored, and a stopped process keeps its open sockets: to others
  // the window is there but does not answer.
  ASSERT_EQ(kill(pid_t(window.processId()), SIGSTOP), 0);
  QProcess second;
  second.setProcessEnvironment(env);
  second.start(NAMOREX_BINARY, {QString::fromStdString(tree / "photo")});
  ASSERT_TRUE(second.waitForStarted());
  // Here a false result is the pass, and the wait itself is what keeps the window stopped for the
  // six seconds.
  EXPECT_FALSE(second.waitForFinished(6000));  // still waiting, past the old five seconds
  ASSERT_EQ(kill(pid_t(window.processId()), SIGCONT), 0);
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(QString::fromUtf8(second.readAllStandardError()).contains("the running window is busy"));
  QElapsedTimer done;
  done.start();
  while (Names(tree.path()) != std::vector<std::string>{"photo.jpg"} && done.elapsed() < 30000) usleep(20000);
  EXPECT_EQ(Names(tree.path()), std::vector<std::string>{"photo.jpg"});
  EXPECT_EQ(window.state(), QProcess::Running);  // no crash once it went on
  window.kill();
  window.waitForFinished();
}

}  // namespace
}  // namespace namorex
