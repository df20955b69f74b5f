// The image type table: its console lines and FindExporterExtension.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "extension/exporter_table.h"
#include "settings/preferences_store.h"
#include "batch/batch_run.h"
#include "test_util.h"

namespace namorex {
namespace {

// Standard output while it lives, read back with Text().
class StdoutCapture {
 public:
  // Descriptor 1 itself is redirected, not just the stdio stream, so output counts whichever way
  // it is written. The flush comes first, or text buffered before the capture would land in the
  // temporary file.
  StdoutCapture() {
    fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    FILE* f = tmpfile();
    // The duplicate keeps the temporary file open after fclose closes the stream's own descriptor.
    fd_ = dup(fileno(f));
    fclose(f);
    dup2(fd_, STDOUT_FILENO);
  }
  ~StdoutCapture() { Restore(); }
  // Ends the capture before reading, so whatever is printed afterwards, a failed check included,
  // goes to the real output. A second call returns the same text.
  std::string Text() {
    Restore();
    std::string out;
    char buf[4096];
    // Descriptor 1 was a duplicate of fd_ and shared its offset, which the captured writes left at
    // the end of the text.
    lseek(fd_, 0, SEEK_SET);
    ssize_t n;
    while ((n = read(fd_, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    return out;
  }

 private:
  // Runs once: saved_ at -1 makes the later call from the destructor do nothing. The flush must
  // precede dup2, or text still in the stdio buffer would miss the file.
  void Restore() {
    if (saved_ < 0) return;
    fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    saved_ = -1;
  }
  int saved_ = -1;
  int fd_ = -1;
};

class ExporterTableTest : public ::testing::Test {
 protected:
  // The table outlives a test, so each one leaves it empty for the next.
  void TearDown() override {
    LoadExporterTable({}, nullptr);
  }
  IgnoreList ignore_;
  std::optional<std::string> Find(const char* mime) {
    std::optional<FixedString> found = FindExporterExtension(FixedString(mime), ignore_);
    if (!found) return std::nullopt;
    return std::string(found->c_str());
  }
};

TEST_F(ExporterTableTest, ConsoleLinesShowOneDotPerRecord) {
  StdoutCapture out;
  LoadExporterTable({{{'J', 'P', 'E', 'G'}, "JPEG image", "jpg", "image/jpeg"},
                     {{'P', 'N', 'G', 'f'}, "PNG image", "png", "image/png"},
                     {{'G', 'I', 'F', 'f'}, "GIF image", "gif", "image/gif"}});
  EXPECT_EQ(out.Text(),
            "Namorex: Loading 3 Quicktime exporters...\n"
            "Namorex: Quicktime exporters successfully loaded.\n");
  ASSERT_EQ(Exporters().exporterCount, 3);
  const ExporterRecord& first = Exporters().exporters[0];
  // The four characters are packed with the first in the highest byte: J is 0x4A, P 0x50, E 0x45,
  // G 0x47.
  EXPECT_EQ(first.typeCode, 0x4A504547u);  // "JPEG"
  EXPECT_EQ(first.description, "JPEG image");
  EXPECT_EQ(first.extension, "jpg");
  EXPECT_EQ(first.mimeType, "image/jpeg");
}

TEST_F(ExporterTableTest, NoFormatsNoLinesNoAnswers) {
  StdoutCapture out;
  LoadExporterTable(std::vector<ExportFormat>{});
  EXPECT_EQ(out.Text(), "");
  EXPECT_EQ(Exporters().exporterCount, 0);
  EXPECT_EQ(Find("image/jpeg"), std::nullopt);
}

TEST_F(ExporterTableTest, TheRecognisersTableLoadsInFull) {
  StdoutCapture out;
  LoadExporterTable();
  int count = Exporters().exporterCount;
  ASSERT_GT(count, 13);
  // One dot per record follows "exporters", so a table of 20 records prints 20 dots before the
  // line ends.
  EXPECT_EQ(out.Text(), "Namorex: Loading " + std::to_string(count) + " Quicktime exporters" +
                            std::string(size_t(count), '.') +
                            "\nNamorex: Quicktime exporters successfully loaded.\n");
  EXPECT_EQ(Find("image/jpeg"), ".jpg");
  EXPECT_EQ(Find("image/heic"), ".heic");
  EXPECT_EQ(Find("image/x-canon-cr2"), ".cr2");
}

TEST_F(ExporterTableTest, FirstRecordNotIgnoredWins) {
  {
    // The inner block ends the capture before the checks below, whose failures would otherwise be
    // printed into the temporary file.
    StdoutCapture quiet;
    LoadExporterTable({{{'A', '1', ' ', ' '}, "first", "a1", "image/x-a"},
                       {{'A', '2', ' ', ' '}, nullptr, "a2", "image/x-a"},
                       {{'E', 'M', 'T', 'Y'}, "no extension", "", "image/x-empty"}});
  }
  struct Case {
    const char* ignore;
    const char* mime;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"", "image/x-a", ".a1"},
      {".a1", "image/x-a", ".a2"},
      {".a1 .a2", "image/x-a", std::nullopt},
      {"a1", "image/x-a", ".a1"},   // without its dot the entry stops nothing
      {".A1", "image/x-a", ".a1"},  // nor in other letter case
      {"", "IMAGE/X-A", std::nullopt},
      {"", "image/x-empty", "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ignore) + " / " + c.mime);
    testing::TempPreferences prefs;
    prefs.Write(std::string("{\"IgnoreExtensions\": \"") + c.ignore + "\"}");
    // Each load must replace the entries of the case before: ".a1 .a2" leaves no answer, yet the
    // next case, "a1", expects ".a1" again.
    LoadIgnoreList(ignore_);
    EXPECT_EQ(Find(c.mime), c.expected);
  }
  // The record without a description still has its extension and type.
  EXPECT_EQ(Exporters().exporters[1].description, "");
  EXPECT_EQ(Exporters().exporters[1].extension, "a2");
}

// A record's field holds 256 bytes; the candidate, a FixedString, holds the
// dot and the first 254 of them.
TEST_F(ExporterTableTest, AFieldKeepsItsFirst256Bytes) {
  // 260 bytes: the record keeps 256, ending in "012345", while the candidate keeps 254 after its
  // dot, ending in "0123", 255 in all.
  const std::string longExtension = std::string(250, 'e') + "0123456789";
  {
    StdoutCapture quiet;
    LoadExporterTable({{{'L', 'O', 'N', 'G'}, "long", longExtension.c_str(), "image/x-long"}});
  }
  EXPECT_EQ(Exporters().exporters[0].extension, longExtension.substr(0, 256));
  EXPECT_EQ(Find("image/x-long"), "." + longExtension.substr(0, 254));
}

}  // namespace
}  // namespace namorex
