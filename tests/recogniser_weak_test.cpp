// Weak signatures and the parsed families: for each, a real or made file that
// is the format and a look-alike that is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recogniser/image_recogniser.h"
#include "recogniser_files.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::Ascii;
using testing::Be16;
using testing::Be32;
using testing::CorpusFile;
using testing::Field;
using testing::Fixture;
using testing::IsoFile;
using testing::Le16;
using testing::Le32;
using testing::Le64;
using testing::LittleTiff;
using testing::Long;
using testing::MacPaint;
using testing::NameOf;
using testing::Os2Header;
using testing::Patched;
using testing::Short;
using testing::SonyTiff;
using testing::Tiff;

// Each row passes a whole file image to NameOf and compares the name that comes back; "-" stands
// for no format recognised. Formats and their look-alikes sit next to each other because these
// signatures are short: loosening a check to admit one row tends to break the neighbour that
// shares its first bytes.
TEST(WeakSignatureTest, EachFormatAndItsLookAlike) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* format;
  };
  // Eighteen bytes of uncompressed true-colour TGA header: 16 by 16 pixels at 24 bits, so the
  // pixels need 16 * 16 * 3 = 768 bytes. The row that uses it adds 100, and that shortage is what
  // must turn it down. The explicit length keeps the zero bytes, as a plain literal would end at
  // the first one.
  const std::string tgaHeader = std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x10\0\x10\0\x18\0", 18);
  // Several rows turn on arithmetic. The WBMP is 8 by 2 pixels, one byte a row, so 4 + 2 = 6 bytes
  // match and a seventh spoils it. The broken icon holds 62 bytes while its entry points at offset
  // 5000. In the TIFF rows the same Make NIKON gives NEF alone, DNG once DNGVersion is present,
  // and NRW when IFD0 has compression 6, so the order of those tests matters.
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
    // EXPECT_EQ lets the loop go on after a mismatch, so one run can report several rows; the
    // trace adds the row's description to each failure.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NameOf(c.bytes), c.format);
  }
}

// Row type for ExpectNames, apart from the local Case of the test above. The bytes are a
// std::string held by value, so a row can be built from temporaries and carry zero bytes; the two
// pointers are meant for string literals.
struct Case {
  const char* what;
  std::string bytes;
  const char* format;
};

// Shared check of the tests below. It uses EXPECT rather than ASSERT, so a wrong row does not hide
// those after it.
void ExpectNames(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NameOf(c.bytes), c.format);
  }
}

// The version is the big-endian 16-bit number at offset 4, right after 8BPS: 1 is PSD and 2 is
// PSB. Patching it to 3 leaves the signature whole, so the last row shows that the signature alone
// is not enough.
TEST(RealWorldVariantTest, LargeDocumentPhotoshopIsPsb) {
  std::string psb = Fixture("photoshop-large.psb");
  ExpectNames({
      {"PSB from ImageMagick", psb, "PSB"},
      {"PSD", CorpusFile("r0158"), "PSD"},
      {"8BPS with a version Photoshop never wrote", Patched(psb, 4, Be16(3)), "-"},
  });
}

// The directory entries must lead to the same answers as in a classic TIFF, although counts and
// offsets are 64 bits wide here. A damaged directory costs only the refinement: the file falls
// back to BigTIFF, not to "-".
TEST(RealWorldVariantTest, BigTiffDirectoriesDecideLikeClassicOnes) {
  // DNGVersion, tag 0xC612: type 1 (BYTE), four values, 1.4.0.0. It stands after Make in the row
  // that has both and still has to win.
  const Field dng{0xC612, 1, 4, std::string("\x01\x04\0\0", 4)};
  const Field nikon = Ascii(0x010F, "NIKON CORPORATION");
  // Base for the damaged rows, whose patches rely on the BigTIFF layout: offset size at 4, IFD0
  // offset at 8 and, with IFD0 straight after the 16-byte header, its entry count at 16. A count
  // of 2^40 must be turned down without trying to walk or allocate that many entries.
  std::string plain = LittleTiff(true, {Short(0x0103, 1)});
  ExpectNames({
      {"BigTIFF DNG from tiffcp -8 and tiffset", Fixture("bigtiff-dng.tif"), "DNG"},
      {"BigTIFF with DNGVersion and Make NIKON", LittleTiff(true, {nikon, dng}), "DNG"},
      {"BigTIFF with Make NIKON", LittleTiff(true, {nikon}), "NEF"},
      {"BigTIFF whose SubIFD (IFD8) holds Nikon's compression",
       LittleTiff(true, {Short(0x0103, 6)}, {{Short(0x0103, 34713)}}), "NEF"},
      {"BigTIFF from tiffcp -8", CorpusFile("r0013"), "BigTIFF"},
      {"BigTIFF with a plain IFD0", plain, "BigTIFF"},
      {"BigTIFF whose IFD0 lies past the end", Patched(plain, 8, Le64(1u << 30)), "BigTIFF"},
      {"BigTIFF whose entry count is absurd", Patched(plain, 16, Le64(uint64_t(1) << 40)), "BigTIFF"},
      {"BigTIFF header whose offsets are not 8 bytes", Patched(plain, 4, Le16(4)), "BigTIFF"},
  });
}

