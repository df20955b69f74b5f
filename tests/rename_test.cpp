// RenameWithExtension on real files in a temporary folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "batch/batch_run.h"
#include "extension/exporter_table.h"
#include "extension/extension_lookup.h"
#include "platform/file_system.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::Exists;
using testing::LogCapture;
using testing::MakeDir;
using testing::Names;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

struct Result {
  bool ok;
  std::vector<std::string> names;
  FileReport report;
  FilePath newRef;
};

// A file system that refuses RENAME_NOREPLACE, as some network and FUSE
// file systems do.
class NoReplaceRefused : public FileSystem {
 public:
  int Rename(int, const char*, const char*, unsigned flags) override { return flags ? EINVAL : EPERM; }
};

Result Rename(TempDir& dir, const std::string& name, const char* extension, FileSystem& fs = RealFileSystem()) {
  std::string path = dir / name;
  if (!Exists(path)) WriteFile(path, "content of " + name);
  RunSettings settings;
  testing::PathRun run = testing::RenamePath(path, extension, settings, fs);
  Result r;
  r.ok = run.ok;
  r.report = run.report;
  r.newRef = run.newPath;
  r.names = Names(dir.path());
  return r;
}

TEST(RenameTest, TheAppendRule) {
  struct Case {
    const char* name;
    const char* extension;
    const char* expected;
  };
  const Case cases[] = {
      {"photo", ".jpg", "photo.jpg"},
      {"photo.JPG", ".jpg", "photo.JPG"},
      {"photo.jpeg", ".jpg", "photo.jpeg.jpg"},
      {"photo.tif", ".jpg", "photo.tif.jpg"},
      {"archive.old", ".png", "archive.old.png"},
      {".thumb", ".png", ".thumb.png"},     // a hidden file's dot starts no extension
      {".png", ".png", ".png.png"},
      {"photo", "jpg", "photojpg"},         // no dot: appended as it is
      {"photo.jpg", "jpg", "photo.jpg"},    // compared without the dot either way
      {"two dots", "..x", "two dots..x"},   // only one leading dot is dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Result r = Rename(dir, c.name, c.extension);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.names, std::vector<std::string>{c.expected});
    EXPECT_EQ(r.newRef, dir / c.expected);
    EXPECT_EQ(ReadFile(dir / c.expected), std::string("content of ") + c.name);
  }
}

// The Appending line is said before the rename is tried, so a rename that
// fails still follows it in the log.
TEST(RenameTest, TheAppendingLineComesFirstAlways) {
  TempDir dir;
  WriteFile(dir / "photo.jpg", "already here");
  WriteFile(dir / "photo", testing::SampleBytes("holiday"));
  LoadExporterTable(nullptr);
  RunSettings settings;
  LogCapture log(settings);
  testing::PathRun r = testing::ProcessPath(dir / "photo", settings);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.report.outcome, FileOutcome::kNameTaken);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().back(), QStringLiteral("Appending extension \".jpg\" to file \"photo\""));
  // Nothing replaced: both files keep their names and contents.
  EXPECT_EQ(ReadFile(dir / "photo.jpg"), "already here");
  EXPECT_EQ(ReadFile(dir / "photo"), testing::SampleBytes("holiday"));
  LoadExporterTable({}, nullptr);
}

TEST(RenameTest, ANewNameTooLongForTheFileSystemLeavesTheFile) {
  TempDir dir;
  std::string name(252, 'n');
  Result r = Rename(dir, name, ".tiff");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.report.outcome, FileOutcome::kNameTooLong);
  EXPECT_EQ(r.names, std::vector<std::string>{name});

  TempDir fits;
  std::string exact(250, 'n');
  EXPECT_TRUE(Rename(fits, exact, ".jpeg").ok);
  EXPECT_EQ(Names(fits.path()), std::vector<std::string>{exact + ".jpeg"});
}

TEST(RenameTest, NamesKeepEveryByte) {
  const std::string invalid = "bad\xff\xfe name";
  std::string longGreek;
  for (int i = 0; i < 100; ++i) longGreek += "\xCE\xB1";  // 100 alphas, 200 bytes
  for (const std::string& name : {invalid, longGreek}) {
    TempDir dir;
    Result r = Rename(dir, name, ".png");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.names, std::vector<std::string>{name + ".png"});
  }
}

TEST(RenameTest, AnExtensionWithASlashIsNeverApplied) {
  TempDir dir;
  testing::MakeDir(dir / "sub");
  Result r = Rename(dir, "photo", "/../sub/x");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.report.outcome, FileOutcome::kRefused);
  EXPECT_EQ(r.names, (std::vector<std::string>{"photo", "sub"}));
  EXPECT_TRUE(Names(dir / "sub").empty());
}

