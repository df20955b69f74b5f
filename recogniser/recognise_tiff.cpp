// The TIFF family: plain TIFF, BigTIFF, JPEG XR and the TIFF-based camera RAWs.
//
// Decided in this order: the header bytes, then DNGVersion in IFD0 (it wins over
// Make, since many makers write DNG), then the file format that a Sony maker
// note names, then the Compression values that only one maker's RAW uses, then
// Make and the file's structure. Make alone never makes a RAW: editors keep
// the camera's Make when they save a plain TIFF, so a file whose directories
// all read and hold one plain image (RGB, CMYK, grey...) and no raw data (no
// CFA or linear raw image in any of them) is a TIFF whatever its Make; only
// a file cut short, whose other directories cannot be read, is still named
// by its Make. BigTIFF's directories
// (8-byte counts and offsets) go through the same decisions, so a DNG or a RAW
// stored as BigTIFF is still named for what it is. Every offset and count read
// from the file is checked against its size.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "recogniser/recognise_internal.h"

namespace namorex::recognise {

namespace {

constexpr uint16_t kTagNewSubfileType = 0x00FE;
constexpr uint16_t kTagCompression = 0x0103;
constexpr uint16_t kTagPhotometric = 0x0106;
constexpr uint16_t kTagMake = 0x010F;
constexpr uint16_t kTagSubIfds = 0x014A;
constexpr uint16_t kTagLeafData = 0x8606;
constexpr uint16_t kTagExifIfd = 0x8769;
constexpr uint16_t kTagMakerNote = 0x927C;  // in the Exif IFD
constexpr uint16_t kTagSonyFileFormat = 0xB000;  // in a Sony maker note
constexpr uint16_t kTagDngVersion = 0xC612;
constexpr uint64_t kMaxEntries = 2048;
constexpr uint64_t kMaxSubIfds = 16;
constexpr int kMaxChainedIfds = 4;  // IFD1 and after, looked at for raw data

// PhotometricInterpretation of a raw image: a colour filter array, or
// linear raw (demosaiced but not rendered).
constexpr int kPhotometricCfa = 32803, kPhotometricLinearRaw = 34892;

// TIFF field types, by their number.
constexpr uint16_t kByte = 1, kShort = 3, kLong = 4, kUndefined = 7, kIfd = 13, kLong8 = 16,
                   kIfd8 = 18;

// The directories read, each for its own few tags.
enum class Directory { kIfd0, kSubIfd, kChained, kExif, kMakerNote };

struct TiffFacts {
  bool dng = false;
  bool leaf = false;
  bool rawImage = false;  // some directory holds a CFA or linear raw image
  bool unread = false;    // a directory that IFD0 points to could not be read whole
  std::string make;
  int ifd0Compression = -1;
  int ifd0Photometric = -1;
  uint64_t nextIfd = 0;   // the directory after the last one read in the chain
  uint32_t ifd0SubfileType = 0;
  std::vector<int> compressions;  // IFD0 and its SubIFDs
  std::vector<uint64_t> subIfds;
  std::vector<uint64_t> exifIfd;  // its offset, when IFD0 has one
  uint64_t makerNote = 0;         // the maker note's offset, 0 when there is none
  uint8_t sonyFileFormat[4] = {}; // 1.0.0.0 is SR2, 2.0.0.0 and later ARW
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
  bool ReadIfd(uint64_t offset, TiffFacts* facts, Directory directory) const {
    const size_t countSize = big_ ? 8 : 2, entrySize = big_ ? 20 : 12;
    uint8_t countBytes[8];
    if (!s_.Read(offset, countBytes, countSize)) return false;
    uint64_t count = Unsigned(countBytes, countSize);
    if (count == 0 || count > kMaxEntries) return false;
    uint64_t first = offset + countSize;
    // A truncated IFD: use the entries that are there.
    uint64_t whole = count;
    count = std::min<uint64_t>(count, (s_.size - first) / entrySize);
    if (count == 0) return false;
    if (count < whole) facts->unread = true;
    std::vector<uint8_t> entries(size_t(count) * entrySize);
    if (!s_.Read(first, entries.data(), entries.size())) return false;
    for (size_t i = 0; i < count; ++i) ReadEntry(&entries[i * entrySize], facts, directory);
    if (directory == Directory::kIfd0 || directory == Directory::kChained) {
      uint8_t next[8];
      facts->nextIfd = count == whole && s_.Read(first + whole * entrySize, next, ValueSize())
                           ? Unsigned(next, ValueSize())
                           : 0;
    }
    return true;
  }

  // The IFD of a maker note at `offset`: Sony's begin with a 12-byte header
  // ("SONY DSC " or "SONY CAM " and three NULs), its DSLRs' with the IFD itself.
  uint64_t MakerNoteIfd(uint64_t offset) const {
    char header[12];
    if (!s_.Read(offset, header, sizeof header)) return offset;
    if (memcmp(header, "SONY DSC \0\0\0", 12) == 0 || memcmp(header, "SONY CAM \0\0\0", 12) == 0)
      return offset + 12;
    return offset;
  }

