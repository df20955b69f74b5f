// The formats the common readers open, the camera TIFFs that are no RAW, the
// damage that readers pass over, and a few decisions pinned down: each on a
// real or made file beside the look-alike that must not take its name.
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
using testing::Field;
using testing::Fixture;
using testing::IsoFile;
using testing::Le16;
using testing::Le32;
using testing::LittleTiff;
using testing::Long;
using testing::NameOf;
using testing::Patched;
using testing::Short;

// Gives whole files, stored, patched or built in memory, to the recogniser and compares the name
// it returns, where "-" stands for no image. Many cases are a good file beside a copy with one
// field changed, which shows what the decision rests on. The camera tests build TIFF directories
// field by field, to set a maker's raw file against an editor's TIFF with the same Make. Two tests
// also run the program on a folder of files without extensions and check the names it leaves
// there.
struct Case {
  const char* what;
  std::string bytes;
  const char* format;
};

// A mismatch does not stop the loop, so one run reports each wrong case, with its `what` in the
// trace.
void ExpectNames(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NameOf(c.bytes), c.format);
  }
}

// A compound file with one directory sector holding `names` (storage 1,
// stream 2), as Windows writes Office files and installer patches.
std::string CompoundFile(const std::vector<std::pair<std::string, int>>& names) {
  // Sector shift 9 means sectors of 512 bytes. The header puts the allocation table in sector 0
  // and the directory in sector 1, which is the order in which they are joined at the end.
  std::string header = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(16, '\0') +
                       Le16(0x3E) + Le16(3) + Le16(0xFFFE) + Le16(9) + Le16(6) + std::string(6, '\0') +
                       Le32(0) + Le32(1) + Le32(1) + Le32(0) + Le32(4096) + Le32(0xFFFFFFFE) + Le32(0) +
                       Le32(0xFFFFFFFE) + Le32(0) + Le32(0);
  // Starts at 1 because the last value above is already entry 0 of this list. The list begins at
  // byte 76, and 76 + 109 * 4 = 512 fills the header exactly.
  for (int i = 1; i < 109; ++i) header += Le32(0xFFFFFFFF);
  // One entry for each sector: sector 0 is the table itself, sector 1 is the directory and ends
  // its own chain. The rest, up to 128 entries or 512 bytes, are free.
  std::string fat = Le32(0xFFFFFFFD) + Le32(0xFFFFFFFE);
  for (int i = 2; i < 128; ++i) fat += Le32(0xFFFFFFFF);
  std::string directory;
  for (const auto& [name, type] : names) {
    std::string utf16;
    for (char c : name) utf16 += std::string{c, '\0'};
    // The stored length counts this closing NUL: "Root Entry" has 10 characters and gives 22. A
    // name may have 31 characters at most, or 64 minus its size would wrap round.
    utf16 += std::string(2, '\0');
    // An entry is 64 + 2 + 1 + 1 + 60 = 128 bytes. The FF bytes at its end also fill the sibling
    // and child links, where they mean that there is none.
    directory += utf16 + std::string(64 - utf16.size(), '\0') + Le16(uint16_t(utf16.size())) +
                 char(type) + std::string(1, '\1') + std::string(60, '\xFF');
  }
  // Pads to one sector, which has room for four entries; a fifth would be cut off here.
  directory.resize(512, '\0');
  return header + fat + directory;
}

