// What a terminal run reports, on the real binary: the dry run's plan, the
// --json lines, the summary line and the exit status.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>

#include "signal_shim.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::BinaryRun;
using testing::MakeDir;
using testing::Names;
using testing::ReadFile;
using testing::SampleBytes;
using testing::TempDir;
using testing::WriteFile;

class ReportTest : public ::testing::Test {
 protected:
  BinaryRun Namorex(const QStringList& args) { return testing::RunNamorex(home_, args); }
  QString Tree() const { return QString::fromStdString(tree_.path()); }
  TempDir home_, tree_;
};

struct Stamp {
  std::string content;
  int64_t mtime, ctime;
};

std::map<std::string, Stamp> Stamps(const std::string& folder) {
  std::map<std::string, Stamp> out;
  for (const std::string& n : Names(folder)) {
    struct stat st;
    stat((folder + "/" + n).c_str(), &st);
    out[n] = {ReadFile(folder + "/" + n), st.st_mtim.tv_sec * 1000000000 + st.st_mtim.tv_nsec,
              st.st_ctim.tv_sec * 1000000000 + st.st_ctim.tv_nsec};
  }
  return out;
}

TEST_F(ReportTest, ADryRunPrintsThePlanAndChangesNothing) {
  testing::WriteSixFiles(tree_.path());
  auto before = Stamps(tree_.path());
  BinaryRun r = Namorex({"--no-window", "--dry-run", Tree()});
  EXPECT_EQ(r.status, 1);  // "taken" would keep its name
  QList<QByteArray> lines = r.rawOut.split('\n');
  lines.removeAll(QByteArray());
  std::sort(lines.begin(), lines.end());
  const std::string t = tree_.path();
  EXPECT_EQ(lines, (QList<QByteArray>{QByteArray::fromStdString(t + "/bad\xFF name -> " + t + "/bad\xFF name.gif"),
                                      QByteArray::fromStdString(t + "/holiday -> " + t + "/holiday.jpg"),
                                      QByteArray::fromStdString(t + "/screenshot -> " + t + "/screenshot.png")}));
  EXPECT_TRUE(r.err.contains("3 would be renamed, 2 not images, 1 would be left as it was: name taken")) << r.err.toStdString();
  auto after = Stamps(tree_.path());
  ASSERT_EQ(before.size(), after.size());
  for (const auto& [name, stamp] : before) {
    ASSERT_TRUE(after.count(name)) << name;
    EXPECT_EQ(after[name].content, stamp.content);
    EXPECT_EQ(after[name].mtime, stamp.mtime);
    EXPECT_EQ(after[name].ctime, stamp.ctime);
  }
  EXPECT_TRUE(Names(home_ / "state/namorex/journal").empty());  // no journal: nothing to undo
}

