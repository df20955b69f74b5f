// The real binary on a pseudo-terminal of a given width: the status line as
// a terminal receives it.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "signal_shim.h"
#include "test_util.h"

extern char** environ;

namespace namorex {
namespace {

using testing::MakeDir;
using testing::SampleBytes;
using testing::TempDir;
using testing::WriteFile;

struct TerminalRun {
  int status = -1;
  QByteArray output;  // as the terminal got it, "\r\n" made "\n"
};

// Runs namorex with standard input, output and error on a new terminal
// `columns` wide, with TERM set to `term` and the variables `extraEnv`
// (NAME=value), until it ends; through the command `wrapper` when one is
// given, which ends by running the program it is handed with its arguments.
std::vector<std::string> Entries(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& s : list) out.push_back(s.toStdString());
  return out;
}

TerminalRun RunOnTerminal(const QStringList& args, int columns, const char* term, const TempDir& home,
                          const std::vector<std::string>& extraEnv = {},
                          const std::vector<std::string>& wrapper = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    if (name != "TERM" && name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_STATE_HOME" &&
        name != "NAMOREX_MIME_TYPES" && name != "COLUMNS" && name != "NAMOREX_SHIM_SIGNAL" && name != "LD_PRELOAD" && name != "ASAN_OPTIONS")
      env.push_back(entry);
  }
  env.push_back(std::string("TERM=") + term);
  env.push_back("HOME=" + home.path());
  env.push_back("XDG_CONFIG_HOME=" + home / "config");
  env.push_back("XDG_STATE_HOME=" + home / "state");
  env.push_back("NAMOREX_MIME_TYPES=" + home / "none");
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<std::string> argStrings = wrapper;
  argStrings.push_back(NAMOREX_BINARY);
  for (const QString& a : args) argStrings.push_back(a.toStdString());
  // Everything the child needs is ready before the fork: it only execs.
  std::vector<char*> argv, envp;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  struct winsize size = {};
  size.ws_row = 24;
  size.ws_col = static_cast<unsigned short>(columns);
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  TerminalRun run;
  if (pid < 0) return run;
  char buffer[65536];
  for (;;) {
    struct pollfd p = {master, POLLIN, 0};
    if (poll(&p, 1, 60000) <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO once the child and its terminal are gone
    run.output.append(buffer, n);
  }
  close(master);
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output.replace("\r\n", "\n");
  return run;
}

// The columns the names of these tests take: CJK and emoji two each.
int Columns(const QString& text) {
  int columns = 0;
  for (uint c : text.toUcs4())
    columns += (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0x1F300 && c <= 0x1FAFF) ? 2 : 1;
  return columns;
}

// The status line's draws: what follows each "clear the line" up to the
// next one, when no line ends in it (those are log lines).
QStringList StatusDraws(const QByteArray& output) {
  QStringList draws;
  QList<QByteArray> parts = output.split('\r');
  for (qsizetype i = 1; i < parts.size(); ++i) {
    QByteArray part = parts[i];
    if (!part.startsWith("\x1b[K") || part.contains('\n')) continue;
    draws << QString::fromUtf8(part.mid(3));
  }
  return draws;
}

TEST(TerminalPtyTest, TheStatusLineFitsFortyColumnsWithWideNames) {
  TempDir home, tree;
  const std::string folder = tree / "写真フォルダ";
  MakeDir(folder);
  const std::string jpeg = SampleBytes("holiday");
  // Enough files for several redraws (one each 50 ms at most).
  for (int i = 0; i < 12000; ++i) {
    std::string name = i % 2 ? "写真写真写真写真写真写真写真写真 " : "📷📷📷 holiday in the mountains ";
    WriteFile(folder + "/" + name + std::to_string(i), jpeg);
  }
  TerminalRun r = RunOnTerminal({"--no-window", QString::fromStdString(folder)}, 40, "xterm", home);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.output.endsWith("12000 renamed\n")) << r.output.right(200).toStdString();
  QStringList draws = StatusDraws(r.output);
  int files = 0;
  for (const QString& draw : draws) {
    SCOPED_TRACE(draw.toStdString());
    EXPECT_LE(Columns(draw), 39);  // never the last column: no wrap
    EXPECT_FALSE(draw.contains(QChar(0x1b)));
    if (draw.contains("File: ")) {
      ++files;
      EXPECT_TRUE(draw.contains('%'));
      EXPECT_TRUE(draw.endsWith("%") || draw.endsWith("left") || draw.contains(" of 12000)"));
    }
  }
  EXPECT_GT(files, 0) << "no file's status was drawn:\n" << r.output.left(2000).toStdString();
}

