// What a renaming tool is judged by, on the real binary: every rename can be
// undone after a kill at any moment or a full disk, a journal that cannot be
// written stops the run and says so, and what is no failure is not counted
// as one.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "journal/journal.h"
#include "signal_shim.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::MakeDir;
using testing::Names;
using testing::SampleBytes;
using testing::TempDir;
using testing::WriteFile;

struct Ran {
  int status = -1;  // -1: it crashed
  QString out, err;
};

class TrustTest : public ::testing::Test {
 protected:
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = testing::HomeEnvironment(home_);  // its state is state_
    return env;
  }
  Ran Namorex(const QStringList& args, const QStringList& extraEnv = {}) {
    QProcess p;
    QProcessEnvironment env = Environment();
    for (const QString& kv : extraEnv) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(env);
    p.start(NAMOREX_BINARY, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    Ran r;
    r.err = QString::fromUtf8(p.readAllStandardError());
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitStatus() == QProcess::NormalExit) r.status = p.exitCode();
    return r;
  }
  // Every file below `root` by inode: its path relative to the root.
  std::map<ino_t, std::string> Snapshot(const std::string& root) {
    std::map<ino_t, std::string> out;
    for (const std::string& folder : Names(root)) {
      for (const std::string& name : Names(root + "/" + folder)) {
        struct stat st;
        std::string path = root + "/" + folder + "/" + name;
        if (lstat(path.c_str(), &st) == 0) out[st.st_ino] = folder + "/" + name;
      }
    }
    return out;
  }
  // `count` images in ten folders below tree/.
  void Fill(int count) {
    std::string image = SampleBytes("holiday");
    MakeDir(tree_);
    for (int f = 0; f < 10; ++f) MakeDir(tree_ + "/folder " + std::to_string(f));
    for (int i = 0; i < count; ++i)
      WriteFile(tree_ + "/folder " + std::to_string(i % 10) + "/photo " + std::to_string(i), image);
  }
  // The names below tree/ that end in ".jpg", from the listings alone: cheap
  // enough to be asked again and again while a run goes.
  int CountNamesEndingInJpg() {
    int n = 0;
    for (int f = 0; f < 10; ++f) {
      DIR* d = opendir((tree_ + "/folder " + std::to_string(f)).c_str());
      if (!d) continue;
      while (struct dirent* e = readdir(d)) {
        size_t len = strlen(e->d_name);
        n += len > 4 && strcmp(e->d_name + len - 4, ".jpg") == 0;
      }
      closedir(d);
    }
    return n;
  }
  int CountRenamed() {
    int n = 0;
    for (const auto& [ino, path] : Snapshot(tree_)) n += path.size() > 4 && path.substr(path.size() - 4) == ".jpg";
    return n;
  }

  // For a run under strace: the leak checker cannot work under ptrace.
  static QProcessEnvironment UnderStrace(QProcessEnvironment env) {
    QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ":") + "detect_leaks=0");
    return env;
  }
  // Every undo message names the run: when, and where (`folder`, or a
  // folder below it when every rename was made there). What `err` says,
  // with that name made "RUN".
  static QString NamingTheRun(const QString& err, const std::string& folder) {
    QRegularExpression run(QStringLiteral("the run of \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d in \"%1(/[^\"]*)?\"")
                               .arg(QRegularExpression::escape(QString::fromStdString(folder))));
    return QString(err).replace(run, QStringLiteral("RUN"));
  }
  // What a run stopped after `renamed` files of a folder says last, with
  // the `left` files it never came to.
  // Where the signal shim writes how many renames were made when its
  // signal's handler had run, and that number (-1: none written).
  QString Seen() const { return QString::fromStdString(home_ / "seen"); }
  int SeenAtSignal() const {
    const std::string text = testing::ReadFile(home_ / "seen");
    return text.empty() ? -1 : std::stoi(text);
  }
  static QString Stopped(int renamed, int left) {
    return QStringLiteral("Stopped: %1 renamed; %2 files not reached\n"
                          "To do the rest, run the same command again (what is renamed stays as it is); "
                          "to put back the names this run changed: namorex --undo\n")
        .arg(renamed)
        .arg(left);
  }

  // The state of the process `pid` and of each of its threads, from /proc:
  // true when every one is stopped, or it has ended.
  static bool Still(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(tasks.c_str());
    if (!d) return true;  // ended
    bool still = true;
    while (struct dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      std::string stat = testing::ReadFile(tasks + "/" + e->d_name + "/stat");
      size_t close = stat.rfind(") ");
      char state = close == std::string::npos || close + 2 >= stat.size() ? 'Z' : stat[close + 2];
      still = still && (state == 'T' || state == 't' || state == 'Z' || state == 'X');
    }
    closedir(d);
    return still;
  }
  // The CPU time the process `pid` has had, all its threads, in nanoseconds.
  static uint64_t CpuTime(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    uint64_t ns = 0;
    DIR* d = opendir(tasks.c_str());
    if (!d) return 0;
    while (struct dirent* e = readdir(d))
      if (e->d_name[0] != '.') ns += strtoull(testing::ReadFile(tasks + "/" + e->d_name + "/schedstat").c_str(), nullptr, 10);
    closedir(d);
    return ns;
  }
  static bool Ended(pid_t pid) {
    std::string stat = testing::ReadFile("/proc/" + std::to_string(pid) + "/stat");
    size_t close = stat.rfind(") ");
    return close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] == 'Z' || stat[close + 2] == 'X';
  }
  // Lets the process `p` go on in steps of 2 ms of its own CPU time, held
  // still (SIGSTOP) between steps, until `reached` holds of what is on the
  // disk while it is held, or it has ended; then leaves it held. Paced by the
  // process's own time, not the wall clock's, so that however loaded the
  // machine is, a signal sent now lands on exactly what `reached` saw.
  static void HoldWhen(QProcess& p, const std::function<bool()>& reached) {
    const pid_t pid = pid_t(p.processId());
    auto hold = [pid] {
      kill(pid, SIGSTOP);
      while (!Still(pid)) {
      }
    };
    hold();
    while (!Ended(pid) && !reached()) {
      const uint64_t from = CpuTime(pid);
      kill(pid, SIGCONT);
      while (!Ended(pid) && CpuTime(pid) < from + 2000000) {
      }
      hold();
    }
  }

  TempDir home_;
  std::string state_ = home_ / "state";
  std::string tree_ = home_ / "tree";
};