// Where the file system refuses RENAME_NOREPLACE, link and unlink take over:
// they too never replace a name that is taken, and leave one name only.
TEST(RenameTest, TheLinkFallbackNeverReplaces) {
  for (bool fallback : {false, true}) {
    SCOPED_TRACE(fallback ? "link and unlink" : "renameat2");
    NoReplaceRefused refusing;
    FileSystem& fs = fallback ? refusing : RealFileSystem();
    TempDir dir;
    WriteFile(dir / "taken.jpg", "someone else's");
    Result taken = Rename(dir, "taken", ".jpg", fs);
    EXPECT_FALSE(taken.ok);
    EXPECT_EQ(taken.report.outcome, FileOutcome::kNameTaken);
    EXPECT_EQ(ReadFile(dir / "taken.jpg"), "someone else's");
    EXPECT_EQ(ReadFile(dir / "taken"), "content of taken");
    Result free = Rename(dir, "photo", ".jpg", fs);
    EXPECT_TRUE(free.ok);
    EXPECT_EQ(free.names, (std::vector<std::string>{"photo.jpg", "taken", "taken.jpg"}));
    EXPECT_EQ(ReadFile(dir / "photo.jpg"), "content of photo");
  }
}

// A link is renamed as the link: with renameat2 and with the fallback, the
// new name is the same link to the same target, and the target keeps its
// one name (a link of the target instead would give it a second).
TEST(RenameTest, ALinkIsRenamedAsTheLinkNotItsTarget) {
  for (bool fallback : {false, true}) {
    SCOPED_TRACE(fallback ? "link and unlink" : "renameat2");
    NoReplaceRefused refusing;
    FileSystem& fs = fallback ? refusing : RealFileSystem();
    TempDir dir;
    WriteFile(dir / "target", "the photo");
    ASSERT_EQ(symlink("target", (dir / "link").c_str()), 0);
    int folder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_EQ(RenameNoReplace(folder, "link", "link.jpg", fs), 0);
    close(folder);
    struct stat st;
    ASSERT_EQ(lstat((dir / "link.jpg").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat((dir / "target").c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"link.jpg", "target"}));
  }
}

TEST(RenameTest, AVanishedFileIsAFailure) {
  TempDir dir;
  RunSettings settings;
  testing::PathRun r = testing::RenamePath(dir / "gone", ".jpg", settings);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.report.outcome, FileOutcome::kGone);
}

// Root writes into read-only folders: the binary runs as an ordinary user.
// A dry run foretells the refusal the real run meets, file for file.
TEST(RenameTest, AReadOnlyFolderLeavesTheFile) {
  for (bool dryRun : {false, true}) {
    SCOPED_TRACE(dryRun ? "dry run" : "run");
    TempDir home, tree;
    MakeDir(tree / "read-only");
    WriteFile(tree / "read-only/photo", testing::SampleBytes("holiday"));
    chmod((tree / "read-only").c_str(), 0555);
    QStringList args{"--no-window", "--json"};
    if (dryRun) args << "--dry-run";
    args << QString::fromStdString(tree / "read-only");
    testing::BinaryRun r = testing::RunAsOrdinaryUser(home, {tree.path()}, args);
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    QJsonObject photo = r.Report(tree / "read-only/photo");
    EXPECT_EQ(photo.value("outcome").toString(), "error") << r.out.toStdString();
    EXPECT_EQ(photo.value("reason").toString(), "Permission denied");
    EXPECT_TRUE(photo.value("newPath").isNull());
    EXPECT_EQ(Names(tree / "read-only"), std::vector<std::string>{"photo"});
    EXPECT_EQ(ReadFile(tree / "read-only/photo"), testing::SampleBytes("holiday"));
    EXPECT_TRUE(Names(home / "state/namorex/journal").empty());  // nothing to undo
  }
}

// The renamed file's path goes out with its outcome (the run hands it to
// the window as its stand-in for the file manager's update): after a
// rename, and after a name kept as it is; never after a failure.
TEST(RenameTest, TheNewPathIsToldAfterASuccessOnly) {
  TempDir dir;
  std::vector<FilePath> told;
  for (const char* name : {"photo", "kept.jpg"}) {
    Result r = Rename(dir, name, ".jpg");
    told.push_back(r.report.newPath);
  }
  WriteFile(dir / "x", "1");
  WriteFile(dir / "x.png", "2");
  told.push_back(Rename(dir, "x", ".png").report.newPath);  // fails: nothing told
  EXPECT_EQ(told, (std::vector<FilePath>{dir / "photo.jpg", dir / "kept.jpg", ""}));
}

}  // namespace
}  // namespace namorex