// Make SONY alone does not make a raw file, since Sony's software writes it into ordinary TIFFs as
// well; a SubIFD has to back it up. A SubIFDs field (0x014A) with a count of 0 points at nothing
// and so does not count. The last row checks that a compression value is read by its stored type,
// LONG as well as SHORT.
TEST(RealWorldVariantTest, MakerSoftwareTiffsAndBrokenFields) {
  const Field sony = Ascii(0x010F, "SONY");
  const Field software = Ascii(0x0131, "PlayMemories Home");
  ExpectNames({
      {"TIFF from Sony's software, Make SONY, no SubIFDs",
       LittleTiff(false, {sony, software, Short(0x0103, 1)}), "TIFF"},
      {"Make SONY with a SubIFD", LittleTiff(false, {sony, Short(0x0103, 6)}, {{Short(0x0103, 7)}}),
       "ARW"},
      {"a SubIFDs field with no values", LittleTiff(false, {sony, {0x014A, 4, 0, ""}}), "TIFF"},
      {"Nikon's compression stored as a LONG", LittleTiff(false, {Long(0x0103, 34713)}), "NEF"},
  });
}

TEST(RealWorldVariantTest, SonysMakerNoteTellsSr2FromArw) {
  const std::string sr2("\x01\0\0\0", 4), arw23("\x03\x03\0\0", 4);
  const std::vector<std::vector<Field>> subIfd = {{Short(0x0103, 7)}};
  const Field dng{0xC612, 1, 4, std::string("\x01\x04\0\0", 4)};
  std::string sr2File = SonyTiff("SONY", sr2);
  // The patch offsets depend on the layout SonyTiff builds. 8 + 2 + 12 + 8 = 30 skips the header,
  // the entry count and the first entry, then reaches the value of the second entry, the Exif
  // pointer. The maker note's offset is found from the other end, 38 bytes before the end of the
  // file. A change to SonyTiff's field order or note size means new numbers here.
  ExpectNames({
      {"Sony SR2: maker note FileFormat 1.0.0.0", sr2File, "SR2"},
      {"Sony ARW 2.3: FileFormat 3.3.0.0 and a SubIFD", SonyTiff("SONY", arw23, {}, {}, subIfd), "ARW"},
      {"a Sony DSLR's maker note, with no header", SonyTiff("SONY", sr2, ""), "SR2"},
      {"SR2 with Sony's own compression", SonyTiff("SONY", sr2, {}, {Short(0x0103, 32767)}), "SR2"},
      {"a DNG made from an SR2, its maker note kept", SonyTiff("SONY", sr2, {}, {dng}), "DNG"},
      {"FileFormat 1.0.0.0 in another maker's note", SonyTiff("Canon", sr2), "TIFF"},
      {"an Exif IFD past the end", Patched(sr2File, 8 + 2 + 12 + 8, Le32(1u << 30)), "TIFF"},
      {"a maker note past the end", Patched(sr2File, sr2File.size() - 30 - 8, Le32(1u << 30)), "TIFF"},
      {"a maker note past the end, with a SubIFD",
       Patched(SonyTiff("SONY", sr2, {}, {}, subIfd), SonyTiff("SONY", sr2, {}, {}, subIfd).size() - 30 - 8,
               Le32(1u << 30)),
       "ARW"},
  });
}