TEST(ReadersFormatTest, EachFixtureAndItsLookAlikes) {
  // Patched works on a copy, so one fixture can serve as the good case and as the base of its
  // damaged ones.
  std::string blp = Fixture("red.blp"), ftc = Fixture("red.ftc"), pkm = Fixture("grey.pkm");
  std::string msp = Fixture("black.msp"), pxr = Fixture("red.pxr"), im = Fixture("red.im");
  std::string imt = Fixture("gradient.imt"), flc = Fixture("red.flc"), gd = Fixture("red.gd");
  std::string wal = Fixture("red.wal"), spider = Fixture("grey.spi"), dib = Fixture("red.dib");
  // Exact sizes settle several cases. The 2x1 true-colour GD needs 2 * 1 * 4 = 8 bytes of pixels,
  // a GD one byte short is refused, and so is a DIB with one byte too many. UTF-16 text is here
  // because its FF FE is also how a true-colour GD starts, so those two bytes alone must not
  // decide.
  ExpectNames({
      {"BLP2 from Pillow", blp, "BLP"},
      {"BLP1 with JPEG content", Patched(Patched(blp, 0, "BLP1"), 4, Le32(0)), "BLP"},
      {"BLP2 with an encoding no reader knows", Patched(blp, 8, "\x07"), "-"},
      {"a text that starts with BLP2", "BLP2 is the second version of the format.\n", "-"},
      {"shared-mime-info's Blueprint file (.blp)", "using Gtk 4.0;\nusing Adw 1;\n\nBox {\n}\n", "-"},
      {"FTEX with DXT1 (.ftc)", ftc, "FTC"},
      {"FTEX uncompressed (.ftu)", Fixture("red.ftu"), "FTU"},
      {"FTEX with a format no reader knows", Patched(ftc, 24, Le32(2)), "-"},
      {"FTEX whose data lies past the end", Patched(ftc, 28, Le32(5000)), "-"},
      {"ETC1 PKM", pkm, "PKM"},
      {"ETC2 PKM (version 20, RGBA)", Patched(Patched(pkm, 4, "20"), 6, Be16(3)), "PKM"},
      {"PKM whose own size exceeds its rounded size", Patched(pkm, 12, Be16(9)), "-"},
      {"Microsoft Paint 1 from Pillow", msp, "MSP"},
      {"Microsoft Paint header with a wrong checksum", Patched(msp, 4, Le16(5)), "-"},
      {"a Windows installer patch (.msp)", CompoundFile({{"Root Entry", 5}, {"\x05SummaryInformation", 2}}),
       "-"},
      {"Pixar raster", pxr, "PXR"},
      {"Pixar magic with no size", Patched(pxr, 416, std::string(4, '\0')), "-"},
      {"Microsoft Image Composer", Fixture("red.mic"), "MIC"},
      {"a compound file with an .ACI storage and no Image stream",
       CompoundFile({{"Root Entry", 5}, {"red.ACI", 1}, {"Contents", 2}}), "-"},
      {"IFUNC IM from Pillow", im, "IM"},
      {"IM header without its end byte 1A", im.substr(0, 511), "-"},
      {"a text whose first line is an image type", "Image type: JPEG image\nIt is a photo.\n", "-"},
      {"IM Tools", imt, "IMT"},
      {"IM Tools header whose pixels are not bytes", Patched(imt, 38, "f"), "-"},
      {"lines of width and height, no form feed", "width 4\nheight 2\npixel n8\nthat is all\n", "-"},
      {"FLC (AF12)", flc, "FLC"},
      {"FLI (AF11)", Fixture("red.fli"), "FLI"},
      {"FLC header with 16-bit pixels", Patched(flc, 12, Le16(16)), "-"},
      {"GD 2.x palette image", gd, "GD"},
      {"GD 2.x true-colour image", Be16(0xFFFE) + Be16(2) + Be16(1) + "\x01" + Be32(0xFFFFFFFF) +
                                       std::string(8, '\x40'), "GD"},
      {"GD header one byte short of its pixels", gd.substr(0, gd.size() - 1), "-"},
      {"UTF-16 text (FF FE)", std::string("\xFF\xFE<\0?\0x\0m\0l\0 \0?\0>\0", 18), "-"},
      {"shared-mime-info's GDScript file (.gd)", "extends Node\n\nfunc _ready():\n\tpass\n", "-"},
      {"Quake 2 WAL", wal, "WAL"},
      {"WAL whose third mipmap is misplaced", Patched(wal, 48, Le32(181)), "-"},
      {"SPIDER from Pillow", spider, "SPIDER"},
      {"SPIDER header longer than the file", spider.substr(0, 1087), "-"},
      {"clipboard DIB from Pillow", dib, "DIB"},
      {"DIB header with a byte too many after its pixels", dib + '\0', "-"},
      {"DIB header with two planes", Patched(dib, 12, Le16(2)), "-"},
  });
}

