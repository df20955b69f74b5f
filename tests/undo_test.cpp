// The run journal and --undo, on the real binary: what undo renames back,
// what it refuses and says, and which journals are kept.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>
#include <utime.h>
#include <vector>

#include "journal/journal.h"
#include "deep_tree.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::SampleBytes;
using testing::WriteFile;

// Runs the built program as a child process and checks its exit status, its messages and the names
// left on disk. A test fills tree_, lets a run rename files there, then calls the program again
// with --undo, --list or a preview. What links these calls is home_, under which the journals are
// kept: a test that used another home would see no earlier run. home_ and tree_ are separate
// folders, so a run over the tree does not come across its own journal. Both are made anew for
// each test.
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
  // Exactly one journal must exist, since the next line reads the first name in the listing.
  ASSERT_EQ(Journals().size(), 1u);
  std::string journal = testing::ReadFile(home_ / ("state/namorex/journal/" + Journals()[0]));
  // The byte 0xFF cannot occur in UTF-8, so a JSON string could not hold this name unchanged; the
  // journal keeps its bytes in base64 instead.
  EXPECT_NE(journal.find("{\"bytes\":\"YmFk/yBuYW1l\"}"), std::string::npos);  // "bad\xFF name"
  EXPECT_NE(journal.find("\"inode\":"), std::string::npos);

  // Since then: one file moved away, one replaced by another, one old name taken.
  rename((tree_ / "moved away.jpg").c_str(), (home_ / "elsewhere.jpg").c_str());
  // The unlink makes the next write create a new file. Writing over the existing one would keep
  // its inode, and it would still be the file that was renamed.
  unlink((tree_ / "replaced.jpg").c_str());
  WriteFile(tree_ / "replaced.jpg", "a different file");
  WriteFile(tree_ / "old name taken", "new arrival");

  testing::BinaryRun undo = Namorex({"--undo"});
  // One refusal is enough for status 1, though the other renames are still taken back.
  EXPECT_EQ(undo.status, 1);
  EXPECT_TRUE(undo.err.contains("moved away.jpg: it is no longer there")) << undo.err.toStdString();
  EXPECT_TRUE(undo.err.contains("replaced.jpg: it is not the file that was renamed"));
  EXPECT_TRUE(undo.err.contains("old name taken.jpg: its old name old name taken is taken"));
  // The leading newline and the closing anchor demand that the summary be a whole line and the
  // last one, after the messages on single files. The three files changed above are the three not
  // undone.
  const QRegularExpression undid("\nUndid 3 renames of the run of \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d in \"" +
                                 QRegularExpression::escape(Tree()) + "\"\\. 3 could not be undone\\.\n$");
  EXPECT_TRUE(undid.match(undo.err).hasMatch()) << undo.err.toStdString();
  for (const char* n : {"holiday", "screenshot", "bad\xFF name", "notes", "taken"})
    EXPECT_TRUE(testing::Exists(tree_ / n)) << n;
  // Undo must not write over a file that has since taken the old name: both it and the renamed
  // file stay.
  EXPECT_EQ(testing::ReadFile(tree_ / "old name taken"), "new arrival");
  EXPECT_TRUE(testing::Exists(tree_ / "old name taken.jpg"));
}

TEST_F(UndoTest, AFullyUndoneRunIsNotUndoneTwice) {
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  Namorex({"--no-window", Tree()});
  EXPECT_EQ(Namorex({"--undo"}).status, 0);
  EXPECT_TRUE(testing::Exists(tree_ / "holiday"));
  testing::BinaryRun again = Namorex({"--undo"});
  // With its only run undone, the state folder offers nothing more to undo, and that is status 1,
  // not a silent success.
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "namorex: there is no run to undo.\n");
}

