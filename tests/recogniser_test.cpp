// The image recogniser on real files and on hand-made headers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

#include "extension/exporter_table.h"
#include "recogniser/image_recogniser.h"
#include "recogniser_files.h"
#include "settings/preferences_store.h"
#include "batch/batch_run.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::CorpusFile;
using testing::NameOf;
using testing::TempDir;
using testing::WriteFile;

TEST(RecogniserTest, RealFilesOfTheCommonFormats) {
  struct Case {
    const char* file;
    const char* format;
    const char* what;
  };
  const Case cases[] = {
      {"r0002", "JPEG", "progressive JPEG"},  {"r0035", "PNG", "PNG"},
      {"r0008", "APNG", "animated PNG"},      {"r0007", "GIF", "GIF"},
      {"r0187", "TIFF", "little-endian TIFF"}, {"r0033", "TIFF", "big-endian TIFF"},
      {"r0039", "BMP", "BMP"},                {"r0101", "WebP", "lossy WebP"},
      {"r0162", "WebP", "lossless WebP"},     {"r0158", "PSD", "Photoshop"},
      {"r0067", "ICO", "icon"},               {"r0069", "ICO", "icon holding a PNG"},
      {"r0021", "HEIC", "HEIC"},              {"r0103", "AVIF", "AVIF"},
      {"r0070", "JP2", "JPEG 2000"},          {"r0134", "JXL", "JPEG XL container"},
      {"r0262", "JXL", "JPEG XL codestream"}, {"r0051", "SVG", "SVG"},
      {"r0155", "SVG", "SVG in UTF-16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NameOf(CorpusFile(c.file)), c.format) << c.file;
  }
}

TEST(RecogniserTest, HandMadeHeaders) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* format;
  };
  std::string bmp = "BM" + std::string(12, '\0') + std::string("\x28\0\0\0", 4) + std::string(20, '\0');
  const Case cases[] = {
      {"JPEG SOI and a marker", std::string("\xFF\xD8\xFF\xE0", 4), "JPEG"},
      {"BMP with a 40-byte header", bmp, "BMP"},
      {"'BM' followed by text", "BM is short for bookmark, not a bitmap", "-"},
      {"TIFF header only, little-endian", std::string("II*\0\x08\0\0\0", 8), "TIFF"},
      {"TIFF header only, big-endian", std::string("MM\0*\0\0\0\x08", 8), "TIFF"},
      {"GIF signature only", "GIF89a", "GIF"},
      {"GIF8 and nothing of a version", "GIF8", "-"},
      {"RIFF WAVE audio", std::string("RIFF\x24\0\0\0WAVEfmt ", 16), "-"},
      {"ftyp mif1 with heic", std::string("\0\0\0\x18" "ftypmif1\0\0\0\0mif1heic", 24), "HEIC"},
      {"ftyp mif1 with avif", std::string("\0\0\0\x18" "ftypmif1\0\0\0\0mif1avif", 24), "AVIF"},
      {"ftyp mif1 alone", std::string("\0\0\0\x14" "ftypmif1\0\0\0\0mif1", 20), "HEIF"},
      {"ftyp isom video", std::string("\0\0\0\x18" "ftypisom\0\0\x02\0isomavc1", 24), "-"},
      {"ftyp qt movie", std::string("\0\0\0\x14" "ftypqt  \0\0\0\0qt  ", 20), "-"},
      {"a PDF", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", "-"},
      {"plain text", "Dear diary, today I took 200 photos.\n", "-"},
      {"XML that is not SVG", "<?xml version=\"1.0\"?><html><svg/></html>", "-"},
      {"SVG after a DOCTYPE and a comment",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x\">\n"
       "<!-- made by hand -->\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "SVG"},
      {"empty", "", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NameOf(c.bytes), c.format);
  }
}

TEST(RecogniserTest, TruncatedFilesOfWeakFormatsAreNotGuessed) {
  // Only the first bytes of an icon directory: nothing to validate.
  EXPECT_EQ(NameOf(std::string("\0\0\x01\0\x01\0", 6)), "-");
  EXPECT_EQ(NameOf(std::string("\xFF\xD8", 2)), "-");
  EXPECT_EQ(NameOf(std::string("\x89PNG", 4)), "-");
}

TEST(RecogniserTest, NonRegularFilesAreNeverRead) {
  TempDir dir;
  // A FIFO with a JPEG waiting in it: a read would take the bytes (and see an
  // image); one with no writer: an open that waits for one would never end.
  std::string full = dir / "full fifo", empty = dir / "fifo with no writer";
  ASSERT_EQ(mkfifo(full.c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(empty.c_str(), 0644), 0);
  int writer = open(full.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  const std::string jpeg = testing::SampleBytes("holiday").substr(0, 4096);
  ASSERT_EQ(write(writer, jpeg.data(), jpeg.size()), ssize_t(jpeg.size()));
  std::string sock = dir / "sock";
  int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  strncpy(addr.sun_path, sock.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // Every one is no image for the same reason, which the run tells from a
  // file it could not read.
  for (const std::string& path : {full, empty, sock, std::string("/dev/zero"), dir.path()}) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_FALSE(RecogniseFile(path.c_str(), &error));
    EXPECT_EQ(error, "not a regular file");
  }
  std::string left(jpeg.size() + 1, '\0');
  EXPECT_EQ(read(writer, left.data(), left.size()), ssize_t(jpeg.size()));
  EXPECT_EQ(left.substr(0, jpeg.size()), jpeg);
  close(writer);
  close(s);
}

// Root opens any file: the binary runs as an ordinary user, for whom the

// An entry listed as a regular file is opened at once; whatever took its
// place since the listing is told as the look by name tells it: a link is
// read through, a FIFO (one with an image waiting in it) and a socket are
// not read, a file gone is gone, and the identity is the entry's own.
TEST(RecogniserTest, AnEntryListedAsRegularIsLookedAtAsWhatItIsNow) {
  TempDir dir;
  const std::string jpeg = testing::SampleBytes("holiday");
  WriteFile(dir / "plain", jpeg);
  WriteFile(dir / "target", jpeg);
  ASSERT_EQ(symlink("target", (dir / "link").c_str()), 0);
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
  int writer = open((dir / "fifo").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(write(writer, jpeg.data(), jpeg.size()), ssize_t(jpeg.size()));
  int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  strncpy(addr.sun_path, (dir / "sock").c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  int folder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  struct Case {
    const char* name;
    LookResult look;
    const char* format;  // null: none
    const char* error;
  };
  const Case cases[] = {
      {"plain", LookResult::kRead, "JPEG", ""},
      {"link", LookResult::kRead, "JPEG", ""},
      {"fifo", LookResult::kNotRegular, nullptr, "not a regular file"},
      {"sock", LookResult::kNotRegular, nullptr, "not a regular file"},
      {"gone", LookResult::kGone, nullptr, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    LookResult look = LookResult::kUnreadable;
    Recognition r = RecogniseEntry(folder, c.name, &error, &look, ListedAs::kRegular);
    EXPECT_EQ(look, c.look);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(r.format ? std::string(r.format->name) : std::string(), c.format ? c.format : "");
    if (look != LookResult::kRead) continue;
    struct stat st;
    ASSERT_EQ(fstatat(folder, c.name, &st, AT_SYMLINK_NOFOLLOW), 0);
    EXPECT_EQ(r.identity.inode, uint64_t(st.st_ino));
    EXPECT_EQ(r.identity.mode, uint32_t(st.st_mode));
  }
  std::string left(jpeg.size() + 1, '\0');
  EXPECT_EQ(read(writer, left.data(), left.size()), ssize_t(jpeg.size()));  // the FIFO's bytes were left in it
  close(folder);
  close(writer);
  close(s);
}
// locked file is what it is to a user who drops it.
TEST(RecogniserTest, AFileThatCannotBeOpenedIsAnErrorNotANonImage) {
  TempDir home, tree;
  WriteFile(tree / "locked", testing::SampleBytes("holiday"));
  WriteFile(tree / "notes", testing::SampleBytes("notes"));
  chmod((tree / "locked").c_str(), 0);
  testing::BinaryRun r = testing::RunAsOrdinaryUser(
      home, {tree.path()}, {"--no-window", "--json", QString::fromStdString(tree.path())});
  EXPECT_EQ(r.status, 1) << r.err.toStdString();
  QJsonObject locked = r.Report(tree / "locked");
  EXPECT_EQ(locked.value("outcome").toString(), "error") << r.out.toStdString();
  EXPECT_EQ(locked.value("reason").toString(), "Permission denied");
  EXPECT_TRUE(locked.value("format").isNull());
  EXPECT_EQ(r.Report(tree / "notes").value("outcome").toString(), "not an image");
  EXPECT_TRUE(r.err.contains("1 not an image, 1 left as it was: error: Permission denied"))
      << r.err.toStdString();
  EXPECT_EQ(testing::Names(tree.path()), (std::vector<std::string>{"locked", "notes"}));
}

TEST(RecogniserTest, MimeTypeListsStartWithTheRegisteredName) {
  const ImageFormat& heic = ImageFormatOf(FormatId::kHeic);
  EXPECT_STREQ(heic.name, "HEIC");
  EXPECT_STREQ(heic.mimeTypes[0], "image/heic");
  EXPECT_STREQ(heic.mimeTypes[1], "image/heif");
  const ImageFormat& j2c = ImageFormatOf(FormatId::kJ2c);
  EXPECT_STREQ(j2c.name, "J2C");
  EXPECT_STREQ(j2c.mimeTypes[0], "image/j2c");
  // Every row: a unique four-character code, an extension, at least one type.
  for (size_t i = 0; i < ImageFormatCount(); ++i) {
    const ImageFormat& f = ImageFormats()[i];
    SCOPED_TRACE(f.name);
    EXPECT_EQ(strlen(f.typeCode), 4u);
    EXPECT_NE(f.mimeTypes[0], nullptr);
    EXPECT_GT(strlen(f.extension), 0u);
    for (size_t j = 0; j < i; ++j) EXPECT_STRNE(ImageFormats()[j].typeCode, f.typeCode);
  }
}

// A format whose MIME types it shares with another (PSB with PSD) still
// gets its own extension from the image type table, through its first type.
TEST(RecogniserTest, EachFormatsFirstMimeTypeGivesItsOwnExtension) {
  FILE* quiet = fopen("/dev/null", "w");
  ASSERT_NE(quiet, nullptr);
  IgnoreList ignore;
  LoadExporterTable(quiet);
  std::string psb = testing::ReadFile(std::string(NAMOREX_SOURCE_DIR) +
                                      "/tests/fixtures/recogniser/photoshop-large.psb");
  MemorySource source(psb.data(), psb.size());
  Recognition r = Recognise(source);
  ASSERT_TRUE(r);
  std::optional<FixedString> found = FindExporterExtension(FixedString(r.format->mimeTypes[0]), ignore);
  ASSERT_TRUE(found);
  EXPECT_STREQ(found->c_str(), ".psb");
  for (size_t i = 0; i < ImageFormatCount(); ++i) {
    const ImageFormat& f = ImageFormats()[i];
    SCOPED_TRACE(f.name);
    found = FindExporterExtension(FixedString(f.mimeTypes[0]), ignore);
    ASSERT_TRUE(found);
    EXPECT_EQ(std::string(found->c_str()), std::string(".") + f.extension);
  }
  LoadExporterTable({}, nullptr);
  fclose(quiet);
}

}  // namespace
}  // namespace namorex