TEST(ReadersFormatTest, TheRunGivesEachTheExtensionItsReaderRegisters) {
  struct Named {
    const char* fixture;
    // The first letter is also the name of the copy before the run, so it must differ in each row
    // or one copy would overwrite another.
    const char* name;  // what the run must rename the copy to
  };
  // The extension need not be the fixture's own: gradient.imt must come out as h.im. The letters
  // rise from row to row because the listing is compared in order.
  const Named files[] = {
      {"red.blp", "a.blp"},  {"red.wal", "b.wal"},      {"red.fli", "c.fli"},    {"red.flc", "d.flc"},
      {"red.pxr", "e.pxr"},  {"grey.spi", "f.spi"},     {"red.im", "g.im"},      {"gradient.imt", "h.im"},
      {"red.gd", "i.gd"},    {"black.msp", "j.msp"},    {"red.mic", "k.mic"},    {"red.ftc", "l.ftc"},
      {"red.ftu", "m.ftu"},  {"grey.pkm", "n.pkm"},     {"red.dib", "o.dib"},    {"panasonic-cut.raw", "p.raw"},
      {"blue-cut.icns", "q.icns"}, {"nikon-make-photoshop.tif", "r.tif"},
  };
  testing::TempDir home, tree;
  std::vector<std::string> expected;
  for (const Named& f : files) {
    // With no extension to go by, the program must find the type from the content: "a.blp" is
    // written as "a".
    std::string bare = std::string(f.name).substr(0, 1);
    testing::WriteFile(tree / bare, Fixture(f.fixture));
    expected.push_back(f.name);
  }
  testing::BinaryRun r = testing::RunNamorex(home, {"--no-window", QString::fromStdString(tree.path())});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(testing::Names(tree.path()), expected);
}

// One IFD0 that an editor writes from a camera's picture: the camera's Make,
// the editor's Software, one RGB image.
std::vector<Field> EditorsIfd0(const std::string& make, const std::string& software, int compression) {
  // Photometric interpretation 2 is RGB, so these are finished pixels and nothing in the directory
  // points to sensor data.
  return {Ascii(0x010F, make), Ascii(0x0131, software), Short(0x0103, uint16_t(compression)),
          Short(0x0106, 2)};
}