// --undo --list: each run, newest first, with when, where, how many renames
// it made, and whether it is undone or can be undone with which command;
// the name it gives is a JOURNAL that --undo takes.
TEST_F(UndoTest, TheListOfRunsSaysWhatEachDidAndWhetherItIsUndone) {
  testing::MakeDir(tree_ / "first");
  testing::MakeDir(tree_ / "second");
  for (const char* name : {"first/a", "first/b", "second/c"}) WriteFile(tree_ / name, SampleBytes("holiday"));
  ASSERT_EQ(Namorex({"--no-window", Tree() + "/first"}).status, 0);
  sleep(1);  // the journals' names begin with the second their run began
  ASSERT_EQ(Namorex({"--no-window", Tree() + "/second"}).status, 0);
  ASSERT_EQ(Namorex({"--undo"}).status, 0);  // the second run
  testing::BinaryRun list = Namorex({"--undo", "--list"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.err, "");
  const QString date = "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d";
  const QString in = QRegularExpression::escape(" in \"" + Tree());
  QStringList lines = list.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << list.out.toStdString();
  EXPECT_TRUE(QRegularExpression("^" + date + in + "/second\": 1 rename, undone$").match(lines[0]).hasMatch())
      << lines[0].toStdString();
  // The group captures the journal's bare name from the suggested command, and the next undo is
  // given just that, without a folder.
  QRegularExpressionMatch first =
      QRegularExpression("^" + date + in + "/first\": 2 renames, can be undone: namorex --undo (\\S+\\.jsonl)$")
          .match(lines[1]);
  ASSERT_TRUE(first.hasMatch()) << lines[1].toStdString();
  testing::BinaryRun undo = Namorex({first.captured(1), "--undo"});
  EXPECT_EQ(undo.status, 0) << undo.err.toStdString();
  EXPECT_EQ(testing::Names(tree_ / "first"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Namorex({"--list", "--undo"}).out.split('\n', Qt::SkipEmptyParts).last().endsWith(", undone"));

  // A home in which nothing ever ran: the notice goes to standard error and standard output stays
  // empty, with status 0, unlike an undo that finds no run.
  testing::TempDir empty;
  testing::BinaryRun none = testing::RunNamorex(empty, {"--undo", "--list"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, QString::fromStdString("namorex: no run has kept a journal in \"" + empty / "state" +
                                             "/namorex/journal\".\n"));
}

// The options of an undo come in any order, the journal anywhere among them;
// what does not go with an undo is refused whatever its place.
TEST_F(UndoTest, TheOptionsOfAnUndoComeInAnyOrder) {
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  ASSERT_EQ(Namorex({"--no-window", Tree()}).status, 0);
  ASSERT_EQ(Journals().size(), 1u);
  const QString name = QString::fromStdString(Journals()[0]);
  const QString path = QString::fromStdString(home_ / "state/namorex/journal/") + name;
  struct Case {
    const char* what;
    QStringList args;  // JOURNAL stands for the journal's name, PATH for its path
    int status;
    bool renamesBack;  // else a preview, or refused
  };
  // The cases share one run and its journal, so their order matters. Previews and refusals must
  // leave holiday.jpg as it is for the next case, and the one that renames back comes last because
  // it uses the journal up.
  const Case cases[] = {
      {"the README's form", {"--undo", "--dry-run", "PATH"}, 0, false},
      {"the preview first", {"--dry-run", "--undo", "JOURNAL"}, 0, false},
      {"the journal first", {"JOURNAL", "--undo", "--dry-run"}, 0, false},
      {"the journal between", {"--undo", "PATH", "--dry-run", "-q"}, 0, false},
      {"--list alone", {"--list"}, 2, false},
      {"--list with a journal", {"--undo", "--list", "JOURNAL"}, 2, false},
      {"--json after the journal", {"--undo", "JOURNAL", "--json"}, 2, false},
      {"two journals", {"JOURNAL", "--undo", "PATH"}, 2, false},
      {"undone by its name, given first", {"JOURNAL", "--undo"}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList args = c.args;
    // The anchors replace only an argument that is the placeholder as a whole.
    args.replaceInStrings(QRegularExpression("^JOURNAL$"), name).replaceInStrings(QRegularExpression("^PATH$"), path);
    testing::BinaryRun r = Namorex(args);
    EXPECT_EQ(r.status, c.status) << r.err.toStdString();
    if (c.status == 0 && !c.renamesBack) {
      EXPECT_EQ(r.out, Tree() + "/holiday.jpg -> " + Tree() + "/holiday\n");
      EXPECT_TRUE(r.err.startsWith("Would undo 1 rename of the run of ")) << r.err.toStdString();
    }
    // Comparing the whole listing also shows that no case leaves an extra file in the tree.
    EXPECT_EQ(testing::Names(tree_.path()), std::vector<std::string>{c.renamesBack ? "holiday" : "holiday.jpg"});
  }
}

// Journals undone or not count alike: the old and those beyond the newest
// 50 go, whichever they are.
TEST_F(UndoTest, OldAndSurplusJournalsAreRemoved) {
  for (const char* suffix : {".jsonl", ".jsonl.undone"}) {
    SCOPED_TRACE(suffix);
    testing::TempDir home;
    const std::string journals = home / "state/namorex/journal";
    testing::MakeDir(home / "state");
    testing::MakeDir(home / "state/namorex");
    testing::MakeDir(journals);
    for (int i = 0; i < 55; ++i) WriteFile(journals + "/2026" + std::to_string(1000 + i) + suffix, "");
    std::string old = journals + "/20260101T000000.000000-1" + suffix;
    WriteFile(old, "");
    struct utimbuf times = {time(nullptr) - 100 * 86400, time(nullptr) - 100 * 86400};
    utime(old.c_str(), &times);
    WriteFile(tree_ / "holiday", SampleBytes("holiday"));
    testing::RunNamorex(home, {"--no-window", Tree()});
    ASSERT_EQ(rename((tree_ / "holiday.jpg").c_str(), (tree_ / "holiday").c_str()), 0);
    std::vector<std::string> kept = testing::Names(journals);
    EXPECT_EQ(kept.size(), 50u);
    EXPECT_FALSE(testing::Exists(old));
    EXPECT_EQ(kept.front(), std::string("20261006") + suffix);  // the newest 50, the run's own among them
  }
}

}  // namespace
}  // namespace namorex

namespace namorex {
namespace {

// What the terminal says when the renames back are done and the journal
// cannot be marked undone (its ".undone" name taken; a sync of the disk
// that fails, by strace's fault injection), and a file that cannot be put
// back, each in the user's language; exit status 1 and the journal kept.
TEST_F(UndoTest, WhatStoodInTheWayIsSaidInTheUsersLanguage) {
  struct Case {
    const char* what;
    const char* lang;
    const char* damage;  // "mark", "sync" or "gone"
    const char* said;    // in what standard error says
  };
  const Case cases[] = {
      {"the mark, in English", "C", "mark", "\" is not marked undone: its journal \""},
      {"the mark, in German", "de_DE.UTF-8", "mark", "\" ist nicht als rückgängig gemacht vermerkt: sein Protokoll \""},
      {"the sync, in English", "C", "sync", "\" is not marked undone: the renames back in \""},
      {"a file gone, in German", "de_DE.UTF-8", "gone", "holiday.jpg kann nicht rückgängig gemacht werden: sie ist nicht mehr da\n"},
  };
  if (QProcess::execute("strace", {"-o", "/dev/null", "true"}) != 0) {
    GTEST_SKIP() << "no strace here";
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir home, tree;
    WriteFile(tree / "holiday", SampleBytes("holiday"));
    ASSERT_EQ(testing::RunNamorex(home, {"--no-window", QString::fromStdString(tree.path())}).status, 0);
    std::vector<std::string> journals = testing::Names(home / "state/namorex/journal");
    ASSERT_EQ(journals.size(), 1u);
    const std::string journal = home / ("state/namorex/journal/" + journals[0]);
    QString program = QStringLiteral(NAMOREX_BINARY);
    QStringList args = {"--undo"};
    if (std::string(c.damage) == "mark") WriteFile(journal + ".undone", "someone's");
    if (std::string(c.damage) == "gone") {
      ASSERT_EQ(unlink((tree / "holiday.jpg").c_str()), 0);
    }
    if (std::string(c.damage) == "sync") {
      args = QStringList{"-f", "-o", "/dev/null", "-e", "trace=syncfs", "-e", "inject=syncfs:error=EIO", program} + args;
      program = "strace";
    }
    QProcess p;
    QProcessEnvironment env = testing::HomeEnvironment(home);
    env.remove("LANGUAGE");
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANG", c.lang);
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");  // no leak checker under ptrace
    p.setProcessEnvironment(env);
    p.start(program, args);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromUtf8(c.said))) << err.toStdString();
    EXPECT_TRUE(testing::Exists(journal));  // not marked undone
    if (std::string(c.damage) != "gone") {
      EXPECT_EQ(testing::Names(tree.path()), std::vector<std::string>{"holiday"});
    }
  }
}

}  // namespace
}  // namespace namorex