// A kill -9 at any moment of a run, or a SIGTERM, leaves a journal from which
// --undo restores every name: the same inodes bear the same names as before.
TEST_F(TrustTest, AKillAtAnyMomentLeavesEveryRenameUndoable) {
  Fill(3000);
  const std::map<ino_t, std::string> start = Snapshot(tree_);
  ASSERT_EQ(start.size(), 3000u);
  struct stat st;
  ASSERT_EQ(stat(tree_.c_str(), &st), 0);
  const dev_t device = st.st_dev;

  // Aimed by the renames seen, not by a run's measured length: each signal
  // goes once a chosen number of files carry their new names, however fast
  // or slow the machine is at that moment, so that every one lands mid-run.
  // Aimed by the renames seen, not by a run's measured length: each signal
  // goes once a chosen number of files carry their new names, counted while
  // the run is held still, so that it lands on what was counted however fast
  // or slow the machine is at that moment, and every one lands mid-run.
  std::mt19937 random(20261218);
  // Up to two thirds of the files: a step of 2 ms of the process's time
  // renames hundreds of files when folders are renamed side by side.
  std::uniform_int_distribution<int> aim(1, 2000);
  struct Kind {
    int signal;
    int times;
  };
  int midRun = 0;
  for (const Kind kind : {Kind{SIGKILL, 100}, Kind{SIGTERM, 20}}) {
    for (int i = 0; i < kind.times; ++i) {
      const int at = aim(random);
      SCOPED_TRACE(::testing::Message() << "signal " << kind.signal << ", try " << i << ", after " << at);
      QProcess run;
      run.setProcessEnvironment(Environment());
      run.start(NAMOREX_BINARY, {"--no-window", "--quiet", QString::fromStdString(tree_)});
      ASSERT_TRUE(run.waitForStarted());
      HoldWhen(run, [&] { return CountNamesEndingInJpg() >= at; });
      const pid_t pid = pid_t(run.processId());
      kill(pid, kind.signal);
      kill(pid, SIGCONT);
      ASSERT_TRUE(run.waitForFinished(60000));
      if (kind.signal == SIGTERM && run.exitStatus() == QProcess::NormalExit) {
        EXPECT_EQ(run.exitCode(), 143);
      }
      int renamed = CountRenamed();
      midRun += renamed > 0 && renamed < 3000;
      Ran undo = Namorex({"--undo"});
      if (renamed > 0) {
        EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
      }
      std::map<ino_t, std::string> now = Snapshot(tree_);
      ASSERT_EQ(now, start) << renamed << " renamed before the signal; undo said " << undo.err.toStdString();
      ASSERT_EQ(stat(tree_.c_str(), &st), 0);
      EXPECT_EQ(st.st_dev, device);
    }
  }
  EXPECT_EQ(midRun, 120);
}

// Ctrl-C, SIGTERM or SIGHUP during a terminal undo stop it between two
// renames back, as Stop does in the window: it says how far it came, ends
// with 128 + the signal, and leaves its journal unmarked, so that the next
// undo does the rest. Each signal lands once some files are back, counted
// while the undo is held still.
TEST_F(TrustTest, ASignalStopsAnUndoBetweenTwoRenamesBack) {
  Fill(3000);
  // One folder at a time, and folders side by side: the count said is the
  // count made, whichever folders they were in.
  for (const auto& [signal, folders] : {std::pair{SIGTERM, 1}, std::pair{SIGINT, 8}, std::pair{SIGHUP, 8}}) {
    SCOPED_TRACE(::testing::Message() << "signal " << signal << ", " << folders << " folders at once");
    testing::ScopedEnv side("NAMOREX_FOLDERS", std::to_string(folders));
    Ran ran;
    int back = 0;
    // An undo that got through before the signal landed is tried again.
    for (int tries = 0; tries < 5 && (back == 0 || back == 3000); ++tries) {
      if (CountRenamed() == 0) ASSERT_EQ(Namorex({"--no-window", "--quiet", QString::fromStdString(tree_)}).status, 0);
      ASSERT_EQ(CountRenamed(), 3000);
      QProcess undo;
      undo.setProcessEnvironment(Environment());
      undo.start(NAMOREX_BINARY, {"--undo"});
      ASSERT_TRUE(undo.waitForStarted());
      HoldWhen(undo, [&] { return CountNamesEndingInJpg() < 3000; });
      const pid_t pid = pid_t(undo.processId());
      kill(pid, signal);
      kill(pid, SIGCONT);
      ASSERT_TRUE(undo.waitForFinished(60000));
      ASSERT_EQ(undo.exitStatus(), QProcess::NormalExit);
      ran.status = undo.exitCode();
      ran.err = QString::fromUtf8(undo.readAllStandardError());
      back = 3000 - CountRenamed();
    }
    ASSERT_GT(back, 0);
    ASSERT_LT(back, 3000) << "every try's undo was through before its signal";
    EXPECT_EQ(ran.status, 128 + signal);
    // Numbers as the locale groups them ("2,816"), read back plain.
    auto plain = [](QString text) { return text.remove(QRegularExpression("(?<=\\d)[,.\u00a0\u202f](?=\\d{3})")); };
    EXPECT_EQ(plain(NamingTheRun(ran.err, tree_)),
              QStringLiteral("Stopped: Undid %1 renames of RUN. Undo again for the rest.\n").arg(back))
        << ran.err.toStdString();
    Ran rest = Namorex({"--undo"});
    EXPECT_EQ(rest.status, 0) << rest.err.toStdString();
    EXPECT_EQ(plain(NamingTheRun(rest.err, tree_)), QStringLiteral("Undid %1 renames of RUN.\n").arg(3000 - back));
    EXPECT_EQ(CountRenamed(), 0);
  }
}