// Pads a card with blanks to the fixed 80 characters. The text must not be longer than 80, because
// the subtraction is unsigned and would wrap.
std::string FitsCard(const std::string& text) { return text + std::string(80 - text.size(), ' '); }
// Builds a complete FITS file with no data: four cards make 320 bytes, and 2560 blanks fill the
// 2880-byte block. Only the first card varies, so the rows differ just in how SIMPLE is written.
std::string Fits(const std::string& firstCard) {
  std::string header = FitsCard(firstCard) + FitsCard("BITPIX  =                    8") +
                       FitsCard("NAXIS   =                    0") + FitsCard("END");
  return header + std::string(2880 - header.size(), ' ');
}

// Tolerance on one side, look-alikes on the other: fields that readers ignore may hold odd values,
// while a file that merely opens with the right characters still needs a plausible structure
// behind them.
TEST(RealWorldVariantTest, HeaderChecksTakeWhatTheReadersTake) {
  std::string pcx = Fixture("red.pcx"), jpeg = Fixture("red.jpg");
  // A 2 by 2 true-colour image that also carries a colour map of two 24-bit entries. The 6 map
  // bytes come before the 2 * 2 * 3 = 12 pixel bytes, so a size check has to count both.
  std::string tga = std::string("\0\x01\x02\0\0\x02\0\x18\0\0\0\0\x02\0\x02\0\x18\0", 18) +
                    std::string(6, '\x40') + std::string(12, '\x7F');
  std::string tgaFooter = std::string(8, '\0') + "TRUEVISION-XFILE." + '\0';
  std::string xbmBits = "static unsigned char bits[] = {\n  0xff, 0x81 };\n";
  // The version byte 0x72 is the letter r, so this file and the text row "PGFr is not a picture"
  // begin with the same four bytes. The fields after them have to tell the two apart.
  std::string pgf = std::string("PGF\x72", 4) + Le32(24) + Le32(2) + Le32(2) + "\x01\x05\x18\x03" +
                    std::string(40, '\0');
  // An Analyze header of exactly 348 bytes: 4 dimensions at offset 40, data type 4 at 70 and 16
  // bits per pixel at 72, which agree with each other. The regular flag at offset 38 falls in the
  // zero run, so the other fields must carry the decision.
  std::string analyze = Le32(348) + std::string(36, '\0') + Le16(4) + std::string(28, '\0') + Le16(4) +
                        Le16(16) + std::string(274, '\0');
  // Two rows worth tracing: in the FF D8 file of 11 bytes, the marker after the stray byte claims
  // a segment of 0x0100 = 256 bytes, so it can't confirm a JPEG. In the TGA with a footer, the
  // patch at offset 5 sets a colour-map length of 16 and a depth of 24 bits, and the file must
  // still count as TGA.
  ExpectNames({
      {"PCX whose reserved byte 64 is not zero", Patched(pcx, 64, "\x5A"), "PCX"},
      {"PCX with encoding 0 (uncompressed rows)", Patched(pcx, 2, std::string(1, '\0')), "PCX"},
      {"PCX-like header with 3 bits per pixel", Patched(pcx, 3, "\x03"), "-"},
      {"FITS whose T is in column 11", Fits("SIMPLE  = T / conforms"), "FITS"},
      {"FITS with SIMPLE = F", Fits("SIMPLE  =                    F"), "FITS"},
      {"FITS with T in column 30", Fits("SIMPLE  =                    T"), "FITS"},
      {"text whose first word is SIMPLE", "SIMPLE  = True stories, told simply.\n", "-"},
      {"XBM whose names have no prefix",
       "#define width 8\n#define height 2\n" + xbmBits, "XBM"},
      {"XBM with a hot spot and the usual names",
       "#define a_width 8\n#define a_height 2\n#define a_x_hot 1\n" + xbmBits, "XBM"},
      {"a C header defining width and height",
       "#define width 640\n#define height 480\nint main(void) { return 0; }\n", "-"},
      {"JPEG with three stray bytes after SOI", jpeg.substr(0, 2) + std::string(3, '\0') + jpeg.substr(2),
       "JPEG"},
      {"FF D8 and then text", "\xFF\xD8 is how a JPEG starts, and this is not one.\n", "-"},
      {"FF D8, a stray byte and a marker whose segment runs out",
       std::string("\xFF\xD8\0\xFF\xE0\x01\0JFIF", 11), "-"},
      {"GIF whose version letter is not a", "GIF89b" + std::string(20, '\0'), "GIF"},
      {"Radiance header with CR LF", "#?RADIANCE\r\nFORMAT=32-bit_rle_rgbe\r\n\r\n-Y 1 +X 1\r\n",
       "HDR"},
      {"Radiance header of another program",
       "#?PFSTOOLS\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n\x02\x02\0\x01", "HDR"},
      {"#? and text", "#?what is this\nnobody knows\n", "-"},
      {"PPM whose comment follows the magic number", "P6# made by hand\n1 1\n255\n\xFF\0\0", "PPM"},
      {"XPM after a blank line", "\n/* XPM */\nstatic char *x[] = {\n\"1 1 1 1\",\n", "XPM"},
      {"XPM2 with CR LF", "! XPM2\r\n1 1 1 1\r\n", "XPM"},
      {"a C comment that speaks of XPMs", "/* XPMs are text */\nint x;\n", "-"},
      {"DjVu without AT&T in front", "FORM" + Be32(20) + "DJVUINFO" + Be32(10) + std::string(10, '\0'),
       "DjVu"},
      {"BMP whose OS/2 2.x header stops after 20 bytes",
       "BM" + Le32(60) + Le32(0) + Le32(34) + Le32(20) + Le32(1) + Le32(1) + Le16(1) + Le16(24) +
           Le32(0) + std::string(28, '\0'),
       "BMP"},
      {"icon whose entry's reserved byte is 7",
       Patched(CorpusFile("r0067"), 9, "\x07"), "ICO"},
      {"true-colour TGA that carries a colour map", tga, "TGA"},
      {"one-bit grey TGA",
       std::string("\0\0\x03\0\0\0\0\0\0\0\0\0\x08\0\x02\0\x01\0", 18) + "\x0F\xF0", "TGA"},
      {"TGA with its footer and stale colour-map fields",
       Patched(CorpusFile("r0026"), 5, std::string("\x10\0\x18", 3)), "TGA"},
      {"PGF from libpgf 7 (version flags 0x72)", pgf, "PGF"},
      {"text that starts with PGF", "PGFr is not a picture, it is a note.\n", "-"},
      {"Analyze header without the regular flag", analyze, "Analyze"},
  });
}