TEST_F(ReportTest, TheJsonReportExplainsEachFile) {
  testing::WriteSixFiles(tree_.path());
  BinaryRun r = Namorex({"--no-window", "--json", "--verbose", Tree()});
  QList<QByteArray> lines = r.rawOut.split('\n');
  lines.removeAll(QByteArray());
  ASSERT_EQ(lines.size(), 7);  // six files and the summary
  std::map<QString, QJsonObject> byPath;
  for (int i = 0; i < 6; ++i) {
    QJsonObject o = QJsonDocument::fromJson(lines[i]).object();
    ASSERT_FALSE(o.isEmpty()) << lines[i].toStdString();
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
  EXPECT_TRUE(taken.value("newPath").isNull());
  EXPECT_EQ(byPath[Tree() + "/notes"].value("outcome").toString(), "not an image");
  EXPECT_TRUE(byPath["bad"].value("path").toObject().contains("bytes"));
  QJsonObject summary = QJsonDocument::fromJson(lines[6]).object();
  EXPECT_EQ(summary.value("summary").toObject().value("renamed").toInt(), 3);
  // The loading lines (asked for with --verbose) went to standard error, out
  // of the report's way.
  EXPECT_TRUE(r.err.startsWith("Namorex: Loading ")) << r.err.toStdString();
}

// A stopped run's report says so in its summary line, with what it never
// came to: the files of the folder at hand, and the items never started.
TEST_F(ReportTest, TheJsonSummaryOfAStoppedRunSaysWhatItNeverReached) {
  MakeDir(tree_ / "folder");
  for (int i = 0; i < 30; ++i) WriteFile(tree_ / ("folder/photo " + std::to_string(i)), SampleBytes("holiday"));
  WriteFile(tree_ / "after", SampleBytes("holiday"));
  std::vector<std::unique_ptr<testing::ScopedEnv>> signal;
  for (const QString& kv : testing::SignalAtFile(SIGINT, 5))
    signal.push_back(std::make_unique<testing::ScopedEnv>(kv.section('=', 0, 0).toUtf8().constData(),
                                                          kv.section('=', 1).toStdString()));
  BinaryRun r = Namorex({"--no-window", "--json", QString::fromStdString(tree_ / "folder"),
                         QString::fromStdString(tree_ / "after")});
  EXPECT_EQ(r.status, 130);
  QList<QByteArray> lines = r.rawOut.split('\n');
  lines.removeAll(QByteArray());
  ASSERT_EQ(lines.size(), 6);  // five files and the summary
  EXPECT_EQ(lines.last(), "{\"itemsNotReached\":1,\"notReached\":25,\"stopped\":true,\"summary\":{\"renamed\":5},"
                          "\"text\":\"Stopped: 5 renamed; 25 files not reached, and 1 more item\"}");
}

// A folder an ordinary user may not rename in is said once, with what to
// do, and its files are counted under it; the JSON report keeps a line for
// each file, in its own stable words.
TEST_F(ReportTest, AReadOnlyFolderIsSaidOnceWithItsFilesCountedUnderIt) {
  MakeDir(tree_ / "album");
  MakeDir(tree_ / "album/locked");
  for (int i = 0; i < 5; ++i) WriteFile(tree_ / ("album/locked/photo " + std::to_string(i)), SampleBytes("holiday"));
  WriteFile(tree_ / "album/open", SampleBytes("holiday"));
  ASSERT_EQ(chmod((tree_ / "album/locked").c_str(), 0555), 0);
  BinaryRun r = testing::RunAsOrdinaryUser(home_, {tree_.path()}, {"--no-window", "--json", Tree() + "/album"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "\"album/locked\" is read-only to this user: permission denied to rename in it; make it writable, "
                   "or use --dry-run to see what would change\n"
                   "1 renamed, 5 left as they were: the folder is read-only\n");
  QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 7);  // six files and the summary
  int refused = 0;
  for (const QString& line : lines.mid(0, 6)) {
    QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
    if (!o.value("path").toString().contains("/locked/")) continue;
    ++refused;
    EXPECT_EQ(o.value("outcome").toString(), "error");
    EXPECT_EQ(o.value("reason").toString(), "Permission denied");
  }
  EXPECT_EQ(refused, 5);
  EXPECT_EQ(Names(tree_ / "album/locked").front(), "photo 0");
}

// The scope, from the options and from the preferences, decides what a run
// takes of a tree: its dry run, its JSON report and the run itself follow
// it alike.
TEST_F(ReportTest, TheScopeDecidesWhatTheRunAndItsReportTake) {
  struct Case {
    const char* what;
    QStringList options;
    const char* preferences;
    std::vector<std::string> taken;  // below the tree, sorted
  };
  const Case cases[] = {
      {"every file at every depth by default", {}, "{}",
       {".git/object", ".hidden", "album/2019/deep", "album/cover", "album/draft.tmp", "top"}},
      {"--skip-hidden", {"--skip-hidden"}, "{}", {"album/2019/deep", "album/cover", "album/draft.tmp", "top"}},
      {"--max-depth", {"--max-depth", "2"}, "{}", {".git/object", ".hidden", "album/cover", "album/draft.tmp", "top"}},
      {"--exclude, twice, on a name and on a path", {"--exclude", "*.tmp", "--exclude=album/2019"}, "{}",
       {".git/object", ".hidden", "album/cover", "top"}},
      {"the preferences", {}, R"({"SkipHidden": true, "MaxDepth": 1})", {"top"}},
      {"the preferences' patterns and the options' together", {"--exclude", "top"}, R"({"Exclude": ["*.tmp"]})",
       {".git/object", ".hidden", "album/2019/deep", "album/cover"}},
      {"an option's depth before the preferences'", {"--max-depth", "3"}, R"({"MaxDepth": 1})",
       {".git/object", ".hidden", "album/2019/deep", "album/cover", "album/draft.tmp", "top"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir home, tree;
    for (const char* folder : {".git", "album", "album/2019"}) MakeDir(tree / folder);
    for (const char* file : {".git/object", ".hidden", "album/2019/deep", "album/cover", "album/draft.tmp", "top"})
      WriteFile(tree / file, SampleBytes("holiday"));
    MakeDir(home / "config");
    MakeDir(home / "config/namorex");
    WriteFile(home / "config/namorex/namorex.json", c.preferences);
    const QString t = QString::fromStdString(tree.path());
    auto below = [&t](QString path) { return path.mid(t.size() + 1).toStdString(); };

    BinaryRun json = testing::RunNamorex(home, QStringList{"--no-window", "--dry-run", "--json"} + c.options + QStringList{t});
    EXPECT_EQ(json.status, 0) << json.err.toStdString();
    std::vector<std::string> reported;
    QJsonObject summary;
    for (const QString& line : json.out.split('\n', Qt::SkipEmptyParts)) {
      QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
      if (o.contains("summary")) summary = o;
      if (o.value("outcome").toString() == "would be renamed") reported.push_back(below(o.value("path").toString()));
    }
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, c.taken);
    EXPECT_EQ(summary.value("summary").toObject().value("would be renamed").toInt(), int(c.taken.size()));

    BinaryRun dry = testing::RunNamorex(home, QStringList{"--no-window", "--dry-run"} + c.options + QStringList{t});
    std::vector<std::string> planned;
    for (const QString& line : dry.out.split('\n', Qt::SkipEmptyParts)) planned.push_back(below(line.section(" -> ", 0, 0)));
    std::sort(planned.begin(), planned.end());
    EXPECT_EQ(planned, c.taken);

    BinaryRun run = testing::RunNamorex(home, QStringList{"--no-window", "--quiet"} + c.options + QStringList{t});
    EXPECT_EQ(run.err, QStringLiteral("%1 renamed\n").arg(c.taken.size()));
    for (const std::string& file : c.taken) EXPECT_TRUE(testing::Exists(tree / (file + ".jpg"))) << file;
  }
}

// The scope holds for what is named as for what a walk finds (`--exclude
// '*.tmp' dir/*`, a file manager's selection): a named file or folder that
// it leaves out is not touched, and is said, in the report and on standard
// error, with what left it out; it is no failure. A depth never leaves out
// what was named.
TEST_F(ReportTest, TheScopeHoldsForWhatIsNamedToo) {
  struct Case {
    const char* what;
    QStringList options;
    const char* preferences;
    QStringList named;  // below the tree
    std::map<std::string, std::string> outcomes;  // below the tree: "would be renamed", or the reason left out
  };
  const Case cases[] = {
      {"a name that a pattern leaves out", {"--exclude", "*.tmp"}, "{}", {"a.tmp", "b", "album"},
       {{"a.tmp", "left out by --exclude '*.tmp'"}, {"b", "would be renamed"}, {"album/y", "would be renamed"}}},
      {"a hidden file and a hidden folder named", {"--skip-hidden"}, "{}", {".e", ".hid", "b"},
       {{".e", "left out by --skip-hidden"}, {".hid", "left out by --skip-hidden"}, {"b", "would be renamed"}}},
      {"the preferences' pattern for folders only", {}, R"({"Exclude": ["cache/"]})", {"cache", "b"},
       {{"cache", "left out by --exclude 'cache/'"}, {"b", "would be renamed"}}},
      {"a depth leaves nothing named out", {"--max-depth", "1"}, R"({"SkipHidden": true})", {"b", "album"},
       {{"b", "would be renamed"}, {"album/x.tmp", "would be renamed"}, {"album/y", "would be renamed"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir home, tree;
    for (const char* folder : {".hid", "cache", "album"}) MakeDir(tree / folder);
    for (const char* file : {"a.tmp", "b", ".e", ".hid/c", "cache/k", "album/x.tmp", "album/y"})
      WriteFile(tree / file, SampleBytes("holiday"));
    MakeDir(home / "config");
    MakeDir(home / "config/namorex");
    WriteFile(home / "config/namorex/namorex.json", c.preferences);
    const QString t = QString::fromStdString(tree.path());
    QStringList named;
    for (const QString& n : c.named) named << t + "/" + n;

    BinaryRun json = testing::RunNamorex(home, QStringList{"--no-window", "--dry-run", "--json"} + c.options + named);
    EXPECT_EQ(json.status, 0) << json.err.toStdString();
    std::map<std::string, std::string> outcomes;
    int leftOut = 0;
    for (const QString& line : json.out.split('\n', Qt::SkipEmptyParts)) {
      QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
      if (o.contains("summary")) {
        leftOut = o.value("summary").toObject().value("left out").toInt();
        continue;
      }
      const std::string path = o.value("path").toString().mid(t.size() + 1).toStdString();
      const QString outcome = o.value("outcome").toString();
      outcomes[path] = (outcome == "left out" ? o.value("reason").toString() : outcome).toStdString();
    }
    EXPECT_EQ(outcomes, c.outcomes);

    BinaryRun run = testing::RunNamorex(home, QStringList{"--no-window"} + c.options + named);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    int said = 0;
    for (const auto& [path, outcome] : c.outcomes) {
      if (outcome == "would be renamed") {
        EXPECT_TRUE(testing::Exists(tree / (path + ".jpg"))) << path;
        continue;
      }
      ++said;
      EXPECT_TRUE(testing::Exists(tree / path)) << path;
      EXPECT_TRUE(run.err.contains(QStringLiteral("Left \"%1\" as it was: %2\n").arg(QString::fromStdString(path),
                                                                                  QString::fromStdString(outcome))))
          << run.err.toStdString();
    }
    EXPECT_EQ(leftOut, said);
    EXPECT_TRUE(said == 0 || run.err.contains(QStringLiteral(", %1 left out\n").arg(said))) << run.err.toStdString();
    for (const char* untouched : {".hid/c", "cache/k"}) {
      if (!c.outcomes.count(untouched)) {
        EXPECT_TRUE(testing::Exists(tree / untouched)) << untouched;
      }
    }
  }
}

// What narrows a run goes with a run in the terminal: never with an undo,
// and the window has it in its preferences only; a depth is 1 or more.
TEST_F(ReportTest, TheScopeOptionsAreRefusedWhereTheyDoNotGo) {
  struct Case {
    QStringList args;
    const char* said;
  };
  const Case cases[] = {
      {{"--no-window", "--max-depth", "0", "TREE"}, "namorex: --max-depth takes a whole number of levels, 1 or more (not '0')"},
      {{"--no-window", "--max-depth=two", "TREE"}, "namorex: --max-depth takes a whole number of levels, 1 or more (not 'two')"},
      {{"--no-window", "TREE", "--exclude"}, "namorex: --exclude needs a PATTERN: --exclude '*.tmp'"},
      {{"--skip-hidden", "TREE"}, "namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window "
                                  "takes them from the preferences (Exclude, MaxDepth, SkipHidden)."},
      {{"--undo", "--exclude", "*.tmp"}, "namorex: --undo goes with --dry-run (a preview) and --quiet only."},
  };
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    QStringList args = c.args;
    args.replaceInStrings(QRegularExpression("^TREE$"), Tree());
    BinaryRun r = Namorex(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.section('\n', 0, 0), c.said);
  }
  EXPECT_EQ(Names(tree_.path()), std::vector<std::string>{"holiday"});
}

// The JSON summary lists the links the run left leading nowhere, each with
// where it led and where that file is now; a link and its file in one
// folder count, whichever of the two the walk met first.
TEST_F(ReportTest, TheJsonSummaryListsTheLinksLeftLeadingNowhere) {
  MakeDir(tree_ / "shoot");
  WriteFile(tree_ / "shoot/photo", SampleBytes("holiday"));
  WriteFile(tree_ / "shoot/bad\xFF", SampleBytes("holiday"));
  ASSERT_EQ(symlink("photo", (tree_ / "shoot/best").c_str()), 0);
  ASSERT_EQ(symlink("bad\xFF", (tree_ / "shoot/worst").c_str()), 0);
  BinaryRun r = Namorex({"--no-window", "--json", Tree() + "/shoot"});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  QList<QByteArray> lines = r.rawOut.split('\n');
  lines.removeAll(QByteArray());
  ASSERT_FALSE(lines.isEmpty());
  QJsonArray links = QJsonDocument::fromJson(lines.last()).object().value("linksLeadingNowhere").toArray();
  ASSERT_EQ(links.size(), 2) << lines.last().toStdString();
  // Each link by its name after the run: renamed too when it was read
  // through to its image before that image was renamed.
  auto onDisk = [this](const std::string& name) {
    return QString::fromStdString(tree_ / ("shoot/" + (testing::Exists(tree_ / ("shoot/" + name)) ? name : name + ".jpg")));
  };
  std::map<QString, QJsonObject> byLink;
  for (const QJsonValue& v : links) byLink[v.toObject().value("link").toString()] = v.toObject();
  QJsonObject best = byLink[onDisk("best")];
  EXPECT_EQ(best.value("ledTo").toString(), Tree() + "/shoot/photo");
  EXPECT_EQ(best.value("renamedTo").toString(), Tree() + "/shoot/photo.jpg");
  QJsonObject worst = byLink[onDisk("worst")];
  EXPECT_EQ(QByteArray::fromBase64(worst.value("ledTo").toObject().value("bytes").toString().toLatin1()),
            QByteArray::fromStdString(tree_ / "shoot/bad\xFF"));
  EXPECT_EQ(QByteArray::fromBase64(worst.value("renamedTo").toObject().value("bytes").toString().toLatin1()),
            QByteArray::fromStdString(tree_ / "shoot/bad\xFF.jpg"));
  EXPECT_TRUE(QJsonDocument::fromJson(lines.last()).object().value("text").toString().endsWith(", 2 links lead nowhere now"));
}

TEST_F(ReportTest, QuitWhenDoneStillEndsTheReport) {
  MakeDir(home_ / "config");
  MakeDir(home_ / "config/namorex");
  WriteFile(home_ / "config/namorex/namorex.json", R"({"QuitWhenDone": true})");
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  BinaryRun r = Namorex({"--no-window", "--json", "--quiet", Tree()});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.endsWith("{\"summary\":{\"renamed\":1},\"text\":\"1 renamed\"}\n")) << r.out.toStdString();
  EXPECT_EQ(r.err, "1 renamed\n");
}

TEST_F(ReportTest, TheSummaryLineAndTheExitStatus) {
  WriteFile(tree_ / "holiday", SampleBytes("holiday"));
  WriteFile(tree_ / "photo.JPG", SampleBytes("holiday"));
  WriteFile(tree_ / "notes", SampleBytes("notes"));
  BinaryRun ok = Namorex({"--no-window", "--quiet", Tree()});
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.err, "1 renamed, 1 already right, 1 not an image\n");  // --quiet: no log lines
  WriteFile(tree_ / "second", SampleBytes("holiday"));
  WriteFile(tree_ / "second.jpg", "taken");
  BinaryRun failed = Namorex({"--no-window", "--quiet", Tree()});
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(failed.err.endsWith("1 left as it was: name taken\n")) << failed.err.toStdString();
  EXPECT_EQ(Namorex({"--no-window", "--dry-run"}).status, 2);  // nothing to run on
  EXPECT_EQ(Namorex({"--undo", "x", "y"}).status, 2);
  EXPECT_EQ(Namorex({"--json", Tree()}).status, 2);  // the report is the terminal's
}


}  // namespace
}  // namespace namorex

