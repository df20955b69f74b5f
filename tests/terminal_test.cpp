// The real namorex binary in the terminal, on temporary trees.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <signal.h>

#include <string>

#include "test_util.h"

namespace namorex {
namespace {

using testing::MakeDir;
using testing::Names;
using testing::SampleBytes;
using testing::TempDir;
using testing::WriteFile;

struct Ran {
  int status;
  QString out;
  QStringList errLines;
};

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
  Ran r{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
        QString::fromUtf8(p.readAllStandardOutput()), {}};
  // Log lines lose their time stamp, "YYYY-MM-DD HH:MM:SS.mmm Namorex[pid] ".
  static const QRegularExpression stamp("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} Namorex\\[\\d+\\] ");
  for (QString line : QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
    r.errLines.push_back(line.remove(stamp));
  return r;
}

TEST(TerminalTest, RunsOverAFolderWithTheConsoleAndLogLines) {
  TempDir home, tree;
  MakeDir(tree / "photos");
  WriteFile(tree / "photos/holiday", SampleBytes("holiday"));
  WriteFile(tree / "photos/notes", SampleBytes("notes"));
  WriteFile(tree / "single", SampleBytes("screenshot"));
  Ran r = RunNamorex({"--no-window", QString::fromStdString(tree / "photos"),
                      QString::fromStdString(tree / "single")}, home);
  EXPECT_EQ(r.status, 0);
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

TEST(TerminalTest, AMissingPathIsRefusedBeforeAnythingStarts) {
  TempDir home, tree;
  WriteFile(tree / "holiday", SampleBytes("holiday"));
  Ran r = RunNamorex({"--no-window", QString::fromStdString(tree / "holiday"),
                      QString::fromStdString(tree / "no such file")}, home);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.errLines, QStringList({QString::fromStdString(
                                         "namorex: cannot find \"" + tree / "no such file" +
                                         "\": No such file or directory"),
                                     "namorex: nothing was renamed."}));
  EXPECT_EQ(Names(tree.path()), std::vector<std::string>{"holiday"});
}

TEST(TerminalTest, NoPathsRunsTheLoadsOnly) {
  TempDir home;
  Ran r = RunNamorex({"--no-window"}, home);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.startsWith("Namorex: Loading "));
  EXPECT_TRUE(r.errLines.isEmpty());
}

TEST(TerminalTest, HelpVersionAndBadOptions) {
  TempDir home;
  Ran help = RunNamorex({"--help"}, home);
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains("--no-window"));
  Ran version = RunNamorex({"--version"}, home);
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.startsWith("namorex "));
  Ran bad = RunNamorex({"--frobnicate"}, home);
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.errLines.value(0), "namorex: unknown option '--frobnicate'");
}

TEST(TerminalTest, CtrlCStopsTheRunAtTheNextItem) {
  TempDir home, tree;
  QStringList args = {"--no-window"};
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
  QByteArray err;
  while (!err.contains("Appending") && p.waitForReadyRead(10000)) err += p.readAllStandardError();
  ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before it could be interrupted";
  ASSERT_GT(p.processId(), 0);
  kill(static_cast<pid_t>(p.processId()), SIGINT);
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 130);
  size_t renamed = 0;
  for (const std::string& n : Names(tree.path())) renamed += n.size() > 4 && n.substr(n.size() - 4) == ".jpg";
  EXPECT_GE(renamed, 1u);
  EXPECT_LT(renamed, 8000u);
}

}  // namespace
}  // namespace namorex
