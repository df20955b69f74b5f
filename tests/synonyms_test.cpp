// Other extensions of the same format (a.jpeg for a JPEG): left alone only
// when the user accepts them, in ProcessFile and in the terminal.
#include <gtest/gtest.h>

#include <QProcess>
#include <unistd.h>

#include <string>

#include "extension/exporter_table.h"
#include "extension/extension_lookup.h"
#include "extension/extension_synonyms.h"
#include "recogniser/image_formats.h"
#include "settings/preferences_store.h"
#include "batch/batch_run.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::MakeDir;
using testing::Names;
using testing::SampleBytes;
using testing::ScopedEnv;
using testing::TempDir;
using testing::WriteFile;

// Debian's lines for the two formats.
constexpr const char* kMimeTypes = "image/jpeg\t\t\t\t\tjpeg jpg jpe jfif\nimage/tiff\t\t\t\t\ttiff tif\n";

// Tests inside the process share this set-up: the exporter table loaded and the extension cache
// emptied before each one. Each test then points NAMOREX_MIME_TYPES at a mapping file it controls,
// so the machine's own file has no say in the result.
class SynonymsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fflush(stdout);
    FILE* saved = stdout;
    // Only the C library's stream pointer is swapped, not file descriptor 1, so putting the
    // pointer back is enough to undo it. Both loads have to stay between the swap and the restore.
    stdout = fopen("/dev/null", "w");  // the table's console lines
    LoadExporterTable({}, nullptr);
    LoadExporterTable();
    // Close first, then restore: the other way round would close the real standard output.
    fclose(stdout);
    stdout = saved;
    // Emptied here and again in TearDown, so that nothing cached under one test's mapping file is
    // there for the next.
    ExtensionCache(settings_.ignore).Clear();
  }
  void TearDown() override {
    // The table test's last row leaves this at true. TearDown also runs after a failed assertion,
    // so it is turned off in any case.
    settings_.SetAcceptSynonyms(false);
    ExtensionCache(settings_.ignore).Clear();
  }
  RunSettings settings_;
  TempDir dir_;
};

// `file` and `sample` are chosen apart from each other: the name says what the file claims to be,
// the sample's bytes what it is. So "c.tif" with the "holiday" bytes is a JPEG under a TIFF's
// extension and becomes "c.tif.jpg".
struct Case {
  const char* name;
  const char* file;
  const char* sample;
  bool accept;
  const char* mimeTypes;  // the mapping file's text; null: no mapping file
  const char* expected;
  FileOutcome outcome;
};

