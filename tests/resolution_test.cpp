// ProcessFile end to end for one file: the log lines, the sources, the rename.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "extension/exporter_table.h"
#include "extension/extension_resolution.h"
#include "settings/preferences_store.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::CorpusFile;
using testing::LogCapture;
using testing::Names;
using testing::ScopedEnv;
using testing::TempDir;
using testing::TempPreferences;
using testing::WriteFile;

// An icon's MIME type list has seven names: image/vnd.microsoft.icon first,
// image/x-icon sixth. These tests give the first to a small image type table
// and the sixth to a mapping file.
class ResolutionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ExtensionCache().Clear();
    ResetExporterTableForTesting();
    fflush(stdout);
    FILE* saved = stdout;
    stdout = fopen("/dev/null", "w");  // the table's console lines
    LoadExporterTable({{{'I', 'C', 'O', ' '}, "icon", "x", "image/vnd.microsoft.icon"},
                       {{'P', 'N', 'G', 'f'}, "PNG", "png", "image/png"}});
    fclose(stdout);
    stdout = saved;
    WriteFile(dir_ / "mime.types", "image/x-icon y\nimage/png pic\n");
    env_ = std::make_unique<ScopedEnv>("NAMOREX_MIME_TYPES", dir_ / "mime.types");
  }
  void TearDown() override {
    ExtensionCache().Clear();
    ResetExporterTableForTesting();
    IgnoreList().Clear();
  }
  void Ignore(const std::string& text) {
    prefs_.Write("{\"IgnoreExtensions\": \"" + text + "\"}");
    LoadIgnoreList();
  }
  std::string Put(const std::string& name, const std::string& corpusFile) {
    WriteFile(dir_ / name, CorpusFile(corpusFile));
    return dir_ / name;
  }

  TempDir dir_;
  TempPreferences prefs_;
  std::unique_ptr<ScopedEnv> env_;
};

TEST_F(ResolutionTest, TableFirstMappingLastEveryTypeResolvedFirstApplied) {
  LogCapture log;
  FileRef renamed;
  FileReport report;
  EXPECT_TRUE(ProcessFile(Put("icon", "r0067"), &renamed, &report));
  EXPECT_EQ(log.lines(), QStringList({
                             "Finding extension for \"icon\"",
                             "Found extension \".x\" for mime type \"image/vnd.microsoft.icon\"",
                             "Found extension \".y\" for mime type \"image/x-icon\"",
                             "Appending extension \".x\" to file \"icon\"",
                         }));
  EXPECT_EQ(renamed, dir_ / "icon.x");
  EXPECT_EQ(report.outcome, FileOutcome::kRenamed);
  EXPECT_EQ(report.source, ExtensionSource::kImageTypeTable);
  EXPECT_STREQ(report.recognition.format->name, "ICO");
}

TEST_F(ResolutionTest, AnIgnoredTableExtensionFallsToTheMappingTable) {
  Ignore(".x");
  LogCapture log;
  FileRef renamed;
  EXPECT_TRUE(ProcessFile(Put("icon", "r0067"), &renamed));
  EXPECT_EQ(log.lines(), QStringList({
                             "Finding extension for \"icon\"",
                             "Found extension \".y\" for mime type \"image/x-icon\"",
                             "Appending extension \".y\" to file \"icon\"",
                         }));
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"icon.y", "mime.types"}));
}

TEST_F(ResolutionTest, AnIgnoreListChangeEmptiesTheCacheSoTheNewListHoldsAtOnce) {
  FileRef renamed;
  FileReport report;
  ProcessFile(Put("first", "r0067"), &renamed, &report);
  EXPECT_EQ(report.source, ExtensionSource::kImageTypeTable);
  ASSERT_EQ(ExtensionCache().count, 1);
  Ignore(".x .y");
  EXPECT_EQ(ExtensionCache().count, 0);
  LogCapture log;
  ProcessFile(Put("second", "r0067"), &renamed, &report);
  // Neither the cached ".x" nor the mapping entry is handed out any more.
  EXPECT_EQ(log.lines(), QStringList({"Finding extension for \"second\""}));
  EXPECT_EQ(report.outcome, FileOutcome::kNoExtension);

  // With only the mapping's ".y" ignored, the table answers afresh and is
  // cached again under the new list.
  Ignore(".y");
  ProcessFile(Put("third", "r0067"), &renamed, &report);
  EXPECT_EQ(report.source, ExtensionSource::kImageTypeTable);
  ProcessFile(Put("fourth", "r0067"), &renamed, &report);
  EXPECT_EQ(report.source, ExtensionSource::kCache);
  EXPECT_EQ(Names(dir_.path()),
            (std::vector<std::string>{"first.x", "fourth.x", "mime.types", "second", "third.x"}));
}

TEST_F(ResolutionTest, TheSameExtensionTwiceIsAppliedOnce) {
  WriteFile(dir_ / "mime.types", "image/x-icon x\n");
  LogCapture log;
  FileRef renamed;
  ProcessFile(Put("icon", "r0067"), &renamed);
  EXPECT_EQ(log.lines().size(), 4);
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"icon.x", "mime.types"}));
}

TEST_F(ResolutionTest, ANonImageShowsOnlyTheFindingLine) {
  WriteFile(dir_ / "notes", "just some text\n");
  LogCapture log;
  FileRef renamed;
  FileReport report;
  EXPECT_FALSE(ProcessFile(dir_ / "notes", &renamed, &report));
  EXPECT_EQ(log.lines(), QStringList({"Finding extension for \"notes\""}));
  EXPECT_EQ(report.outcome, FileOutcome::kNotAnImage);
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"mime.types", "notes"}));
}

TEST_F(ResolutionTest, AnImageWhoseTypesResolveNowhereKeepsItsName) {
  LogCapture log;
  FileRef renamed;
  FileReport report;
  EXPECT_FALSE(ProcessFile(Put("picture", "r0007"), &renamed, &report));  // a GIF
  EXPECT_EQ(log.lines(), QStringList({"Finding extension for \"picture\""}));
  EXPECT_EQ(report.outcome, FileOutcome::kNoExtension);
}

TEST_F(ResolutionTest, AVanishedFileIsNoImageAndNothingIsCreated) {
  LogCapture log;
  FileRef renamed;
  FileReport report;
  EXPECT_FALSE(ProcessFile(dir_ / "gone", &renamed, &report));
  EXPECT_EQ(log.lines(), QStringList({"Finding extension for \"gone\""}));
  EXPECT_EQ(report.error, "No such file or directory");
  EXPECT_EQ(Names(dir_.path()), std::vector<std::string>{"mime.types"});
}

TEST_F(ResolutionTest, PathExtension) {
  EXPECT_EQ(PathExtension("photo.JPG"), QStringLiteral("JPG"));
  EXPECT_EQ(PathExtension("a.b.c"), QStringLiteral("c"));
  EXPECT_EQ(PathExtension(".thumb"), std::nullopt);
  EXPECT_EQ(PathExtension("photo"), std::nullopt);
  EXPECT_EQ(PathExtension("photo."), QStringLiteral(""));
}

}  // namespace
}  // namespace namorex