// A disk unplugged after a run and plugged in again comes back under
// another device number: here an ext4 image attached to two loop devices,
// mounted through the first for the run and through the second for the
// undo, in a mount namespace of its own. The undo knows the folder and its
// files by their inodes, sizes and times, and puts every name back.
TEST_F(TrustTest, ADiskBackUnderAnotherDeviceNumberIsUndone) {
  if (geteuid() != 0 || QProcess::execute("unshare", {"-m", "true"}) != 0 ||
      QProcess::execute("sh", {"-c", "command -v losetup && command -v mkfs.ext4"}) != 0)
    GTEST_SKIP() << "needs root, a mount namespace, losetup and mkfs.ext4";
  const std::string image = home_ / "disk.img";
  const std::string mount = home_ / "disk";
  const std::string sample = home_ / "sample";
  WriteFile(sample, SampleBytes("holiday"));
  MakeDir(mount);
  ASSERT_EQ(QProcess::execute("sh", {"-c", "truncate -s 16M \"$1\" && mkfs.ext4 -q \"$1\"", "sh",
                                     QString::fromStdString(image)}),
            0);
  const QString script = QStringLiteral(
      "first=$(losetup -f --show \"$1\") || exit 99; second=$(losetup -f --show \"$1\") || "
      "{ losetup -d \"$first\"; exit 99; }; "
      "trap 'umount \"$2\" 2>/dev/null; losetup -d \"$first\" \"$second\"' EXIT; "
      "mount \"$first\" \"$2\" || exit 99; mkdir \"$2/photos\"; "
      "for i in 1 2 3; do cp \"$4\" \"$2/photos/photo $i\"; done; "
      "\"$3\" --no-window --quiet \"$2/photos\"; echo \"run $?\"; echo \"device $(stat -c %d \"$2/photos\")\"; "
      "umount \"$2\" && mount \"$second\" \"$2\" || exit 99; echo \"device $(stat -c %d \"$2/photos\")\"; "
      "\"$3\" --undo; echo \"undo $?\"; ls \"$2/photos\"");
  QProcess p;
  p.setProcessEnvironment(Environment());
  p.start("unshare", {"-m", "sh", "-c", script, "sh", QString::fromStdString(image), QString::fromStdString(mount),
                      NAMOREX_BINARY, QString::fromStdString(sample)});
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  const QString err = QString::fromUtf8(p.readAllStandardError());
  if (p.exitCode() == 99) GTEST_SKIP() << "no loop device to attach the image to: " << err.toStdString();
  QStringList devices;
  for (auto it = QRegularExpression("device (\\d+)").globalMatch(out); it.hasNext();) devices << it.next().captured(1);
  ASSERT_EQ(devices.size(), 2) << out.toStdString() << err.toStdString();
  EXPECT_NE(devices[0], devices[1]);  // the same disk under another number
  EXPECT_TRUE(out.contains("run 0\n")) << out.toStdString() << err.toStdString();
  EXPECT_TRUE(out.contains("undo 0\n")) << out.toStdString() << err.toStdString();
  EXPECT_TRUE(out.endsWith("undo 0\nphoto 1\nphoto 2\nphoto 3\n")) << out.toStdString();
  EXPECT_EQ(NamingTheRun(err, mount), "3 renamed\nUndid 3 renames of RUN.\n");  // the run's summary, then the undo's
}

// The state folder on a file system that fills up during the run, or is full
// before it: no crash, the run stops with a word even under --quiet, and
// --undo restores every name that changed.
TEST_F(TrustTest, AFullDiskUnderTheJournalStopsTheRunAndEverythingIsUndone) {
  if (geteuid() != 0 || QProcess::execute("unshare", {"-m", "true"}) != 0)
    GTEST_SKIP() << "needs a mount namespace (root)";
  Fill(1500);
  const std::map<ino_t, std::string> start = Snapshot(tree_);
  MakeDir(state_);
  struct Case {
    const char* what;
    const char* fill;  // what is written into the file system before the run
  };
  const Case cases[] = {{"fills up during the run", ""},
                        {"full before the run", "head -c 70000 /dev/zero > \"$1/filler\" 2>/dev/null;"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The tmpfs lives as long as the namespace: the undo runs inside it too.
    QString script = QStringLiteral(
        "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 99; %1"
        "\"$2\" --no-window --quiet \"$3\"; echo \"run $?\" >&2; "
        "\"$2\" --undo; echo \"undo $?\" >&2").arg(QString::fromLatin1(c.fill));
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start("unshare", {"-m", "sh", "-c", script, "sh", QString::fromStdString(state_), NAMOREX_BINARY,
                        QString::fromStdString(tree_)});
    ASSERT_TRUE(p.waitForFinished(60000));
    QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.contains("run 1\n")) << err.toStdString();
    EXPECT_TRUE(err.contains("cannot write the journal")) << err.toStdString();
    EXPECT_TRUE(err.contains("No space left on device")) << err.toStdString();
    EXPECT_TRUE(err.contains("the run stopped there and renamed nothing more.")) << err.toStdString();
    EXPECT_EQ(Snapshot(tree_), start) << err.toStdString();
  }
}

TEST_F(TrustTest, AJournalThatCannotBeMadeRenamesNothingUnlessAskedTo) {
  Fill(20);
  const std::map<ino_t, std::string> start = Snapshot(tree_);
  WriteFile(state_, "a file where the state folder should be");
  Ran r = Namorex({"--no-window", "--quiet", QString::fromStdString(tree_)});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.contains("namorex: cannot write the journal " + QString::fromStdString(state_) +
                             "/namorex/journal: Not a directory; the run stopped there and renamed nothing more."))
      << r.err.toStdString();
  EXPECT_EQ(Snapshot(tree_), start);

  Ran without = Namorex({"--no-window", "--quiet", "--no-journal", QString::fromStdString(tree_)});
  EXPECT_EQ(without.status, 0) << without.err.toStdString();
  EXPECT_EQ(CountRenamed(), 20);
}

// A signal that arrives at a known rename: no rename begins after it. One
// folder at a time, the run stops before the next file; folders side by
// side, each renames at most the file it had begun, so at most one more
// rename a folder is made. Either way the run says how many it renamed and
// how many files it never reached, closes its journal, and ends with 128 +
// the signal. Its journal names exactly the renames made: undo puts back
// every one and has nothing to say of the files never reached, even when one
// of them is gone meanwhile.
TEST_F(TrustTest, NoRenameBeginsAfterASignal) {
  Fill(300);
  for (int folders : {1, 8}) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
      SCOPED_TRACE(::testing::Message() << folders << " folders at once, signal " << signal);
      QStringList env = testing::SignalAtFile(signal, 100);
      env << QStringLiteral("NAMOREX_FOLDERS=%1").arg(folders) << "NAMOREX_SHIM_SEEN=" + Seen();
      Ran r = Namorex({"--no-window", "--quiet", QString::fromStdString(tree_)}, env);
      EXPECT_EQ(r.status, 128 + signal) << r.err.toStdString();
      // Each folder at hand ends the file it had begun, and no more.
      const int renamed = CountRenamed(), seen = SeenAtSignal();
      EXPECT_GE(seen, 100);
      EXPECT_GE(renamed, seen);
      EXPECT_LE(renamed, seen + folders - 1);
      if (folders == 1) EXPECT_EQ(renamed, 100);
      EXPECT_EQ(r.err, Stopped(renamed, 300 - renamed));
      // The journal names those renames and no other: the lines written
      // ahead for files never begun are marked unmade.
      Ran list = Namorex({"--undo", "--list"});
      EXPECT_TRUE(list.err.contains(QStringLiteral(": %1 renames, can be undone").arg(renamed)) ||
                  list.out.contains(QStringLiteral(": %1 renames, can be undone").arg(renamed)))
          << list.out.toStdString() << list.err.toStdString();
      std::vector<std::string> notCome;
      for (const auto& [ino, path] : Snapshot(tree_))
        if (path.substr(path.size() - 4) != ".jpg") notCome.push_back(tree_ + "/" + path);
      ASSERT_EQ(int(notCome.size()), 300 - renamed);
      for (const std::string& path : notCome) ASSERT_EQ(unlink(path.c_str()), 0) << path;
      Ran undo = Namorex({"--undo"});
      for (const std::string& path : notCome) WriteFile(path, SampleBytes("holiday"));
      EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
      EXPECT_EQ(NamingTheRun(undo.err, tree_), QStringLiteral("Undid %1 renames of RUN.\n").arg(renamed));
      EXPECT_EQ(CountRenamed(), 0);
    }
  }
}

