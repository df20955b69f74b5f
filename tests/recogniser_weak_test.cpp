// Weak signatures and the parsed families: for each, a real or made file that
// is the format and a look-alike that is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/image_recogniser.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::CorpusFile;

std::string NameOf(const std::string& bytes) {
  MemorySource source(bytes.data(), bytes.size());
  Recognition r = Recognise(source);
  return r ? r.format->name : "-";
}

std::string Le16(uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(uint16_t(v & 0xFFFF)) + Le16(uint16_t(v >> 16)); }

// A little-endian TIFF whose IFD0 holds Make and, if asked, DNGVersion and
// a Compression value.
std::string Tiff(const std::string& make, bool dng, int compression = 1) {
  std::vector<std::string> entries;
  std::string makeText = make + '\0';
  uint32_t count = 2 + (dng ? 1 : 0);
  uint32_t dataOffset = 8 + 2 + 12 * count + 4;
  entries.push_back(Le16(0x0103) + Le16(3) + Le32(1) + Le16(uint16_t(compression)) + Le16(0));
  entries.push_back(Le16(0x010F) + Le16(2) + Le32(uint32_t(makeText.size())) + Le32(dataOffset));
  if (dng) entries.push_back(Le16(0xC612) + Le16(1) + Le32(4) + std::string("\x01\x04\0\0", 4));
  std::string out = std::string("II*\0", 4) + Le32(8) + Le16(uint16_t(count));
  for (const std::string& e : entries) out += e;
  return out + Le32(0) + makeText + std::string(64, '\0');
}

std::string IsoFile(const std::string& major, const std::vector<std::string>& compatible) {
  std::string box = major + std::string(4, '\0');
  for (const std::string& c : compatible) box += c;
  uint32_t size = uint32_t(8 + box.size());
  return std::string{char(size >> 24), char(size >> 16), char(size >> 8), char(size)} + "ftyp" + box;
}

std::string MacPaint(bool validRows) {
  std::string out = std::string("\0\0\0\x02", 4) + std::string(508, '\0');
  for (int row = 0; row < 720; ++row) out += validRows ? std::string("\xB9\0", 2) : std::string("\x7F") + std::string(128, 'x');
  return out;
}

TEST(WeakSignatureTest, EachFormatAndItsLookAlike) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* format;
  };
  const std::string tgaHeader = std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x10\0\x10\0\x18\0", 18);
  const Case cases[] = {
      {"TGA with its footer", CorpusFile("r0026"), "TGA"},
      {"TGA without footer whose pixels fit", CorpusFile("r0093"), "TGA"},
      {"TGA whose header reads like a cursor", CorpusFile("r0232"), "TGA"},
      {"TGA run-length colour-mapped", CorpusFile("r0121"), "TGA"},
      {"TGA-like header with too few pixel bytes", tgaHeader + std::string(100, '\x7F'), "-"},
      {"a cursor", CorpusFile("r0178"), "CUR"},
      {"an icon", CorpusFile("r0067"), "ICO"},
      {"an icon directory pointing past the file",
       std::string("\0\0\x01\0\x01\0\x10\x10\0\0\x01\0\x20\0", 14) + Le32(40) + Le32(5000) +
           std::string(40, '\0'),
       "-"},
      {"a six-byte cursor header with no image", CorpusFile("r0011"), "-"},
      {"PCX", CorpusFile("r0038"), "PCX"},
      {"a text starting with a line feed", "\nDear diary, " + std::string(100, 'x'), "-"},
      {"PBM plain", "P1\n# a comment\n2 2\n0 1\n1 0\n", "PBM"},
      {"PBM raw", CorpusFile("r0244"), "PBM"},
      {"a text that starts with P1", "P1 is the first point of the plan\n", "-"},
      {"P6 with no white space after it", CorpusFile("r0044"), "-"},
      {"SGI", CorpusFile("r0063"), "SGI"},
      {"01 DA with impossible fields", std::string("\x01\xDA\x07\x09\0\x09", 6) + std::string(100, 'a'), "-"},
      {"WBMP whose size matches", std::string("\0\0\x08\x02\xAA\x55", 6), "WBMP"},
      {"WBMP-like header one byte too long", std::string("\0\0\x08\x02\xAA\x55\x00", 7), "-"},
      {"PICT after its 512-byte header", CorpusFile("r0048"), "PICT"},
      {"512 zero bytes and data", std::string(512, '\0') + std::string(100, '\x33'), "-"},
      {"MacPaint with 720 packed rows", MacPaint(true), "MacPaint"},
      {"MacPaint header with rows running across their ends", MacPaint(false), "-"},
      {"OpenRaster",
       std::string("PK\x03\x04\x0a\0\0\0\0\0", 10) + std::string(16, '\0') +
           std::string("\x08\0\0\0", 4) + "mimetypeimage/openraster",
       "ORA"},
      {"a zip that is not OpenRaster", CorpusFile("r0127"), "-"},
      {"Krita", CorpusFile("r0240"), "KRA"},
      {"mif1 with avif among its brands", IsoFile("mif1", {"mif1", "avif", "miaf"}), "AVIF"},
      {"miaf with heic among its brands", IsoFile("miaf", {"miaf", "heic"}), "HEIC"},
      {"msf1 with hevc", IsoFile("msf1", {"msf1", "hevc"}), "HEICS"},
      {"mp4 video", IsoFile("isom", {"isom", "iso2", "avc1", "mp41"}), "-"},
      {"TIFF with Make NIKON", Tiff("NIKON CORPORATION", false), "NEF"},
      {"the same with DNGVersion", Tiff("NIKON CORPORATION", true), "DNG"},
      {"Make NIKON with a JPEG thumbnail in IFD0", Tiff("NIKON", false, 6), "NRW"},
      {"Sony's own compression", Tiff("Unknown", false, 32767), "ARW"},
      {"Make Canon on a plain TIFF", Tiff("Canon", false), "TIFF"},
      {"a TIFF whose IFD0 offset lies past the end", std::string("II*\0\xff\xff\0\0", 8), "TIFF"},
      {"a gzip of plain text", CorpusFile("r0131"), "-"},
      {"a gzip of SVG", CorpusFile("r0321"), "SVGZ"},
      {"EPS", CorpusFile("r0271"), "EPS"},
      {"a PostScript document", "%!PS-Adobe-3.0\n%%Pages: 2\n", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NameOf(c.bytes), c.format);
  }
}

TEST(WeakSignatureTest, EvidenceSaysWhatDecided) {
  std::string dng = Tiff("NIKON", true);
  MemorySource source(dng.data(), dng.size());
  EXPECT_EQ(Recognise(source).evidence, "TIFF IFD0 DNGVersion");
  std::string avif = IsoFile("mif1", {"mif1", "avif"});
  MemorySource iso(avif.data(), avif.size());
  EXPECT_EQ(Recognise(iso).evidence, "ftyp major brand mif1, compatible brand avif");
}

}  // namespace
}  // namespace namorex