TEST(CameraTiffTest, EditorsTiffsOfEveryMakerAreTiffBesideTheMakersRaw) {
  // The raw data where these cameras put it: a CFA image in a SubIFD behind
  // an RGB thumbnail, or in IFD0 itself.
  const std::vector<Field> thumbnail = {Long(0x00FE, 1), Short(0x0103, 1), Short(0x0106, 2)};
  // 32803 marks a colour filter array, the sensor's own data; subfile type 0 is the full image, 1
  // a reduced one.
  const std::vector<std::vector<Field>> cfaSubIfd = {{Long(0x00FE, 0), Short(0x0103, 1), Short(0x0106, 32803)}};
  // Has the same three tags as the raw SubIFD but holds a small RGB image, so having a SubIFD is
  // not enough to make a file a RAW.
  const std::vector<std::vector<Field>> gimpThumbnail = {{Long(0x00FE, 1), Short(0x0103, 1), Short(0x0106, 2)}};
  struct Maker {
    const char* make;
    const char* raw;
    std::vector<Field> rawIfd0;  // besides Make
    std::vector<std::vector<Field>> rawSubIfds;
  };
  // The two Nikon rows differ in Make and in IFD0's compression, 1 or 6, and expect different
  // names. PENTAX and RICOH keep the filter array in IFD0 and have no SubIFD. Leaf has no filter
  // array at all: its IFD0 is RGB and carries field 0x8606 instead.
  const Maker makers[] = {
      {"NIKON CORPORATION", "NEF", thumbnail, cfaSubIfd},
      {"NIKON", "NRW", {Long(0x00FE, 1), Short(0x0103, 6)}, cfaSubIfd},
      {"SONY", "ARW", {Long(0x00FE, 1), Short(0x0103, 6)}, cfaSubIfd},
      {"PENTAX Corporation", "PEF", {Short(0x0103, 1), Short(0x0106, 32803)}, {}},
      {"RICOH IMAGING COMPANY, LTD.", "PEF", {Short(0x0103, 1), Short(0x0106, 32803)}, {}},
      {"SAMSUNG", "SRW", thumbnail, cfaSubIfd},
      {"Hasselblad", "3FR", thumbnail, cfaSubIfd},
      {"Phase One", "IIQ", thumbnail, cfaSubIfd},
      {"SEIKO EPSON CORP.", "ERF", thumbnail, cfaSubIfd},
      {"Mamiya-OP Co.,Ltd.", "MEF", thumbnail, cfaSubIfd},
      {"Leaf", "MOS", {Short(0x0103, 1), Short(0x0106, 2), {0x8606, 7, 8, std::string(8, 'L')}}, {}},
  };
  for (const Maker& m : makers) {
    SCOPED_TRACE(m.make);
    std::vector<Field> raw = m.rawIfd0;
    raw.insert(raw.begin(), Ascii(0x010F, m.make));
    EXPECT_EQ(NameOf(LittleTiff(false, raw, m.rawSubIfds)), m.raw);
    // The three editors' files cover no compression, LZW (5) with a thumbnail in a SubIFD, and
    // Deflate (8) in a BigTIFF. The Make is the same as in the raw file above, so it cannot decide
    // alone.
    EXPECT_EQ(NameOf(LittleTiff(false, EditorsIfd0(m.make, "Adobe Photoshop CS Macintosh", 1))), "TIFF");
    EXPECT_EQ(NameOf(LittleTiff(false, EditorsIfd0(m.make, "GIMP 2.10.34", 5), gimpThumbnail)), "TIFF");
    EXPECT_EQ(NameOf(LittleTiff(true, EditorsIfd0(m.make, "darktable 4.2.1", 8))), "BigTIFF");
  }
}

TEST(CameraTiffTest, WhatTellsAnEditorsTiffFromARaw) {
  std::string photoshop = Fixture("nikon-make-photoshop.tif");
  const std::vector<Field> nikon = EditorsIfd0("NIKON CORPORATION", "Capture NX 2.4.7 W", 1);
  // LittleTiff adds the SubIFDs field last, so here it is the fifth entry, after the four of
  // `nikon`.
  std::string cut = LittleTiff(false, nikon, {{Short(0x0103, 1), Short(0x0106, 32803)}});
  // To cut the RAW short, the patch goes to 8 + 2 + 12 * 4 + 8 = 66: the fifth entry starts at 58
  // and its value 8 bytes later. The new offset, 2 to the power of 30, lies far past the end, so
  // the SubIFD cannot be read and the Make has to decide.
  ExpectNames({
      {"ImageMagick's TIFF given a Nikon D1X's Make and Photoshop's Software", photoshop, "TIFF"},
      {"a linear raw image (34892) in a SubIFD",
       LittleTiff(false, nikon, {{Short(0x0103, 1), Short(0x0106, 34892)}}), "NEF"},
      {"Nikon's own compression in a SubIFD, whatever IFD0 holds",
       LittleTiff(false, nikon, {{Short(0x0103, 34713)}}), "NEF"},
      {"a RAW cut short before its SubIFD: named by its Make",
       Patched(cut, 8 + 2 + 12 * nikon.size() + 8, Le32(1u << 30)), "NEF"},
      {"an editor's CMYK TIFF with Make NIKON",
       LittleTiff(false, {Ascii(0x010F, "NIKON"), Short(0x0103, 5), Short(0x0106, 5)}), "TIFF"},
  });
  // The raw image in the directory chained after IFD0 (IFD1), as some
  // cameras store it: IFD0 is plain, the next one holds the CFA data.
  std::string chained = LittleTiff(false, nikon);
  // The new directory goes at the present end of the file. IFD0's link to it follows the four
  // entries, at 8 + 2 + 48 = 58, and held 0 until now.
  uint32_t ifd1 = uint32_t(chained.size());
  chained = Patched(chained, 8 + 2 + 12 * nikon.size(), Le32(ifd1));
  // Each SHORT is written as four bytes; in little-endian order its value comes first and the
  // zeros after it only pad the entry.
  chained += Le16(2) + Le16(0x0103) + Le16(3) + Le32(1) + Le32(1) + Le16(0x0106) + Le16(3) + Le32(1) +
             Le32(32803) + Le32(0);
  ExpectNames({{"a plain IFD0, then the CFA image in IFD1", chained, "NEF"}});
  MemorySource source(photoshop.data(), photoshop.size());
  // NameOf returns the name alone, so the reason is checked on a Recognition made here.
  EXPECT_EQ(Recognise(source).evidence, "TIFF IFD0 Make NIKON CORPORATION on a plain image with no raw data");
}

