// Preview, journal and undo, the explained report, the summary and the exit
// status, on the real binary.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <sys/stat.h>
#include <utime.h>

#include <map>
#include <string>

#include "test_util.h"

namespace namorex {
namespace {

using testing::MakeDir;
using testing::Names;
using testing::ReadFile;
using testing::SampleBytes;
using testing::TempDir;
using testing::WriteFile;

// What one run left behind. status is the exit code, or -1 when QProcess reports a crash. out
// stays raw bytes because a printed path need not be UTF-8, while err is decoded for text
// comparison.
struct Ran {
  int status = -1;
  QByteArray out;
  QString err;
};

class BeyondTest : public ::testing::Test {
 protected:
  // Home, settings and state all point into home_, so a run neither reads nor touches those of the
  // person running the tests. Calls within one test share home_, which is how a later --undo finds
  // the journal of an earlier run.
  Ran Namorex(const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", QString::fromStdString(home_.path()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home_ / "config"));
    env.insert("XDG_STATE_HOME", QString::fromStdString(home_ / "state"));
    env.insert("NAMOREX_MIME_TYPES", QString::fromStdString(home_ / "none"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(NAMOREX_BINARY, args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
  }
  std::vector<std::string> Journals() { return Names(home_ / "state/namorex/journal"); }
  QString Tree() const { return QString::fromStdString(tree_.path()); }
  // Six files covering three outcomes: holiday, screenshot and the bad name get an extension;
  // notes and taken.png are not images; taken is a PNG whose new name, taken.png, already exists.
  // Tests count on this 3, 2, 1 split, so a file added here changes their expected totals.
  void Fill() {
    WriteFile(tree_ / "holiday", SampleBytes("holiday"));
    WriteFile(tree_ / "screenshot", SampleBytes("screenshot"));
    // The byte 0xFF never occurs in valid UTF-8, so this name cannot pass through a QString
    // unharmed. The space ends the hex escape.
    WriteFile(tree_ / "bad\xFF name", SampleBytes("animation"));
    WriteFile(tree_ / "notes", SampleBytes("notes"));
    WriteFile(tree_ / "taken", SampleBytes("screenshot"));
    WriteFile(tree_ / "taken.png", "someone else's");
  }
  // Kept apart so that settings and journals never turn up among the files being renamed.
  TempDir home_, tree_;
};

// Both times are in nanoseconds since the epoch. ctime also moves when a file's attributes change,
// and utime cannot set it back, so it shows changes that content and mtime would hide.
struct Stamp {
  std::string content;
  int64_t mtime, ctime;
};

std::map<std::string, Stamp> Stamps(const std::string& folder) {
  std::map<std::string, Stamp> out;
  for (const std::string& n : Names(folder)) {
    struct stat st;
    stat((folder + "/" + n).c_str(), &st);
    // Seconds are scaled before the nanoseconds are added: 2 s and 5 ns give 2000000005. Whole
    // seconds alone would miss a change made right after the first stamp.
    out[n] = {ReadFile(folder + "/" + n), st.st_mtim.tv_sec * 1000000000 + st.st_mtim.tv_nsec,
              st.st_ctim.tv_sec * 1000000000 + st.st_ctim.tv_nsec};
  }
  return out;
}

TEST_F(BeyondTest, ADryRunPrintsThePlanAndChangesNothing) {
  Fill();
  auto before = Stamps(tree_.path());
  Ran r = Namorex({"--no-window", "--dry-run", Tree()});
  EXPECT_EQ(r.status, 1);  // "taken" would keep its name
  QList<QByteArray> lines = r.out.split('\n');
  // The output ends in a newline, so split leaves an empty last piece.
  lines.removeAll(QByteArray());
  // The order in which files are reported is not part of the check; sorting by bytes puts bad,
  // holiday and screenshot in a fixed order.
  std::sort(lines.begin(), lines.end());
  const std::string t = tree_.path();
  EXPECT_EQ(lines, (QList<QByteArray>{QByteArray::fromStdString(t + "/bad\xFF name -> " + t + "/bad\xFF name.gif"),
                                      QByteArray::fromStdString(t + "/holiday -> " + t + "/holiday.jpg"),
                                      QByteArray::fromStdString(t + "/screenshot -> " + t + "/screenshot.png")}));
  EXPECT_TRUE(r.err.contains("3 would be renamed, 2 not images, 1 left as it was: name taken")) << r.err.toStdString();
  auto after = Stamps(tree_.path());
  // Equal sizes, together with every old name being found below, mean that no name was added or
  // lost.
  ASSERT_EQ(before.size(), after.size());
  for (const auto& [name, stamp] : before) {
    ASSERT_TRUE(after.count(name)) << name;
    EXPECT_EQ(after[name].content, stamp.content);
    EXPECT_EQ(after[name].mtime, stamp.mtime);
    EXPECT_EQ(after[name].ctime, stamp.ctime);
  }
  // With no journal written, a dry run leaves nothing for --undo to act on.
  EXPECT_TRUE(Journals().empty());
}

TEST_F(BeyondTest, TheJournalUndoesARunAndSaysWhatItCouldNot) {
  Fill();
  // These three are JPEGs that gain .jpg like holiday, making six renames with those from Fill.
  // Each is disturbed in its own way before the undo.
  WriteFile(tree_ / "moved away", SampleBytes("holiday"));
  WriteFile(tree_ / "replaced", SampleBytes("holiday"));
  WriteFile(tree_ / "old name taken", SampleBytes("holiday"));
  Ran run = Namorex({"--no-window", "--quiet", Tree()});
  // Must stop the test on failure, since the next line takes element 0.
  ASSERT_EQ(Journals().size(), 1u);
  std::string journal = ReadFile(home_ / ("state/namorex/journal/" + Journals()[0]));
  // JSON text cannot carry the byte 0xFF, so such a name is stored as base64 under "bytes" instead
  // of as a plain string.
  EXPECT_NE(journal.find("{\"bytes\":\"YmFk/yBuYW1l\"}"), std::string::npos);  // "bad\xFF name"
  // The path alone could not tell the renamed file from another one later put under the same name.
  EXPECT_NE(journal.find("\"inode\":"), std::string::npos);

  // Since then: one file moved away, one replaced by another, one old name taken.
  rename((tree_ / "moved away.jpg").c_str(), (home_ / "elsewhere.jpg").c_str());
  // Removing the file first makes the next line create a new one; rewriting it in place could keep
  // its inode.
  unlink((tree_ / "replaced.jpg").c_str());
  WriteFile(tree_ / "replaced.jpg", "a different file");
  WriteFile(tree_ / "old name taken", "new arrival");

  Ran undo = Namorex({"--undo"});
  EXPECT_EQ(undo.status, 1);
  EXPECT_TRUE(undo.err.contains("moved away.jpg: it is no longer there")) << undo.err.toStdString();
  EXPECT_TRUE(undo.err.contains("replaced.jpg: it is not the file that was renamed"));
  EXPECT_TRUE(undo.err.contains("old name taken.jpg: its old name old name taken is taken"));
  // The six renames split evenly: Fill's three go back, the three disturbed ones stay. The partial
  // result is also why the status is 1.
  EXPECT_TRUE(undo.err.contains("Undid 3 renames. 3 could not be undone."));
  // The first three names were restored; notes and taken were never renamed and must still be
  // there.
  for (const char* n : {"holiday", "screenshot", "bad\xFF name", "notes", "taken"})
    EXPECT_TRUE(testing::Exists(tree_ / n)) << n;
  // The undo neither overwrites the newcomer nor loses the renamed file, which keeps its .jpg
  // name.
  EXPECT_EQ(ReadFile(tree_ / "old name taken"), "new arrival");
  EXPECT_TRUE(testing::Exists(tree_ / "old name taken.jpg"));
}

TEST_F(BeyondTest, AFullyUndoneRunIsNotUndoneTwice) {
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  Namorex({"--no-window", Tree()});
  EXPECT_EQ(Namorex({"--undo"}).status, 0);
  EXPECT_TRUE(testing::Exists(tree_ / "holiday"));
  Ran again = Namorex({"--undo"});
  // Having nothing to undo gives 1, as a failed rename does, not the 2 of a wrong command line.
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "namorex: there is no run to undo.\n");
}

TEST_F(BeyondTest, OldAndSurplusJournalsAreRemoved) {
  MakeDir(home_ / "state");
  MakeDir(home_ / "state/namorex");
  MakeDir(home_ / "state/namorex/journal");
  // Makes 20261000.jsonl to 20261054.jsonl, all freshly written, so only their number can make
  // them surplus.
  for (int i = 0; i < 55; ++i) WriteFile(home_ / ("state/namorex/journal/2026" + std::to_string(1000 + i) + ".jsonl"), "");
  std::string old = home_ / "state/namorex/journal/20260101T000000.000000-1.jsonl";
  WriteFile(old, "");
  // Sets the file's times back 100 days, 8640000 seconds, so that its age shows in mtime as well
  // as in its name.
  struct utimbuf times = {time(nullptr) - 100 * 86400, time(nullptr) - 100 * 86400};
  utime(old.c_str(), &times);
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  Namorex({"--no-window", Tree()});
  std::vector<std::string> kept = Journals();
  // The 55 numbered journals and the run's own make 56 once the old one is gone. Six more have to
  // go to leave 50: 20261000 to 20261005.
  EXPECT_EQ(kept.size(), 50u);
  EXPECT_FALSE(testing::Exists(old));
  EXPECT_EQ(kept.front(), "20261006.jsonl");  // the newest 50, the run's own among them
}

TEST_F(BeyondTest, TheJsonReportExplainsEachFile) {
  Fill();
  Ran r = Namorex({"--no-window", "--json", "--verbose", Tree()});
  QList<QByteArray> lines = r.out.split('\n');
  lines.removeAll(QByteArray());
  ASSERT_EQ(lines.size(), 7);  // six files and the summary
  std::map<QString, QJsonObject> byPath;
  for (int i = 0; i < 6; ++i) {
    QJsonObject o = QJsonDocument::fromJson(lines[i]).object();
    // Malformed JSON parses to a null document, whose object is empty, so this also catches a
    // broken line.
    ASSERT_FALSE(o.isEmpty()) << lines[i].toStdString();
    // Files may come in any order, so they are looked up by path. The name with 0xFF has an object
    // for its path instead of a string and is filed under "bad".
    byPath[o.value("path").isString() ? o.value("path").toString() : "bad"] = o;
  }
  QJsonObject holiday = byPath[Tree() + "/holiday"];
  EXPECT_EQ(holiday.value("format").toString(), "JPEG");
  EXPECT_EQ(holiday.value("evidence").toString(), "JPEG SOI marker");
  EXPECT_EQ(holiday.value("extension").toString(), ".jpg");
  EXPECT_EQ(holiday.value("source").toString(), "image type table");
  EXPECT_EQ(holiday.value("outcome").toString(), "renamed");
  EXPECT_EQ(holiday.value("newPath").toString(), Tree() + "/holiday.jpg");
  EXPECT_EQ(holiday.value("mimeTypes").toArray().first().toString(), "image/jpeg");
  QJsonObject taken = byPath[Tree() + "/taken"];
  EXPECT_EQ(taken.value("outcome").toString(), "name taken");
  // isNull is false for a missing key, so newPath has to be present and hold a JSON null.
  EXPECT_TRUE(taken.value("newPath").isNull());
  EXPECT_EQ(byPath[Tree() + "/notes"].value("outcome").toString(), "not an image");
  EXPECT_TRUE(byPath["bad"].value("path").toObject().contains("bytes"));
  QJsonObject summary = QJsonDocument::fromJson(lines[6]).object();
  EXPECT_EQ(summary.value("summary").toObject().value("renamed").toInt(), 3);
  // The loading lines (asked for with --verbose) went to standard error, out
  // of the report's way.
  EXPECT_TRUE(r.err.startsWith("Namorex: Loading ")) << r.err.toStdString();
}

TEST_F(BeyondTest, QuitWhenDoneStillEndsTheReport) {
  MakeDir(home_ / "config");
  MakeDir(home_ / "config/namorex");
  WriteFile(home_ / "config/namorex/namorex.json", R"({"QuitWhenDone": true})");
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  Ran r = Namorex({"--no-window", "--json", "--quiet", Tree()});
  EXPECT_EQ(r.status, 0);
  // The closing newline is part of the check: quitting at the end must not cut the summary short.
  EXPECT_TRUE(r.out.endsWith("{\"summary\":{\"renamed\":1},\"text\":\"1 renamed\"}\n")) << r.out.toStdString();
  EXPECT_EQ(r.err, "1 renamed\n");
}

TEST_F(BeyondTest, TheSummaryLineAndTheExitStatus) {
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  // Its upper-case extension already fits a JPEG, so it counts as already right and is not renamed
  // to .jpg.
  WriteFile(tree_ / "photo.JPG", SampleBytes("holiday"));
  WriteFile(tree_ / "notes", SampleBytes("notes"));
  Ran ok = Namorex({"--no-window", "--quiet", Tree()});
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.err, "1 renamed, 1 already right, 1 not an image\n");  // --quiet: no log lines
  WriteFile(tree_ / "second", SampleBytes("holiday"));
  WriteFile(tree_ / "second.jpg", "taken");
  Ran failed = Namorex({"--no-window", "--quiet", Tree()});
  EXPECT_EQ(failed.status, 1);
  // Only the ending is compared, because the files left by the first run are counted again ahead
  // of it.
  EXPECT_TRUE(failed.err.endsWith("1 left as it was: name taken\n")) << failed.err.toStdString();
  // Status 2 means the command line itself was refused, whereas 1 means some file could not be
  // handled. The three cases are no path, too many arguments for --undo, and --json without
  // --no-window.
  EXPECT_EQ(Namorex({"--no-window", "--dry-run"}).status, 2);  // nothing to run on
  EXPECT_EQ(Namorex({"--undo", "x", "y"}).status, 2);
  EXPECT_EQ(Namorex({"--json", Tree()}).status, 2);  // the report is the terminal's
}

}  // namespace
}  // namespace namorex
