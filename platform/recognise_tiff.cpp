// The TIFF family: plain TIFF, BigTIFF, JPEG XR and the TIFF-based camera RAWs.
//
// Decided in this order: the header bytes, then DNGVersion in IFD0 (it wins over
// Make, since many makers write DNG), then the Compression values that only one
// maker's RAW uses, then Make and the file's structure. BigTIFF's directories
// (8-byte counts and offsets) go through the same decisions, so a DNG or a RAW
// stored as BigTIFF is still named for what it is. Every offset and count read
// from the file is checked against its size.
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
constexpr uint64_t kMaxEntries = 2048;
constexpr uint64_t kMaxSubIfds = 16;

// TIFF field types, by their number.
constexpr uint16_t kShort = 3, kLong = 4, kIfd = 13, kLong8 = 16, kIfd8 = 18;

struct TiffFacts {
  bool dng = false;
  bool leaf = false;
  std::string make;
  int ifd0Compression = -1;
  uint32_t ifd0SubfileType = 0;
  std::vector<int> compressions;  // IFD0 and its SubIFDs
  std::vector<uint64_t> subIfds;
};

// Reads classic directories (2-byte entry count, 12-byte entries, 4-byte
// values) or BigTIFF ones (8-byte count, 20-byte entries, 8-byte values).
class TiffReader {
 public:
  TiffReader(const Sniff& s, bool littleEndian, bool big) : s_(s), le_(littleEndian), big_(big) {}

  uint64_t Unsigned(const uint8_t* p, size_t bytes) const {
    uint64_t v = 0;
    for (size_t i = 0; i < bytes; ++i) v = le_ ? v | uint64_t(p[i]) << (8 * i) : v << 8 | p[i];
    return v;
  }

  // Reads the entries of the IFD at `offset`; false when it lies outside the file.
  bool ReadIfd(uint64_t offset, TiffFacts* facts, bool isIfd0) const {
    const size_t countSize = big_ ? 8 : 2, entrySize = big_ ? 20 : 12;
    uint8_t countBytes[8];
    if (!s_.Read(offset, countBytes, countSize)) return false;
    uint64_t count = Unsigned(countBytes, countSize);
    if (count == 0 || count > kMaxEntries) return false;
    uint64_t first = offset + countSize;
    // A truncated IFD: use the entries that are there.
    count = std::min<uint64_t>(count, (s_.size - first) / entrySize);
    if (count == 0) return false;
    std::vector<uint8_t> entries(size_t(count) * entrySize);
    if (!s_.Read(first, entries.data(), entries.size())) return false;
    for (size_t i = 0; i < count; ++i) ReadEntry(&entries[i * entrySize], facts, isIfd0);
    return true;
  }

 private:
  size_t ValueSize() const { return big_ ? 8 : 4; }

  void ReadEntry(const uint8_t* e, TiffFacts* facts, bool isIfd0) const {
    uint16_t tag = uint16_t(Unsigned(e, 2));
    uint16_t type = uint16_t(Unsigned(e + 2, 2));
    uint64_t n = Unsigned(e + 4, big_ ? 8 : 4);
    const uint8_t* value = e + (big_ ? 12 : 8);
    switch (tag) {
      case kTagCompression:
        // SHORT by the book; some writers store a LONG, which readers take too.
        if (n >= 1 && (type == kShort || type == kLong)) {
          int c = int(Unsigned(value, type == kShort ? 2 : 4));
          facts->compressions.push_back(c);
          if (isIfd0) facts->ifd0Compression = c;
        }
        break;
      case kTagNewSubfileType:
        if (isIfd0) facts->ifd0SubfileType = uint32_t(Unsigned(value, type == kShort ? 2 : 4));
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
        if (!isIfd0) break;
        if (type == kLong || type == kIfd) ReadOffsets(value, n, 4, &facts->subIfds);
        if (type == kLong8 || type == kIfd8) ReadOffsets(value, n, 8, &facts->subIfds);
        break;
      default:
        break;
    }
  }

  // The bytes of a value of `n` items of `itemSize` bytes: in the entry when
  // they fit its value field, else at the offset the field holds.
  bool ValueBytes(const uint8_t* value, uint64_t n, size_t itemSize, std::vector<uint8_t>* out) const {
    out->resize(size_t(n) * itemSize);
    if (out->size() <= ValueSize()) {
      std::copy(value, value + out->size(), out->begin());
      return true;
    }
    return s_.Read(Unsigned(value, ValueSize()), out->data(), out->size());
  }

  std::string ReadAscii(const uint8_t* value, uint64_t n) const {
    // A Make is short; the rest is not needed. A long value is read from its
    // start, so cutting it keeps the first bytes.
    std::vector<uint8_t> bytes;
    if (n <= ValueSize()) {
      if (!ValueBytes(value, n, 1, &bytes)) return {};
    } else {
      bytes.resize(size_t(std::min<uint64_t>(n, 64)));
      if (!s_.Read(Unsigned(value, ValueSize()), bytes.data(), bytes.size())) return {};
    }
    std::string text(bytes.begin(), bytes.end());
    text.resize(strnlen(text.c_str(), text.size()));
    return text;
  }

