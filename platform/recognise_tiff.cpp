// The TIFF family: plain TIFF, BigTIFF, JPEG XR and the TIFF-based camera RAWs.
//
// Decided in this order: the header bytes, then DNGVersion in IFD0 (it wins over
// Make, since many makers write DNG), then the Compression values that only one
// maker's RAW uses, then Make and the file's structure. Every offset and count
// read from the file is checked against its size.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/recognise_internal.h"

namespace namorex::recognise {

namespace {

constexpr uint16_t kTagNewSubfileType = 0x00FE;
constexpr uint16_t kTagCompression = 0x0103;
constexpr uint16_t kTagMake = 0x010F;
constexpr uint16_t kTagSubIfds = 0x014A;
constexpr uint16_t kTagLeafData = 0x8606;
constexpr uint16_t kTagDngVersion = 0xC612;
constexpr uint16_t kMaxEntries = 2048;
constexpr size_t kMaxSubIfds = 16;

struct TiffFacts {
  bool dng = false;
  bool leaf = false;
  std::string make;
  int ifd0Compression = -1;
  uint32_t ifd0SubfileType = 0;
  std::vector<int> compressions;  // IFD0 and its SubIFDs
  std::vector<uint32_t> subIfds;
};

class TiffReader {
 public:
  TiffReader(const Sniff& s, bool littleEndian) : s_(s), le_(littleEndian) {}

  uint16_t U16(const uint8_t* p) const { return le_ ? p[0] | p[1] << 8 : p[0] << 8 | p[1]; }
  uint32_t U32(const uint8_t* p) const {
    return le_ ? uint32_t(U16(p)) | uint32_t(U16(p + 2)) << 16
               : uint32_t(U16(p)) << 16 | uint32_t(U16(p + 2));
  }

  // Reads the entries of the IFD at `offset`; false when it lies outside the file.
  bool ReadIfd(uint32_t offset, TiffFacts* facts, bool isIfd0) const {
    uint8_t countBytes[2];
    if (!s_.Read(offset, countBytes, 2)) return false;
    uint16_t count = U16(countBytes);
    if (count == 0 || count > kMaxEntries) return false;
    std::vector<uint8_t> entries(size_t(count) * 12);
    if (!s_.Read(uint64_t(offset) + 2, entries.data(), entries.size())) {
      // A truncated IFD: use the entries that are there.
      size_t have = s_.size > offset + 2u ? size_t(s_.size - offset - 2) / 12 : 0;
      if (have == 0) return false;
      count = static_cast<uint16_t>(have);
      entries.resize(have * 12);
      if (!s_.Read(uint64_t(offset) + 2, entries.data(), entries.size())) return false;
    }
    for (uint16_t i = 0; i < count; ++i) {
      const uint8_t* e = &entries[size_t(i) * 12];
      uint16_t tag = U16(e);
      uint16_t type = U16(e + 2);
      uint32_t n = U32(e + 4);
      const uint8_t* value = e + 8;
      switch (tag) {
        case kTagCompression:
          if (type == 3) {
            int c = U16(value);
            facts->compressions.push_back(c);
            if (isIfd0) facts->ifd0Compression = c;
          }
          break;
        case kTagNewSubfileType:
          if (isIfd0) facts->ifd0SubfileType = type == 3 ? U16(value) : U32(value);
          break;
        case kTagDngVersion:
          if (isIfd0) facts->dng = true;
          break;
        case kTagLeafData:
          if (isIfd0) facts->leaf = true;
          break;
        case kTagMake:
          if (isIfd0 && type == 2 && n > 0) facts->make = ReadAscii(value, n);
          break;
        case kTagSubIfds:
          if (isIfd0 && (type == 4 || type == 13)) ReadOffsets(value, n, &facts->subIfds);
          break;
        default:
          break;
      }
    }
    return true;
  }

 private:
  std::string ReadAscii(const uint8_t* value, uint32_t n) const {
    n = std::min<uint32_t>(n, 64);  // a Make is short; the rest is not needed
    std::string text(n, '\0');
    if (n <= 4) {
      memcpy(text.data(), value, n);
    } else if (!s_.Read(U32(value), text.data(), n)) {
      return {};
    }
    text.resize(strnlen(text.c_str(), text.size()));
    return text;
  }