TEST(TerminalPtyTest, NoStatusLineOnADumbTerminalOrWhenQuiet) {
  struct Case {
    const char* what;
    const char* term;
    QStringList options;
  };
  const Case cases[] = {
      {"TERM=dumb", "dumb", {}},
      {"--quiet", "xterm", {"--quiet"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir home, tree;
    for (int i = 0; i < 300; ++i) WriteFile(tree / ("photo " + std::to_string(i)), SampleBytes("holiday"));
    TerminalRun r = RunOnTerminal(QStringList{"--no-window"} + c.options + QStringList{QString::fromStdString(tree.path())},
                                  80, c.term, home);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "300 renamed\n");
  }
}

// The lines that end in a line break, each as it reads once the terminal
// has drawn it: what follows the last "clear the line" in it.
QStringList EndedLines(const QByteArray& output) {
  QStringList lines;
  for (const QByteArray& line : output.split('\n')) {
    qsizetype clear = line.lastIndexOf("\x1b[K");
    lines << QString::fromUtf8(clear < 0 ? line : line.mid(clear + 3));
  }
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}

// A line about a file reads on a terminal as the README shows it, with no
// stamp of time or process before it, on a dumb terminal and between the
// redraws of a status line alike.
TEST(TerminalPtyTest, ALineAboutAFileIsTheLineTheReadmeShows) {
  for (const char* term : {"dumb", "xterm"}) {
    SCOPED_TRACE(term);
    TempDir home, tree;
    MakeDir(tree / "Photos");
    MakeDir(tree / "Photos/2019");
    WriteFile(tree / "Photos/2019/scan", SampleBytes("holiday"));
    WriteFile(tree / "Photos/2019/scan.jpg", "taken");
    WriteFile(tree / "Photos/holiday", SampleBytes("holiday"));
    TerminalRun r = RunOnTerminal({"--no-window", QString::fromStdString(tree / "Photos")}, 40, term, home);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(EndedLines(r.output), QStringList({"Left \"Photos/2019/scan\" as it was: name taken",
                                                 "1 renamed, 1 not an image, 1 left as it was: name taken"}))
        << r.output.toStdString();
  }
}

// The isolates (U+2066 to U+2069) are escaped in the default lines about
// files as the overrides are: each could turn the order of what follows.
TEST(TerminalPtyTest, TheIsolatesAreEscapedInTheLinesAboutFiles) {
  struct Case {
    const char* raw;
    const char* escaped;
  };
  const Case cases[] = {{"\xE2\x81\xA6", "\\u2066"}, {"\xE2\x81\xA7", "\\u2067"},
                        {"\xE2\x81\xA8", "\\u2068"}, {"\xE2\x81\xA9", "\\u2069"}};
  TempDir home, tree;
  MakeDir(tree / "in");
  for (const Case& c : cases) {
    const std::string name = std::string("a") + c.raw + "b";
    WriteFile(tree / ("in/" + name), SampleBytes("holiday"));
    WriteFile(tree / ("in/" + name + ".jpg"), "taken");
  }
  TerminalRun r = RunOnTerminal({"--no-window", QString::fromStdString(tree / "in")}, 80, "dumb", home);
  EXPECT_EQ(r.status, 1);
  const QStringList lines = EndedLines(r.output);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_FALSE(r.output.contains(c.raw));
    EXPECT_TRUE(lines.contains(QStringLiteral("Left \"in/a%1b\" as it was: name taken").arg(c.escaped)))
        << r.output.toStdString();
  }
}

