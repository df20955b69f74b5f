// Files for the recogniser's tests: the fixtures, and headers made byte by byte.
#include "recogniser_files.h"

#include <algorithm>

#include "recogniser/image_recogniser.h"
#include "test_util.h"

namespace namorex::testing {

// Builds image files as strings, TIFF structures above all, and loads the stored fixtures, so that
// tests can give the recogniser exact bytes. The integer helpers make bytes, the field helpers
// wrap them as directory entries, and LittleTiff lays those out; SonyTiff runs it twice to learn
// its size. Offsets are summed up before the bytes they point to are written, so each size formula
// must match what is written later.
std::string NameOf(const std::string& bytes) {
  MemorySource source(bytes.data(), bytes.size());
  Recognition r = Recognise(source);
  return r ? r.format->name : "-";
}

std::string Le16(uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(uint16_t(v & 0xFFFF)) + Le16(uint16_t(v >> 16)); }
std::string Le64(uint64_t v) { return Le32(uint32_t(v)) + Le32(uint32_t(v >> 32)); }
std::string Be16(uint16_t v) { return {char(v >> 8), char(v & 0xFF)}; }
std::string Be32(uint32_t v) { return Be16(uint16_t(v >> 16)) + Be16(uint16_t(v & 0xFFFF)); }

namespace {
std::string FixtureFolder() { return std::string(NAMOREX_SOURCE_DIR) + "/tests/fixtures/recogniser"; }
}  // namespace

std::string Fixture(const std::string& name) { return ReadFile(FixtureFolder() + "/" + name); }

std::vector<std::string> FixtureNames() {
  std::vector<std::string> names = Names(FixtureFolder());
  names.erase(std::remove(names.begin(), names.end(), "README.md"), names.end());
  return names;
}

std::string Patched(std::string bytes, size_t offset, const std::string& with) {
  // As many bytes go as come, so later offsets hold. Near the end the string grows instead, and an
  // offset past the end throws std::out_of_range.
  return bytes.replace(offset, with.size(), with);
}

// The count takes in the closing NUL: "NIKON" gives 6.
Field Ascii(uint16_t tag, const std::string& text) { return {tag, 2, text.size() + 1, text + '\0'}; }
Field Short(uint16_t tag, uint16_t v) { return {tag, 3, 1, Le16(v)}; }
Field Long(uint16_t tag, uint32_t v) { return {tag, 4, 1, Le32(v)}; }

std::string LittleTiff(bool big, std::vector<Field> fields, const std::vector<std::vector<Field>>& subIfds) {
  const size_t header = big ? 16 : 8, inlineSize = big ? 8 : 4;
  // Entry count, entries and next-directory offset: three entries take 2 + 36 + 4 = 42 bytes in a
  // classic TIFF and 8 + 60 + 8 = 76 in a BigTIFF.
  auto ifdSize = [&](size_t n) { return big ? 8 + 20 * n + 8 : 2 + 12 * n + 4; };
  // Added before the sizes are summed so that IFD0's size includes it; its value waits until the
  // SubIFDs' offsets are known.
  if (!subIfds.empty()) fields.push_back({0x014A, uint16_t(big ? 18 : 4), subIfds.size(), ""});
  // Holds IFD0's offset, then each SubIFD's, then where the values start. Classic, with two fields
  // and one SubIFD of two: IFD0 at 8 has three entries, the SubIFD is at 50, values start at 80.
  std::vector<uint64_t> at{header};
  at.push_back(at.back() + ifdSize(fields.size()));
  for (const auto& sub : subIfds) at.push_back(at.back() + ifdSize(sub.size()));
  std::string data;
  uint64_t dataStart = at.back();
  if (!subIfds.empty())
    for (size_t i = 0; i < subIfds.size(); ++i)
      fields.back().value += big ? Le64(at[i + 1]) : Le32(uint32_t(at[i + 1]));
  // Long values collect in `data`, which all directories share, so `data` may be joined to the
  // file only after the last call.
  auto ifd = [&](const std::vector<Field>& entries) {
    std::string out = big ? Le64(entries.size()) : Le16(uint16_t(entries.size()));
    for (const Field& f : entries) {
      std::string value = f.value;
      if (value.size() > inlineSize) {
        uint64_t offset = dataStart + data.size();
        data += value;
        value = big ? Le64(offset) : Le32(uint32_t(offset));
      }
      value.resize(inlineSize, '\0');
      out += Le16(f.tag) + Le16(f.type) + (big ? Le64(f.count) : Le32(uint32_t(f.count))) + value;
    }
    return out + std::string(inlineSize, '\0');
  };
  std::string out = big ? std::string("II+\0\x08\0\0\0", 8) + Le64(header)
                        : std::string("II*\0", 4) + Le32(uint32_t(header));
  out += ifd(fields);
  for (const auto& sub : subIfds) out += ifd(sub);
  return out + data;
}

std::string SonyTiff(const std::string& make, const std::string& fileFormat, const std::string& header,
                     std::vector<Field> fields, const std::vector<std::vector<Field>>& subIfds) {
  fields.insert(fields.begin(), Ascii(0x010F, make));
  // The Exif IFD goes after what LittleTiff makes, whose size does not
  // depend on the offset it holds.
  auto tiff = [&](uint32_t exif) {
    std::vector<Field> all = fields;
    all.push_back(Long(0x8769, exif));
    return LittleTiff(false, all, subIfds);
  };
  // The first pass, with offset 0, only measures. The size is rounded up to even: 101 becomes 102,
  // 102 stays.
  uint32_t exif = uint32_t(tiff(0).size() + 1) & ~1u;
  std::string out = tiff(exif);
  out.resize(exif, '\0');
  // `fileFormat` sits inside its entry and must be four bytes long, or the offset after it would
  // shift.
  std::string makerNote = header + Le16(1) + Le16(0xB000) + Le16(7) + Le32(4) + fileFormat + Le32(0);
  // This directory takes 2 + 12 + 4 = 18 bytes, so the maker note starts at exif + 18.
  out += Le16(1) + Le16(0x927C) + Le16(7) + Le32(uint32_t(makerNote.size())) + Le32(exif + 18) + Le32(0);
  return out + makerNote;
}

std::string Tiff(const std::string& make, bool dng, int compression) {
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
  // The size counts its own four bytes and "ftyp": two compatible brands give 8 + 4 + 4 + 8 = 24.
  uint32_t size = uint32_t(8 + box.size());
  return std::string{char(size >> 24), char(size >> 16), char(size >> 8), char(size)} + "ftyp" + box;
}

std::string MacPaint(bool validRows) {
  std::string out = std::string("\0\0\0\x02", 4) + std::string(508, '\0');
  // In PackBits, B9 repeats the next byte 257 - 185 = 72 times, one whole row; 7F copies 128
  // bytes, past the row's end.
  for (int row = 0; row < 720; ++row) out += validRows ? std::string("\xB9\0", 2) : std::string("\x7F") + std::string(128, 'x');
  return out;
}

std::string Os2Header(const char* type, uint32_t bitsOffset, uint16_t width, uint16_t height,
                      uint16_t bits) {
  // 26 is the 14-byte file header plus the 12-byte bitmap header, with no pixels counted.
  return type + Le32(26) + Le16(0) + Le16(0) + Le32(bitsOffset) + Le32(12) + Le16(width) +
         Le16(height) + Le16(1) + Le16(bits);
}

}  // namespace namorex::testing