 private:
  size_t ValueSize() const { return big_ ? 8 : 4; }

  void ReadEntry(const uint8_t* e, TiffFacts* facts, Directory directory) const {
    uint16_t tag = uint16_t(Unsigned(e, 2));
    uint16_t type = uint16_t(Unsigned(e + 2, 2));
    uint64_t n = Unsigned(e + 4, big_ ? 8 : 4);
    const uint8_t* value = e + (big_ ? 12 : 8);
    const bool isIfd0 = directory == Directory::kIfd0;
    if (directory == Directory::kExif) {
      // A maker note is never short enough to sit in the entry itself.
      if (tag == kTagMakerNote && type == kUndefined && n > ValueSize())
        facts->makerNote = Unsigned(value, ValueSize());
      return;
    }
    if (directory == Directory::kMakerNote) {
      // Four bytes always fit the entry itself.
      if (tag == kTagSonyFileFormat && (type == kByte || type == kUndefined) && n == 4)
        std::copy(value, value + 4, facts->sonyFileFormat);
      return;
    }
    switch (tag) {
      case kTagCompression:
        // SHORT by the book; some writers store a LONG, which readers take too.
        if (n >= 1 && (type == kShort || type == kLong)) {
          int c = int(Unsigned(value, type == kShort ? 2 : 4));
          facts->compressions.push_back(c);
          if (isIfd0) facts->ifd0Compression = c;
        }
        break;
      case kTagPhotometric:
        if (n >= 1 && type == kShort) {
          int p = int(Unsigned(value, 2));
          if (p == kPhotometricCfa || p == kPhotometricLinearRaw) facts->rawImage = true;
          if (isIfd0) facts->ifd0Photometric = p;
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
        if (isIfd0) ReadOffsets(value, type, n, &facts->subIfds);
        break;
      case kTagExifIfd:
        if (isIfd0) ReadOffsets(value, type, 1, &facts->exifIfd);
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

  // Offsets of the type LONG or IFD (4 bytes) or LONG8 or IFD8 (8 bytes);
  // nothing for another type.
  void ReadOffsets(const uint8_t* value, uint16_t type, uint64_t n, std::vector<uint64_t>* out) const {
    size_t itemSize = type == kLong || type == kIfd ? 4 : type == kLong8 || type == kIfd8 ? 8 : 0;
    if (n == 0 || itemSize == 0) return;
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

// The RAW that the camera's Make and the file's structure name, if any.
std::optional<Recognition> ByMake(const TiffFacts& f, const std::string& why) {
  const std::string& make = f.make;
  if (StartsWith(make, "NIKON"))
    return Found(f.ifd0Compression == 6 ? FormatId::kNrw : FormatId::kNef, why);
  // Sony's own software writes plain TIFFs with Make SONY; a RAW has SubIFDs.
  if (StartsWith(make, "SONY") && !f.subIfds.empty()) return Found(FormatId::kArw, why + " and SubIFDs");
  if (StartsWith(make, "PENTAX") || StartsWith(make, "RICOH IMAGING")) return Found(FormatId::kPef, why);
  if (StartsWith(make, "SAMSUNG")) return Found(FormatId::kSrw, why);
  if (StartsWith(make, "Hasselblad")) return Found(FormatId::k3fr, why);
  if (StartsWith(make, "Phase One")) return Found(FormatId::kIiq, why);
  if (StartsWith(make, "SEIKO EPSON")) return Found(FormatId::kErf, why);
  if (StartsWith(make, "Mamiya")) return Found(FormatId::kMef, why);
  if (StartsWith(make, "Leaf")) return Found(FormatId::kMos, why);
  return std::nullopt;
}

// IFD0 holds an image as editors save it: grey, RGB, CMYK, YCbCr or Lab, in
// none of the compressions that only a camera writes (old-style JPEG, 6, is
// the thumbnail of a RAW's IFD0).
bool IsPlainImage(const TiffFacts& f) {
  static const int kPlainPhotometric[] = {0, 1, 2, 5, 6, 8};
  static const int kPlainCompression[] = {-1, 1, 5, 7, 8, 32773, 32946};
  auto in = [](const auto& list, int v) {
    return std::find(std::begin(list), std::end(list), v) != std::end(list);
  };
  return in(kPlainPhotometric, f.ifd0Photometric) && in(kPlainCompression, f.ifd0Compression);
}

// `family` is TIFF or BigTIFF: the format named when no RAW rule holds, and
// the evidence's first word.
Recognition Decide(const TiffFacts& f, FormatId family) {
  const std::string familyName = ImageFormatOf(family).name;
  if (f.dng) return Found(FormatId::kDng, familyName + " IFD0 DNGVersion");
  const std::string& make = f.make;
  std::string why = familyName + " IFD0 Make " + make;
  // Sony's one SR2 camera names its file format in the maker note, as its
  // ARW cameras do; the compression of either may be Sony's own.
  static const uint8_t kSr2[4] = {1, 0, 0, 0};
  if (StartsWith(make, "SONY") && memcmp(f.sonyFileFormat, kSr2, 4) == 0)
    return Found(FormatId::kSr2, why + " and maker note FileFormat 1.0.0.0");
  struct Proof {
    int compression;
    FormatId format;
  };
  static const Proof kProofs[] = {{32767, FormatId::kArw}, {32770, FormatId::kSrw},
                                  {32772, FormatId::kSrw}, {32867, FormatId::kKdc},
                                  {34713, FormatId::kNef}, {65000, FormatId::kDcr},
                                  {65535, FormatId::kPef}};
  for (const Proof& p : kProofs)
    if (HasCompression(f, p.compression))
      return Found(p.format, familyName + " Compression " + std::to_string(p.compression));
  if (f.leaf) return Found(FormatId::kMos, familyName + " IFD0 Leaf data");
  std::optional<Recognition> byMake = ByMake(f, why);
  if (!byMake) return Found(family, familyName + " header");
  if (!f.rawImage && !f.unread && IsPlainImage(f))
    return Found(family, why + " on a plain image with no raw data");
  return *byMake;
}

Recognition ReadDirectories(const TiffReader& reader, uint64_t ifd0, FormatId family) {
  TiffFacts facts;
  if (!reader.ReadIfd(ifd0, &facts, Directory::kIfd0))
    return Found(family, std::string(ImageFormatOf(family).name) + " header");
  uint64_t chained = facts.nextIfd;
  for (uint64_t sub : facts.subIfds)
    if (!reader.ReadIfd(sub, &facts, Directory::kSubIfd)) facts.unread = true;
  // A plain-looking IFD0 with a camera's Make: the raw data may sit in the
  // directories chained after it (IFD1...), which only then are read.
  if (!facts.rawImage && !facts.unread && !facts.dng && IsPlainImage(facts) && ByMake(facts, {})) {
    for (int i = 0; i < kMaxChainedIfds && chained != 0 && !facts.rawImage; ++i) {
      if (!reader.ReadIfd(chained, &facts, Directory::kChained)) {
        facts.unread = true;
        break;
      }
      chained = facts.nextIfd;
    }
  }
  // Only a Sony file's maker note is read, and only for its file format.
  if (StartsWith(facts.make, "SONY") && !facts.exifIfd.empty() &&
      reader.ReadIfd(facts.exifIfd[0], &facts, Directory::kExif) && facts.makerNote != 0)
    reader.ReadIfd(reader.MakerNoteIfd(facts.makerNote), &facts, Directory::kMakerNote);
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
  if (le && s.U8(2) == 0xBC && s.U8(3) == 0x01) return Found(FormatId::kJxr, "JPEG XR header");
  if (magic == 0x4F52 || magic == 0x5352) return Found(FormatId::kOrf, "Olympus TIFF magic");
  if (magic == 0x2B) {
    // Offsets are 8 bytes wide when the header says so; anything else is
    // still a BigTIFF header, with directories no reader could follow.
    uint16_t offsetSize = le ? s.U16LE(4) : s.U16BE(4);
    if (offsetSize != 8 || s.headLength < 16) return Found(FormatId::kBigTiff, "BigTIFF header");
    TiffReader reader(s, le, true);
    return ReadDirectories(reader, reader.Unsigned(s.head + 8, 8), FormatId::kBigTiff);
  }
  TiffReader reader(s, le, false);
  if (magic == 0x55) {
    // Before RW2, Panasonic's RAW had the same magic with IFD0 right after
    // the header and no signature; its header alone names it, cut or not.
    if (!s.Has(8, kRw2Signature, sizeof kRw2Signature) || ifd0 < 0x18) {
      if (ifd0 == 8) return Found(FormatId::kPanasonicRaw, "Panasonic RAW header (IIU, IFD0 at 8)");
      return {};
    }
    TiffFacts facts;
    reader.ReadIfd(ifd0, &facts, Directory::kIfd0);
    if (StartsWith(facts.make, "LEICA")) return Found(FormatId::kRwl, "RW2 header, Make LEICA");
    return Found(FormatId::kRw2, "RW2 header");
  }
  if (magic != 42) return {};
  if (s.Has(8, "CR\x02\0", 4)) return Found(FormatId::kCr2, "TIFF header with CR 02 at 8");
  if (s.Has(8, "IIIICwaR") || s.Has(8, "MMMMRawC"))
    return Found(FormatId::kIiq, "Phase One raw header at 8");
  if (ifd0 < 8) return Found(FormatId::kTiff, "TIFF header");
  return ReadDirectories(reader, ifd0, FormatId::kTiff);
}

}  // namespace namorex::recognise