// A run that Ctrl-C stopped (the test build signals itself after the 10th
// file) ends saying so: what it did, what it never came to (the files of
// the folder at hand, then the dropped items never started, whose files
// were never counted), and what to do next.
TEST(TerminalPtyTest, AStoppedRunSaysWhatItNeverReachedAndWhatToDoNext) {
  const QString again = "To do the rest, run the same command again (what is renamed stays as it is)";
  struct Case {
    const char* what;
    QStringList options;
    bool folderFirst;  // else five files dropped one by one
    QString summary, next;
  };
  const Case cases[] = {
      {"a folder, then two files", {}, true, "Stopped: 10 renamed; 90 files not reached, and 2 more items",
       again + "; to put back the names this run changed: namorex --undo"},
      {"files dropped one by one", {}, false, "Stopped: 10 renamed; 3 more items not reached",
       again + "; to put back the names this run changed: namorex --undo"},
      {"without a journal, no undo", {"--no-journal"}, true,
       "Stopped: 10 renamed; 90 files not reached, and 2 more items", again + "."},
      {"a dry run", {"--dry-run"}, true, "Stopped: 10 would be renamed; 90 files not reached, and 2 more items",
       "To see the rest, run the same command again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir home, tree;
    QStringList args = QStringList{"--no-window"} + c.options;
    if (c.folderFirst) {
      MakeDir(tree / "folder");
      for (int i = 0; i < 100; ++i) WriteFile(tree / ("folder/photo " + std::to_string(i)), SampleBytes("holiday"));
      args << QString::fromStdString(tree / "folder");
      for (const char* name : {"one", "two"}) {
        WriteFile(tree / name, SampleBytes("holiday"));
        args << QString::fromStdString(tree / name);
      }
    } else {
      for (int i = 0; i < 13; ++i) {
        WriteFile(tree / ("file " + std::to_string(i)), SampleBytes("holiday"));
        args << QString::fromStdString(tree / ("file " + std::to_string(i)));
      }
    }
    TerminalRun r = RunOnTerminal(args, 200, "xterm", home, Entries(testing::SignalAtFile(SIGINT, 10)));
    EXPECT_EQ(r.status, 130);
    QStringList lines = EndedLines(r.output);
    if (c.options.contains("--dry-run")) lines = lines.filter(QRegularExpression("^(Stopped|To )"));
    EXPECT_EQ(lines, QStringList({c.summary, c.next})) << r.output.toStdString();
  }
}

// A read-only mount (a read-only bind mount in a mount namespace of the
// test's own) is said once, with what to do, however many of its folders
// and files the run meets, and its files are counted under it.
TEST(TerminalPtyTest, AReadOnlyMountIsSaidOnce) {
  if (geteuid() != 0 || system("unshare -m true 2>/dev/null") != 0)
    GTEST_SKIP() << "needs a mount namespace of its own (root)";
  TempDir home, tree;
  const std::string disk = tree / "disk";
  MakeDir(disk);
  for (const char* folder : {"2019", "2020", "2020/raw"}) {
    MakeDir(disk + "/" + folder);
    for (int i = 0; i < 40; ++i) WriteFile(disk + "/" + folder + "/photo " + std::to_string(i), SampleBytes("holiday"));
  }
  WriteFile(disk + "/notes", SampleBytes("notes"));
  const std::vector<std::string> readOnly = {
      "unshare", "-m", "sh", "-c",
      "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && shift && exec \"$@\"", "sh", disk};
  for (const char* term : {"dumb", "xterm"}) {
    SCOPED_TRACE(term);
    TerminalRun r = RunOnTerminal({"--no-window", QString::fromStdString(tree.path())}, 80, term, home, {}, readOnly);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(EndedLines(r.output),
              QStringList({QString::fromStdString("\"" + disk + "\" is mounted read-only: nothing there can be "
                                                  "renamed; remount it read-write, or use --dry-run to see what would "
                                                  "change"),
                           "1 not an image, 120 left as they were: mounted read-only"}))
        << r.output.toStdString();
  }
  EXPECT_EQ(testing::Names(disk + "/2019").front(), "photo 0");
}

// An undo's preview, and the list of runs, reach a terminal with the names
// escaped as a run's lines do.
TEST(TerminalPtyTest, AnUndoPreviewAndTheListOfRunsReachTheTerminalEscaped) {
  TempDir home, tree;
  const std::string folder = tree / "f\xE2\x80\xAEgpj";  // U+202E in the folder's name
  MakeDir(folder);
  const std::string csi = "a\xC2\x9B" "31mred", isolate = "c\xE2\x81\xA7x";
  for (const std::string& name : {csi, isolate}) WriteFile(folder + "/" + name, SampleBytes("holiday"));
  ASSERT_EQ(RunOnTerminal({"--no-window", QString::fromStdString(folder)}, 80, "dumb", home).status, 0);
  const QString f = QString::fromStdString(tree.path()) + "/f\\u202egpj";
  TerminalRun preview = RunOnTerminal({"--undo", "--dry-run"}, 80, "dumb", home);
  EXPECT_EQ(preview.status, 0);
  TerminalRun list = RunOnTerminal({"--undo", "--list"}, 80, "dumb", home);
  EXPECT_EQ(list.status, 0);
  for (const char* raw : {"\xC2\x9B", "\xE2\x80\xAE", "\xE2\x81\xA7"}) {
    EXPECT_FALSE(preview.output.contains(raw)) << raw;
    EXPECT_FALSE(list.output.contains(raw)) << raw;
  }
  const QStringList lines = EndedLines(preview.output);
  EXPECT_TRUE(lines.contains(f + "/a\\u009b31mred.jpg -> " + f + "/a\\u009b31mred")) << preview.output.toStdString();
  EXPECT_TRUE(lines.contains(f + "/c\\u2067x.jpg -> " + f + "/c\\u2067x")) << preview.output.toStdString();
  EXPECT_EQ(lines.filter(QRegularExpression("^Would undo 2 renames of the run of [-0-9: ]+ in \"" +
                                             QRegularExpression::escape(f) + "\"\\.$"))
                .size(),
            1)
      << preview.output.toStdString();
  EXPECT_TRUE(list.output.contains(" in \"" + f.toUtf8() + "\": 2 renames, can be undone")) << list.output.toStdString();
}

// Links in the dropped folders that led to a file the run renamed lead
// nowhere after it: each is named with the file's new name, so that it can
// be mended, and the summary counts them. Links to files the run left
// alone, or that led nowhere before, are not named.
TEST(TerminalPtyTest, TheLinksARunLeftLeadingNowhereAreNamed) {
  struct Case {
    const char* what;
    const char* option;
    QStringList lines;
  };
  const Case cases[] = {
      {"a run", nullptr,
       {"Link \"album/abs.jpg\" leads nowhere now: it led to \"photos/b\", which this run renamed \"b.jpg\"",
        "Link \"album/cover.jpg\" leads nowhere now: it led to \"photos/a\", which this run renamed \"a.jpg\"",
        "4 renamed, 3 not images, 2 links lead nowhere now"}},
      {"a dry run", "--dry-run",
       {"Link \"album/abs.jpg\" would lead nowhere: it leads to \"photos/b\", which would be renamed \"b.jpg\"",
        "Link \"album/cover.jpg\" would lead nowhere: it leads to \"photos/a\", which would be renamed \"a.jpg\"",
        "4 would be renamed, 3 not images, 2 links would lead nowhere"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir home, tree;
    MakeDir(tree / "photos");
    MakeDir(tree / "album");
    for (const char* name : {"a", "b"}) WriteFile(tree / ("photos/" + std::string(name)), SampleBytes("holiday"));
    WriteFile(tree / "photos/notes", SampleBytes("notes"));
    // A relative link and an absolute one to files the run renames; one to
    // a file it leaves alone; one that led nowhere before.
    ASSERT_EQ(symlink("../photos/a", (tree / "album/cover").c_str()), 0);
    ASSERT_EQ(symlink((tree / "photos/b").c_str(), (tree / "album/abs").c_str()), 0);
    ASSERT_EQ(symlink("../photos/./notes", (tree / "album/notes").c_str()), 0);
    ASSERT_EQ(symlink("../photos/gone", (tree / "album/dead").c_str()), 0);
    // The album is done first: its links are read through to the photos,
    // and renamed as the images they lead to; the photos after them.
    QStringList args = {"--no-window", QString::fromStdString(tree / "album"), QString::fromStdString(tree / "photos")};
    if (c.option) args.insert(1, c.option);
    TerminalRun r = RunOnTerminal(args, 200, "dumb", home);
    EXPECT_EQ(r.status, 0);
    QStringList lines = EndedLines(r.output);
    if (c.option) lines = lines.filter(QRegularExpression("^(Link|\\d)"));
    // The links come in the order the walk met them, which is the file
    // system's: sorted here, before the summary.
    if (lines.size() > 1) std::sort(lines.begin(), lines.end() - 1);
    EXPECT_EQ(lines, c.lines) << r.output.toStdString();
  }
}

TEST(TerminalPtyTest, NamesReachTheTerminalEscaped) {
  TempDir home, tree;
  const std::string csi = "a\xC2\x9B" "31mred", rlo = "b\xE2\x80\xAEgpj.exe", isolate = "c\xE2\x81\xA6x";
  // U+2028 and U+2029 break the line on a terminal; a real backslash and
  // "n" must not read as a new line.
  const std::string separators = "d\xE2\x80\xA8" "e\xE2\x80\xA9" "f", backslash = "g\\nh";
  for (const std::string& name : {csi, rlo, isolate, separators, backslash}) WriteFile(tree / name, SampleBytes("holiday"));
  TerminalRun r = RunOnTerminal({"--no-window", "--dry-run", QString::fromStdString(tree.path())}, 80, "xterm", home);
  EXPECT_EQ(r.status, 0);
  for (const char* raw : {"\xC2\x9B", "\xE2\x80\xAE", "\xE2\x81\xA6", "\xE2\x80\xA8", "\xE2\x80\xA9", "g\\n"})
    EXPECT_FALSE(r.output.contains(raw)) << raw;
  const QString t = QString::fromStdString(tree.path());
  EXPECT_TRUE(r.output.contains((t + "/a\\u009b31mred -> " + t + "/a\\u009b31mred.jpg\n").toUtf8()));
  EXPECT_TRUE(r.output.contains((t + "/b\\u202egpj.exe -> " + t + "/b\\u202egpj.exe.jpg\n").toUtf8()));
  EXPECT_TRUE(r.output.contains((t + "/c\\u2066x -> " + t + "/c\\u2066x.jpg\n").toUtf8()));
  EXPECT_TRUE(r.output.contains((t + "/d\\u2028e\\u2029f -> " + t + "/d\\u2028e\\u2029f.jpg\n").toUtf8()));
  EXPECT_TRUE(r.output.contains((t + "/g\\\\nh -> " + t + "/g\\\\nh.jpg\n").toUtf8()));
}

}  // namespace
}  // namespace namorex