TEST(DamagedFileTest, ReadersPassOverItAndSoDoesTheRecogniser) {
  std::string icns = Fixture("blue-cut.icns"), raw = Fixture("panasonic-cut.raw"), jpeg = Fixture("red.jpg");
  // These 16 bytes go in at offset 8 and so end at 24, the IFD0 offset that the RW2 case sets.
  const std::string rw2Signature("\x88\xE7\x74\xD8\xF8\x25\x1D\x4D\x94\x7A\x6E\x77\x82\x2B\x5D\x6A", 16);
  // Stray bytes that libjpeg skips: fill, a stuffed zero and a restart marker
  // before the first segment, and bytes again between two segments.
  std::string app0 = jpeg.substr(2, 2 + (uint8_t(jpeg[4]) << 8 | uint8_t(jpeg[5])));
  // A segment's length counts its own two bytes but not the marker, so a length of 16 makes `app0`
  // 18 bytes long. Stray bytes stand on both sides of it, so the next marker must be searched for
  // after a segment as well as after the start.
  std::string strayBetween = jpeg.substr(0, 2) + "\x05\x06" + app0 + "junk" + jpeg.substr(2 + app0.size());
  // A fuzzed file libjpeg still reads the header of: 113 application segments
  // (one of length 0), a restart marker among them, and 900 stray bytes
  // between two of them before SOF.
  std::string manySegments = jpeg.substr(0, 2) + std::string("\0\x09", 2);
  for (int k = 0; k < 112; ++k) {
    // The length 0x0010 is 16: its own two bytes and the 14 letters.
    manySegments += std::string("\xFF\xE1\0\x10", 4) + std::string(14, char('a' + k % 26));
    // A restart marker has no length field, so the bytes after it must not be taken for one.
    if (k == 50) manySegments += "\xFF\xD3";
  }
  // A length of 0 is less than the two bytes it should count itself. Up to here there are 4 + 112
  // * 18 + 2 = 2022 bytes, so the 900 stray ones begin at 2026 and the real segments at 2926. The
  // cut at 2500 below falls among the stray bytes, before any frame.
  manySegments += std::string("\xFF\xE1\0\0", 4) + std::string(900, '\x1E') + jpeg.substr(2);
  // The map type is 0, yet the map length reads 256 and its entry size 24; patching bytes 5 to 7
  // clears both. The pixels take 3 * 2 * 3 = 18 bytes, which with the 18-byte header makes exactly
  // 36.
  std::string tga = std::string("\0\0\x02\0\0\0\x01\x18\0\0\0\0\x03\0\x02\0\x18\0", 18) + std::string(18, '\x40');
  ExpectNames({
      {"the first half of an icns from Pillow", icns, "ICNS"},
      {"a cut icns whose first element is neither whole nor known",
       Patched(Patched(icns, 8, "abcd"), 12, Be32(10000)), "-"},
      {"a text that starts with icns", "icns are the icons of a Mac; this note says how to make them.\n", "-"},
      {"an old Panasonic RAW cut after 368 bytes", raw, "PanasonicRAW"},
      {"its first 16 bytes", raw.substr(0, 16), "PanasonicRAW"},
      {"'IIU' with IFD0 at 24 and no RW2 signature", Patched(raw, 4, Le32(24)), "-"},
      {"an RW2 header cut after 368 bytes",
       Patched(Patched(raw, 4, Le32(24)), 8, rw2Signature).substr(0, 368), "RW2"},
      {"JPEG with FF fill, FF 00 and FF D0 before its first segment",
       jpeg.substr(0, 2) + std::string("\x01\xFF\xFF\x00\x02\xFF\xD0\x03", 8) + jpeg.substr(2), "JPEG"},
      {"JPEG with 300 stray bytes after SOI", jpeg.substr(0, 2) + std::string(300, '\x11') + jpeg.substr(2),
       "JPEG"},
      {"JPEG with stray bytes after SOI and between two segments",
       strayBetween, "JPEG"},
      {"JPEG with stray bytes, 113 segments, a restart marker and 900 more stray bytes before its frame",
       manySegments, "JPEG"},
      {"the same cut before its frame", manySegments.substr(0, 2500), "-"},
      {"FF D8, stray bytes, a segment and an end marker: no frame",
       std::string("\xFF\xD8.0\0\xA5:ns:\0\0\0\x0D\0\xFF\xED\0\x09Photosh\0\0\xFF\xD9", 30), "-"},
      {"PPM whose comment holds Latin-1 and UTF-8 bytes",
       "P6\n# Cr\xE9\xE9 avec \xC2\xA9 GIMP \x80\xFF\n2 1\n255\n\xFF\0\0\0\xFF\0", "PPM"},
      {"a 36-byte TGA (3x2, 24 bits) whose unused map fields are not zero", tga, "TGA"},
      {"the same header with a byte more than its pixels", tga + '\x40', "-"},
      {"a 36-byte TGA with zero map fields", Patched(tga, 5, std::string(3, '\0')), "TGA"},
  });
}