namespace namorex {
namespace {

// A run renames at any depth, through descriptors: its undo reaches every
// folder it renamed in however long the folder's path (here some 40,000
// characters, ten times PATH_MAX), puts every file back, and marks the run
// undone.
TEST_F(UndoTest, ATreeDeeperThanAnyPathIsUndoneInFull) {
  const std::string top = tree_ / "deep";
  testing::MakeDir(top);
  const int images = testing::MakeDeepTree(top, 20000, 40);
  ASSERT_EQ(images, 500);
  testing::BinaryRun run = Namorex({"--no-window", "--quiet", QString::fromStdString(top)});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  ASSERT_EQ(testing::CountDeep(top, "photo.jpg"), images);
  testing::BinaryRun undo = Namorex({"--undo"});
  EXPECT_EQ(undo.status, 0) << undo.err.left(2000).toStdString();
  EXPECT_TRUE(undo.err.startsWith("Undid 500 renames of the run of ")) << undo.err.left(2000).toStdString();
  EXPECT_EQ(testing::CountDeep(top, "photo"), images);
  EXPECT_EQ(testing::CountDeep(top, "photo.jpg"), 0);
  ASSERT_EQ(Journals().size(), 1u);
  EXPECT_TRUE(Journals()[0].ends_with(".jsonl.undone"));
  EXPECT_EQ(Namorex({"--undo"}).err, "namorex: there is no run to undo.\n");
  testing::RemoveDeepTree(top);
}

// A run partly undone (an old name taken) is not marked undone: once the
// name is free, the next undo takes that run again and does the rest, not
// the run before it. The preview says beforehand what the undo meets.
TEST_F(UndoTest, APartlyUndoneRunIsTheNextUndosUntilItIsDone) {
  testing::MakeDir(tree_ / "first");
  testing::MakeDir(tree_ / "second");
  WriteFile(tree_ / "first/x", SampleBytes("holiday"));
  for (const char* n : {"second/a", "second/b"}) WriteFile(tree_ / n, SampleBytes("holiday"));
  ASSERT_EQ(Namorex({"--no-window", "--quiet", Tree() + "/first"}).status, 0);
  ASSERT_EQ(Namorex({"--no-window", "--quiet", Tree() + "/second"}).status, 0);
  WriteFile(tree_ / "second/a", "new arrival");
  const QString run = "the run of \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d in \"" +
                      QRegularExpression::escape(Tree() + "/second") + "\"";

  testing::BinaryRun preview = Namorex({"--undo", "--dry-run"});
  EXPECT_EQ(preview.status, 1);
  EXPECT_EQ(preview.out, Tree() + "/second/b.jpg -> " + Tree() + "/second/b\n");
  EXPECT_TRUE(QRegularExpression("^namorex: cannot undo " + QRegularExpression::escape(Tree()) +
                                 "/second/a\\.jpg: its old name a is taken\nWould undo 1 rename of " + run +
                                 "\\. 1 could not be undone\\.\n$")
                  .match(preview.err)
                  .hasMatch())
      << preview.err.toStdString();

  testing::BinaryRun partly = Namorex({"--undo"});
  EXPECT_EQ(partly.status, 1);
  EXPECT_TRUE(partly.err.contains("its old name a is taken")) << partly.err.toStdString();
  EXPECT_EQ(testing::Names(tree_ / "second"), (std::vector<std::string>{"a", "a.jpg", "b"}));

  ASSERT_EQ(unlink((tree_ / "second/a").c_str()), 0);
  testing::BinaryRun rest = Namorex({"--undo"});
  EXPECT_EQ(rest.status, 0) << rest.err.toStdString();
  EXPECT_TRUE(QRegularExpression("^Undid 1 rename of " + run + "\\.\n$").match(rest.err).hasMatch())
      << rest.err.toStdString();
  EXPECT_EQ(testing::Names(tree_ / "second"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(testing::Names(tree_ / "first"), std::vector<std::string>{"x.jpg"});  // the older run is left alone
}

// What a refused undo says is why: a journal that another undo holds, a
// journal that is a link, a journal folder that is a link. Exit status 1,
// and nothing renamed.
TEST_F(UndoTest, ARefusedUndoSaysTheTrueReason) {
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  ASSERT_EQ(Namorex({"--no-window", "--quiet", Tree()}).status, 0);
  ASSERT_EQ(Journals().size(), 1u);
  const std::string folder = home_ / "state/namorex/journal";
  const std::string journal = folder + "/" + Journals()[0];
  const QString run = "the run of \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d in \"" + QRegularExpression::escape(Tree()) + "\"";
  auto matches = [](const QString& pattern, const QString& text) {
    return QRegularExpression("^" + pattern + "$").match(text).hasMatch();
  };
  {
    LoadedJournal held = LoadJournal(journal);  // as an undo under way holds it
    ASSERT_FALSE(held.locked);
    testing::BinaryRun second = Namorex({"--undo"});
    EXPECT_EQ(second.status, 1);
    EXPECT_TRUE(matches("namorex: " + run + " is being undone by another undo now; this one undid nothing\\.\n",
                        second.err))
        << second.err.toStdString();
    testing::BinaryRun list = Namorex({"--undo", "--list"});
    EXPECT_TRUE(list.out.endsWith(": 1 rename, another undo is putting it back now\n")) << list.out.toStdString();
  }
  const std::string link = home_ / "link.jsonl";
  ASSERT_EQ(symlink(journal.c_str(), link.c_str()), 0);
  testing::BinaryRun linked = Namorex({"--undo", QString::fromStdString(link)});
  EXPECT_EQ(linked.status, 1);
  EXPECT_EQ(linked.err, QString::fromStdString("namorex: will not undo \"" + link +
                                               "\": it is a symbolic link; only a journal itself is undone, never "
                                               "through a link.\n"));
  ASSERT_EQ(rename(folder.c_str(), (home_ / "journals elsewhere").c_str()), 0);
  ASSERT_EQ(symlink((home_ / "journals elsewhere").c_str(), folder.c_str()), 0);
  const QString folderLink = QString::fromStdString("namorex: cannot read the journal folder \"" + folder +
                                                    "\": it is a symbolic link; it must be a folder of your own.\n");
  for (const QStringList& args : {QStringList{"--undo", "--list"}, QStringList{"--undo"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    testing::BinaryRun r = Namorex(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, folderLink);
  }
  EXPECT_EQ(testing::Names(tree_.path()), std::vector<std::string>{"holiday.jpg"});
}

}  // namespace
}  // namespace namorex
