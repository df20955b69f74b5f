// ProcessFile end to end for one file: the log lines, the sources, the rename.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "extension/exporter_table.h"
#include "extension/extension_lookup.h"
#include "settings/preferences_store.h"
#include "batch/batch_run.h"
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
  // The image type table is set through a call that takes no object, so what an earlier test left
  // behind could still answer; the cache and the table are both emptied before this fixture's own
  // entries go in.
  void SetUp() override {
    ExtensionCache(settings_.ignore).Clear();
    LoadExporterTable({}, nullptr);
    fflush(stdout);
    FILE* saved = stdout;
    // Swapping the `stdout` pointer silences what is printed through that stream and leaves
    // descriptor 1 alone. It needs a platform where `stdout` can be assigned to.
    stdout = fopen("/dev/null", "w");  // the table's console lines
    // The extensions are odd on purpose: ".x" can come from this table alone and ".y" from the
    // mapping file alone, so the extension a file ends up with shows which source answered.
    LoadExporterTable({{{'I', 'C', 'O', ' '}, "icon", "x", "image/vnd.microsoft.icon"},
                       {{'P', 'N', 'G', 'f'}, "PNG", "png", "image/png"}});
    // This closes the /dev/null stream, not the saved one. Nothing may print between here and the
    // next line, while `stdout` still points at a closed stream.
    fclose(stdout);
    stdout = saved;
    WriteFile(dir_ / "mime.types", "image/x-icon y\nimage/png pic\n");
    env_ = std::make_unique<ScopedEnv>("NAMOREX_MIME_TYPES", dir_ / "mime.types");
  }
  // The table outlives the fixture object, so it is emptied here rather than left to answer in
  // whichever test runs next.
  void TearDown() override {
    ExtensionCache(settings_.ignore).Clear();
    LoadExporterTable({}, nullptr);
    settings_.ignore.Clear();
  }
  // The text goes into the JSON as it stands, so it must hold no quote or backslash. Extensions
  // are written with their dot and parted by spaces, as in ".x .y". Each call replaces the
  // previous list, and an empty text ignores nothing.
  void Ignore(const std::string& text) {
    prefs_.Write("{\"IgnoreExtensions\": \"" + text + "\"}");
    LoadIgnoreList(settings_.ignore);
  }
  std::string Put(const std::string& name, const std::string& corpusFile) {
    WriteFile(dir_ / name, CorpusFile(corpusFile));
    return dir_ / name;
  }

  // ProcessFile over the file at `path` under the current settings.
  bool Process(const std::string& path, FilePath* renamed, FileReport* report) {
    // The report is handed over on failure too, and may be null when a test has no use for it.
    // `renamed` is written on success alone, so after a false return it still holds whatever it
    // held before.
    testing::PathRun run = testing::ProcessPath(path, settings_);
    if (report) *report = run.report;
    if (run.ok) *renamed = run.newPath;
    return run.ok;
  }

  // Members are destroyed in reverse order: `env_` goes first, while the folder holding the
  // mapping file it names still exists.
  RunSettings settings_;
  TempDir dir_;
  TempPreferences prefs_;
  std::unique_ptr<ScopedEnv> env_;
};

// The icon's first type gets ".x" from the table and its sixth ".y" from the mapping. Both are
// logged, in the order of the type list, and the earlier one is applied; the types that resolve
// nowhere leave no line.
TEST_F(ResolutionTest, TableFirstMappingLastEveryTypeResolvedFirstApplied) {
  LogCapture log(settings_);
  FilePath renamed;
  FileReport report;
  EXPECT_TRUE(Process(Put("icon", "r0067"), &renamed, &report));
  EXPECT_EQ(log.lines(), QStringList({
                             "Finding extension for \"icon\"",
                             "Found extension \".x\" for mime type \"image/vnd.microsoft.icon\"",
                             "Found extension \".y\" for mime type \"image/x-icon\"",
                             "Appending extension \".x\" to file \"icon\"",
                         }));
  EXPECT_EQ(renamed, dir_ / "icon.x");
  EXPECT_EQ(report.outcome, FileOutcome::kRenamed);
  EXPECT_EQ(report.source, ExtensionSource::kImageTypeTable);
  // An ASSERT, because the next line reads through this pointer.
  ASSERT_NE(report.recognition.format, nullptr);
  EXPECT_STREQ(report.recognition.format->name, "ICO");
}