TEST(PinnedDecisionTest, JpegCommentsAndHeifBrands) {
  std::string jpeg = Fixture("red.jpg");
  // The comment's length 6 is its own two bytes and the four of "hi!!". Byte 3 of the file is the
  // second half of this marker, so changing it from FE to F7 makes it the JPEG-LS frame marker.
  std::string commentFirst = jpeg.substr(0, 2) + std::string("\xFF\xFE\0\x06hi!!", 8) + jpeg.substr(2);
  // mif1 names no codec, so the compatible brands decide between HEIC and AVIF. With msf1 the
  // result is a sequence, whether heic comes first or second in the list.
  ExpectNames({
      {"JPEG whose first segment is a comment (FF D8 FF FE)", commentFirst, "JPEG"},
      {"JPEG-LS (FF D8 FF F7)", Patched(commentFirst, 3, "\xF7"), "JLS"},
      {"mif1 whose first compatible brand is heic", IsoFile("mif1", {"heic", "mif1"}), "HEIC"},
      {"mif1 whose first compatible brand is avif", IsoFile("mif1", {"avif", "mif1", "miaf"}), "AVIF"},
      {"msf1 listing heic: a sequence", IsoFile("msf1", {"msf1", "heic"}), "HEICS"},
      {"msf1 whose first compatible brand is heic", IsoFile("msf1", {"heic", "msf1"}), "HEICS"},
  });
  // The extension, as the run gives it.
  testing::TempDir home, tree;
  // None of the three has an extension, so what follows the dot in the listing is the program's
  // choice: it must keep heics for the sequence apart from heic for the still image.
  testing::WriteFile(tree / "comment", commentFirst);
  testing::WriteFile(tree / "sequence", IsoFile("msf1", {"msf1", "heic"}));
  testing::WriteFile(tree / "still", IsoFile("mif1", {"heic", "mif1"}));
  testing::BinaryRun r = testing::RunNamorex(home, {"--no-window", QString::fromStdString(tree.path())});
  EXPECT_EQ(testing::Names(tree.path()),
            (std::vector<std::string>{"comment.jpg", "sequence.heics", "still.heic"}))
      << r.err.toStdString();
}

}  // namespace
}  // namespace namorex