// Ctrl-C stops, a second one quits (no rename begins after either, and the
// run says how far it came), and a third ends the process at once, by the
// signal's own action; whatever it renamed can still be undone.
TEST_F(TrustTest, EachCtrlCCounts) {
  Fill(100);
  struct Case {
    int times;
    bool killed;
  };
  for (int folders : {1, 8}) {
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
      SCOPED_TRACE(::testing::Message() << folders << " folders at once, Ctrl-C " << c.times << " times");
      QProcess p;
      QProcessEnvironment env = Environment();
      for (const QString& kv : testing::SignalAtFile(SIGINT, 10, c.times)) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
      env.insert("NAMOREX_FOLDERS", QString::number(folders));
      env.insert("NAMOREX_SHIM_SEEN", Seen());
      unlink(Seen().toLocal8Bit().constData());
      p.setProcessEnvironment(env);
      p.start(NAMOREX_BINARY, {"--no-window", "--quiet", QString::fromStdString(tree_)});
      ASSERT_TRUE(p.waitForFinished(60000));
      const int renamed = CountRenamed(), seen = SeenAtSignal();
      if (c.killed) {
        // Killed at the signal, before its count could be written.
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        if (folders == 1) EXPECT_LE(renamed, 10);
      } else {
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 130);
        EXPECT_GE(seen, 10);
        EXPECT_GE(renamed, seen);
        EXPECT_LE(renamed, seen + folders - 1);
        if (folders == 1) EXPECT_EQ(renamed, 10);
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), Stopped(renamed, 100 - renamed));
      }
      EXPECT_EQ(Namorex({"--undo"}).status, 0);
      EXPECT_EQ(CountRenamed(), 0);
    }
  }
}

TEST_F(TrustTest, UndoRefusesAJournalThatARunStillWrites) {
  Fill(3);
  ASSERT_EQ(Namorex({"--no-window", "--quiet", QString::fromStdString(tree_)}).status, 0);
  std::vector<std::string> journals = Names(state_ + "/namorex/journal");
  ASSERT_EQ(journals.size(), 1u);
  std::string journal = state_ + "/namorex/journal/" + journals[0];
  int fd = open(journal.c_str(), O_RDONLY);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);  // as the run that writes it holds it
  Ran refused = Namorex({"--undo"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.err.contains("a run is still writing")) << refused.err.toStdString();
  EXPECT_EQ(CountRenamed(), 3);
  close(fd);
  EXPECT_EQ(Namorex({"--undo"}).status, 0);
  EXPECT_EQ(CountRenamed(), 0);
}

// A link that leads nowhere is no image, and a file that another run took
// first is gone: neither is a failure of this run.
TEST_F(TrustTest, ADanglingLinkAndAFileTakenByAnotherRunAreNoFailures) {
  MakeDir(tree_);
  WriteFile(tree_ + "/photo", SampleBytes("holiday"));
  ASSERT_EQ(symlink("/nonexistent/target", (tree_ + "/dangling").c_str()), 0);
  Ran r = Namorex({"--no-window", "--quiet", QString::fromStdString(tree_)});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.err, "1 renamed, 1 not an image\n");

  // Two runs over one tree at once: every file is renamed exactly once, and
  // the one that comes second finds it gone, not failed.
  std::string image = SampleBytes("holiday");
  for (int i = 0; i < 2000; ++i) WriteFile(tree_ + "/shot " + std::to_string(i), image);
  QProcess first, second;
  for (QProcess* p : {&first, &second}) {
    p->setProcessEnvironment(Environment());
    p->start(NAMOREX_BINARY, {"--no-window", "--quiet", QString::fromStdString(tree_)});
  }
  for (QProcess* p : {&first, &second}) {
    ASSERT_TRUE(p->waitForFinished(60000));
    QString err = QString::fromUtf8(p->readAllStandardError());
    EXPECT_EQ(p->exitCode(), 0) << err.toStdString();
    EXPECT_FALSE(err.contains("left as")) << err.toStdString();
  }
  for (const std::string& n : Names(tree_)) {
    if (n == "dangling") continue;
    EXPECT_EQ(n.substr(n.size() - 4), ".jpg") << n;
    EXPECT_EQ(n.find(".jpg.jpg"), std::string::npos) << n;
  }
}

