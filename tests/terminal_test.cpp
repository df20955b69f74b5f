// The real namorex binary in the terminal, on temporary trees.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <signal.h>

#include <string>

#include <csignal>
#include "batch/batch_run.h"
#include "batch/folder_expansion.h"
#include "terminal/terminal_front_end.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::MakeDir;
using testing::Names;
using testing::SampleBytes;
using testing::TempDir;
using testing::WriteFile;

// Runs the built program as a child process against temporary folders and checks what a user or
// script would see: exit status, both output streams and the names left on disk. Environment gives
// the child a home of its own, and RunNamorex starts it, waits and packs the result into a Ran.
// Tests that need a changed environment, another binary or a signal in mid-run drive QProcess
// themselves. The exception is the double Ctrl-C test, which calls the handler directly in a
// forked child.
struct Ran {
  int status;
  QString out;
  QStringList errLines;
};

// Starts from the system's environment and points the home and configuration folders into the
// temporary one, so the preferences of whoever runs the tests cannot change a result. The MIME
// types path names an entry that the tests here do not create.
QProcessEnvironment Environment(const TempDir& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(home.path()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
  env.insert("NAMOREX_MIME_TYPES", QString::fromStdString(home / "none"));
  return env;
}

Ran RunNamorex(const QStringList& args, const TempDir& home) {
  QProcess p;
  p.setProcessEnvironment(Environment(home));
  p.start(NAMOREX_BINARY, args);
  p.waitForFinished(60000);
  // A child that crashed gets -1, which no real exit code can equal, so a crash cannot pass for an
  // expected status.
  Ran r{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
        QString::fromUtf8(p.readAllStandardOutput()), {}};
  // Standard error's lines as they are: a pipe gets the lines the README
  // shows, with no stamp of time or process.
  for (const QString& line : QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
    r.errLines.push_back(line);
  return r;
}

// The first Ctrl-C is Stop, the second Quit, which also ends a folder walk
// under way at its next object (BatchTest.QuitDuringAWalkStopsItAtTheFirstObject).
// In a child of its own, whose count of interrupts starts at none: the
// exit code says what each one did (0: Stop, then Quit).
TEST(TerminalTest, TheSecondCtrlCQuits) {
  EXPECT_EXIT(
      {
        CancelFlag = false;
        QuitFlag = false;
        OnInterrupt(SIGINT);
        if (!CancelFlag.load() || QuitFlag.load()) _exit(1);
        OnInterrupt(SIGINT);
        _exit(QuitFlag.load() ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(TerminalTest, VerboseRunsOverAFolderWithTheConsoleAndLogLines) {
  TempDir home, tree;
  MakeDir(tree / "photos");
  WriteFile(tree / "photos/holiday", SampleBytes("holiday"));
  WriteFile(tree / "photos/notes", SampleBytes("notes"));
  WriteFile(tree / "single", SampleBytes("screenshot"));
  Ran r = RunNamorex({"--no-window", "--verbose", QString::fromStdString(tree / "photos"),
                      QString::fromStdString(tree / "single")}, home);
  EXPECT_EQ(r.status, 0);
  // The loading lines belong to --verbose: the test of the default run below expects standard
  // output to be empty.
  EXPECT_TRUE(r.out.startsWith("Namorex: Loading "));
  EXPECT_TRUE(r.out.endsWith(".\nNamorex: Quicktime exporters successfully loaded.\n"));
  EXPECT_TRUE(r.errLines.contains("Finding extension for \"holiday\""));
  EXPECT_TRUE(r.errLines.contains("Found extension \".jpg\" for mime type \"image/jpeg\""));
  EXPECT_TRUE(r.errLines.contains("Appending extension \".jpg\" to file \"holiday\""));
  EXPECT_TRUE(r.errLines.contains("Finding extension for \"notes\""));
  EXPECT_TRUE(r.errLines.contains("Appending extension \".png\" to file \"single\""));
  EXPECT_EQ(Names(tree / "photos"), (std::vector<std::string>{"holiday.jpg", "notes"}));
  EXPECT_EQ(Names(tree.path()), (std::vector<std::string>{"photos", "single.png"}));
}

TEST(TerminalTest, ByDefaultOnlyTheProblemsAndTheSummary) {
  TempDir home, tree;
  MakeDir(tree / "album");
  MakeDir(tree / "album/2019");
  // The holiday sample is a JPEG, so scan would become scan.jpg, which the next line has already
  // taken. The file single meets the same obstacle in single.png.
  WriteFile(tree / "album/2019/scan", SampleBytes("holiday"));
  WriteFile(tree / "album/2019/scan.jpg", "taken");
  WriteFile(tree / "album/notes", SampleBytes("notes"));
  WriteFile(tree / "album/photo", SampleBytes("screenshot"));
  WriteFile(tree / "single", SampleBytes("screenshot"));
  WriteFile(tree / "single.png", "taken");
  Ran r = RunNamorex({"--no-window", QString::fromStdString(tree / "album"),
                      QString::fromStdString(tree / "single")}, home);
  // Status 1 tells a script that the run finished but left something it would have renamed.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");  // no loading lines
  // The five files met add up in the summary: photo is renamed; notes and scan.jpg, which holds
  // only the text "taken", are no images; scan and single are left. The existing single.png is not
  // counted, as it was neither named as an argument nor inside album. A file within a folder is
  // shown by its path from that folder's own name, not by the full path.
  EXPECT_EQ(r.errLines, QStringList({"Left \"album/2019/scan\" as it was: name taken",
                                     "Left \"single\" as it was: name taken",
                                     "1 renamed, 2 not images, 2 left as they were: name taken"}));
  EXPECT_EQ(Names(tree / "album"), (std::vector<std::string>{"2019", "notes", "photo.png"}));
}

TEST(TerminalTest, AProblemLineEscapesTheName) {
  TempDir home, tree;
  // The literal is split after \x9B because a hex escape takes in every hex digit that follows,
  // and the "2" would become part of it. After \xAE no split is needed, since "g" is no hex digit.
  const std::string name = "x\xC2\x9B" "2J\xE2\x80\xAEgpj";  // U+009B CSI, U+202E RLO
  WriteFile(tree / name, SampleBytes("holiday"));
  // The name with its extension is already taken, so the run must print a problem line that quotes
  // the awkward name.
  WriteFile(tree / (name + ".jpg"), "taken");
  Ran r = RunNamorex({"--no-window", QString::fromStdString(tree.path())}, home);
  EXPECT_EQ(r.status, 1);
  std::string folder = tree.path().substr(tree.path().rfind('/') + 1);
  // value(0) gives an empty string when there are no lines, so a run that printed nothing fails
  // the comparison instead of indexing out of range.
  EXPECT_EQ(r.errLines.value(0), QString::fromStdString("Left \"" + folder + "/x\\u009b2J\\u202egpj\" as it was: name taken"));
}

TEST(TerminalTest, WithoutADisplayTheWindowIsRefusedAndNothingRenamed) {
  struct Case {
    const char* what;
    QStringList set;  // NAME=value
  };
  // The last two cases do have a display variable, but of the other kind than QT_QPA_PLATFORM asks
  // for. It must not count, and the message is the same as with none.
  const Case cases[] = {
      {"no display at all", {}},
      {"empty DISPLAY and WAYLAND_DISPLAY", {"DISPLAY=", "WAYLAND_DISPLAY="}},
      {"X11 asked for, none there", {"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-0"}},
      {"Wayland asked for, none there", {"QT_QPA_PLATFORM=wayland", "DISPLAY=:0"}},
  };
  TempDir home, tree;
  WriteFile(tree / "photo", SampleBytes("holiday"));
  for (const Case& c : cases) {
    for (const char* binary : {NAMOREX_BINARY, NAMOREX_WINDOW_BINARY}) {
      SCOPED_TRACE(std::string(c.what) + ", " + binary);
      QProcessEnvironment env = Environment(home);
      // Removed first, so that a display on the machine running the tests does not leak into a
      // case; then only the case's own variables are set.
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
      // Section 0 is the name and everything from section 1 on is the value, so "DISPLAY=" sets an
      // empty variable, which is not the same as leaving it out.
      for (const QString& pair : c.set) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
      QProcess p;
      p.setProcessEnvironment(env);
      p.start(binary, {"--", QString::fromStdString(tree / "photo")});
      // A program that did open a window would go on running, so the time limit turns that into a
      // failure.
      ASSERT_TRUE(p.waitForFinished(20000));
      EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(p.exitCode(), 2);
      EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
                "namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                "to run in the terminal: namorex --no-window PATH...\n");
      // The photo also has to keep its name because the next binary and the next case use the same
      // tree.
      EXPECT_EQ(Names(tree.path()), std::vector<std::string>{"photo"});
    }
  }
}

TEST(TerminalTest, AMissingPathIsRefusedBeforeAnythingStarts) {
  TempDir home, tree;
  WriteFile(tree / "holiday", SampleBytes("holiday"));
  // The good path comes first on purpose: if paths were checked one at a time as the run reached
  // them, holiday would be renamed before the missing one was noticed.
  Ran r = RunNamorex({"--no-window", QString::fromStdString(tree / "holiday"),
                      QString::fromStdString(tree / "no such file")}, home);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // The slash binds tighter than the plus, so the path is joined first and the message is then
  // built around that string.
  EXPECT_EQ(r.errLines, QStringList({QString::fromStdString(
                                         "namorex: cannot find \"" + tree / "no such file" +
                                         "\": No such file or directory"),
                                     "namorex: nothing was renamed."}));
  EXPECT_EQ(Names(tree.path()), std::vector<std::string>{"holiday"});
}

// A scope preference of the wrong type is refused as the option with that
// value is (exit status 2, nothing renamed), and so is a preferences file
// that cannot be read: what it left out is not known.
TEST(TerminalTest, AScopePreferenceOfTheWrongTypeStartsNoRun) {
  struct Case {
    const char* prefs;
    std::string problem;  // after "namorex: " and the file's path
  };
  // In the second and third cases Exclude is valid and only the other key is wrong: one bad
  // preference refuses the whole run, rather than being dropped while the rest applies. The
  // problem texts carry their own leading colon or space, because they are appended directly to
  // the file's path.
  const Case cases[] = {
      {R"({"Exclude": "*.tmp"})",
       ": Exclude takes an array of patterns, each a text that is not empty, as in [\"*.tmp\"] (not \"*.tmp\")"},
      {R"({"Exclude": ["*.tmp"], "MaxDepth": "1"})", ": MaxDepth takes a whole number of levels, 1 or more (not \"1\")"},
      {R"({"Exclude": ["*.tmp"], "SkipHidden": "yes"})", ": SkipHidden takes true or false (not \"yes\")"},
      {"", " holds no JSON object of preferences"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefs);
    TempDir home, tree;
    testing::MakeDir(home / "config");
    testing::MakeDir(home / "config/namorex");
    WriteFile(home / "config/namorex/namorex.json", c.prefs);
    testing::MakeDir(tree / "album");
    WriteFile(tree / "album/draft.tmp", SampleBytes("holiday"));
    WriteFile(tree / "album/photo", SampleBytes("holiday"));
    Ran r = RunNamorex({"--no-window", QString::fromStdString(tree / "album")}, home);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.errLines, QStringList(QString::fromStdString(
                              "namorex: " + home / "config/namorex/namorex.json" + c.problem +
                              ". Nothing was renamed: mend the preferences file (or move it away) and run again.")));
    // Both names stay: draft.tmp, which the pattern is about, and photo, which no pattern here
    // concerns.
    EXPECT_EQ(Names(tree / "album"), (std::vector<std::string>{"draft.tmp", "photo"}));
    // The refused file must be left byte for byte as it was, for its owner to mend.
    EXPECT_EQ(testing::ReadFile(home / "config/namorex/namorex.json"), c.prefs);
  }
}

TEST(TerminalTest, NoPathIsAUsageErrorWithAHint) {
  TempDir home;
  // The second list ends in "--" with nothing after it, which still counts as no path, and -v does
  // not alter the message.
  for (const QStringList& args : {QStringList{"--no-window"}, QStringList{"--no-window", "-v", "--"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    Ran r = RunNamorex(args, home);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.errLines, QStringList{"namorex: --no-window needs a PATH to run on: namorex --no-window PATH... "
                                      "(see namorex --help)"});
  }
}

TEST(TerminalTest, HelpAndVersion) {
  TempDir home;
  Ran help = RunNamorex({"--help"}, home);
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains("--no-window"));
  Ran version = RunNamorex({"--version"}, home);
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.startsWith("namorex "));
  // Capital -V is the version; small -v is --verbose.
  Ran shortVersion = RunNamorex({"-V"}, home);
  EXPECT_EQ(shortVersion.status, 0);
  EXPECT_EQ(shortVersion.out, version.out);
}

// What is read, what goes together and what does not, each with its exit
// status and the whole of what standard error says (the scope's own in
// ReportTest.TheScopeOptionsAreRefusedWhereTheyDoNotGo). TREE is an empty
// folder, HOME the home folder (and the state's), where the run starts.
TEST(TerminalTest, TheOptionsAreReadAndCheckedTogether) {
  struct Case {
    const char* what;
    QStringList args;
    int status;
    QString err;
  };
  const QString tryHelp = "\nTry 'namorex --help'.\n";
  const QString windowOnly = "namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.\n";
  // Arguments are read from left to right, which the --help pairs show: --frobnicate before --help
  // is refused with status 2, while after it the option is never looked at and the status is 0. In
  // the same way "x" after -V is not rejected as a depth. Options that need no particular order,
  // such as --json before --undo, are checked against each other once read.
  const Case cases[] = {
      {"an unknown option", {"--frobnicate"}, 2, "namorex: unknown option '--frobnicate'" + tryHelp},
      {"short options run together", {"-qv"}, 2, "namorex: unknown option '-qv'" + tryHelp},
      {"a value given to a flag", {"--dry-run=1", "TREE"}, 2, "namorex: unknown option '--dry-run=1'" + tryHelp},
      {"an empty pattern joined to --exclude", {"--no-window", "--exclude=", "TREE"}, 2,
       "namorex: --exclude needs a PATTERN: --exclude '*.tmp'" + tryHelp},
      {"--max-depth last, without its number", {"--no-window", "TREE", "--max-depth"}, 2,
       "namorex: --max-depth takes a whole number of levels, 1 or more\n"},
      {"an unknown option before --help", {"--frobnicate", "--help"}, 2,
       "namorex: unknown option '--frobnicate'" + tryHelp},
      {"--help ends the reading", {"--help", "--frobnicate"}, 0, ""},
      {"--version ends the reading", {"-V", "--max-depth", "x"}, 0, ""},
      {"--quiet with --verbose", {"--no-window", "-q", "-v", "TREE"}, 2,
       "namorex: --quiet and --verbose cannot go together.\n"},
      {"--dry-run for the window", {"--dry-run", "TREE"}, 2, windowOnly},
      {"--json for the window", {"--json", "TREE"}, 2, windowOnly},
      {"--quiet for the window", {"-q", "TREE"}, 2, windowOnly},
      {"--no-journal for the window", {"--no-journal", "TREE"}, 2, windowOnly},
      {"--accept-synonyms for the window", {"--accept-synonyms", "TREE"}, 2,
       "namorex: --accept-synonyms goes with --no-window; the window has it in File > Preferences.\n"},
      {"--list without --undo", {"--list"}, 2,
       "namorex: --list lists the runs that --undo can take: namorex --undo --list\n"},
      {"--undo --list with --dry-run", {"--undo", "--list", "--dry-run"}, 2,
       "namorex: --undo --list takes nothing more: it lists every run." + tryHelp},
      {"--undo with two paths", {"--undo", "TREE", "TREE"}, 2,
       "namorex: --undo takes one journal, not paths." + tryHelp},
      {"--undo with --json", {"--json", "--undo"}, 2,
       "namorex: --undo goes with --dry-run (a preview) and --quiet only." + tryHelp},
      {"--undo with --no-journal", {"--undo", "--no-journal"}, 2,
       "namorex: --undo goes with --dry-run (a preview) and --quiet only." + tryHelp},
      {"--undo --list with --verbose", {"-v", "--undo", "--list"}, 0,
       "namorex: no run has kept a journal in \"HOME/state/namorex/journal\".\n"},
      {"the journal before --undo", {"HOME/j.jsonl", "--dry-run", "--undo"}, 2,
       "namorex: cannot find the journal \"HOME/j.jsonl\": No such file or directory\n"
       "Try 'namorex --undo --list' for the runs there are.\n"},
      {"after --, an option's name is a path", {"--no-window", "--", "--dry-run"}, 2,
       "namorex: cannot find \"--dry-run\": No such file or directory\nnamorex: nothing was renamed.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir home;
    MakeDir(home / "tree");
    QStringList args = c.args;
    // The anchors limit this to an argument that is exactly TREE, and the next line to a leading
    // HOME/, so option texts pass through unchanged. The replacement works in place, hence the
    // copy of the case's list.
    args.replaceInStrings(QRegularExpression("^TREE$"), QString::fromStdString(home / "tree"));
    args.replaceInStrings(QRegularExpression("^HOME/"), QString::fromStdString(home.path()) + "/");
    QProcessEnvironment env = Environment(home);
    // Places the journal folder under the temporary home, so that --undo --list finds no runs,
    // whatever the machine has kept, and can print a path the case knows.
    env.insert("XDG_STATE_HOME", QString::fromStdString(home / "state"));
    QProcess p;
    p.setProcessEnvironment(env);
    // The path "--dry-run" after "--" is relative; starting in this fresh folder, which holds only
    // tree, makes sure no such file is found.
    p.setWorkingDirectory(QString::fromStdString(home.path()));
    p.start(NAMOREX_BINARY, args);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), c.status);
    // Turns the temporary path back into HOME, so one fixed text fits a folder whose name differs
    // with each run.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()).replace(QString::fromStdString(home.path()), "HOME"), c.err);
    EXPECT_EQ(Names(home / "tree"), std::vector<std::string>{});
  }
}

// The files are given as 8000 separate items, so the interrupt has many boundaries to stop at and
// the run is long enough to be caught part-way. --verbose is needed for the "Appending" line that
// the test waits for.
TEST(TerminalTest, CtrlCStopsTheRunAtTheNextItem) {
  TempDir home, tree;
  QStringList args = {"--no-window", "--verbose"};
  for (int i = 0; i < 8000; ++i) {
    std::string name = tree / ("f" + std::to_string(i));
    WriteFile(name, SampleBytes("holiday"));
    args << QString::fromStdString(name);
  }
  QProcess p;
  p.setProcessEnvironment(Environment(home));
  p.start(NAMOREX_BINARY, args);
  ASSERT_TRUE(p.waitForStarted());
  // Interrupt once the first file has been renamed.
  p.setReadChannel(QProcess::StandardError);
  // Gathers all that has been read so far, because one read may end in the middle of the word
  // "Appending". The loop also ends when nothing arrives for ten seconds or the child is gone.
  QByteArray err;
  while (!err.contains("Appending") && p.waitForReadyRead(10000)) err += p.readAllStandardError();
  // A run that had already finished would make the checks below meaningless, so the test stops
  // here and says why.
  ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before it could be interrupted";
  // kill with a process id of 0 would signal the whole process group, the test itself included.
  ASSERT_GT(p.processId(), 0);
  kill(static_cast<pid_t>(p.processId()), SIGINT);
  ASSERT_TRUE(p.waitForFinished(20000));
  // 130 is the shell's convention for an end by Ctrl-C: 128 plus 2, the number of SIGINT.
  EXPECT_EQ(p.exitCode(), 130);
  size_t renamed = 0;
  // The length is tested first because size() - 4 is unsigned and would wrap round for a shorter
  // name. "f12.jpg" has 7 characters, so the part from position 3 is compared and adds 1.
  for (const std::string& n : Names(tree.path())) renamed += n.size() > 4 && n.substr(n.size() - 4) == ".jpg";
  // How many files are done when the signal lands depends on timing, so only the bounds are fixed:
  // at least the one that was waited for, and fewer than all.
  EXPECT_GE(renamed, 1u);
  EXPECT_LT(renamed, 8000u);
}

}  // namespace
}  // namespace namorex