TEST_F(ResolutionTest, AnIgnoredTableExtensionFallsToTheMappingTable) {
  Ignore(".x");
  LogCapture log(settings_);
  FilePath renamed;
  EXPECT_TRUE(Process(Put("icon", "r0067"), &renamed, nullptr));
  EXPECT_EQ(log.lines(), QStringList({
                             "Finding extension for \"icon\"",
                             "Found extension \".y\" for mime type \"image/x-icon\"",
                             "Appending extension \".y\" to file \"icon\"",
                         }));
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"icon.y", "mime.types"}));
}

TEST_F(ResolutionTest, AnIgnoreListChangeEmptiesTheCacheSoTheNewListHoldsAtOnce) {
  FilePath renamed;
  FileReport report;
  Process(Put("first", "r0067"), &renamed, &report);
  EXPECT_EQ(report.source, ExtensionSource::kImageTypeTable);
  // Without this the zero expected below would prove nothing, as an empty cache would pass as
  // well.
  ASSERT_EQ(ExtensionCache(settings_.ignore).count, 1);
  Ignore(".x .y");
  EXPECT_EQ(ExtensionCache(settings_.ignore).count, 0);
  // Capturing starts after the first file, so that file's lines stay out of the comparison.
  LogCapture log(settings_);
  Process(Put("second", "r0067"), &renamed, &report);
  // Neither the cached ".x" nor the mapping entry is handed out any more.
  EXPECT_EQ(log.lines(), QStringList({"Finding extension for \"second\""}));
  EXPECT_EQ(report.outcome, FileOutcome::kNoExtension);

  // With only the mapping's ".y" ignored, the table answers afresh and is
  // cached again under the new list.
  Ignore(".y");
  Process(Put("third", "r0067"), &renamed, &report);
  EXPECT_EQ(report.source, ExtensionSource::kImageTypeTable);
  Process(Put("fourth", "r0067"), &renamed, &report);
  EXPECT_EQ(report.source, ExtensionSource::kCache);
  EXPECT_EQ(Names(dir_.path()),
            (std::vector<std::string>{"first.x", "fourth.x", "mime.types", "second", "third.x"}));
}

TEST_F(ResolutionTest, TheSameExtensionTwiceIsAppliedOnce) {
  // Now the table and the mapping both answer "x", for two different types of the same icon.
  WriteFile(dir_ / "mime.types", "image/x-icon x\n");
  LogCapture log(settings_);
  FilePath renamed;
  Process(Put("icon", "r0067"), &renamed, nullptr);
  // One finding line, two found lines (one for each type that resolved) and a single appending
  // line.
  EXPECT_EQ(log.lines().size(), 4);
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"icon.x", "mime.types"}));
}

TEST_F(ResolutionTest, ANonImageShowsOnlyTheFindingLine) {
  WriteFile(dir_ / "notes", "just some text\n");
  LogCapture log(settings_);
  FilePath renamed;
  FileReport report;
  EXPECT_FALSE(Process(dir_ / "notes", &renamed, &report));
  EXPECT_EQ(log.lines(), QStringList({"Finding extension for \"notes\""}));
  EXPECT_EQ(report.outcome, FileOutcome::kNotAnImage);
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"mime.types", "notes"}));
}

TEST_F(ResolutionTest, AnImageWhoseTypesResolveNowhereKeepsItsName) {
  LogCapture log(settings_);
  FilePath renamed;
  FileReport report;
  // Recognised as an image, but neither the table nor the mapping has an entry for a GIF type, so
  // the outcome is kNoExtension and not kNotAnImage.
  EXPECT_FALSE(Process(Put("picture", "r0007"), &renamed, &report));  // a GIF
  EXPECT_EQ(log.lines(), QStringList({"Finding extension for \"picture\""}));
  EXPECT_EQ(report.outcome, FileOutcome::kNoExtension);
}

// The finding line comes before the file's absence is noticed, so it is logged even here. The
// error is the system's own text for ENOENT.
TEST_F(ResolutionTest, AVanishedFileIsNoImageAndNothingIsCreated) {
  LogCapture log(settings_);
  FilePath renamed;
  FileReport report;
  EXPECT_FALSE(Process(dir_ / "gone", &renamed, &report));
  EXPECT_EQ(log.lines(), QStringList({"Finding extension for \"gone\""}));
  EXPECT_EQ(report.error, "No such file or directory");
  EXPECT_EQ(Names(dir_.path()), std::vector<std::string>{"mime.types"});
}