// The preview of an undo previews: it prints NEW -> OLD and changes nothing;
// options that do not go with an undo, and a journal that is not there, are
// refused as usage errors.
TEST_F(TrustTest, AnUndoPreviewChangesNothing) {
  Fill(3);
  ASSERT_EQ(Namorex({"--no-window", "--quiet", QString::fromStdString(tree_)}).status, 0);
  const std::map<ino_t, std::string> renamed = Snapshot(tree_);
  Ran preview = Namorex({"--undo", "--dry-run"});
  EXPECT_EQ(preview.status, 0) << preview.err.toStdString();
  EXPECT_EQ(Snapshot(tree_), renamed);
  QStringList lines = preview.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  for (const QString& line : lines) {
    QStringList halves = line.split(" -> ");
    ASSERT_EQ(halves.size(), 2) << line.toStdString();
    EXPECT_EQ(halves[0], halves[1] + ".jpg");
  }
  EXPECT_EQ(NamingTheRun(preview.err, tree_), "Would undo 3 renames of RUN.\n");
  EXPECT_EQ(Names(state_ + "/namorex/journal").size(), 1u);  // not marked undone
  EXPECT_EQ(Namorex({"--undo", "--json"}).status, 2);
  EXPECT_EQ(Namorex({"--undo", "--no-journal"}).status, 2);
  Ran missing = Namorex({"--undo", QString::fromStdString(home_ / "no such journal")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_TRUE(missing.err.startsWith("namorex: cannot find the journal")) << missing.err.toStdString();
  EXPECT_EQ(Snapshot(tree_), renamed);
  EXPECT_EQ(Namorex({"--undo"}).status, 0);
  EXPECT_EQ(CountRenamed(), 0);
}

// What a dry run says it would do is what the real run then does, name by
// name, at the file system's length limit and beside a taken name too.
TEST_F(TrustTest, ADryRunAgreesWithTheRealRun) {
  MakeDir(tree_);
  std::string image = SampleBytes("holiday");
  const std::string fits(251, 'f'), tooLong(252, 'l');  // 251 + ".jpg" is 255 bytes
  for (const std::string& name : {std::string("photo"), fits, tooLong, std::string("taken"),
                                  std::string("already.JPG")})
    WriteFile(tree_ + "/" + name, image);
  WriteFile(tree_ + "/taken.jpg", "someone else's");
  auto outcomes = [](const QString& json) {
    std::map<std::string, std::string> byPath;
    for (const QString& line : json.split('\n', Qt::SkipEmptyParts)) {
      QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
      if (o.contains("path"))
        byPath[o.value("path").toString().toStdString()] =
            o.value("outcome").toString().replace("would be renamed", "renamed").toStdString();
    }
    return byPath;
  };
  Ran dry = Namorex({"--no-window", "--dry-run", "--json", QString::fromStdString(tree_)});
  Ran real = Namorex({"--no-window", "--json", QString::fromStdString(tree_)});
  std::map<std::string, std::string> planned = outcomes(dry.out), done = outcomes(real.out);
  EXPECT_EQ(planned, done);
  EXPECT_EQ(planned[tree_ + "/" + fits], "renamed");
  EXPECT_EQ(planned[tree_ + "/" + tooLong], "name too long");
  EXPECT_EQ(planned[tree_ + "/taken"], "name taken");
  EXPECT_EQ(planned[tree_ + "/photo"], "renamed");
  EXPECT_EQ(planned[tree_ + "/already.JPG"], "already carries it");
  EXPECT_EQ(dry.status, real.status);
}

// Runs over one tree at once, and names already taken: each run's journal
// holds exactly the renames that run reports, so that its description and
// its undo count the same, and no undo takes back another run's rename.
TEST_F(TrustTest, ConcurrentRunsEachJournalExactlyTheirOwnRenames) {
  Fill(2000);
  WriteFile(tree_ + "/folder 0/photo 0.jpg", SampleBytes("notes"));  // photo 0's new name is taken
  constexpr int kRuns = 4;
  QProcess runs[kRuns];
  qint64 pids[kRuns];
  for (int k = 0; k < kRuns; ++k) {
    runs[k].setProcessEnvironment(Environment());
    runs[k].start(NAMOREX_BINARY, {"--no-window", "--quiet", QString::fromStdString(tree_)});
    ASSERT_TRUE(runs[k].waitForStarted());
    pids[k] = runs[k].processId();
  }
  testing::ScopedEnv state("XDG_STATE_HOME", state_);
  int total = 0;
  for (int k = 0; k < kRuns; ++k) {
    QProcess& p = runs[k];
    ASSERT_TRUE(p.waitForFinished(60000));
    QString err = QString::fromUtf8(p.readAllStandardError());
    QRegularExpressionMatch m = QRegularExpression("^(\\d+) renamed").match(err);
    int renamed = m.hasMatch() ? m.captured(1).toInt() : 0;
    total += renamed;
    std::string journal;
    for (const std::string& name : Names(state_ + "/namorex/journal"))
      if (name.find("-" + std::to_string(pids[k]) + ".jsonl") != std::string::npos)
        journal = state_ + "/namorex/journal/" + name;
    SCOPED_TRACE(err.toStdString());
    if (renamed == 0) {
      EXPECT_EQ(journal, "");  // a run that renamed nothing leaves none
      continue;
    }
    ASSERT_NE(journal, "");
    EXPECT_EQ(DescribeJournal(journal).renames, renamed);
    Ran preview = Namorex({"--undo", "--dry-run", QString::fromStdString(journal)});
    EXPECT_EQ(NamingTheRun(preview.err, tree_),
              QStringLiteral("Would undo %1 rename%2 of RUN.\n").arg(QLocale().toString(renamed)).arg(renamed == 1 ? "" : "s"));
  }
  EXPECT_EQ(total, 1999);  // every file once, but the one whose name is taken
}

// An undo at the moment a run has made its journal and not yet locked it
// must not find it: it is locked before its name appears. The run is held
// in its first flock for 1.5 s (strace's fault injection) while an undo
// runs; the run then goes on, and its renames are all undone after it.
TEST_F(TrustTest, AnUndoAsARunMakesItsJournalFindsNoneOfIt) {
  if (QProcess::execute("strace", {"-o", "/dev/null", "true"}) != 0) GTEST_SKIP() << "no strace here";
  Fill(50);
  QProcess run;
  run.setProcessEnvironment(UnderStrace(Environment()));
  run.start("strace", {"-f", "-o", "/dev/null", "-e", "trace=flock", "-e", "inject=flock:delay_enter=1500000:when=1",
                       NAMOREX_BINARY, "--no-window", "--quiet", QString::fromStdString(tree_)});
  ASSERT_TRUE(run.waitForStarted());
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  Ran early = Namorex({"--undo"});
  EXPECT_EQ(early.status, 1);
  EXPECT_EQ(early.err, "namorex: there is no run to undo.\n");
  ASSERT_TRUE(run.waitForFinished(30000));
  EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  EXPECT_EQ(CountRenamed(), 50);
  Ran undo = Namorex({"--undo"});
  EXPECT_EQ(NamingTheRun(undo.err, tree_), "Undid 50 renames of RUN.\n");
  EXPECT_EQ(CountRenamed(), 0);
}

// Without HOME and without a home in the password database (nobody's is
// /nonexistent), the journal cannot be made: the run renames nothing and
// says so, and nothing is written into the current folder.
TEST_F(TrustTest, WithoutAHomeTheJournalIsNeverMadeInTheCurrentFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run as nobody, whose home is not there";
  Fill(3);
  QProcess p;
  QProcessEnvironment env = Environment();
  env.remove("HOME");
  env.remove("XDG_STATE_HOME");
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(QString::fromStdString(home_.path()));
  // The build may lie where nobody cannot reach; a copy in the home it can.
  const std::string binary = home_ / "namorex";
  WriteFile(binary, testing::ReadFile(NAMOREX_BINARY));
  ASSERT_EQ(chmod(binary.c_str(), 0755), 0);
  ASSERT_EQ(chown(home_.path().c_str(), 65534, 65534), 0);
  ASSERT_EQ(chown(tree_.c_str(), 65534, 65534), 0);
  for (const std::string& f : Names(tree_)) ASSERT_EQ(chown((tree_ + "/" + f).c_str(), 65534, 65534), 0);
  for (const auto& [ino, path] : Snapshot(tree_)) ASSERT_EQ(chown((tree_ + "/" + path).c_str(), 65534, 65534), 0);
  p.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", QString::fromStdString(binary),
                      "--no-window", QString::fromStdString(tree_)});
  ASSERT_TRUE(p.waitForFinished(30000));
  QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("cannot write the journal /nonexistent/.local/state/namorex/journal")) << err.toStdString();
  EXPECT_EQ(CountRenamed(), 0);
  EXPECT_FALSE(testing::Exists(home_ / ".local"));
}

