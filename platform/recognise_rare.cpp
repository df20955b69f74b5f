// Rarer formats with a signature of their own: scientific, legacy, editor
// and camera formats that a recovered disk or an archive still holds.
#include "platform/recognise_internal.h"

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
  if (IsEps(s)) return Found("EPS", "EPSF PostScript header");
  if (s.Has(0, "FPF Public Image Format")) return Found("FPF", "FPF Public Image Format header");
  if (s.Has(0, "FORM") && (s.Has(8, "ILBM") || s.Has(8, "PBM "))) return Found("IFF", "IFF FORM ILBM/PBM");
  if (s.Has(0, "XISF0100")) return Found("XISF", "XISF0100 signature");
  if (IsFlashPix(s)) return Found("FPX", "compound file with the FlashPix class ID");
  if (s.Has(0, "SDPX") || s.Has(0, "XPDS")) return Found("DPX", "DPX magic");
  if (s.Has(0, "PGF") && s.U8(3) >= '0' && s.U8(3) <= '9') return Found("PGF", "PGF signature");
  if (s.Has(0, "id=ImageMagick")) return Found("MIFF", "MIFF id=ImageMagick header");
  if (s.Has(0, "Paint Shop Pro Image File\n\x1a")) return Found("PSP", "Paint Shop Pro header");
  if (s.Has(25, "ARECOYK")) return Found("KyoceraRAW", "Kyocera RAW header");
  if (s.Has(0, "ZISRAWFILE")) return Found("CZI", "ZISRAWFILE segment");
  if (s.Has(0, kDcx, 4)) return Found("DCX", "DCX magic");
  if (s.Has(2048, "PCD_IPI") || s.Has(0, "PCD_OPA")) return Found("PCD", "Photo CD PCD_IPI header");
  if (s.Has(208, "MAP ") && s.U32LE(0) > 0 && s.U32LE(4) > 0) return Found("MRC", "MRC MAP tag");
  if (s.U32BE(0) >= 100 && s.U32BE(0) < 4096 && s.U32BE(4) == 7 && s.U32BE(8) <= 2 &&
      s.U32BE(12) >= 1 && s.U32BE(12) <= 32)
    return Found("XWD", "X window dump version 7 header");
  if (s.Has(20, "GPAT")) return Found("GIMPPattern", "GIMP pattern GPAT magic");
  if (s.Has(20, "GIMP") && s.U32BE(4) >= 1 && s.U32BE(4) <= 3) return Found("GIMPBrush", "GIMP brush magic");
  if (IsBrushPipe(s)) return Found("GIMPBrushPipe", "GIMP brush pipe header");
  if (s.Has(0, kAstc, 4)) return Found("ASTC", "ASTC magic");
  if (s.Has(0, kLfp, 8)) return Found("LFP", "LFP signature");
  if (s.Has(0, "P7 332\n")) return Found("XVThumb", "XV thumbnail P7 332");
  if (s.Has(0, kWpg, 4) && s.U8(9) == 0x16) return Found("WPG", "WordPerfect graphic header");
  // Analyze 7.5: the header's own size, 348, in either byte order, and the
  // "regular" flag 'r'.
  if ((s.U32BE(0) == 348 || s.U32LE(0) == 348) && s.U8(38) == 'r')
    return Found("Analyze", "Analyze header size 348");
  return {};
}

}  // namespace namorex::recognise
