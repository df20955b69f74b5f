// The recogniser's format table: every image format it names, with its MIME types.
#pragma once

#include <cstddef>
#include <cstdint>

namespace namorex {

// Every format the recogniser names, in the order of the table: the checks
// name the format they found by its enumerator, so that a misspelt or a
// missing format does not compile, and the table's rows stand in this order.
enum class FormatId : uint8_t {
  // The formats users meet most.
  kJpeg, kPng, kGif, kHeic, kTiff, kWebP, kAvif, kHeif, kBmp, kJxl, kSvg, kPsd, kIco, kApng, kJp2,
  kHeics, kHeifs,
  // Camera RAWs.
  kDng, kCr2, kCr3, kCrw, kNef, kNrw, kArw, kSr2, kOrf, kRw2, kRwl, kRaf, kPef, kSrw, kX3f, k3fr,
  kIiq, kMrw, kErf, kMef, kMos, kKdc, kDcr, kPanasonicRaw,
  // The rarer and legacy formats.
  kBigTiff, kJ2c, kJpx, kJpm, kJph, kJxr, kJls, kPsb, kCur, kIcns, kTga, kPcx, kPbm, kPgm, kPpm,
  kPam, kPfm, kPhm, kXbm, kXpm, kSvgz, kExr, kHdr, kDds, kKtx, kKtx2, kQoi, kSgi, kRas, kXcf,
  kFits, kDicom, kDjvu, kWmf, kEmf, kPict, kMacPaint, kQtif, kFlif, kBpg, kOra, kKra, kMng, kJng,
  kFarbfeld, kWbmp, kAni, kOs2Bitmap, kOs2Icon, kOs2Pointer, kAvci, kHej2, kEps, kJps,
  kKyoceraRaw, kFpx, kDpx, kIff, kPsp, kMiff, kXwd, kPcd, kDcx, kTim, kPgf, kWpg, kXvThumb,
  kGimpPattern, kGimpBrush, kGimpBrushPipe, kAstc, kXisf, kCzi, kMrc, kAnalyze, kFpf, kLfp,
  // Formats that the common image readers open: textures, animations and the
  // formats of older image libraries.
  kBlp, kWal, kFli, kFlc, kPxr, kSpider, kIm, kImt, kGd, kMsp, kMic, kFtc, kFtu, kPkm, kDib,
  kCount  // not a format: how many there are
};

// One image format. The MIME type list is ordered: the IANA-registered name
// where there is one, then the shared-mime-info canonical name, then the other
// spellings in use; it ends at the first null.
struct ImageFormat {
  FormatId id;
  const char* name;         // short, stable name used in reports ("JPEG", "NEF")
  char typeCode[5];         // four-character type code, NUL-terminated
  const char* description;  // English ("JPEG image"); the window's translation has it in "FormatName"
  const char* extension;    // preferred extension, lower case, no dot
  const char* mimeTypes[10];
};

// The table in its fixed order (common formats first; see image_formats.cpp).
const ImageFormat* ImageFormats();
size_t ImageFormatCount();
// The row of `id`.
const ImageFormat& ImageFormatOf(FormatId id);

}  // namespace namorex