// Links are read through only as the kernel follows protected links: for
// their own maker, or when their maker owns what they lead to. A link that
// another user put in a folder root runs over, leading to root's private
// photo, is no image for that run, is not opened, and says why with -v.
TEST_F(TrustTest, AnotherUsersLinkIsReadThroughOnlyToHisOwnFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make links of another user's";
  MakeDir(tree_);
  MakeDir(home_ / "private");
  ASSERT_EQ(chmod((home_ / "private").c_str(), 0700), 0);
  WriteFile(home_ / "private/f0", SampleBytes("holiday"));
  ASSERT_EQ(chmod((home_ / "private/f0").c_str(), 0600), 0);
  WriteFile(home_ / "his photo", SampleBytes("screenshot"));
  ASSERT_EQ(chown((home_ / "his photo").c_str(), 65534, 65534), 0);
  struct Case {
    const char* link;
    std::string target;
    uid_t maker;
    const char* outcome;
  };
  const Case cases[] = {
      {"probe", home_ / "private/f0", 65534, "not an image"},  // his link to root's file
      {"his own", home_ / "his photo", 65534, "renamed"},       // his link to his file
      {"roots own", home_ / "private/f0", 0, "renamed"},        // the run's own link
  };
  for (const Case& c : cases) {
    ASSERT_EQ(symlink(c.target.c_str(), (tree_ + "/" + c.link).c_str()), 0);
    ASSERT_EQ(lchown((tree_ + "/" + c.link).c_str(), c.maker, c.maker), 0);
  }
  Ran r = Namorex({"--no-window", "--json", "--verbose", QString::fromStdString(tree_)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    QJsonObject line;
    for (const QString& l : r.out.split('\n', Qt::SkipEmptyParts)) {
      QJsonObject o = QJsonDocument::fromJson(l.toUtf8()).object();
      if (o.value("path").toString().toStdString() == tree_ + "/" + c.link) line = o;
    }
    EXPECT_EQ(line.value("outcome").toString(), c.outcome) << r.out.toStdString();
  }
  EXPECT_TRUE(testing::Exists(tree_ + "/probe"));
  EXPECT_TRUE(r.err.contains("Not following \"probe\": a link of another user's to a file that is not his, "
                             "not followed"))
      << r.err.toStdString();
}

// A report read by a pipe that closes (`--json | head -1`) stops the run
// before its next file as Ctrl-C does: the summary on standard error,
// 128 + SIGPIPE, and every rename made can be undone.
TEST_F(TrustTest, AReportWhoseReaderGoesStopsTheRunWithItsSummary) {
  Fill(3000);
  QProcess p;
  p.setProcessEnvironment(Environment());
  p.start("bash", {"-c", QStringLiteral("\"$0\" --no-window --json \"$1\" 2>\"$2\" | head -1 >/dev/null; "
                                        "exit ${PIPESTATUS[0]}"),
                   NAMOREX_BINARY, QString::fromStdString(tree_), QString::fromStdString(home_ / "err")});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 128 + SIGPIPE);
  QString err = QString::fromStdString(testing::ReadFile(home_ / "err"));
  int renamed = CountRenamed();
  EXPECT_LT(renamed, 3000);
  EXPECT_TRUE(err.endsWith(Stopped(renamed, 3000 - renamed))) << err.toStdString();
  Ran undo = Namorex({"--undo"});
  EXPECT_EQ(NamingTheRun(undo.err, tree_), QStringLiteral("Undid %1 renames of RUN.\n").arg(QLocale().toString(renamed)));
  EXPECT_EQ(CountRenamed(), 0);
}