TEST_F(SynonymsTest, AcceptedOnlyWhenAskedAndOnlyForTheFormatsOwnExtensions) {
  const Case cases[] = {
      {"a .jpeg gets .jpg by default", "a.jpeg", "holiday", false, kMimeTypes, "a.jpeg.jpg", FileOutcome::kRenamed},
      {"a .tiff gets .tif by default", "e.tiff", "scan.old", false, kMimeTypes, "e.tiff.tif", FileOutcome::kRenamed},
      {"a .jpeg is right when accepted", "a.jpeg", "holiday", true, kMimeTypes, "a.jpeg", FileOutcome::kAlreadyCarries},
      {"a .tiff is right when accepted", "e.tiff", "scan.old", true, kMimeTypes, "e.tiff", FileOutcome::kAlreadyCarries},
      {"letter case aside", "b.JFIF", "holiday", true, kMimeTypes, "b.JFIF", FileOutcome::kAlreadyCarries},
      {"another format's extension stays wrong", "c.tif", "holiday", true, kMimeTypes, "c.tif.jpg", FileOutcome::kRenamed},
      {"an entry of another MIME type is no synonym", "d.jpeg", "holiday", true, "image/png jpeg\n", "d.jpeg.jpg",
       FileOutcome::kRenamed},
      {"without a mapping file only the table's own", "f.jpeg", "holiday", true, nullptr, "f.jpeg.jpg",
       FileOutcome::kRenamed},
      {"a name without an extension still gets one", "g", "holiday", true, kMimeTypes, "g.jpg", FileOutcome::kRenamed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tree, mapping;  // a mapping file of its own: a new path is read at once
    // With a null text the variable still names a path in the new folder, but no file is there.
    // That is how the "without a mapping file" row gets its case, in which .jpeg is no synonym and
    // "f.jpeg" becomes "f.jpeg.jpg".
    if (c.mimeTypes) WriteFile(mapping / "mime.types", c.mimeTypes);
    ScopedEnv env("NAMOREX_MIME_TYPES", mapping / "mime.types");
    settings_.SetAcceptSynonyms(c.accept);
    WriteFile(tree / c.file, SampleBytes(c.sample));
    FileReport report = testing::ProcessPath(tree / c.file, settings_).report;
    // The whole folder is compared, so the check also fails if the old name stays beside the new
    // one. A new extension is added after the old, never put in its place.
    EXPECT_EQ(Names(tree.path()), std::vector<std::string>{c.expected});
    EXPECT_EQ(report.outcome, c.outcome);
  }
}

TEST_F(SynonymsTest, TheIgnoreListDoesNotMakeANameWrong) {
  // ".jpeg" never to be added says nothing against a name that has it.
  WriteFile(dir_ / "mime.types", kMimeTypes);
  ScopedEnv env("NAMOREX_MIME_TYPES", dir_ / "mime.types");
  const ImageFormat* jpeg = &ImageFormatOf(FormatId::kJpeg);
  ASSERT_NE(jpeg, nullptr);
  EXPECT_TRUE(IsSynonymExtension("jpeg", *jpeg));
  // The format's usual extension counts as well, and letter case makes no difference.
  EXPECT_TRUE(IsSynonymExtension("JPG", *jpeg));
  EXPECT_FALSE(IsSynonymExtension("png", *jpeg));
  // An empty extension must not pass as a synonym, in keeping with the row above where "g" still
  // becomes "g.jpg" with synonyms accepted.
  EXPECT_FALSE(IsSynonymExtension("", *jpeg));
}

TEST_F(SynonymsTest, AChangedMappingFileIsSeen) {
  WriteFile(dir_ / "mime.types", "image/tiff tif\n");
  ScopedEnv env("NAMOREX_MIME_TYPES", dir_ / "mime.types");
  const ImageFormat* tiff = &ImageFormatOf(FormatId::kTiff);
  ASSERT_NE(tiff, nullptr);
  // This question is more than a check of the start: it has the first text read, so that the later
  // one must notice the change.
  EXPECT_FALSE(IsSynonymExtension("tiff", *tiff));
  // 2000 microseconds is twice that millisecond; asked sooner, the second question could still be
  // answered from the old text.
  usleep(2000);  // the files are asked about at most once a millisecond
  // The path stays the same and only the contents change, unlike in the table test, where each row
  // has a new path.
  WriteFile(dir_ / "mime.types", kMimeTypes);
  EXPECT_TRUE(IsSynonymExtension("tiff", *tiff));
}

struct Ran {
  int status;
  QString err;
};

// The caller must write `mime.types` into `home` first if the run is to know any synonyms from it;
// the variable is set either way.
Ran RunWithMimeTypes(const TempDir& home, const QStringList& args) {
  QProcessEnvironment env = testing::HomeEnvironment(home);
  env.insert("NAMOREX_MIME_TYPES", QString::fromStdString(home / "mime.types"));
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(NAMOREX_BINARY, args);
  p.waitForFinished(60000);
  // A run ended by a signal gives -1, which no normal exit can give, so it cannot pass for a
  // success or for a usage error.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardError())};
}

TEST(SynonymsTerminalTest, TheFlagAndTheKeyBothKeepTheNames) {
  struct Row {
    const char* name;
    QStringList flags;
    const char* preferences;  // null: none stored
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"neither", {}, nullptr, {"a.jpeg.jpg", "e.tiff.tif"}},
      {"the flag", {"--accept-synonyms"}, nullptr, {"a.jpeg", "e.tiff"}},
      {"the key", {}, R"({"AcceptSynonyms": true})", {"a.jpeg", "e.tiff"}},
      {"the key as text is no true", {}, R"({"AcceptSynonyms": "true"})", {"a.jpeg.jpg", "e.tiff.tif"}},
      {"the flag over a stored false", {"--accept-synonyms"}, R"({"AcceptSynonyms": false})", {"a.jpeg", "e.tiff"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir home, tree;
    WriteFile(home / "mime.types", kMimeTypes);
    // With null no preferences file is made, so the run has only its defaults and flags to go by.
    if (row.preferences) {
      MakeDir(home / "config");
      MakeDir(home / "config/namorex");
      WriteFile(home / "config/namorex/namorex.json", row.preferences);
    }
    WriteFile(tree / "a.jpeg", SampleBytes("holiday"));
    WriteFile(tree / "e.tiff", SampleBytes("scan.old"));
    Ran r = RunWithMimeTypes(home, QStringList{"--no-window", "--quiet"} + row.flags +
                                 QStringList{QString::fromStdString(tree.path())});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(Names(tree.path()), row.expected);
    // In each row both names are kept or both are changed, so the first name is enough to tell
    // which summary to expect.
    bool kept = row.expected[0] == "a.jpeg";
    EXPECT_TRUE(r.err.endsWith(kept ? "2 already right\n" : "2 renamed\n")) << r.err.toStdString();
  }
}

TEST(SynonymsTerminalTest, TheFlagGoesWithNoWindow) {
  TempDir home, tree;
  // The folder is left empty because the flags alone decide: without --no-window the run must end
  // with status 2 and this one line on standard error.
  Ran r = RunWithMimeTypes(home, {"--accept-synonyms", QString::fromStdString(tree.path())});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "namorex: --accept-synonyms goes with --no-window; the window has it in File > Preferences.\n");
}

}  // namespace
}  // namespace namorex