TEST(RealWorldVariantTest, FormatsAndVariantsOnceMissed) {
  std::string palette = std::string(3, '\0') + std::string(3, '\xFF');
  // Two masks of 8 by 8 pixels at one bit: each row is padded to 4 bytes, so 8 rows take 32 bytes.
  // The icon header gives the height as 16 because it covers both masks.
  std::string masks = std::string(32, '\0') + std::string(32, '\xAA');
  // The second argument of Os2Header is the offset of the pixels: 26 header bytes and 6 palette
  // bytes give 32.
  std::string icon = Os2Header("IC", 32, 8, 16, 1) + palette + masks;
  // A colour icon has two headers, each with its palette, before any pixels: 2 * 32 = 64 bytes.
  // The masks start at 64 and the colour image at 64 + 64 = 128. The second header lies at 32,
  // which is why the pointer row patches CP in at both 0 and 32.
  std::string colourIcon = Os2Header("CI", 64, 8, 16, 1) + palette + Os2Header("CI", 128, 8, 8, 1) +
                           palette + masks + std::string(32, '\x55');
  // The array header takes 14 bytes and the bitmap header 26, so the pixels start at 40. Each row
  // of 2 pixels is 6 bytes padded to 8, 16 in all.
  std::string array = "BA" + Le32(40) + Le32(0) + Le32(0) + Os2Header("BM", 40, 2, 2, 24) +
                      std::string(16, '\x33');
  // TIM widths count 16-bit units: 3 units by 2 rows are 12 bytes, and with the block's own
  // 12-byte header the length is 24. The file is 8 + 24 = 32 bytes long, so the row that patches
  // the length to 40 overruns it.
  std::string tim24 = Le32(0x10) + Le32(3) + Le32(24) + Le16(0) + Le16(0) + Le16(3) + Le16(2) +
                      std::string(12, '\x44');
  // Sizes must be kept in step when a chunk changes: 4 for the type, 16 for DGBL, 24 for DPEL and
  // 20 for DBOD add up to the FORM size of 64.
  std::string deep = "FORM" + Be32(64) + "DEEPDGBL" + Be32(8) + Be16(2) + Be16(2) + Be16(0) + "\x01\x01" +
                     "DPEL" + Be32(16) + Be32(3) + Be16(1) + Be16(8) + Be16(2) + Be16(8) + Be16(3) +
                     Be16(8) + "DBOD" + Be32(12) + std::string(12, '\x20');
  // The same sum here: 4 + 28 + 14 + 12 = 58. ABIT holds 16 by 2 pixels in one plane, 2 bytes a
  // row.
  std::string acbm = "FORM" + Be32(58) + "ACBMBMHD" + Be32(20) + Be16(16) + Be16(2) +
                     std::string(16, '\x01') + "CMAP" + Be32(6) + palette + "ABIT" + Be32(4) + "\xF0\x0F\x0F\xF0";
  // The signature box is 12 bytes and the ftyp box begins with 8 more, so the major brand lies at
  // offset 20. The Motion JPEG 2000 row replaces only that brand; jph stays among the compatible
  // ones and must not be enough.
  std::string jph = std::string("\0\0\0\x0CjP  \r\n\x87\n", 12) + Be32(20) + "ftypjph " + Be32(0) +
                    "jph " + Be32(45) + "jp2h" + Be32(22) + "ihdr" + std::string(14, '\x01');
  ExpectNames({
      {"24-bit PlayStation TIM", tim24, "TIM"},
      {"TIM-like header with pixel mode 7", Patched(tim24, 4, Le32(7)), "-"},
      {"24-bit TIM whose block overruns the file", Patched(tim24, 8, Le32(40)), "-"},
      {"OS/2 icon (IC)", icon, "OS2Icon"},
      {"OS/2 colour icon (CI)", colourIcon, "OS2Icon"},
      {"OS/2 pointer (PT)", Patched(icon, 0, "PT"), "OS2Pointer"},
      {"OS/2 colour pointer (CP)", Patched(Patched(colourIcon, 0, "CP"), 32, "CP"), "OS2Pointer"},
      {"OS/2 bitmap array of bitmaps (BA)", array, "OS2Bitmap"},
      {"OS/2 bitmap array of icons", "BA" + Le32(40) + Le32(0) + Le32(0) + icon, "OS2Icon"},
      {"a text that starts with IC", "ICONS: a list of the icons we still need to draw.\n", "-"},
      {"BA and then text", "BA (Hons) in Fine Art, 1994: thesis notes and drafts.\n", "-"},
      {"OS/2-like icon header with two planes", Patched(icon, 22, Le16(2)), "-"},
      {"IFF RGB8 from ppmtoilbm", Fixture("rgb8.iff"), "IFF"},
      {"IFF RGBN from ppmtoilbm", Fixture("rgbn.iff"), "IFF"},
      {"IFF DEEP", deep, "IFF"},
      {"IFF ACBM", acbm, "IFF"},
      {"IFF AIFF audio", "FORM" + Be32(40) + "AIFFCOMM" + Be32(18) + std::string(26, '\0'), "-"},
      {"IFF 8SVX audio", "FORM" + Be32(40) + "8SVXVHDR" + Be32(20) + std::string(26, '\0'), "-"},
      {"Krita whose mimetype member is deflated", Fixture("mimetype-deflated.kra"), "KRA"},
      {"OpenRaster whose mimetype member is deflated", Fixture("mimetype-deflated.ora"), "ORA"},
      {"EPUB whose mimetype member is deflated", Fixture("mimetype-deflated.epub"), "-"},
      {"HTJ2K file (brand jph)", jph, "JPH"},
      {"Motion JPEG 2000", Patched(jph, 20, "mjp2"), "-"},
  });
}