// The same without root: a limit on the size of the files the run writes
// (RLIMIT_FSIZE, whose signal the run does not die of) makes the journal's
// write fail part way; the run stops there, says why, and undo restores
// every name.
TEST_F(TrustTest, AJournalThatCannotGrowStopsTheRunAndEverythingIsUndone) {
  Fill(1500);
  const std::map<ino_t, std::string> start = Snapshot(tree_);
  QProcess p;
  p.setProcessEnvironment(Environment());
  p.setChildProcessModifier([] {
    struct rlimit limit = {6000, 6000};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  p.start(NAMOREX_BINARY, {"--no-window", "--quiet", QString::fromStdString(tree_)});
  ASSERT_TRUE(p.waitForFinished(60000));
  QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
  EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
  EXPECT_TRUE(err.contains(": File too large; the run stopped there and renamed nothing more.")) << err.toStdString();
  int renamed = CountRenamed();
  EXPECT_GT(renamed, 0);
  EXPECT_LT(renamed, 1500);
  Ran undo = Namorex({"--undo"});
  EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
  EXPECT_EQ(Snapshot(tree_), start) << undo.err.toStdString();
}

// A second disk, as a USB stick would be: an ext4 image of the test's own
// mounted through a loop device (root only), unmounted and removed at the
// end. A tmpfs would not do: it keeps nothing past a power cut, so its
// renames need no journal line first.
class OtherDisk {
 public:
  OtherDisk() {
    if (geteuid() != 0) return;
    const std::string image = dir_ / "disk.img";
    int fd = open(image.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const bool sized = ftruncate(fd, 64 << 20) == 0;
    close(fd);
    if (!sized) return;
    MakeDir(dir_ / "mnt");
    if (QProcess::execute("mkfs.ext4", {"-q", "-F", QString::fromStdString(image)}) != 0) return;
    mounted_ = QProcess::execute("mount", {"-o", "loop", QString::fromStdString(image),
                                           QString::fromStdString(dir_ / "mnt")}) == 0;
  }
  ~OtherDisk() {
    if (mounted_) QProcess::execute("umount", {QString::fromStdString(dir_ / "mnt")});
  }
  bool mounted() const { return mounted_; }
  std::string path() const { return dir_ / "mnt"; }

 private:
  TempDir dir_;
  bool mounted_ = false;
};

std::unique_ptr<OtherDisk> OnAnotherFileSystem(const std::string& than) {
  auto disk = std::make_unique<OtherDisk>();
  struct stat there, other;
  if (!disk->mounted() || stat(disk->path().c_str(), &there) != 0 || stat(than.c_str(), &other) != 0 ||
      there.st_dev == other.st_dev)
    return nullptr;
  return disk;
}

// A journal sync that fails (EIO; ENOSPC or EDQUOT, which a network file
// system reports only then) is no success: the run renames nothing past it,
// says why and ends with status 1. Where the renames are on the journal's
// disk, the sync is the syncing thread's, once a second, and the last one
// at the end; on another file system, the sync before each batch of
// renames, so that not one of them is made.
TEST_F(TrustTest, AFailedJournalSyncStopsTheRunAndIsSaid) {
  if (QProcess::execute("strace", {"-o", "/dev/null", "true"}) != 0) GTEST_SKIP() << "no strace here";
  std::unique_ptr<OtherDisk> elsewhere = OnAnotherFileSystem(home_.path());
  struct Case {
    const char* what;
    bool onAnotherDisk;
    const char* error;
    QStringList moreStrace;  // beside the fault of the sync
    int fewest, most;        // renamed, of the 50
    const char* said;
  };
  const Case cases[] = {
      {"every sync fails, the run is short: its last sync at the end", false, "EIO", {}, 50, 50,
       ": Input/output error; the run stopped there and renamed nothing more."},
      {"the quota, found at the last sync", false, "EDQUOT", {}, 50, 50, ": Disk quota exceeded; the run stopped there"},
      // Held 1.5 s at its 20th rename, the run meets the syncing thread's
      // failure (a second after the journal was made) before its 21st, or
      // before an earlier one on a loaded machine.
      {"the syncing thread's sync fails while the run goes on", false, "EIO",
       {"-e", "inject=renameat2:delay_enter=1500000:when=20"}, 0, 20, ": Input/output error; the run stopped there"},
      {"another disk: the first batch's sync fails, before any rename", true, "ENOSPC", {}, 0, 0,
       ": No space left on device; the run stopped there"},
  };
  const std::string image = SampleBytes("holiday");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.onAnotherDisk && !elsewhere) {
      GTEST_SKIP() << "no second disk here (a loop-mounted ext4 image needs root)";
    }
    const std::string tree = (c.onAnotherDisk ? elsewhere->path() : home_.path()) + "/sync " + c.error + std::to_string(c.most);
    MakeDir(tree);
    for (int i = 0; i < 50; ++i) WriteFile(tree + "/photo " + std::to_string(i), image);
    QProcess run;
    run.setProcessEnvironment(UnderStrace(Environment()));
    QStringList args = {"-f", "-o", "/dev/null", "-e", "trace=fdatasync,renameat2", "-e",
                        QStringLiteral("inject=fdatasync:error=%1").arg(c.error)};
    args << c.moreStrace << NAMOREX_BINARY << "--no-window" << QString::fromStdString(tree);
    run.start("strace", args);
    ASSERT_TRUE(run.waitForFinished(60000));
    const std::string err = run.readAllStandardError().toStdString();
    int renamed = 0;
    for (const std::string& name : Names(tree)) renamed += name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
    EXPECT_EQ(run.exitCode(), 1) << err;
    EXPECT_GE(renamed, c.fewest) << err;
    EXPECT_LE(renamed, c.most) << err;
    EXPECT_NE(err.find(std::string("namorex: cannot write the journal ") + state_), std::string::npos) << err;
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
  }
}

// With the renames on another file system than the journal, no rename can
// reach its disk before its line reaches the journal's: the run's thread
// syncs the journal after writing lines and before the renames they name,
// once for each batch of lines written ahead. On the journal's own disk,
// whose journal keeps its own order, there is no such sync: the syncing
// thread's once a second and the last one are all.
TEST_F(TrustTest, LinesOnAnotherDiskAreSyncedBeforeTheirRenames) {
  if (QProcess::execute("strace", {"-o", "/dev/null", "true"}) != 0) GTEST_SKIP() << "no strace here";
  std::unique_ptr<OtherDisk> elsewhere = OnAnotherFileSystem(home_.path());
  if (!elsewhere) GTEST_SKIP() << "no second disk here (a loop-mounted ext4 image needs root)";
  const std::string image = SampleBytes("holiday");
  // A tmpfs keeps no rename past a power cut: its renames need no line first.
  struct stat shm, home;
  const bool tmpfs = stat("/dev/shm", &shm) == 0 && stat(home_.path().c_str(), &home) == 0 && shm.st_dev != home.st_dev;
  std::unique_ptr<TempDir> inMemory;
  if (tmpfs) {
    testing::ScopedEnv tmp("TMPDIR", "/dev/shm");
    inMemory = std::make_unique<TempDir>();
  }
  enum Place { kAnotherDisk, kJournalsDisk, kMemory };
  for (Place place : {kAnotherDisk, kJournalsDisk, kMemory}) {
    if (place == kMemory && !inMemory) continue;
    const bool onAnotherDisk = place == kAnotherDisk;
    SCOPED_TRACE(onAnotherDisk ? "on another disk" : place == kMemory ? "on a tmpfs" : "on the journal's disk");
    const std::string tree =
        (onAnotherDisk ? elsewhere->path() : place == kMemory ? inMemory->path() : home_.path()) + "/synced";
    MakeDir(tree);
    for (int i = 0; i < 300; ++i) WriteFile(tree + "/photo " + std::to_string(i), image);
    TempDir traceDir;
    const std::string trace = traceDir / "trace";
    QProcess run;
    run.setProcessEnvironment(UnderStrace(Environment()));
    run.start("strace", {"-f", "-y", "-o", QString::fromStdString(trace), "-e", "trace=write,fdatasync,renameat2",
                         NAMOREX_BINARY, "--no-window", "--quiet", QString::fromStdString(tree)});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    // The run's thread is the one that renames; its journal writes, syncs
    // and renames in order.
    std::vector<std::pair<std::string, std::string>> calls;  // thread, call
    {
      std::istringstream lines(testing::ReadFile(trace));
      for (std::string line; std::getline(lines, line);) {
        // "PID call": strace pads the number to a width of its own.
        size_t space = line.find(' '), call = line.find_first_not_of(' ', space);
        if (call != std::string::npos) calls.emplace_back(line.substr(0, space), line.substr(call));
      }
    }
    std::string runThread;
    for (const auto& [thread, call] : calls)
      if (call.rfind("renameat2(", 0) == 0) runThread = thread;
    ASSERT_FALSE(runThread.empty());
    bool unsynced = false;
    int renames = 0, renamesBeforeTheirSync = 0, syncs = 0;
    for (const auto& [thread, call] : calls) {
      if (thread != runThread) continue;
      const bool journal = call.find("/namorex/journal/") != std::string::npos && call.find(" = -1") == std::string::npos;
      if (journal && call.rfind("write(", 0) == 0) unsynced = true;
      if (journal && call.rfind("fdatasync(", 0) == 0) {
        unsynced = false;
        ++syncs;
      }
      if (call.rfind("renameat2(", 0) == 0 && call.find(tree) != std::string::npos) {
        ++renames;
        renamesBeforeTheirSync += unsynced;
      }
    }
    EXPECT_EQ(renames, 300);
    if (onAnotherDisk) {
      EXPECT_EQ(renamesBeforeTheirSync, 0);
      EXPECT_GE(syncs, 1);
      EXPECT_LT(syncs, renames) << "a sync for every rename: the lines ahead were not synced together";
    } else {
      EXPECT_GT(renamesBeforeTheirSync, 0);
      EXPECT_LE(syncs, 1) << "the run's thread synced for renames that need no line on disk first";
    }
  }
  // Folders side by side on another disk: each thread's lines are synced,
  // by it or by another thread's sync begun after them, before any rename
  // of that thread begins; and syncs are shared.
  const std::string tree = elsewhere->path() + "/side by side";
  MakeDir(tree);
  for (int f = 0; f < 10; ++f) {
    MakeDir(tree + "/f" + std::to_string(f));
    for (int i = 0; i < 30; ++i) WriteFile(tree + "/f" + std::to_string(f) + "/photo " + std::to_string(i), image);
  }
  TempDir traceDir;
  const std::string trace = traceDir / "trace";
  QProcess run;
  QProcessEnvironment env = UnderStrace(Environment());
  env.insert("NAMOREX_FOLDERS", "8");
  run.setProcessEnvironment(env);
  run.start("strace", {"-f", "-y", "-o", QString::fromStdString(trace), "-e", "trace=write,fdatasync,renameat2",
                       NAMOREX_BINARY, "--no-window", "--quiet", QString::fromStdString(tree)});
  ASSERT_TRUE(run.waitForFinished(60000));
  ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  // strace writes a call cut by another thread's as "<unfinished ...>" and
  // "<... NAME resumed>": a call begins at its first line, ends at its last.
  struct Call {
    std::string thread, name;
    size_t begins, ends = SIZE_MAX;
    bool journal, inTree;
  };
  std::vector<Call> calls;
  std::map<std::string, size_t> open;  // thread -> its call not yet ended
  {
    std::istringstream lines(testing::ReadFile(trace));
    size_t at = 0;
    for (std::string line; std::getline(lines, line); ++at) {
      const size_t space = line.find(' '), rest = line.find_first_not_of(' ', space);
      if (rest == std::string::npos) continue;
      const std::string thread = line.substr(0, space), text = line.substr(rest);
      if (text.rfind("<... ", 0) == 0) {
        auto it = open.find(thread);
        if (it != open.end()) calls[it->second].ends = at;
        open.erase(thread);
        continue;
      }
      const std::string name = text.substr(0, text.find('('));
      if (name != "write" && name != "fdatasync" && name != "renameat2") continue;
      const bool journal = text.find("/namorex/journal/") != std::string::npos;
      calls.push_back({thread, name, at, at, journal, text.find(tree) != std::string::npos});
      if (text.find("<unfinished ...>") != std::string::npos) {
        calls.back().ends = SIZE_MAX;
        open[thread] = calls.size() - 1;
      }
    }
  }
  int renames = 0, unsynced = 0, syncs = 0;
  std::map<std::string, size_t> lastWrite;  // thread -> where its last journal write ended
  std::set<std::string> threads;
  for (const Call& c : calls) {
    if (c.journal && c.name == "fdatasync") ++syncs;
    if (c.name != "renameat2" || !c.inTree) continue;
    ++renames;
    threads.insert(c.thread);
    size_t written = 0;
    for (const Call& w : calls)
      if (w.thread == c.thread && w.journal && w.name == "write" && w.ends < c.begins) written = std::max(written, w.ends);
    const bool synced = std::any_of(calls.begin(), calls.end(), [&](const Call& s) {
      return s.journal && s.name == "fdatasync" && s.begins > written && s.ends < c.begins;
    });
    unsynced += !synced;
  }
  EXPECT_EQ(renames, 300);
  EXPECT_GT(threads.size(), 1u) << "the folders were not renamed side by side";
  EXPECT_EQ(unsynced, 0);
  EXPECT_LT(syncs, renames / 8) << "the threads' lines were not synced together";
}

// The run holds its own journal locked while it renames: held at its 50th
// rename (strace's fault injection keeps it there 1.5 s), the journal
// cannot be locked by anyone else and undo refuses it; once the run has
// ended, undo takes it.
TEST_F(TrustTest, ARunHoldsItsJournalWhileItRenames) {
  if (QProcess::execute("strace", {"-o", "/dev/null", "true"}) != 0) GTEST_SKIP() << "no strace here";
  Fill(200);
  QProcess run;
  run.setProcessEnvironment(UnderStrace(Environment()));
  run.start("strace", {"-f", "-o", "/dev/null", "-e", "trace=renameat2",
                       "-e", "inject=renameat2:delay_enter=1500000:when=50", NAMOREX_BINARY, "--no-window",
                       "--quiet", QString::fromStdString(tree_)});
  ASSERT_TRUE(run.waitForStarted());
  while (CountNamesEndingInJpg() < 49 && run.state() == QProcess::Running) usleep(1000);
  std::vector<std::string> journals = Names(state_ + "/namorex/journal");
  ASSERT_EQ(journals.size(), 1u);
  int fd = open((state_ + "/namorex/journal/" + journals[0]).c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(errno, EWOULDBLOCK);
  close(fd);
  Ran refused = Namorex({"--undo"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.err.contains("a run is still writing")) << refused.err.toStdString();
  ASSERT_TRUE(run.waitForFinished(30000));
  EXPECT_EQ(run.exitCode(), 0);
  EXPECT_EQ(CountRenamed(), 200);
  EXPECT_EQ(Namorex({"--undo"}).status, 0);
  EXPECT_EQ(CountRenamed(), 0);
}

}  // namespace
}  // namespace namorex
