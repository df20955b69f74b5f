// Shared helpers of the recogniser's format checks.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>
#include <string>

#include "recogniser/image_recogniser.h"

namespace namorex::recognise {

// Four bytes read from the file, as a number.
inline uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
inline uint32_t LittleEndian32(const uint8_t* p) {
  return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// The first bytes of the file, the file's size and a way to read further.
struct Sniff {
  const uint8_t* head;
  size_t headLength;
  uint64_t size;
  ByteSource* source;

  bool Has(size_t offset, const void* bytes, size_t n) const {
    return offset + n <= headLength && memcmp(head + offset, bytes, n) == 0;
  }
  bool Has(size_t offset, const char* text) const { return Has(offset, text, strlen(text)); }
  uint8_t U8(size_t o) const { return o < headLength ? head[o] : 0; }
  uint16_t U16LE(size_t o) const { return static_cast<uint16_t>(U8(o) | U8(o + 1) << 8); }
  uint16_t U16BE(size_t o) const { return static_cast<uint16_t>(U8(o) << 8 | U8(o + 1)); }
  uint32_t U32LE(size_t o) const { return U16LE(o) | static_cast<uint32_t>(U16LE(o + 2)) << 16; }
  uint32_t U32BE(size_t o) const { return static_cast<uint32_t>(U16BE(o)) << 16 | U16BE(o + 2); }
  // Reads exactly `n` bytes at `offset`, from the head when they are there.
  bool Read(uint64_t offset, void* out, size_t n) const {
    if (offset > size || n > size - offset) return false;
    if (n == 0) return true;  // `out` may be an empty vector's null data
    if (offset + n <= headLength) {
      memcpy(out, head + offset, n);
      return true;
    }
    return source->ReadAt(offset, static_cast<uint8_t*>(out), n) == n;
  }
};

inline Recognition Found(FormatId format, std::string evidence) {
  Recognition r;
  r.format = &ImageFormatOf(format);
  r.evidence = std::move(evidence);
  return r;
}

// Each returns a recognition, or an empty one when its family does not match.
Recognition RecogniseTiffFamily(const Sniff& s);
Recognition RecogniseIsoMedia(const Sniff& s);
Recognition RecogniseText(const Sniff& s);      // SVG, XPM, XBM, Netpbm, PAM, PFM
Recognition RecogniseGzip(const Sniff& s);      // SVGZ
Recognition RecogniseRare(const Sniff& s);      // signatures of rarer formats
Recognition RecogniseWeak(const Sniff& s);      // ICO/CUR, TGA, PCX, PICT, MacPaint, WBMP
// Formats of the common readers: with a signature (BLP, FTEX, PKM, MSP, PXR,
// MIC, IM, IMT), and without one (FLI/FLC, GD, WAL, SPIDER, DIB), which
// RecogniseWeak tries.
Recognition RecogniseReaders(const Sniff& s);
Recognition RecogniseReadersWeak(const Sniff& s);

}  // namespace namorex::recognise