// Uniform bytes can pass a weak structural check by accident, so they must give "-". Files with a
// strong signature keep their format even when cut short.
TEST(RealWorldVariantTest, UniformDataIsNoImageButDamagedFilesKeepTheirFormat) {
  std::string png = Fixture("blue.png"), jpeg = Fixture("red.jpg");
  // A full 512-byte MacPaint header: version 2, 304 bytes of patterns and zero fill. With it in
  // place, the rows below turn on the packed data alone.
  std::string macPaintHeader = std::string("\0\0\0\x02", 4) + std::string(304, '\x55') + std::string(204, '\0');
  // Byte B9 means "repeat the next byte 72 times", and 72 bytes are one MacPaint row. So 1440
  // bytes of B9 unpack into exactly 720 valid rows and must still be refused as uniform, while the
  // same number of bytes as B9 00 pairs is a real white picture and must pass.
  ExpectNames({
      {"1,664 zero bytes", std::string(1664, '\0'), "-"},
      {"4,096 zero bytes", std::string(4096, '\0'), "-"},
      {"20,000 zero bytes", std::string(20000, '\0'), "-"},
      {"2,000 bytes FF", std::string(2000, '\xFF'), "-"},
      {"2,000 bytes B9 (a MacPaint run of 72)", std::string(2000, '\xB9'), "-"},
      {"3,000 blanks", std::string(3000, ' '), "-"},
      {"MacPaint header, then zero bytes", macPaintHeader + std::string(1152, '\0'), "-"},
      {"MacPaint header, then one repeated run byte", macPaintHeader + std::string(1440, '\xB9'), "-"},
      {"MacPaint header, then rows of white", macPaintHeader + [] {
         std::string rows;
         // One pair per row: B9 repeats the zero byte 72 times, which gives 576 white pixels.
         for (int i = 0; i < 720; ++i) rows += std::string("\xB9\0", 2);
         return rows;
       }(), "MacPaint"},
      {"MacPaint from pbmtomacp", Fixture("pbmtomacp.mac"), "MacPaint"},
      {"a database page: a few bytes among zeros", [] {
         std::string page(8192, '\0');
         page.replace(12, 8, std::string("\x18\0\0\x20\0\x20\x04\x20", 8));
         // Scatters single bytes at widening gaps, at 27, 70, 156, 328 and so on up to 5488, so
         // the page is neither uniform nor dense enough to look like a picture.
         for (size_t o = 0x1B; o < page.size(); o = o * 2 + 0x10) page[o] = '\x23';
         return page;
       }(), "-"},
      {"a C header with MAP at 208", std::string(208, 'x') + "MAP " + std::string(100, 'y'), "-"},
      {"JPEG cut after 100 bytes", jpeg.substr(0, 100), "JPEG"},
      {"PNG whose IHDR CRC is wrong", Patched(png, 29, "\0\0\0\0"), "PNG"},
      {"PNG cut in its IDAT", png.substr(0, png.size() - 20), "PNG"},
  });
}

