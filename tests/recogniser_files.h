// Files for the recogniser's tests: the fixtures, and headers made byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace namorex::testing {

// The recogniser's name for `bytes` ("JPEG"), or "-" for no image.
std::string NameOf(const std::string& bytes);

std::string Le16(uint16_t v);
std::string Le32(uint32_t v);
std::string Le64(uint64_t v);
std::string Be16(uint16_t v);
std::string Be32(uint32_t v);

// A small file made for these tests (tests/fixtures/recogniser/README.md).
std::string Fixture(const std::string& name);
// The names of those files, README.md aside.
std::vector<std::string> FixtureNames();

// `bytes` with `with` written over it at `offset`.
std::string Patched(std::string bytes, size_t offset, const std::string& with);

// One TIFF field: its tag, type, count and value bytes (little-endian).
struct Field {
  uint16_t tag, type;
  uint64_t count;
  std::string value;
};
Field Ascii(uint16_t tag, const std::string& text);
Field Short(uint16_t tag, uint16_t v);
Field Long(uint16_t tag, uint32_t v);

// A little-endian classic TIFF or BigTIFF: IFD0 with `fields`, a SubIFDs
// field when `subIfds` are given, then each SubIFD, then the values that do
// not fit their entries.
std::string LittleTiff(bool big, std::vector<Field> fields, const std::vector<std::vector<Field>>& subIfds = {});

// A little-endian TIFF from Sony: IFD0 with Make, `fields` and an Exif IFD
// whose maker note (`header`, then its IFD) holds FileFormat `fileFormat`.
std::string SonyTiff(const std::string& make, const std::string& fileFormat,
                     const std::string& header = std::string("SONY DSC \0\0\0", 12),
                     std::vector<Field> fields = {}, const std::vector<std::vector<Field>>& subIfds = {});

// A little-endian TIFF whose IFD0 holds Make and, if asked, DNGVersion and
// a Compression value.
std::string Tiff(const std::string& make, bool dng, int compression = 1);

// An ISO base media file's ftyp box alone.
std::string IsoFile(const std::string& major, const std::vector<std::string>& compatible);

// A MacPaint file: its header, then 720 rows that unpack to 72 bytes each,
// or (`validRows` false) rows whose runs cross their ends.
std::string MacPaint(bool validRows);

// An OS/2 bitmap file header and a 1.x bitmap header.
std::string Os2Header(const char* type, uint32_t bitsOffset, uint16_t width, uint16_t height,
                      uint16_t bits);

}  // namespace namorex::testing
