// ISO base media files (HEIF, HEIC, AVIF, CR3) and QuickTime image files.
//
// A specific major brand decides; a generic one (mif1, mif2, mif3, msf1, miaf,
// iso*) says nothing about the codec, so the compatible brands decide. Movies
// and audio (qt, mp4, 3gp...) are not images.
#include <optional>
#include <string>
#include <vector>

#include "recogniser/recognise_internal.h"

namespace namorex::recognise {

namespace {

constexpr uint32_t kMaxFtypSize = 4096;
constexpr int kMaxBoxes = 512;

std::string Brand(const uint8_t* p) { return std::string(reinterpret_cast<const char*>(p), 4); }

struct BrandRule {
  const char* brand;
  FormatId format;
};

// Brands that name the image's codec, in the order they are looked for among
// the compatible brands of a generic major brand.
const BrandRule kCodecBrands[] = {
    {"avif", FormatId::kAvif},  {"avis", FormatId::kAvif},  {"avio", FormatId::kAvif},
    {"heic", FormatId::kHeic},  {"heix", FormatId::kHeic},  {"heim", FormatId::kHeic},
    {"heis", FormatId::kHeic},  {"hevc", FormatId::kHeics}, {"hevx", FormatId::kHeics},
    {"hevm", FormatId::kHeics}, {"hevs", FormatId::kHeics}, {"avci", FormatId::kAvci},
    {"j2ki", FormatId::kHej2},  {"jpeg", FormatId::kHeif},  {"vvic", FormatId::kHeif},
    {"evbi", FormatId::kHeif},
};

std::optional<FormatId> CodecFormat(const std::string& brand) {
  for (const BrandRule& r : kCodecBrands)
    if (brand == r.brand) return r.format;
  return std::nullopt;
}

bool IsGeneric(const std::string& brand) {
  return brand == "mif1" || brand == "mif2" || brand == "mif3" || brand == "msf1" ||
         brand == "miaf" || brand.compare(0, 3, "iso") == 0;
}

// Canon's uuid box inside moov tells a CR3 still from a CRM movie.
const uint8_t kCanonUuid[16] = {0x85, 0xC0, 0xB6, 0x87, 0x82, 0x0F, 0x11, 0xE0,
                                0x81, 0x11, 0xF4, 0xCE, 0x46, 0x2B, 0x6A, 0x48};

// Finds the box of `type` among the boxes from `start` to `end`; fills its
// payload's offset and size.
bool FindBox(const Sniff& s, uint64_t start, uint64_t end, const char* type, uint64_t* payload,
             uint64_t* payloadSize, const uint8_t* uuid = nullptr) {
  uint64_t offset = start;
  for (int i = 0; i < kMaxBoxes && offset + 8 <= end; ++i) {
    uint8_t h[32];
    if (!s.Read(offset, h, 8)) return false;
    uint64_t size = BigEndian32(h);
    uint64_t headerSize = 8;
    if (size == 1) {
      if (!s.Read(offset + 8, h + 8, 8)) return false;
      size = 0;
      for (int k = 8; k < 16; ++k) size = size << 8 | h[k];
      headerSize = 16;
    } else if (size == 0) {
      size = end - offset;
    }
    if (size < headerSize || offset + size > end) return false;
    if (memcmp(h + 4, type, 4) == 0) {
      bool match = true;
      if (uuid) {
        uint8_t id[16];
        match = s.Read(offset + headerSize, id, 16) && memcmp(id, uuid, 16) == 0;
        headerSize += 16;
      }
      if (match) {
        *payload = offset + headerSize;
        *payloadSize = size - headerSize;
        return true;
      }
    }
    offset += size;
  }
  return false;
}

Recognition DecideCanon(const Sniff& s) {
  uint64_t moov, moovSize, uuid, uuidSize, cncv, cncvSize;
  if (FindBox(s, 0, s.size, "moov", &moov, &moovSize) &&
      FindBox(s, moov, moov + moovSize, "uuid", &uuid, &uuidSize, kCanonUuid) &&
      FindBox(s, uuid, uuid + uuidSize, "CNCV", &cncv, &cncvSize)) {
    char text[9] = {};
    if (s.Read(cncv, text, 8) && memcmp(text, "CanonCRM", 8) == 0) return {};
  }
  // A still unless the Canon box says movie: the brand is the stills' brand too.
  return Found(FormatId::kCr3, "ftyp major brand crx");
}

Recognition RecogniseQuickTimeImage(const Sniff& s) {
  // Top-level atoms of an image file: idsc (description), idat (data), iicc.
  uint32_t size = s.U32BE(0);
  if (size < 8 || size > s.size) return {};
  if (s.Has(4, "idsc") || s.Has(4, "idat") || s.Has(4, "iicc")) {
    uint8_t next[8];
    // One atom alone is not enough; the next one must be one of them too.
    if (size == s.size) return {};
    if (!s.Read(size, next, 8)) return {};
    if (memcmp(next + 4, "idsc", 4) == 0 || memcmp(next + 4, "idat", 4) == 0 ||
        memcmp(next + 4, "iicc", 4) == 0)
      return Found(FormatId::kQtif, "QuickTime image atoms");
  }
  return {};
}

}  // namespace

Recognition RecogniseIsoMedia(const Sniff& s) {
  if (!s.Has(4, "ftyp")) return RecogniseQuickTimeImage(s);
  uint32_t size = s.U32BE(0);
  if (size < 16) return {};
  if (size > kMaxFtypSize) size = kMaxFtypSize;
  if (size > s.headLength) size = static_cast<uint32_t>(s.headLength) & ~3u;
  std::string major = Brand(s.head + 8);
  if (major == "crx ") return DecideCanon(s);
  if (std::optional<FormatId> format = CodecFormat(major))
    return Found(*format, "ftyp major brand " + major);
  if (!IsGeneric(major)) return {};
  std::vector<std::string> compatible;
  // mif3's compact layout keeps the codec brand in the minor-version field.
  if (major == "mif3") compatible.push_back(Brand(s.head + 12));
  for (uint32_t o = 16; o + 4 <= size; o += 4) compatible.push_back(Brand(s.head + o));
  for (const BrandRule& rule : kCodecBrands)
    for (const std::string& b : compatible)
      if (b == rule.brand) {
        FormatId format = rule.format;
        // A HEVC sequence under msf1 is a sequence, whatever else it lists.
        if (major == "msf1" && format == FormatId::kHeic) format = FormatId::kHeics;
        return Found(format, "ftyp major brand " + major + ", compatible brand " + b);
      }
  if (major == "msf1") return Found(FormatId::kHeifs, "ftyp major brand msf1");
  if (major.compare(0, 3, "mif") == 0 || major == "miaf")
    return Found(FormatId::kHeif, "ftyp major brand " + major);
  return {};
}

}  // namespace namorex::recognise