namespace namorex {
namespace {

// Names that the run's own renames free and take: a JPEG "pN" beside a PNG
// named "pN.jpg" (which becomes "pN.jpg.png" and frees "pN.jpg" for the
// JPEG when its turn comes later), made in both orders so that the folder
// lists some pairs each way, and a chain of three. The dry run foretells
// every final name the real run then gives, file for file.
TEST_F(ReportTest, ADryRunForetellsTheNamesItsOwnRenamesFreeAndTake) {
  std::vector<std::string> names;
  auto put = [&](const std::string& name, const char* kind) {
    WriteFile(tree_ / name, SampleBytes(kind));
    names.push_back(name);
  };
  for (int i = 0; i < 40; ++i) {
    const std::string jpeg = "p" + std::to_string(i), png = jpeg + ".jpg";
    if (i % 2) {
      put(jpeg, "holiday");
      put(png, "screenshot");
    } else {
      put(png, "screenshot");
      put(jpeg, "holiday");
    }
  }
  put("c.jpg.png", "animation");  // a GIF: becomes c.jpg.png.gif, freeing c.jpg.png
  put("c.jpg", "screenshot");     // a PNG: wants c.jpg.png
  put("c", "holiday");            // a JPEG: wants c.jpg
  BinaryRun dry = Namorex({"--no-window", "--dry-run", Tree()});
  std::map<std::string, std::string> foretold;  // every name, as the dry run says it ends
  for (const std::string& n : names) foretold[n] = n;
  const std::string prefix = tree_.path() + "/";
  for (const QByteArray& line : dry.rawOut.split('\n')) {
    if (line.isEmpty()) continue;
    const int arrow = line.indexOf(" -> ");
    ASSERT_GT(arrow, 0) << line.toStdString();
    const std::string from = line.left(arrow).toStdString(), to = line.mid(arrow + 4).toStdString();
    ASSERT_EQ(from.rfind(prefix, 0), 0u);
    foretold[from.substr(prefix.size())] = to.substr(prefix.size());
  }
  std::vector<std::string> expected;
  for (const auto& [from, to] : foretold) expected.push_back(to);
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(Namorex({"--no-window", "--quiet", Tree()}).status, dry.status);
  EXPECT_EQ(Names(tree_.path()), expected);
  // Both orders were met: some JPEGs got their name only once the PNG's
  // rename had freed it.
  int freed = 0;
  for (int i = 0; i < 40; ++i) freed += foretold["p" + std::to_string(i)] == "p" + std::to_string(i) + ".jpg";
  EXPECT_GT(freed, 0);
  EXPECT_LT(freed, 40);
}


// Folders renamed side by side tell what one folder at a time tells, line
// for line: each folder's files in walk order and the folders in walk order,
// whatever order their renames came in, in the dry run as in the run; and
// the names on the disk are the same.
TEST_F(ReportTest, FoldersSideBySideTellWhatOneAtATimeTells) {
  auto fill = [](const std::string& root) {
    MakeDir(root);
    for (int f = 0; f < 12; ++f) {
      const std::string folder = root + "/f" + std::to_string(f) + (f % 3 ? "" : "/deeper");
      MakeDir(root + "/f" + std::to_string(f));
      MakeDir(folder);
      for (int i = 0; i < 15; ++i) {
        const std::string n = folder + "/p" + std::to_string(i);
        switch (i % 5) {
          case 0: WriteFile(n, SampleBytes("holiday")); break;
          case 1: WriteFile(n, SampleBytes("screenshot")); WriteFile(n + ".png", "taken"); break;
          case 2: WriteFile(n, SampleBytes("notes")); break;
          case 3: WriteFile(n + ".jpg", SampleBytes("screenshot")); WriteFile(n, SampleBytes("holiday")); break;
          default: WriteFile(n + ".jpg", SampleBytes("holiday")); break;
        }
      }
      WriteFile(root + "/f" + std::to_string(f) + "/beside", SampleBytes("animation"));
    }
  };
  struct Told {
    QStringList dry, run;
    std::vector<std::string> names;
  };
  auto tell = [&](int folders) {
    const std::string root = tree_ / std::to_string(folders);
    fill(root);
    testing::ScopedEnv side("NAMOREX_FOLDERS", std::to_string(folders));
    Told told;
    const QString prefix = QString::fromStdString(root);
    // Whether the type table or its cache answered depends on which folder
    // asked first: the same extension either way.
    auto lines = [&](const BinaryRun& r) {
      return QString::fromUtf8(r.rawOut)
          .replace(prefix, "TREE")
          .replace("\"source\":\"cache\"", "\"source\":\"image type table\"")
          .split('\n');
    };
    told.dry = lines(Namorex({"--no-window", "--dry-run", "--json", QString::fromStdString(root)}));
    told.run = lines(Namorex({"--no-window", "--json", QString::fromStdString(root)}));
    for (const std::string& f : Names(root))
      for (const std::string& n : Names(root + "/" + f)) {
        told.names.push_back(f + "/" + n);
        if (n == "deeper")
          for (const std::string& d : Names(root + "/" + f + "/deeper")) told.names.push_back(f + "/deeper/" + d);
      }
    return told;
  };
  const Told one = tell(1), eight = tell(8);
  ASSERT_GT(one.run.size(), 200);
  // The first line that differs, rather than every line of both.
  auto same = [](const QStringList& a, const QStringList& b) {
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
      if (a[i] != b[i]) return "line " + std::to_string(i) + ":\n" + a[i].toStdString() + "\n" + b[i].toStdString();
    return a.size() == b.size() ? std::string() : "lengths " + std::to_string(a.size()) + ", " + std::to_string(b.size());
  };
  EXPECT_EQ(same(eight.dry, one.dry), "");
  EXPECT_EQ(same(eight.run, one.run), "");
  EXPECT_EQ(eight.names, one.names);
}

}  // namespace
}  // namespace namorex