// Compares the evidence text word for word, so a changed wording in the recogniser needs the same
// change here. It also catches a right format reached for the wrong reason, which the name tests
// would let through.
TEST(WeakSignatureTest, EvidenceSaysWhatDecided) {
  std::string dng = Tiff("NIKON", true);
  // The source is given a pointer and a length, so the bytes sit in a named string that outlives
  // it; a temporary would be gone by the time Recognise reads.
  MemorySource source(dng.data(), dng.size());
  EXPECT_EQ(Recognise(source).evidence, "TIFF IFD0 DNGVersion");
  std::string avif = IsoFile("mif1", {"mif1", "avif"});
  MemorySource iso(avif.data(), avif.size());
  EXPECT_EQ(Recognise(iso).evidence, "ftyp major brand mif1, compatible brand avif");
  struct Evidence {
    std::string bytes;
    const char* evidence;
  };
  std::string jpeg = Fixture("red.jpg");
  // Mostly variants from the tests above, where more than one clue could have led to the name: the
  // text has to say which one did, such as SubIFDs for one Sony file and the maker note for the
  // other.
  const Evidence cases[] = {
      {Fixture("photoshop-large.psb"), "Photoshop 8BPS signature, version 2 (large document)"},
      {Fixture("bigtiff-dng.tif"), "BigTIFF IFD0 DNGVersion"},
      {LittleTiff(false, {Ascii(0x010F, "SONY")}, {{Short(0x0103, 7)}}), "TIFF IFD0 Make SONY and SubIFDs"},
      {Fixture("rgb8.iff"), "IFF FORM RGB8"},
      {Fixture("mimetype-deflated.kra"), "zip first member mimetype (deflated) application/x-krita"},
      {jpeg.substr(0, 2) + std::string(1, '\0') + jpeg.substr(2), "JPEG SOI marker, stray bytes, then a marker"},
      {"BA" + Le32(40) + Le32(0) + Le32(0) + Os2Header("BM", 40, 2, 2, 24) + std::string(16, '3'),
       "OS/2 bitmap array of BM images"},
      {Os2Header("PT", 32, 8, 16, 1) + std::string(70, '\0'), "OS/2 PT bitmap header"},
      {SonyTiff("SONY", std::string("\x01\0\0\0", 4)), "TIFF IFD0 Make SONY and maker note FileFormat 1.0.0.0"},
  };
  for (const Evidence& c : cases) {
    MemorySource one(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(Recognise(one).evidence, c.evidence);
  }
}

}  // namespace
}  // namespace namorex