  void ReadOffsets(const uint8_t* value, uint32_t n, std::vector<uint32_t>* out) const {
    n = std::min<uint32_t>(n, kMaxSubIfds);
    if (n == 1) {
      out->push_back(U32(value));
      return;
    }
    std::vector<uint8_t> raw(size_t(n) * 4);
    if (!s_.Read(U32(value), raw.data(), raw.size())) return;
    for (uint32_t i = 0; i < n; ++i) out->push_back(U32(&raw[i * 4]));
  }

  const Sniff& s_;
  bool le_;
};

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, strlen(prefix), prefix) == 0;
}

bool HasCompression(const TiffFacts& f, int value) {
  return std::find(f.compressions.begin(), f.compressions.end(), value) != f.compressions.end();
}

Recognition Decide(const TiffFacts& f) {
  if (f.dng) return Found("DNG", "TIFF IFD0 DNGVersion");
  struct Proof {
    int compression;
    const char* format;
  };
  static const Proof kProofs[] = {{32767, "ARW"}, {32770, "SRW"}, {32772, "SRW"},
                                  {32867, "KDC"}, {34713, "NEF"}, {65000, "DCR"},
                                  {65535, "PEF"}};
  for (const Proof& p : kProofs)
    if (HasCompression(f, p.compression))
      return Found(p.format, "TIFF Compression " + std::to_string(p.compression));
  const std::string& make = f.make;
  std::string why = "TIFF IFD0 Make " + make;
  if (StartsWith(make, "NIKON"))
    return Found(f.ifd0Compression == 6 ? "NRW" : "NEF", why);
  if (StartsWith(make, "SONY") && !f.subIfds.empty()) return Found("ARW", why);
  if (StartsWith(make, "PENTAX") || StartsWith(make, "RICOH IMAGING")) return Found("PEF", why);
  if (StartsWith(make, "SAMSUNG")) return Found("SRW", why);
  if (StartsWith(make, "Hasselblad")) return Found("3FR", why);
  if (StartsWith(make, "Phase One")) return Found("IIQ", why);
  if (StartsWith(make, "SEIKO EPSON")) return Found("ERF", why);
  if (StartsWith(make, "Mamiya")) return Found("MEF", why);
  if (f.leaf || StartsWith(make, "Leaf")) return Found("MOS", "TIFF IFD0 Leaf data");
  return Found("TIFF", "TIFF header");
}

}  // namespace

Recognition RecogniseTiffFamily(const Sniff& s) {
  bool le;
  if (s.Has(0, "II")) {
    le = true;
  } else if (s.Has(0, "MM")) {
    le = false;
  } else {
    return {};
  }
  uint16_t magic = le ? s.U16LE(2) : s.U16BE(2);
  uint32_t ifd0 = le ? s.U32LE(4) : s.U32BE(4);
  static const uint8_t kRw2Signature[] = {0x88, 0xE7, 0x74, 0xD8, 0xF8, 0x25, 0x1D, 0x4D,
                                          0x94, 0x7A, 0x6E, 0x77, 0x82, 0x2B, 0x5D, 0x6A};
  if (le && s.U8(2) == 0xBC && s.U8(3) == 0x01) return Found("JXR", "JPEG XR header");
  if (magic == 0x4F52 || magic == 0x5352) return Found("ORF", "Olympus TIFF magic");
  if (magic == 0x2B) return Found("BigTIFF", "BigTIFF header");
  TiffFacts facts;
  TiffReader reader(s, le);
  if (magic == 0x55) {
    if (!s.Has(8, kRw2Signature, sizeof kRw2Signature) || ifd0 < 0x18) return {};
    reader.ReadIfd(ifd0, &facts, true);
    if (StartsWith(facts.make, "LEICA")) return Found("RWL", "RW2 header, Make LEICA");
    return Found("RW2", "RW2 header");
  }
  if (magic != 42) return {};
  if (s.Has(8, "CR\x02\0", 4)) return Found("CR2", "TIFF header with CR 02 at 8");
  if (s.Has(8, "IIIICwaR") || s.Has(8, "MMMMRawC"))
    return Found("IIQ", "Phase One raw header at 8");
  if (ifd0 < 8 || !reader.ReadIfd(ifd0, &facts, true)) return Found("TIFF", "TIFF header");
  for (uint32_t sub : facts.subIfds) reader.ReadIfd(sub, &facts, false);
  return Decide(facts);
}

}  // namespace namorex::recognise
