// Formats that the common image readers (Pillow, ImageMagick, KImageFormats)
// open and that older libraries, games and texture tools write: those with a
// signature of their own, and those without one whose header's fields must
// agree with each other and with the file's size.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "recogniser/recognise_internal.h"

namespace namorex::recognise {

namespace {

// Blizzard's BLP1 and BLP2: the compression (JPEG 0 or 1 for the others) at
// 4, then, in BLP2, the encoding and alpha bytes, and the size at 12.
Recognition RecogniseBlp(const Sniff& s) {
  bool one = s.Has(0, "BLP1");
  if (!one && !s.Has(0, "BLP2")) return {};
  uint32_t width = s.U32LE(12), height = s.U32LE(16);
  if (s.headLength < 20 || s.U32LE(4) > 1 || width == 0 || height == 0 || width > 65536 || height > 65536)
    return {};
  if (!one && (s.U8(8) < 1 || s.U8(8) > 3)) return {};  // palette, DXT or BGRA
  return Found(FormatId::kBlp, one ? "BLP1 header" : "BLP2 header");
}

// FTEX (Independence War 2): the size, the mipmap and format counts, then the
// first format's entry: 0 is DXT1 (.ftc), 1 uncompressed RGB (.ftu).
Recognition RecogniseFtex(const Sniff& s) {
  if (!s.Has(0, "FTEX") || s.headLength < 32) return {};
  uint32_t width = s.U32LE(8), height = s.U32LE(12), formats = s.U32LE(20), where = s.U32LE(28);
  if (width == 0 || height == 0 || formats == 0 || formats > 16 || where < 24 + 8ull * formats ||
      where >= s.size)
    return {};
  uint32_t format = s.U32LE(24);
  if (format == 0) return Found(FormatId::kFtc, "FTEX header, DXT1 format");
  if (format == 1) return Found(FormatId::kFtu, "FTEX header, uncompressed format");
  return {};
}

// PKM (ETC1 and ETC2 textures): version "10" or "20", the data type, then the
// size rounded up to whole 4x4 blocks and the image's own size.
Recognition RecognisePkm(const Sniff& s) {
  bool v1 = s.Has(0, "PKM 10"), v2 = s.Has(0, "PKM 20");
  if ((!v1 && !v2) || s.headLength < 16) return {};
  uint16_t type = s.U16BE(6), width = s.U16BE(8), height = s.U16BE(10);
  uint16_t imageWidth = s.U16BE(12), imageHeight = s.U16BE(14);
  if ((v1 && type != 0) || type > 9 || width % 4 != 0 || height % 4 != 0) return {};
  if (imageWidth == 0 || imageHeight == 0 || imageWidth > width || imageHeight > height ||
      width - imageWidth >= 4 || height - imageHeight >= 4)
    return {};
  return Found(FormatId::kPkm, v1 ? "PKM 10 header" : "PKM 20 header");
}

// Microsoft Paint: "DanM" (version 1) or "LinS" (version 2), a 32-byte header
// whose sixteen little-endian words XOR to zero.
Recognition RecogniseMsp(const Sniff& s) {
  if ((!s.Has(0, "DanM") && !s.Has(0, "LinS")) || s.headLength < 32) return {};
  uint16_t sum = 0;
  for (size_t i = 0; i < 32; i += 2) sum ^= s.U16LE(i);
  if (sum != 0 || s.U16LE(4) == 0 || s.U16LE(6) == 0) return {};
  return Found(FormatId::kMsp, "Microsoft Paint header with its checksum");
}

// Pixar's raster: 80 E8 00 00, and a 512-byte header with the size at 416.
Recognition RecognisePxr(const Sniff& s) {
  static const uint8_t kMagic[] = {0x80, 0xE8, 0x00, 0x00};
  if (!s.Has(0, kMagic, 4) || s.size < 512 || s.U16LE(416) == 0 || s.U16LE(418) == 0) return {};
  return Found(FormatId::kPxr, "Pixar raster magic");
}

// Microsoft Image Composer: a compound file holding a storage named "*.ACI"
// and a stream named "Image" (what Pillow's reader looks for). The directory
// is followed through the allocation table for its first sectors.
Recognition RecogniseMic(const Sniff& s) {
  static const uint8_t kOle[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (!s.Has(0, kOle, sizeof kOle)) return {};
  unsigned shift = s.U16LE(30);
  if (shift != 9 && shift != 12) return {};
  const uint64_t sector = 1ull << shift;
  const uint32_t perFat = uint32_t(sector / 4);
  auto nextSector = [&](uint32_t at) -> uint32_t {
    uint32_t fat = at / perFat;
    if (fat >= 109) return 0xFFFFFFFE;  // only the header's table of FAT sectors
    uint32_t fatSector = s.U32LE(76 + 4 * fat);
    uint8_t next[4];
    if (!s.Read((uint64_t(fatSector) + 1) * sector + 4ull * (at % perFat), next, 4)) return 0xFFFFFFFE;
    return LittleEndian32(next);
  };
  bool aci = false, image = false;
  uint32_t at = s.U32LE(48);
  std::vector<uint8_t> entries(sector);
  for (int sectors = 0; sectors < 16 && at < 0xFFFFFFFA; ++sectors, at = nextSector(at)) {
    if (!s.Read((uint64_t(at) + 1) * sector, entries.data(), entries.size())) return {};
    for (uint64_t e = 0; e < sector / 128; ++e) {
      const uint8_t* entry = &entries[128 * e];
      uint16_t bytes = uint16_t(entry[64] | entry[65] << 8);
      if (bytes < 2 || bytes > 64) continue;
      std::string name;
      for (size_t i = 0; i + 2 < bytes; i += 2) name.push_back(entry[i + 1] ? '?' : char(entry[i]));
      if (entry[66] == 1 && name.size() > 4 && name.compare(name.size() - 4, 4, ".ACI") == 0) aci = true;
      if (entry[66] == 2 && name == "Image") image = true;
    }
    if (aci && image) return Found(FormatId::kMic, "compound file with an .ACI storage and an Image stream");
  }
  return {};
}

// The header lines of a text header up to `end`, for the two IM formats.
std::string_view HeaderText(const Sniff& s, char end) {
  std::string_view t(reinterpret_cast<const char*>(s.head), s.headLength);
  size_t stop = t.find(end);
  return stop == std::string_view::npos ? std::string_view() : t.substr(0, stop);
}

// IFUNC's IM: "Key: value" lines of at most 100 bytes (the first "Image
// type"), padded with NULs and ended by 1A.
Recognition RecogniseIm(const Sniff& s) {
  if (!s.Has(0, "Image type: ")) return {};
  std::string_view t = HeaderText(s, '\x1A');
  if (t.empty()) return {};
  size_t nul = t.find('\0');
  std::string_view lines = t.substr(0, nul);
  if (nul != std::string_view::npos && t.find_first_not_of('\0', nul) != std::string_view::npos) return {};
  bool size = false;
  for (size_t pos = 0; pos < lines.size();) {
    size_t eol = lines.find('\n', pos);
    if (eol == std::string_view::npos) eol = lines.size();
    std::string_view line = lines.substr(pos, eol - pos);
    pos = eol + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    size_t colon = line.find(':');
    if (line.size() > 100 || colon == std::string_view::npos || colon == 0) return {};
    if (line.substr(0, colon) == "Image size (x*y)") size = true;
  }
  std::string_view type = lines.substr(0, lines.find_first_of("\r\n"));
  if (!size || type.size() < 18 || type.substr(type.size() - 6) != " image") return {};
  return Found(FormatId::kIm, "IM header lines and 1A");
}

// IM Tools: lines "width N", "height N" and "pixel n8" ('*' starts a
// comment), then a form feed and the pixels, one byte each.
Recognition RecogniseImt(const Sniff& s) {
  if (!strchr("*whp", s.U8(0)) || s.U8(0) == 0) return {};
  std::string_view t = HeaderText(s, '\x0C');
  if (t.empty() || t.size() > 1024) return {};
  uint64_t width = 0, height = 0;
  bool pixel = false;
  for (size_t pos = 0; pos < t.size();) {
    size_t eol = t.find('\n', pos);
    if (eol == std::string_view::npos) return {};
    std::string_view line = t.substr(pos, eol - pos);
    pos = eol + 1;
    if (line.empty() || line.size() > 100) return {};
    if (line[0] == '*') continue;
    size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {};
    std::string_view key = line.substr(0, blank), value = line.substr(blank + 1);
    auto number = [&](uint64_t* out) {
      if (value.empty() || value.size() > 6) return false;
      for (char c : value)
        if (c < '0' || c > '9') return false;
      *out = std::stoull(std::string(value));
      return *out > 0;
    };
    if (key == "width") {
      if (!number(&width)) return {};
    } else if (key == "height") {
      if (!number(&height)) return {};
    } else if (key == "pixel") {
      pixel = value == "n8";
    } else {
      return {};
    }
  }
  if (!pixel || width == 0 || height == 0 || s.size < t.size() + 1 + width * height) return {};
  return Found(FormatId::kImt, "IM Tools header lines and form feed");
}

// FLI (AF11) and FLC (AF12): the magic at 4 after the file's size, a size,
// 8-bit pixels, and the flags and reserved word of the header.
Recognition RecogniseFlic(const Sniff& s) {
  uint16_t magic = s.U16LE(4);
  if ((magic != 0xAF11 && magic != 0xAF12) || s.headLength < 128 || s.U32LE(0) < 128) return {};
  uint16_t flags = s.U16LE(14);
  if (s.U16LE(6) == 0 || s.U16LE(8) == 0 || s.U16LE(10) == 0 || s.U16LE(12) != 8 ||
      (flags != 0 && flags != 3) || s.U16LE(20) != 0)
    return {};
  return magic == 0xAF11 ? Found(FormatId::kFli, "FLI header") : Found(FormatId::kFlc, "FLC header");
}

// GD 2.x (libgd's .gd): FFFE true colour or FFFF palette, the size, the
// true-colour byte, the palette, then the pixels, which fill the file exactly.
Recognition RecogniseGd(const Sniff& s) {
  uint16_t signature = s.U16BE(0);
  if (signature != 0xFFFE && signature != 0xFFFF) return {};
  bool trueColour = signature == 0xFFFE;
  uint64_t width = s.U16BE(2), height = s.U16BE(4);
  if (width == 0 || height == 0 || s.U8(6) != (trueColour ? 1 : 0)) return {};
  if (!trueColour && s.U16BE(7) > 256) return {};
  uint64_t header = trueColour ? 11 : 1037;
  if (s.size != header + width * height * (trueColour ? 4 : 1)) return {};
  return Found(FormatId::kGd, "GD 2.x header matching the file size");
}

// Quake 2 WAL: a 32-byte name, the size, then four mipmap offsets, each
// level a quarter of the one before, the last ending within the file.
Recognition RecogniseWal(const Sniff& s) {
  if (s.headLength < 100) return {};
  uint64_t width = s.U32LE(32), height = s.U32LE(36);
  if (width == 0 || height == 0 || width > 65536 || height > 65536 || width % 8 || height % 8) return {};
  uint64_t offset = s.U32LE(40);
  if (offset < 100) return {};
  for (int level = 1; level < 4; ++level) {
    offset += (width >> (level - 1)) * (height >> (level - 1));
    if (s.U32LE(40 + 4 * level) != offset) return {};
  }
  if (offset + (width >> 3) * (height >> 3) > s.size) return {};
  // The names are C strings: text, then NULs only.
  for (size_t base : {size_t(0), size_t(56)}) {
    size_t i = base;
    while (i < base + 32 && s.head[i] >= 0x20 && s.head[i] < 0x7F) ++i;
    for (; i < base + 32; ++i)
      if (s.head[i] != 0) return {};
  }
  return Found(FormatId::kWal, "WAL header with its mipmap offsets");
}

// SPIDER: 32-bit floats (either byte order) of which the slice, row, form,
// column and header-size fields are whole numbers; the header is records of
// one row each, 1024 bytes at least, and the pixels follow it.
Recognition RecogniseSpider(const Sniff& s) {
  if (s.headLength < 96) return {};
  for (bool big : {true, false}) {
    auto at = [&](int index) {  // SPIDER numbers its fields from 1
      uint32_t bits = big ? s.U32BE(4 * (index - 1)) : s.U32LE(4 * (index - 1));
      float f;
      memcpy(&f, &bits, sizeof f);
      return f;
    };
    auto whole = [&](int index, double low, double high) {
      float f = at(index);
      return std::isfinite(f) && f == std::floor(f) && f >= low && f <= high;
    };
    if (!whole(1, 1, 1 << 20) || !whole(2, 1, 1 << 20) || !whole(12, 1, 1 << 20) ||
        !whole(13, 1, 1 << 20) || !whole(22, 1024, 1 << 30) || !whole(23, 4, 1 << 22))
      continue;
    if (!whole(5, -22, 3)) continue;
    int form = int(at(5));
    if (form != 1 && form != 3 && form != -11 && form != -12 && form != -21 && form != -22) continue;
    uint64_t slices = uint64_t(at(1)), rows = uint64_t(at(2)), columns = uint64_t(at(12));
    uint64_t records = uint64_t(at(13)), headerBytes = uint64_t(at(22)), recordBytes = uint64_t(at(23));
    if (recordBytes != columns * 4 || headerBytes != records * recordBytes) continue;
    if (s.size < headerBytes + slices * rows * columns * 4) continue;
    return Found(FormatId::kSpider, "SPIDER header fields and size");
  }
  return {};
}

// A clipboard DIB: a BMP without its file header. Only when there is no
// doubt: a Windows bitmap header whose fields are all sound and whose colour
// table and pixels fill the file exactly.
Recognition RecogniseDib(const Sniff& s) {
  uint32_t headerSize = s.U32LE(0);
  if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
    return {};
  int32_t width = int32_t(s.U32LE(4)), height = int32_t(s.U32LE(8));
  uint16_t planes = s.U16LE(12), bits = s.U16LE(14);
  uint32_t compression = s.U32LE(16), imageSize = s.U32LE(20), colours = s.U32LE(32);
  if (width <= 0 || width > 65535 || height == 0 || height < -65535 || height > 65535 || planes != 1) return {};
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return {};
  bool rle = (compression == 1 && bits == 8) || (compression == 2 && bits == 4);
  bool fields = compression == 3 && (bits == 16 || bits == 32);
  if (compression != 0 && !rle && !fields) return {};
  if (bits <= 8 ? colours > (1u << bits) : colours > 256) return {};
  uint64_t table = uint64_t(bits <= 8 && colours == 0 ? 1u << bits : colours) * 4;
  uint64_t masks = fields && headerSize == 40 ? 12 : 0;
  uint64_t rows = uint64_t(height < 0 ? -int64_t(height) : height);
  uint64_t pixels = rle ? imageSize : (uint64_t(width) * bits + 31) / 32 * 4 * rows;
  if (pixels == 0 || s.size != headerSize + masks + table + pixels) return {};
  return Found(FormatId::kDib, "bitmap header whose colours and pixels fill the file");
}

}  // namespace

Recognition RecogniseReaders(const Sniff& s) {
  if (Recognition r = RecogniseBlp(s)) return r;
  if (Recognition r = RecogniseFtex(s)) return r;
  if (Recognition r = RecognisePkm(s)) return r;
  if (Recognition r = RecogniseMsp(s)) return r;
  if (Recognition r = RecognisePxr(s)) return r;
  if (Recognition r = RecogniseMic(s)) return r;
  if (Recognition r = RecogniseIm(s)) return r;
  return RecogniseImt(s);
}

Recognition RecogniseReadersWeak(const Sniff& s) {
  if (Recognition r = RecogniseFlic(s)) return r;
  if (Recognition r = RecogniseGd(s)) return r;
  if (Recognition r = RecogniseWal(s)) return r;
  if (Recognition r = RecogniseSpider(s)) return r;
  return RecogniseDib(s);
}

}  // namespace namorex::recognise