  void ReadOffsets(const uint8_t* value, uint64_t n, size_t itemSize, std::vector<uint64_t>* out) const {
    if (n == 0) return;
    // Where the whole array fits the value field, the offsets are there; a
    // longer array is cut to its first kMaxSubIfds, read from where it starts.
    std::vector<uint8_t> raw;
    if (n <= ValueSize() / itemSize) {
      if (!ValueBytes(value, n, itemSize, &raw)) return;
    } else {
      raw.resize(size_t(std::min<uint64_t>(n, kMaxSubIfds)) * itemSize);
      if (!s_.Read(Unsigned(value, ValueSize()), raw.data(), raw.size())) return;
    }
    for (size_t i = 0; i + itemSize <= raw.size(); i += itemSize) out->push_back(Unsigned(&raw[i], itemSize));
  }

  const Sniff& s_;
  bool le_;
  bool big_;
};

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, strlen(prefix), prefix) == 0;
}

bool HasCompression(const TiffFacts& f, int value) {
  return std::find(f.compressions.begin(), f.compressions.end(), value) != f.compressions.end();
}

// `family` is "TIFF" or "BigTIFF": the evidence's first word, and the format
// named when no RAW rule holds.
Recognition Decide(const TiffFacts& f, const std::string& family) {
  if (f.dng) return Found("DNG", family + " IFD0 DNGVersion");
  struct Proof {
    int compression;
    const char* format;
  };
  static const Proof kProofs[] = {{32767, "ARW"}, {32770, "SRW"}, {32772, "SRW"},
                                  {32867, "KDC"}, {34713, "NEF"}, {65000, "DCR"},
                                  {65535, "PEF"}};
  for (const Proof& p : kProofs)
    if (HasCompression(f, p.compression))
      return Found(p.format, family + " Compression " + std::to_string(p.compression));
  const std::string& make = f.make;
  std::string why = family + " IFD0 Make " + make;
  if (StartsWith(make, "NIKON"))
    return Found(f.ifd0Compression == 6 ? "NRW" : "NEF", why);
  // Sony's own software writes plain TIFFs with Make SONY; a RAW has SubIFDs.
  if (StartsWith(make, "SONY") && !f.subIfds.empty()) return Found("ARW", why + " and SubIFDs");
  if (StartsWith(make, "PENTAX") || StartsWith(make, "RICOH IMAGING")) return Found("PEF", why);
  if (StartsWith(make, "SAMSUNG")) return Found("SRW", why);
  if (StartsWith(make, "Hasselblad")) return Found("3FR", why);
  if (StartsWith(make, "Phase One")) return Found("IIQ", why);
  if (StartsWith(make, "SEIKO EPSON")) return Found("ERF", why);
  if (StartsWith(make, "Mamiya")) return Found("MEF", why);
  if (f.leaf || StartsWith(make, "Leaf")) return Found("MOS", family + " IFD0 Leaf data");
  return Found(family.c_str(), family + " header");
}

Recognition ReadDirectories(const TiffReader& reader, uint64_t ifd0, const std::string& family) {
  TiffFacts facts;
  if (!reader.ReadIfd(ifd0, &facts, true)) return Found(family.c_str(), family + " header");
  for (uint64_t sub : facts.subIfds) reader.ReadIfd(sub, &facts, false);
  return Decide(facts, family);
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
  if (magic == 0x2B) {
    // Offsets are 8 bytes wide when the header says so; anything else is
    // still a BigTIFF header, with directories no reader could follow.
    uint16_t offsetSize = le ? s.U16LE(4) : s.U16BE(4);
    if (offsetSize != 8 || s.headLength < 16) return Found("BigTIFF", "BigTIFF header");
    TiffReader reader(s, le, true);
    return ReadDirectories(reader, reader.Unsigned(s.head + 8, 8), "BigTIFF");
  }
  TiffReader reader(s, le, false);
  if (magic == 0x55) {
    if (!s.Has(8, kRw2Signature, sizeof kRw2Signature) || ifd0 < 0x18) return {};
    TiffFacts facts;
    reader.ReadIfd(ifd0, &facts, true);
    if (StartsWith(facts.make, "LEICA")) return Found("RWL", "RW2 header, Make LEICA");
    return Found("RW2", "RW2 header");
  }
  if (magic != 42) return {};
  if (s.Has(8, "CR\x02\0", 4)) return Found("CR2", "TIFF header with CR 02 at 8");
  if (s.Has(8, "IIIICwaR") || s.Has(8, "MMMMRawC"))
    return Found("IIQ", "Phase One raw header at 8");
  if (ifd0 < 8) return Found("TIFF", "TIFF header");
  return ReadDirectories(reader, ifd0, "TIFF");
}

}  // namespace namorex::recognise
