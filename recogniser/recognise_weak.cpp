// Formats without a real signature, each accepted only when its header fields
// hold together: the OS/2 bitmap files, ICO and CUR (a directory whose first
// image is a DIB or PNG), PICT, MacPaint, PCX, WBMP, TIM, the readers' formats
// without a signature (recognise_readers.cpp) and, last of all, TGA.
// A head that is one byte repeated is none of them.
#include <algorithm>
#include <optional>
#include <string>

#include "recogniser/recognise_internal.h"

namespace namorex::recognise {

namespace {

const uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// An OS/2 bitmap file header (type, size, hot spot, offset of the bits) at
// `o`, then the bitmap's own header: 12 bytes (OS/2 1.x) or 16 to 64 (2.x).
bool Os2BitmapAt(const Sniff& s, size_t o) {
  uint32_t headerSize = s.U32LE(o + 14);
  bool core = headerSize == 12;
  if (!core && (headerSize < 16 || headerSize > 64)) return false;
  uint32_t width = core ? s.U16LE(o + 18) : s.U32LE(o + 18);
  uint32_t height = core ? s.U16LE(o + 20) : s.U32LE(o + 22);
  uint16_t planes = s.U16LE(o + (core ? 22 : 26)), bits = s.U16LE(o + (core ? 24 : 28));
  if (width == 0 || height == 0 || planes != 1) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  return s.U32LE(o + 10) < s.size;
}

std::optional<FormatId> Os2Format(const Sniff& s, size_t o) {
  if (s.Has(o, "IC") || s.Has(o, "CI")) return FormatId::kOs2Icon;
  if (s.Has(o, "PT") || s.Has(o, "CP")) return FormatId::kOs2Pointer;
  return std::nullopt;
}

// OS/2 icons (IC, CI), pointers (PT, CP) and bitmap arrays (BA), whose first
// member decides what the file is.
Recognition RecogniseOs2(const Sniff& s) {
  if (s.Has(0, "BA")) {
    uint32_t next = s.U32LE(6);
    if (next != 0 && (next < 14 || next >= s.size)) return {};
    std::optional<FormatId> format = s.Has(14, "BM") ? FormatId::kOs2Bitmap : Os2Format(s, 14);
    if (!format || !Os2BitmapAt(s, 14)) return {};
    std::string member(reinterpret_cast<const char*>(s.head) + 14, 2);
    return Found(*format, "OS/2 bitmap array of " + member + " images");
  }
  std::optional<FormatId> format = Os2Format(s, 0);
  if (!format || !Os2BitmapAt(s, 0)) return {};
  return Found(*format, "OS/2 " + std::string(reinterpret_cast<const char*>(s.head), 2) + " bitmap header");
}

// The DIB header sizes that icon readers take, as for BMP files.
bool IsDibHeaderSize(uint32_t n) {
  return n == 12 || n == 40 || n == 52 || n == 56 || n == 64 || n == 108 || n == 124;
}

Recognition RecogniseIconDirectory(const Sniff& s) {
  uint16_t type = s.U16LE(2);
  uint16_t count = s.U16LE(4);
  if (s.U16LE(0) != 0 || (type != 1 && type != 2) || count == 0 || count > 512) return {};
  uint64_t directoryEnd = 6 + 16ull * count;
  if (directoryEnd > s.size) return {};
  uint8_t entry[16];
  for (uint16_t i = 0; i < count; ++i) {
    if (!s.Read(6 + 16ull * i, entry, 16)) return {};
    uint32_t size = LittleEndian32(entry + 8);
    uint32_t offset = LittleEndian32(entry + 12);
    // The entry's reserved byte is not checked: readers ignore it.
    if (size == 0 || offset < directoryEnd || offset >= s.size) return {};
    if (i == 0) {
      uint8_t payload[8];
      if (!s.Read(offset, payload, 8)) return {};
      bool dib = IsDibHeaderSize(LittleEndian32(payload));
      bool png = memcmp(payload, kPngSignature, 8) == 0;
      if (!dib && !png) return {};
    }
  }
  return type == 1 ? Found(FormatId::kIco, "icon directory with DIB or PNG image")
                   : Found(FormatId::kCur, "cursor directory with DIB or PNG image");
}

bool PictAt(const Sniff& s, size_t o) {
  // Version 2: 00 11 02 FF then 0C 00; version 1: 11 01.
  static const uint8_t kV2[] = {0x00, 0x11, 0x02, 0xFF, 0x0C, 0x00};
  if (s.Has(o + 10, kV2, sizeof kV2)) return true;
  return s.U8(o + 10) == 0x11 && s.U8(o + 11) == 0x01;
}

Recognition RecognisePict(const Sniff& s) {
  // The picture's frame (top, left, bottom, right) must not be empty.
  auto framed = [&](size_t o) {
    int top = int16_t(s.U16BE(o + 2)), left = int16_t(s.U16BE(o + 4));
    int bottom = int16_t(s.U16BE(o + 6)), right = int16_t(s.U16BE(o + 8));
    return bottom > top && right > left;
  };
  if (s.headLength >= 530 && PictAt(s, 512) && framed(512))
    return Found(FormatId::kPict, "PICT opcodes after a 512-byte header");
  if (PictAt(s, 0) && framed(0)) return Found(FormatId::kPict, "PICT opcodes at 10");
  return {};
}

// MacPaint: a version long, then 720 PackBits-packed rows of 72 bytes from 512.
bool UnpacksAsMacPaint(const Sniff& s, uint64_t start) {
  uint8_t buffer[4096];
  uint64_t offset = start;
  size_t have = 0, pos = 0;
  auto next = [&](uint8_t* b) {
    if (pos == have) {
      if (offset >= s.size) return false;
      have = std::min<uint64_t>(sizeof buffer, s.size - offset);
      if (!s.Read(offset, buffer, have)) return false;
      offset += have;
      pos = 0;
    }
    *b = buffer[pos++];
    return true;
  };
  for (int row = 0; row < 720; ++row) {
    int filled = 0;
    int lone = -1;  // the byte of a one-byte literal just before, if any
    while (filled < 72) {
      uint8_t flag, b;
      if (!next(&flag)) return row >= 8;  // a cut file still shows its rows
      int8_t n = static_cast<int8_t>(flag);
      if (n >= 0) {
        for (int k = 0; k <= n; ++k)
          if (!next(&b)) return row >= 8;
        // Two equal bytes as two one-byte literals: no packer writes that,
        // but mostly-zero data (a database page) reads that way.
        if (n == 0 && lone == b) return false;
        lone = n == 0 ? b : -1;
        filled += n + 1;
      } else if (n != -128) {
        if (!next(&b)) return row >= 8;
        lone = -1;
        filled += 1 - n;
      }
    }
    if (filled != 72) return false;  // a run across a row's end
  }
  return true;
}

// True when the head's bytes from `from` on are one byte repeated.
bool UniformFrom(const Sniff& s, size_t from) {
  if (from >= s.headLength) return false;
  return std::all_of(s.head + from, s.head + s.headLength,
                     [&](uint8_t b) { return b == s.head[from]; });
}

Recognition RecogniseMacPaint(const Sniff& s) {
  if (s.Has(65, "PNTGMPNT")) return Found(FormatId::kMacPaint, "MacBinary type PNTG, creator MPNT");
  uint32_t version = s.U32BE(0);
  if (s.size < 512 + 720 || (version != 0 && version != 2 && version != 3)) return {};
  if (version == 0 && s.U32BE(4) != 0xFFFFFFFF && s.U32BE(4) != 0) return {};
  // Several repeated bytes unpack into whole rows (00 as one-byte literals,
  // B9 as runs of 72); a painter never packs a picture that way.
  if (UniformFrom(s, 512)) return {};
  if (UnpacksAsMacPaint(s, 512)) return Found(FormatId::kMacPaint, "MacPaint header and PackBits rows");
  return {};
}

// The readers ignore the reserved byte at 64 and read encoding 0 as
// uncompressed rows.
Recognition RecognisePcx(const Sniff& s) {
  uint8_t version = s.U8(1), encoding = s.U8(2), bpp = s.U8(3), planes = s.U8(65);
  if (s.U8(0) != 0x0A || s.headLength < 70) return {};
  if (version > 5 || version == 1 || encoding > 1) return {};
  if (bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8) return {};
  if (planes < 1 || planes > 4) return {};
  if (s.U16LE(8) < s.U16LE(4) || s.U16LE(10) < s.U16LE(6)) return {};
  return Found(FormatId::kPcx, "PCX header fields");
}

// WBMP type 0: two zero bytes, width and height as multi-byte integers, then
// exactly ceil(width / 8) * height bytes: the file's size is the only proof.
Recognition RecogniseWbmp(const Sniff& s) {
  if (s.U8(0) != 0 || s.U8(1) != 0) return {};
  size_t pos = 2;
  uint64_t dims[2];
  for (uint64_t& d : dims) {
    d = 0;
    for (int k = 0;; ++k) {
      if (k == 4 || pos >= s.headLength) return {};
      uint8_t b = s.U8(pos++);
      d = d << 7 | (b & 0x7F);
      if (!(b & 0x80)) break;
    }
    if (d == 0) return {};
  }
  if (pos + (dims[0] + 7) / 8 * dims[1] == s.size)
    return Found(FormatId::kWbmp, "WBMP header matching the file size");
  return {};
}

// PlayStation TIM: 10 00 00 00, flags (pixel mode 0 to 3 for 4, 8, 16 and
// 24 bits, 4 for mixed; bit 3 for a colour table), then the optional colour
// table and the image as blocks whose lengths must add up to the file.
Recognition RecogniseTim(const Sniff& s) {
  uint32_t mode = s.U32LE(4);
  if (s.U32LE(0) != 0x10 || (mode & ~0xFu) != 0 || (mode & 7) > 4) return {};
  uint64_t offset = 8;
  for (int block = (mode & 8) ? 2 : 1; block > 0; --block) {
    uint8_t length[4];
    if (!s.Read(offset, length, 4)) return {};
    uint32_t n = LittleEndian32(length);
    if (n < 12) return {};
    offset += n;
  }
  if (offset != s.size) return {};
  return Found(FormatId::kTim, "TIM header with blocks filling the file");
}

Recognition RecogniseTga(const Sniff& s) {
  if (s.headLength < 18) return {};
  uint8_t idLength = s.U8(0), mapType = s.U8(1), type = s.U8(2);
  uint16_t mapLength = s.U16LE(5);
  uint8_t mapEntry = s.U8(7), depth = s.U8(16), descriptor = s.U8(17);
  uint16_t width = s.U16LE(12), height = s.U16LE(14);
  bool footer = false;
  if (s.size >= 44) {
    uint8_t tail[18];
    footer = s.Read(s.size - 18, tail, 18) && memcmp(tail, "TRUEVISION-XFILE.\0", 18) == 0;
  }
  if (mapType > 1) return {};
  if (type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11) return {};
  // A colour-mapped image needs its map; a true-colour or grey one may carry
  // a map it does not use.
  bool mapped = type == 1 || type == 9, grey = type == 3 || type == 11;
  if (mapped && mapType != 1) return {};
  if (mapType == 1 && (mapLength == 0 || (mapEntry != 15 && mapEntry != 16 && mapEntry != 24 &&
                                          mapEntry != 32)))
    return {};
  // Readers ignore the map fields when there is no map; without the footer
  // they must be zero all the same, as a guard against other data, unless
  // the uncompressed image fills the file to the byte.
  bool staleMap = mapType == 0 && !footer && (mapLength != 0 || mapEntry != 0);
  if (mapType == 0) mapLength = 0;
  if (depth != 8 && depth != 15 && depth != 16 && depth != 24 && depth != 32 && !(grey && depth == 1))
    return {};
  if ((descriptor & 0xC0) == 0xC0 || width == 0 || height == 0) return {};
  if (footer) return Found(FormatId::kTga, "TGA footer");
  // Without the footer, an uncompressed image must fit the file exactly enough.
  uint64_t header = 18ull + idLength + uint64_t(mapLength) * ((mapEntry + 7) / 8);
  uint64_t pixels = depth == 1 ? (uint64_t(width) + 7) / 8 * height
                              : uint64_t(width) * height * ((depth + 7) / 8);
  if (staleMap && (type > 3 || s.size != header + pixels)) return {};
  if (type == 1 || type == 2 || type == 3) {
    if (s.size < header + pixels) return {};
    return Found(FormatId::kTga, "TGA header whose image fits the file");
  }
  if (s.size <= header) return {};
  return Found(FormatId::kTga, "TGA header, run-length image");
}

}  // namespace

Recognition RecogniseWeak(const Sniff& s) {
  if (UniformFrom(s, 0)) return {};
  if (Recognition r = RecogniseOs2(s)) return r;
  if (Recognition r = RecogniseIconDirectory(s)) return r;
  if (Recognition r = RecognisePict(s)) return r;
  if (Recognition r = RecogniseMacPaint(s)) return r;
  if (Recognition r = RecognisePcx(s)) return r;
  if (Recognition r = RecogniseWbmp(s)) return r;
  if (Recognition r = RecogniseTim(s)) return r;
  if (Recognition r = RecogniseReadersWeak(s)) return r;
  return RecogniseTga(s);
}

}  // namespace namorex::recognise
