// Rarer formats with a signature of their own: scientific, legacy, editor
// and camera formats that a recovered disk or an archive still holds.
#include <string>

#include "recogniser/recognise_internal.h"

namespace namorex::recognise {

namespace {

// FlashPix is an OLE compound file whose root storage has FlashPix's class
// ID (56616700-C154-11CE-8553-00AA00A1F95B; the first byte varies).
bool IsFlashPix(const Sniff& s) {
  static const uint8_t kOle[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  static const uint8_t kClassTail[] = {0x67, 0x61, 0x56, 0x54, 0xC1, 0xCE, 0x11, 0x85,
                                       0x53, 0x00, 0xAA, 0x00, 0xA1, 0xF9, 0x5B};
  if (!s.Has(0, kOle, sizeof kOle)) return false;
  unsigned shift = s.U16LE(30);
  if (shift < 7 || shift > 16) return false;
  uint64_t sector = 1ull << shift;
  uint64_t directory = (uint64_t(s.U32LE(48)) + 1) * sector;
  uint8_t classId[16];
  return s.Read(directory + 0x50, classId, 16) && memcmp(classId + 1, kClassTail, 15) == 0;
}

// A GIMP brush pipe: a name line, then "<n> ncells:...".
bool IsBrushPipe(const Sniff& s) {
  const char* text = reinterpret_cast<const char*>(s.head);
  const void* nl = memchr(text, '\n', std::min<size_t>(s.headLength, 256));
  if (!nl) return false;
  size_t i = static_cast<size_t>(static_cast<const char*>(nl) - text) + 1;
  size_t digits = 0;
  while (i < s.headLength && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  return digits > 0 && s.Has(i, " ncells:");
}

// The IFF forms that are still pictures, as netpbm's ilbmtoppm reads them:
// interleaved (ILBM) and packed (PBM) bitmaps, contiguous bitmaps (ACBM),
// run-length true colour (RGB8, RGBN) and deep pixels (DEEP).
const char* IffPictureForm(const Sniff& s) {
  static const char* const kForms[] = {"ILBM", "PBM ", "ACBM", "RGB8", "RGBN", "DEEP"};
  if (!s.Has(0, "FORM")) return nullptr;
  for (const char* form : kForms)
    if (s.Has(8, form)) return form;
  return nullptr;
}

// PGF: "PGF", a version byte of flags (Version2 2, PGF32 4, ROI 8,
// Version5 16, Version6 32, Version7 64; every writer sets Version2), the
// header's size (4 bytes from Version6 on, 2 before), then width, height,
// levels, quality, bits per pixel and channels.
bool IsPgf(const Sniff& s) {
  uint8_t version = s.U8(3);
  if (!s.Has(0, "PGF") || !(version & 2) || (version & 0x81)) return false;
  size_t header = (version & 32) ? 8 : 6;
  uint32_t hSize = (version & 32) ? s.U32LE(4) : s.U16LE(4);
  uint8_t channels = s.U8(header + 11);
  return hSize >= 12 && hSize < s.size && s.U32LE(header) > 0 && s.U32LE(header + 4) > 0 &&
         channels >= 1 && channels <= 8;
}

// Analyze 7.5: the header's own size, 348, in either byte order; then the
// "regular" flag 'r', which not every writer sets, or else a plausible
// dimension count (1 to 7) and bits per pixel.
bool IsAnalyze(const Sniff& s) {
  bool be = s.U32BE(0) == 348;
  if (!be && s.U32LE(0) != 348) return false;
  if (s.U8(38) == 'r') return true;
  uint16_t dims = be ? s.U16BE(40) : s.U16LE(40);
  uint16_t bitpix = be ? s.U16BE(72) : s.U16LE(72);
  return dims >= 1 && dims <= 7 &&
         (bitpix == 1 || bitpix == 8 || bitpix == 16 || bitpix == 24 || bitpix == 32 ||
          bitpix == 64 || bitpix == 128);
}

// MRC: "MAP " at 208, column, row and section counts, and a data mode the
// format defines; counts and mode read as text are far out of range.
bool IsMrc(const Sniff& s) {
  if (!s.Has(208, "MAP ")) return false;
  auto count = [&](size_t o) { return s.U32LE(o) > 0 && s.U32LE(o) < (1u << 24); };
  uint32_t mode = s.U32LE(12);
  bool known = mode <= 4 || mode == 6 || mode == 12 || mode == 16 || mode == 101;
  return count(0) && count(4) && count(8) && known;
}

bool IsEps(const Sniff& s) {
  static const uint8_t kDosEps[] = {0xC5, 0xD0, 0xD3, 0xC6};
  if (s.Has(0, kDosEps, 4)) return true;
  if (!s.Has(0, "%!PS-Adobe-")) return false;
  // Only the first line says whether it is an EPS drawing or a document.
  const char* text = reinterpret_cast<const char*>(s.head);
  size_t end = 0;
  while (end < s.headLength && end < 128 && text[end] != '\r' && text[end] != '\n') ++end;
  std::string_view first(text, end);
  return first.find(" EPSF-") != std::string_view::npos;
}

}  // namespace

Recognition RecogniseRare(const Sniff& s) {
  static const uint8_t kLfp[] = {0x89, 'L', 'F', 'P', 0x0D, 0x0A, 0x1A, 0x0A};
  static const uint8_t kDcx[] = {0xB1, 0x68, 0xDE, 0x3A};
  static const uint8_t kAstc[] = {0x13, 0xAB, 0xA1, 0x5C};
  static const uint8_t kWpg[] = {0xFF, 'W', 'P', 'C'};
  if (IsEps(s)) return Found(FormatId::kEps, "EPSF PostScript header");
  if (s.Has(0, "FPF Public Image Format")) return Found(FormatId::kFpf, "FPF Public Image Format header");
  if (const char* form = IffPictureForm(s)) return Found(FormatId::kIff, std::string("IFF FORM ") + form);
  if (s.Has(0, "XISF0100")) return Found(FormatId::kXisf, "XISF0100 signature");
  if (IsFlashPix(s)) return Found(FormatId::kFpx, "compound file with the FlashPix class ID");
  if (s.Has(0, "SDPX") || s.Has(0, "XPDS")) return Found(FormatId::kDpx, "DPX magic");
  if (IsPgf(s)) return Found(FormatId::kPgf, "PGF signature and header");
  if (s.Has(0, "id=ImageMagick")) return Found(FormatId::kMiff, "MIFF id=ImageMagick header");
  if (s.Has(0, "Paint Shop Pro Image File\n\x1a")) return Found(FormatId::kPsp, "Paint Shop Pro header");
  if (s.Has(25, "ARECOYK")) return Found(FormatId::kKyoceraRaw, "Kyocera RAW header");
  if (s.Has(0, "ZISRAWFILE")) return Found(FormatId::kCzi, "ZISRAWFILE segment");
  if (s.Has(0, kDcx, 4)) return Found(FormatId::kDcx, "DCX magic");
  if (s.Has(2048, "PCD_IPI") || s.Has(0, "PCD_OPA")) return Found(FormatId::kPcd, "Photo CD PCD_IPI header");
  if (IsMrc(s)) return Found(FormatId::kMrc, "MRC MAP tag");
  if (s.U32BE(0) >= 100 && s.U32BE(0) < 4096 && s.U32BE(4) == 7 && s.U32BE(8) <= 2 &&
      s.U32BE(12) >= 1 && s.U32BE(12) <= 32)
    return Found(FormatId::kXwd, "X window dump version 7 header");
  if (s.Has(20, "GPAT")) return Found(FormatId::kGimpPattern, "GIMP pattern GPAT magic");
  if (s.Has(20, "GIMP") && s.U32BE(4) >= 1 && s.U32BE(4) <= 3)
    return Found(FormatId::kGimpBrush, "GIMP brush magic");
  if (IsBrushPipe(s)) return Found(FormatId::kGimpBrushPipe, "GIMP brush pipe header");
  if (s.Has(0, kAstc, 4)) return Found(FormatId::kAstc, "ASTC magic");
  if (s.Has(0, kLfp, 8)) return Found(FormatId::kLfp, "LFP signature");
  if (s.Has(0, "P7 332\n")) return Found(FormatId::kXvThumb, "XV thumbnail P7 332");
  if (s.Has(0, kWpg, 4) && s.U8(9) == 0x16) return Found(FormatId::kWpg, "WordPerfect graphic header");
  if (IsAnalyze(s)) return Found(FormatId::kAnalyze, "Analyze header size 348");
  return {};
}

}  // namespace namorex::recognise