// A mime.types file of its own for every row: its entries for one type, in
// order, and an IgnoreExtensions text; the answer is the first entry that
// makes a plain file name and is not ignored.
TEST_F(ResolutionTest, TheFirstUsableMappedEntryThatIsNotIgnoredIsTaken) {
  struct Case {
    const char* what;
    std::string lines;
    const char* ignore;
    std::optional<std::string> expected;
  };
  // In most rows a usable "c" follows the bad entry, which shows that one entry is skipped and not
  // its whole line. The bytes C0 AF are an overlong form of 2F, the slash. When adding rows, mind
  // that a \x escape swallows every hex digit after it: "\xaegpj" ends at the g, but "\xaeb" would
  // be read as one number.
  const Case cases[] = {
      {"the first entry", "image/x-test a b\n", "", ".a"},
      {"an ignored entry falls to the next of its type", "image/x-test a b c\n", ".a .b", ".c"},
      {"every entry ignored", "image/x-test a b\n", ".a .b", std::nullopt},
      {"the next entry on a later line, past another type's",
       "image/x-test a\nimage/x-other o\nimage/x-test b\n", ".a", ".b"},
      {"a slash", "image/x-test a/b c\n", "", ".c"},
      {"a path up and out", "image/x-test ../../x c\n", "", ".c"},
      {"an escape sequence", "image/x-test \x1b[31m c\n", "", ".c"},
      {"a bell", "image/x-test a\x07 c\n", "", ".c"},
      {"a delete", "image/x-test a\x7f c\n", "", ".c"},
      {"a C1 control (U+009B, the escape of an eight-bit terminal)", "image/x-test a\xc2\x9b c\n", "", ".c"},
      {"a right-to-left override (U+202E)", "image/x-test \xe2\x80\xaegpj c\n", "", ".c"},
      {"a first-strong isolate (U+2068)", "image/x-test a\xe2\x81\xa8 c\n", "", ".c"},
      {"a right-to-left mark (U+200F)", "image/x-test a\xe2\x80\x8f c\n", "", ".c"},
      {"a dot alone", "image/x-test . c\n", "", ".c"},
      {"dots alone", "image/x-test .. c\n", "", ".c"},
      {"a byte of no UTF-8", "image/x-test \xff c\n", "", ".c"},
      {"a cut UTF-8 sequence", "image/x-test \xe4\xb8 c\n", "", ".c"},
      {"an overlong slash", "image/x-test \xc0\xaf c\n", "", ".c"},
      {"letters beyond ASCII make a name", "image/x-test \xd1\x84 c\n", "", ".\xd1\x84"},
      {"a dot inside makes a name", "image/x-test tar.gz c\n", "", ".tar.gz"},
      {"unusable, then ignored, then taken", "image/x-test a/b c d\n", ".c", ".d"},
      {"nothing usable", "image/x-test a/b . \xff\n", "", std::nullopt},
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = dir_ / ("mime.types " + std::to_string(++row));
    WriteFile(file, c.lines);
    // Overrides the fixture's mapping file until the end of this row, so it has to be set before
    // the lookup below.
    ScopedEnv env("NAMOREX_MIME_TYPES", file);
    Ignore(c.ignore);
    // Asks the mapping directly, without an image or the table, so a made-up type will do.
    std::optional<FixedString> got = FindMappedExtension(FixedString("image/x-test"), settings_.ignore);
    // The file lists entries without a dot and the answer carries one: "a" comes back as ".a".
    EXPECT_EQ(got ? std::optional<std::string>(got->c_str()) : std::nullopt, c.expected);
  }
}

// The part after the last dot counts, with its case kept. A leading dot belongs to the name, so
// ".thumb" has no extension, while "photo." has one that is empty, which is not the same as none.
TEST_F(ResolutionTest, PathExtension) {
  EXPECT_EQ(PathExtension("photo.JPG"), QStringLiteral("JPG"));
  EXPECT_EQ(PathExtension("a.b.c"), QStringLiteral("c"));
  EXPECT_EQ(PathExtension(".thumb"), std::nullopt);
  EXPECT_EQ(PathExtension("photo"), std::nullopt);
  EXPECT_EQ(PathExtension("photo."), QStringLiteral(""));
}

}  // namespace
}  // namespace namorex
