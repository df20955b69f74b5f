// The format table. Its order is the order of the image type table, so it is
// fixed: the formats users meet most come first (camera and web formats), then
// camera RAWs, then the rarer and legacy formats. A MIME type shared by two rows
// resolves to the first row's extension, so a row whose first MIME type is
// another row's name must come after it.
//
// Type codes: the four-character file type that a format has long carried,
// where it has one (libmagic's notes give many); otherwise a code of our own,
// upper case and padded with blanks, that never changes once released.
#include "recogniser/image_formats.h"

#include <iterator>

namespace namorex {

namespace {
// Holds the constant facts about each image format in one read-only table and hands them out
// either as a sequence to walk or as one row fetched by its id. The id doubles as the array index,
// so the row order here and the enumerator order in the header are one fact kept in two places,
// and a compile-time check compares them. A search by MIME type depends on that order too, since
// rows share types. Extensions repeat as well ("hdr" is both Radiance and Analyze), so only the id
// tells rows apart. A row takes at most nine MIME types, leaving the tenth slot null to end the
// list.
constexpr ImageFormat kFormats[] = {
    {FormatId::kJpeg, "JPEG", "JPEG", "JPEG image", "jpg", {"image/jpeg", "image/pjpeg"}},
    {FormatId::kPng, "PNG", "PNGf", "Portable Network Graphics image", "png", {"image/png"}},
    {FormatId::kGif, "GIF", "GIFf", "Graphics Interchange Format image", "gif", {"image/gif"}},
    {FormatId::kHeic, "HEIC", "HEIC", "HEIF image (HEVC)", "heic", {"image/heic", "image/heif"}},
    {FormatId::kTiff, "TIFF", "TIFF", "TIFF image", "tif", {"image/tiff"}},
    {FormatId::kWebP, "WebP", "WEBP", "WebP image", "webp", {"image/webp"}},
    {FormatId::kAvif, "AVIF", "AVIF", "AV1 image", "avif", {"image/avif", "image/avif-sequence"}},
    {FormatId::kHeif, "HEIF", "HEIF", "HEIF image", "heif", {"image/heif"}},
    {FormatId::kBmp, "BMP", "BMPf", "Windows bitmap", "bmp",
     {"image/bmp", "image/x-bmp", "image/x-MS-bmp", "image/x-ms-bmp"}},
    {FormatId::kJxl, "JXL", "JXL ", "JPEG XL image", "jxl", {"image/jxl"}},
    {FormatId::kSvg, "SVG", "SVG ", "Scalable Vector Graphics drawing", "svg", {"image/svg+xml"}},
    {FormatId::kPsd, "PSD", "8BPS", "Photoshop document", "psd",
     {"image/vnd.adobe.photoshop", "image/psd", "image/x-psd", "image/photoshop",
      "image/x-photoshop", "application/photoshop", "application/x-photoshop",
      "application/vnd.adobe.photoshop"}},
    {FormatId::kIco, "ICO", "ICO ", "Windows icon", "ico",
     {"image/vnd.microsoft.icon", "application/ico", "image/ico", "image/icon", "image/x-ico",
      "image/x-icon", "text/ico"}},
    {FormatId::kApng, "APNG", "APNG", "Animated PNG image", "png",
     {"image/apng", "image/vnd.mozilla.apng"}},
    {FormatId::kJp2, "JP2", "jp2 ", "JPEG 2000 image", "jp2",
     {"image/jp2", "image/jpeg2000", "image/jpeg2000-image", "image/x-jpeg2000-image"}},
    {FormatId::kHeics, "HEICS", "HEIS", "HEIF image sequence (HEVC)", "heics",
     {"image/heic-sequence", "image/heif-sequence", "image/heif"}},
    {FormatId::kHeifs, "HEIFS", "HEFS", "HEIF image sequence", "heifs",
     {"image/heif-sequence", "image/heif"}},
    // Camera RAWs.
    {FormatId::kDng, "DNG", "DNG ", "Adobe Digital Negative", "dng", {"image/x-adobe-dng"}},
    {FormatId::kCr2, "CR2", "CR2 ", "Canon RAW 2 image", "cr2", {"image/x-canon-cr2"}},
    {FormatId::kCr3, "CR3", "CR3 ", "Canon RAW 3 image", "cr3", {"image/x-canon-cr3"}},
    {FormatId::kCrw, "CRW", "CRW ", "Canon RAW image", "crw", {"image/x-canon-crw"}},
    {FormatId::kNef, "NEF", "NEF ", "Nikon RAW image", "nef", {"image/x-nikon-nef"}},
    {FormatId::kNrw, "NRW", "NRW ", "Nikon RAW image (Coolpix)", "nrw", {"image/x-nikon-nrw"}},
    {FormatId::kArw, "ARW", "ARW ", "Sony RAW image", "arw", {"image/x-sony-arw"}},
    {FormatId::kSr2, "SR2", "SR2 ", "Sony RAW 2 image", "sr2", {"image/x-sony-sr2"}},
    {FormatId::kOrf, "ORF", "ORF ", "Olympus RAW image", "orf", {"image/x-olympus-orf"}},
    {FormatId::kRw2, "RW2", "RW2 ", "Panasonic RAW image", "rw2",
     {"image/x-panasonic-rw2", "image/x-panasonic-raw2"}},
    {FormatId::kRwl, "RWL", "RWL ", "Leica RAW image", "rwl", {"image/x-leica-rwl"}},
    {FormatId::kRaf, "RAF", "RAF ", "Fujifilm RAW image", "raf",
     {"image/x-fuji-raf", "image/x-fujifilm-raf"}},
    {FormatId::kPef, "PEF", "PEF ", "Pentax RAW image", "pef", {"image/x-pentax-pef"}},
    {FormatId::kSrw, "SRW", "SRW ", "Samsung RAW image", "srw", {"image/x-samsung-srw"}},
    {FormatId::kX3f, "X3F", "X3F ", "Sigma RAW image", "x3f", {"image/x-sigma-x3f", "image/x-x3f"}},
    {FormatId::k3fr, "3FR", "3FR ", "Hasselblad RAW image", "3fr", {"image/x-hasselblad-3fr"}},
    {FormatId::kIiq, "IIQ", "IIQ ", "Phase One RAW image", "iiq", {"image/x-phaseone-iiq"}},
    {FormatId::kMrw, "MRW", "MRW ", "Minolta RAW image", "mrw", {"image/x-minolta-mrw"}},
    {FormatId::kErf, "ERF", "ERF ", "Epson RAW image", "erf", {"image/x-epson-erf"}},
    {FormatId::kMef, "MEF", "MEF ", "Mamiya RAW image", "mef", {"image/x-mamiya-mef"}},
    {FormatId::kMos, "MOS", "MOS ", "Leaf RAW image", "mos", {"image/x-leaf-mos"}},
    {FormatId::kKdc, "KDC", "KDC ", "Kodak RAW image", "kdc", {"image/x-kodak-kdc"}},
    {FormatId::kDcr, "DCR", "DCR ", "Kodak RAW image", "dcr", {"image/x-kodak-dcr"}},
    {FormatId::kPanasonicRaw, "PanasonicRAW", "PRAW", "Panasonic RAW image (before RW2)", "raw",
     {"image/x-panasonic-rw", "image/x-panasonic-raw"}},
    // Other formats, roughly by how often they are met.
    {FormatId::kBigTiff, "BigTIFF", "BTIF", "BigTIFF image", "tif", {"image/tiff"}},
    {FormatId::kJ2c, "J2C", "J2C ", "JPEG 2000 codestream", "j2c",
     {"image/j2c", "image/x-jp2-codestream", "image/x-j2c"}},
    {FormatId::kJpx, "JPX", "JPX ", "JPEG 2000 extended image", "jpx", {"image/jpx"}},
    {FormatId::kJpm, "JPM", "JPM ", "JPEG 2000 compound image", "jpm", {"image/jpm"}},
    {FormatId::kJph, "JPH", "jph ", "High-throughput JPEG 2000 image", "jph", {"image/jph"}},
    {FormatId::kJxr, "JXR", "JXR ", "JPEG XR image", "jxr", {"image/jxr", "image/vnd.ms-photo"}},
    {FormatId::kJls, "JLS", "JLS ", "JPEG-LS image", "jls", {"image/jls"}},
    // Large-document Photoshop files share PSD's MIME types, so PSB leads with
    // one of its own that only its row answers; PSD's follow.
    {FormatId::kPsb, "PSB", "8BPB", "Photoshop large document", "psb",
     {"image/x-psb", "image/vnd.adobe.photoshop",
      "application/vnd.adobe.photoshop"}},
    {FormatId::kCur, "CUR", "CUR ", "Windows cursor", "cur",
     {"image/x-win-bitmap", "image/x-cursor"}},
    {FormatId::kIcns, "ICNS", "icns", "Apple icon image", "icns", {"image/x-icns"}},
    {FormatId::kTga, "TGA", "TPIC", "Truevision Targa image", "tga",
     {"image/x-tga", "application/tga", "application/x-targa", "application/x-tga",
      "image/targa", "image/tga", "image/x-icb", "image/x-targa"}},
    {FormatId::kPcx, "PCX", "PCX ", "PC Paintbrush image", "pcx",
     {"image/vnd.zbrush.pcx", "image/x-pcx", "image/pcx"}},
    {FormatId::kPbm, "PBM", "PBM ", "Portable bitmap", "pbm", {"image/x-portable-bitmap"}},
    {FormatId::kPgm, "PGM", "PGM ", "Portable graymap", "pgm",
     {"image/x-portable-graymap", "image/x-portable-greymap"}},
    {FormatId::kPpm, "PPM", "PPM ", "Portable pixmap", "ppm", {"image/x-portable-pixmap"}},
    {FormatId::kPam, "PAM", "PAM ", "Portable arbitrary map", "pam",
     {"image/x-portable-arbitrarymap"}},
    {FormatId::kPfm, "PFM", "PFM ", "Portable float map", "pfm", {"image/x-pfm"}},
    {FormatId::kPhm, "PHM", "PHM ", "Portable half-float map", "phm", {"image/x-phm"}},
    {FormatId::kXbm, "XBM", "XBM ", "X bitmap", "xbm", {"image/x-xbitmap", "image/x-bitmap"}},
    {FormatId::kXpm, "XPM", "XPM ", "X pixmap", "xpm", {"image/x-xpixmap", "image/x-xpm"}},
    {FormatId::kSvgz, "SVGZ", "SVGZ", "Compressed SVG drawing", "svgz",
     {"image/svg+xml-compressed"}},
    {FormatId::kExr, "EXR", "EXR ", "OpenEXR image", "exr", {"image/x-exr"}},
    {FormatId::kHdr, "HDR", "HDR ", "Radiance HDR image", "hdr",
     {"image/vnd.radiance", "image/x-hdr"}},
    {FormatId::kDds, "DDS", "DDS ", "DirectDraw surface", "dds",
     {"image/vnd.ms-dds", "image/x-dds"}},
    {FormatId::kKtx, "KTX", "KTX ", "Khronos texture", "ktx", {"image/ktx"}},
    {FormatId::kKtx2, "KTX2", "KTX2", "Khronos texture 2", "ktx2", {"image/ktx2"}},
    {FormatId::kQoi, "QOI", "QOI ", "Quite OK image", "qoi", {"image/qoi", "image/x-qoi"}},
    {FormatId::kSgi, "SGI", ".SGI", "Silicon Graphics image", "sgi", {"image/x-sgi"}},
    {FormatId::kRas, "RAS", "RAS ", "Sun raster image", "ras", {"image/x-sun-raster"}},
    {FormatId::kXcf, "XCF", "XCF ", "GIMP image", "xcf", {"image/x-xcf"}},
    {FormatId::kFits, "FITS", "FITS", "Flexible Image Transport System image", "fits",
     {"application/fits", "image/fits", "image/x-fits"}},
    {FormatId::kDicom, "DICOM", "DICM", "DICOM medical image", "dcm", {"application/dicom"}},
    {FormatId::kDjvu, "DjVu", "DJVU", "DjVu document image", "djvu",
     {"image/vnd.djvu", "image/x-djvu", "image/x.djvu", "image/vnd.djvu+multipage"}},
    {FormatId::kWmf, "WMF", "WMF ", "Windows metafile", "wmf",
     {"image/wmf", "image/x-wmf", "image/x-win-metafile", "application/x-wmf",
      "application/wmf", "application/x-msmetafile"}},
    {FormatId::kEmf, "EMF", "EMF ", "Windows enhanced metafile", "emf",
     {"image/emf", "image/x-emf", "application/x-emf", "application/emf"}},
    {FormatId::kPict, "PICT", "PICT", "QuickDraw picture", "pict", {"image/x-pict"}},
    {FormatId::kMacPaint, "MacPaint", "PNTG", "MacPaint image", "pntg", {"image/x-macpaint"}},
    {FormatId::kQtif, "QTIF", "qtif", "QuickTime image", "qtif", {"image/x-quicktime"}},
    {FormatId::kFlif, "FLIF", "FLIF", "Free Lossless Image Format image", "flif", {"image/flif"}},
    {FormatId::kBpg, "BPG", "BPG ", "Better Portable Graphics image", "bpg", {"image/bpg"}},
    {FormatId::kOra, "ORA", "ORA ", "OpenRaster image", "ora", {"image/openraster"}},
    {FormatId::kKra, "KRA", "KRA ", "Krita document", "kra", {"application/x-krita"}},
    {FormatId::kMng, "MNG", "MNG ", "Multiple-image Network Graphics animation", "mng",
     {"video/x-mng", "video/mng"}},
    {FormatId::kJng, "JNG", "JNG ", "JPEG Network Graphics image", "jng",
     {"image/x-jng", "image/jng"}},
    {FormatId::kFarbfeld, "farbfeld", "FARB", "farbfeld image", "ff", {"image/x-farbfeld"}},
    {FormatId::kWbmp, "WBMP", "WBMP", "Wireless bitmap", "wbmp", {"image/vnd.wap.wbmp"}},
    {FormatId::kAni, "ANI", "ANI ", "Windows animated cursor", "ani",
     {"application/x-navi-animation"}},
    // OS/2 Presentation Manager files: a bitmap array of bitmaps is named as a
    // bitmap, icons as icons; pointers have an extension of their own.
    {FormatId::kOs2Bitmap, "OS2Bitmap", "OS2B", "OS/2 bitmap array", "bmp",
     {"image/bmp", "image/x-bmp", "image/x-MS-bmp", "image/x-ms-bmp"}},
    {FormatId::kOs2Icon, "OS2Icon", "OS2I", "OS/2 icon", "ico",
     {"image/vnd.microsoft.icon", "image/x-icon"}},
    {FormatId::kOs2Pointer, "OS2Pointer", "OS2P", "OS/2 pointer", "ptr", {"image/x-os2-pointer"}},
    {FormatId::kAvci, "AVCI", "AVCI", "HEIF image (AVC)", "avci", {"image/avci"}},
    {FormatId::kHej2, "HEJ2", "HEJ2", "HEIF image (JPEG 2000)", "hej2", {"image/hej2k"}},
    {FormatId::kEps, "EPS", "EPSF", "Encapsulated PostScript drawing", "eps",
     {"application/postscript", "image/x-eps", "application/eps", "image/eps"}},
    {FormatId::kJps, "JPS", "JPS ", "Stereo JPEG image", "jps", {"image/x-jps"}},
    {FormatId::kKyoceraRaw, "KyoceraRAW", "KRAW", "Kyocera RAW image", "raw",
     {"image/x-kyocera-raw", "image/x-raw"}},
    {FormatId::kFpx, "FPX", "FPix", "FlashPix image", "fpx", {"image/vnd.fpx", "image/x-fpx"}},
    {FormatId::kDpx, "DPX", "DPX ", "Digital Picture Exchange image", "dpx",
     {"image/x-dpx", "image/dpx"}},
    {FormatId::kIff, "IFF", "ILBM", "IFF interleaved bitmap", "iff",
     {"image/x-ilbm", "image/x-iff"}},
    {FormatId::kPsp, "PSP", "PSP ", "Paint Shop Pro image", "psp", {"image/x-paintshoppro"}},
    {FormatId::kMiff, "MIFF", "MIFF", "ImageMagick image", "miff", {"image/x-miff"}},
    {FormatId::kXwd, "XWD", "XWD ", "X window dump", "xwd", {"image/x-xwindowdump"}},
    {FormatId::kPcd, "PCD", "PCD ", "Kodak Photo CD image", "pcd", {"image/x-photo-cd"}},
    {FormatId::kDcx, "DCX", "DCX ", "Multi-page PCX image", "dcx", {"image/x-dcx"}},
    {FormatId::kTim, "TIM", "TIM ", "PlayStation texture image", "tim", {"image/x-sony-tim"}},
    {FormatId::kPgf, "PGF", "PGF ", "Progressive Graphics File image", "pgf", {"image/pgf"}},
    {FormatId::kWpg, "WPG", "WPG ", "WordPerfect graphic", "wpg", {"image/x-wpg"}},
    {FormatId::kXvThumb, "XVThumb", "XVTH", "XV thumbnail", "p7", {"image/x-xv-thumbnail"}},
    {FormatId::kGimpPattern, "GIMPPattern", "GPAT", "GIMP pattern", "pat", {"image/x-gimp-pat"}},
    {FormatId::kGimpBrush, "GIMPBrush", "GBR ", "GIMP brush", "gbr", {"image/x-gimp-gbr"}},
    {FormatId::kGimpBrushPipe, "GIMPBrushPipe", "GIH ", "GIMP brush pipe", "gih",
     {"image/x-gimp-gih"}},
    {FormatId::kAstc, "ASTC", "ASTC", "ASTC compressed texture", "astc", {"image/x-astc"}},
    {FormatId::kXisf, "XISF", "XISF", "Extensible Image Serialization Format image", "xisf",
     {"image/x-xisf", "application/xisf"}},
    {FormatId::kCzi, "CZI", "CZI ", "Zeiss microscopy image", "czi", {"image/x-zeiss-czi"}},
    {FormatId::kMrc, "MRC", "MRC ", "MRC electron microscopy image", "mrc", {"image/x-mrc"}},
    {FormatId::kAnalyze, "Analyze", "ANLZ", "Analyze 7.5 medical image header", "hdr",
     {"image/x-analyze"}},
    {FormatId::kFpf, "FPF", "FPF ", "FLIR public image", "fpf", {"image/x-flir-fpf"}},
    {FormatId::kLfp, "LFP", "LFP ", "Lytro light field picture", "lfp", {"image/x-lytro-lfp"}},
};

// Each row stands at its own enumerator's place, and every enumerator has a
// row: a row moved, added or left out without its enumerator fails here.
constexpr bool EachRowAtItsPlace() {
  // The count is compared first because the loop below cannot see a row that is absent from the
  // end. With enumerators 0, 1 and 2 and rows for 0 and 1 only, the loop would find both rows in
  // place and stop; the count, 2 against 3, tells the difference. The array's length comes from
  // its initialiser, and kCount equals the number of enumerators before it because they number
  // themselves from 0 without gaps. A new enumerator therefore goes before kCount, and none may be
  // given an explicit value.
  if (std::size(kFormats) != size_t(FormatId::kCount)) return false;
  // Catches what the count cannot: rows that are swapped, or a copied row whose id was not
  // changed. If the PNG and GIF rows changed places, the total would stay the same, but at i = 1
  // the row's id would be kGif, which is 2, and the check would fail. A second kGif row standing
  // at index 3 fails likewise, as 2 is not 3. Only the id is compared, so a row with the right id
  // and another format's name, extension or MIME types passes unnoticed.
  for (size_t i = 0; i < std::size(kFormats); ++i)
    if (size_t(kFormats[i].id) != i) return false;
  // Getting this far means that the count agrees and that row i bears the id i for each index.
  // Together these make the match one to one: no id is repeated, none is left over, and the cast
  // of an id to a number is the index of its own row. ImageFormatOf relies on this when it indexes
  // without searching.
  return true;
}
// The compiler evaluates this, which is why both the table and the function are constexpr; nothing
// of it runs in the program. A format is added by editing the header and the table together, at
// the same place in both. An enumerator put in after kGif, for example, moves kHeic from 3 to 4
// and every later one up by one, so its row must go in right after the GIF row. The check covers
// number and order of ids alone: the order that shared MIME types need, distinct type codes and
// the null that ends each MIME list are left to whoever edits a row.
static_assert(EachRowAtItsPlace(), "the rows of kFormats must follow the order of FormatId");

}  // namespace

// The table is private to this source file, so other files reach it through these three functions.
// The pointer is to the first row and carries no length, and no empty row marks the end: a walk
// must stop at ImageFormatCount. The rows are constants that live as long as the program, so the
// caller may keep pointers into them, must not free them, and needs no lock to read them. Walk
// forwards and stop at the first match when looking up a MIME type: "image/tiff" then meets TIFF
// at index 4 before BigTIFF, which lists the same type.
const ImageFormat* ImageFormats() { return kFormats; }
// Taken from the array itself and not from kCount, so that a loop bounded by it stays within the
// rows that the table has. It counts rows, not distinct extensions or MIME types, both of which
// repeat. The list of MIME types inside a row has no such count and is walked to its first null
// instead.
size_t ImageFormatCount() { return std::size(kFormats); }
// A direct index, with no search: kTiff is the fifth enumerator, so its value is 4, and
// kFormats[4] is the TIFF row. The id is not tested against the table's length, and there is no
// answer for "not found", so the caller must pass the id of a format that has a row; kCount is a
// number of formats and never a valid argument. The reference is to the table's own row, not to a
// copy, and stays good for the life of the program.
const ImageFormat& ImageFormatOf(FormatId id) { return kFormats[size_t(id)]; }

}  // namespace namorex
