// The format table against the checks: every row is found in some file.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "recogniser/image_recogniser.h"
#include "recogniser_files.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::Be32;
using testing::Le16;
using testing::Le32;
using testing::LittleTiff;
using testing::Os2Header;
using testing::Patched;
using testing::Short;

// Returns null when no check recognises the bytes, so callers test the pointer before using it.
const ImageFormat* FormatOf(const std::string& bytes) {
  MemorySource source(bytes.data(), bytes.size());
  return Recognise(source).format;
}

// Formats that the corpus and the fixture files do not hold, made here
// from the few bytes their checks look at.
struct Made {
  // The row these bytes must be recognised as; what only labels a failure or the place where a
  // format was found.
  FormatId format;
  const char* what;
  std::string bytes;
};

std::vector<Made> MadeFiles() {
  const std::string rw2Signature("\x88\xE7\x74\xD8\xF8\x25\x1D\x4D\x94\x7A\x6E\x77\x82\x2B\x5D\x6A", 16);
  // Two palette entries of three bytes each, black and white. For the icon below, 16 rows of 8
  // one-bit pixels, each padded to 4 bytes, take the 64 bytes that follow.
  const std::string palette = std::string(3, '\0') + std::string(3, '\xFF');
  const std::string icon = Os2Header("IC", 32, 8, 16, 1) + palette + std::string(64, '\x0F');
  // Lengths and offsets in these strings must agree with the bytes around them. In the LEICA file,
  // 4 + 4 + 16 bytes put the directory at 24; its count (2), one entry (12) and the next-directory
  // field (4) end at 42, which is where the entry says the text lies. The jph brand box is 4 + 8 +
  // 4 + 4 = 20 bytes. Strings with zero bytes inside are given an explicit length, since a plain
  // literal would stop at the first zero.
  return {
      {FormatId::kSr2, "Sony maker note FileFormat 1.0.0.0",
       testing::SonyTiff("SONY", std::string("\x01\0\0\0", 4))},
      {FormatId::kRwl, "RW2 header with Make LEICA",
       "IIU" + std::string(1, '\0') + Le32(24) + rw2Signature + Le16(1) + Le16(0x010F) + Le16(2) + Le32(6) +
           Le32(42) + Le32(0) + std::string("LEICA\0", 6)},
      {FormatId::kPef, "TIFF with Make PENTAX", LittleTiff(false, {testing::Ascii(0x010F, "PENTAX")})},
      {FormatId::kKdc, "TIFF with Kodak's KDC compression", LittleTiff(false, {Short(0x0103, 32867)})},
      {FormatId::kDcr, "TIFF with Kodak's DCR compression", LittleTiff(false, {Short(0x0103, 65000)})},
      {FormatId::kJph, "JPEG 2000 signature, brand jph",
       std::string("\0\0\0\x0CjP  \r\n\x87\n", 12) + Be32(20) + "ftypjph " + Be32(0) + "jph "},
      {FormatId::kWmf, "placeable metafile", std::string("\xD7\xCD\xC6\x9A", 4) + std::string(18, '\0')},
      {FormatId::kEmf, "EMF header record", Le32(1) + Le32(88) + std::string(32, '\0') + " EMF" + Le32(0x10000)},
      {FormatId::kQtif, "QuickTime image atoms idsc and idat",
       Be32(16) + "idsc" + std::string(8, '\x01') + Be32(16) + "idat" + std::string(8, '\x02')},
      {FormatId::kJng, "JNG signature", "\x8BJNG\r\n\x1A\n" + Be32(16) + "JHDR"},
      {FormatId::kWbmp, "8x2 WBMP", std::string("\0\0\x08\x02\xF0\x0F", 6)},
      {FormatId::kOs2Bitmap, "OS/2 bitmap array of one bitmap",
       "BA" + Le32(40) + Le32(0) + Le32(0) + Os2Header("BM", 40, 2, 2, 24) + std::string(16, '\x33')},
      {FormatId::kOs2Icon, "OS/2 icon", icon},
      {FormatId::kOs2Pointer, "OS/2 pointer", Patched(icon, 0, "PT")},
  };
}

// A row that no check returns, or whose check no file here shows, fails
// this test: give the row its check, and a file here that shows it.
TEST(FormatTableTest, EveryRowIsFoundInSomeFile) {
  // emplace keeps the first file found for a format; later ones change nothing.
  std::map<FormatId, std::string> foundIn;  // a file that shows the format
  for (const std::string& name : testing::CorpusNames())
    if (const ImageFormat* f = FormatOf(testing::CorpusFile(name))) foundIn.emplace(f->id, "corpus " + name);
  for (const std::string& name : testing::FixtureNames())
    if (const ImageFormat* f = FormatOf(testing::Fixture(name))) foundIn.emplace(f->id, "fixture " + name);
  for (const Made& m : MadeFiles()) {
    SCOPED_TRACE(m.what);
    const ImageFormat* f = FormatOf(m.bytes);
    // An unrecognised file compares as "-", so the failure shows a name instead of following a
    // null pointer.
    EXPECT_EQ(f ? f->name : "-", std::string(ImageFormatOf(m.format).name));
    // Files under the format actually recognised, not the one intended, so a mistaken match cannot
    // count for the intended row.
    if (f) foundIn.emplace(f->id, m.what);
  }
  for (size_t i = 0; i < ImageFormatCount(); ++i) {
    const ImageFormat& row = ImageFormats()[i];
    EXPECT_TRUE(foundIn.count(row.id)) << "no file here is recognised as " << row.name;
  }
  // The loop above names each row without a file; equal counts then also rule out a recognised id
  // that has no row in the table.
  EXPECT_EQ(foundIn.size(), ImageFormatCount());
}

TEST(FormatTableTest, EachRowHasANameOfItsOwn) {
  std::set<std::string> names;
  for (size_t i = 0; i < ImageFormatCount(); ++i) {
    const ImageFormat& row = ImageFormats()[i];
    // insert reports false in second when the name is already in the set.
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " names two rows";
    // An id's value must equal its row's position. A row put in at position 5 without its id at
    // the same place in the enum would shift every later row, and this fails from there on.
    EXPECT_EQ(size_t(row.id), i) << row.name;
  }
}

}  // namespace
}  // namespace namorex
