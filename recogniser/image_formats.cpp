// The format table. Its order is the order of the image type table, so it is
// fixed: the formats users meet most come first (camera and web formats), then
// camera RAWs, then the rarer and legacy formats. A MIME type shared by two rows
// resolves to the first row's extension, so a row whose first MIME type is
// another row's name must come after it.
//
// Type codes: the four-character file type that a format has long carried,
// where it has one (libmagic's notes give many); otherwise a code of our own,
// upper case and padded with blanks, that never changes once released.
//
// Descriptions: English, as the JSON report and the log write them (scripts
// read them); marked for translation in the context "FormatName", where the
// window looks them up.
#include "recogniser/image_formats.h"

#include <QtGlobal>

#include <iterator>

namespace namorex {

namespace {
// Holds the fixed facts of each image format in one constant array and hands them out read-only.
// The enumerator of a format doubles as the index of its row, so a lookup by FormatId is a plain
// array access with no search. That works only while rows and enumerators stand in the same order,
// which EachRowAtItsPlace checks during compilation. The three functions at the end are the way in
// from other files: two give the array and its length for a walk over the rows, and the third
// gives a single row.
constexpr ImageFormat kFormats[] = {
    {FormatId::kJpeg, "JPEG", "JPEG", QT_TRANSLATE_NOOP("FormatName", "JPEG image"), "jpg", {"image/jpeg", "image/pjpeg"}},
    {FormatId::kPng, "PNG", "PNGf", QT_TRANSLATE_NOOP("FormatName", "Portable Network Graphics image"), "png", {"image/png"}},
    {FormatId::kGif, "GIF", "GIFf", QT_TRANSLATE_NOOP("FormatName", "Graphics Interchange Format image"), "gif", {"image/gif"}},
    {FormatId::kHeic, "HEIC", "HEIC", QT_TRANSLATE_NOOP("FormatName", "HEIF image (HEVC)"), "heic", {"image/heic", "image/heif"}},
    {FormatId::kTiff, "TIFF", "TIFF", QT_TRANSLATE_NOOP("FormatName", "TIFF image"), "tif", {"image/tiff"}},
    {FormatId::kWebP, "WebP", "WEBP", QT_TRANSLATE_NOOP("FormatName", "WebP image"), "webp", {"image/webp"}},
    {FormatId::kAvif, "AVIF", "AVIF", QT_TRANSLATE_NOOP("FormatName", "AV1 image"), "avif", {"image/avif", "image/avif-sequence"}},
    {FormatId::kHeif, "HEIF", "HEIF", QT_TRANSLATE_NOOP("FormatName", "HEIF image"), "heif", {"image/heif"}},
    {FormatId::kBmp, "BMP", "BMPf", QT_TRANSLATE_NOOP("FormatName", "Windows bitmap"), "bmp",
     {"image/bmp", "image/x-bmp", "image/x-MS-bmp", "image/x-ms-bmp"}},
    {FormatId::kJxl, "JXL", "JXL ", QT_TRANSLATE_NOOP("FormatName", "JPEG XL image"), "jxl", {"image/jxl"}},
    {FormatId::kSvg, "SVG", "SVG ", QT_TRANSLATE_NOOP("FormatName", "Scalable Vector Graphics drawing"), "svg", {"image/svg+xml"}},
    {FormatId::kPsd, "PSD", "8BPS", QT_TRANSLATE_NOOP("FormatName", "Photoshop document"), "psd",
     {"image/vnd.adobe.photoshop", "image/psd", "image/x-psd", "image/photoshop",
      "image/x-photoshop", "application/photoshop", "application/x-photoshop",
      "application/vnd.adobe.photoshop"}},
    {FormatId::kIco, "ICO", "ICO ", QT_TRANSLATE_NOOP("FormatName", "Windows icon"), "ico",
     {"image/vnd.microsoft.icon", "application/ico", "image/ico", "image/icon", "image/x-ico",
      "image/x-icon", "text/ico"}},
    {FormatId::kApng, "APNG", "APNG", QT_TRANSLATE_NOOP("FormatName", "Animated PNG image"), "png",
     {"image/apng", "image/vnd.mozilla.apng"}},
    {FormatId::kJp2, "JP2", "jp2 ", QT_TRANSLATE_NOOP("FormatName", "JPEG 2000 image"), "jp2",
     {"image/jp2", "image/jpeg2000", "image/jpeg2000-image", "image/x-jpeg2000-image"}},
    {FormatId::kHeics, "HEICS", "HEIS", QT_TRANSLATE_NOOP("FormatName", "HEIF image sequence (HEVC)"), "heics",
     {"image/heic-sequence", "image/heif-sequence", "image/heif"}},
    {FormatId::kHeifs, "HEIFS", "HEFS", QT_TRANSLATE_NOOP("FormatName", "HEIF image sequence"), "heifs",
     {"image/heif-sequence", "image/heif"}},
    // Camera RAWs.
    {FormatId::kDng, "DNG", "DNG ", QT_TRANSLATE_NOOP("FormatName", "Adobe Digital Negative"), "dng", {"image/x-adobe-dng"}},
    {FormatId::kCr2, "CR2", "CR2 ", QT_TRANSLATE_NOOP("FormatName", "Canon RAW 2 image"), "cr2", {"image/x-canon-cr2"}},
    {FormatId::kCr3, "CR3", "CR3 ", QT_TRANSLATE_NOOP("FormatName", "Canon RAW 3 image"), "cr3", {"image/x-canon-cr3"}},
    {FormatId::kCrw, "CRW", "CRW ", QT_TRANSLATE_NOOP("FormatName", "Canon RAW image"), "crw", {"image/x-canon-crw"}},
    {FormatId::kNef, "NEF", "NEF ", QT_TRANSLATE_NOOP("FormatName", "Nikon RAW image"), "nef", {"image/x-nikon-nef"}},
    {FormatId::kNrw, "NRW", "NRW ", QT_TRANSLATE_NOOP("FormatName", "Nikon RAW image (Coolpix)"), "nrw", {"image/x-nikon-nrw"}},
    {FormatId::kArw, "ARW", "ARW ", QT_TRANSLATE_NOOP("FormatName", "Sony RAW image"), "arw", {"image/x-sony-arw"}},
    {FormatId::kSr2, "SR2", "SR2 ", QT_TRANSLATE_NOOP("FormatName", "Sony RAW 2 image"), "sr2", {"image/x-sony-sr2"}},
    {FormatId::kOrf, "ORF", "ORF ", QT_TRANSLATE_NOOP("FormatName", "Olympus RAW image"), "orf", {"image/x-olympus-orf"}},
    {FormatId::kRw2, "RW2", "RW2 ", QT_TRANSLATE_NOOP("FormatName", "Panasonic RAW image"), "rw2",
     {"image/x-panasonic-rw2", "image/x-panasonic-raw2"}},
    {FormatId::kRwl, "RWL", "RWL ", QT_TRANSLATE_NOOP("FormatName", "Leica RAW image"), "rwl", {"image/x-leica-rwl"}},
    {FormatId::kRaf, "RAF", "RAF ", QT_TRANSLATE_NOOP("FormatName", "Fujifilm RAW image"), "raf",
     {"image/x-fuji-raf", "image/x-fujifilm-raf"}},
    {FormatId::kPef, "PEF", "PEF ", QT_TRANSLATE_NOOP("FormatName", "Pentax RAW image"), "pef", {"image/x-pentax-pef"}},
    {FormatId::kSrw, "SRW", "SRW ", QT_TRANSLATE_NOOP("FormatName", "Samsung RAW image"), "srw", {"image/x-samsung-srw"}},
    {FormatId::kX3f, "X3F", "X3F ", QT_TRANSLATE_NOOP("FormatName", "Sigma RAW image"), "x3f", {"image/x-sigma-x3f", "image/x-x3f"}},
    {FormatId::k3fr, "3FR", "3FR ", QT_TRANSLATE_NOOP("FormatName", "Hasselblad RAW image"), "3fr", {"image/x-hasselblad-3fr"}},
    {FormatId::kIiq, "IIQ", "IIQ ", QT_TRANSLATE_NOOP("FormatName", "Phase One RAW image"), "iiq", {"image/x-phaseone-iiq"}},
    {FormatId::kMrw, "MRW", "MRW ", QT_TRANSLATE_NOOP("FormatName", "Minolta RAW image"), "mrw", {"image/x-minolta-mrw"}},
    {FormatId::kErf, "ERF", "ERF ", QT_TRANSLATE_NOOP("FormatName", "Epson RAW image"), "erf", {"image/x-epson-erf"}},
    {FormatId::kMef, "MEF", "MEF ", QT_TRANSLATE_NOOP("FormatName", "Mamiya RAW image"), "mef", {"image/x-mamiya-mef"}},
    {FormatId::kMos, "MOS", "MOS ", QT_TRANSLATE_NOOP("FormatName", "Leaf RAW image"), "mos", {"image/x-leaf-mos"}},
    {FormatId::kKdc, "KDC", "KDC ", QT_TRANSLATE_NOOP("FormatName", "Kodak RAW image"), "kdc", {"image/x-kodak-kdc"}},
    {FormatId::kDcr, "DCR", "DCR ", QT_TRANSLATE_NOOP("FormatName", "Kodak RAW image"), "dcr", {"image/x-kodak-dcr"}},
    {FormatId::kPanasonicRaw, "PanasonicRAW", "PRAW", QT_TRANSLATE_NOOP("FormatName", "Panasonic RAW image (before RW2)"), "raw",
     {"image/x-panasonic-rw", "image/x-panasonic-raw"}},
    // Other formats, roughly by how often they are met.
    {FormatId::kBigTiff, "BigTIFF", "BTIF", QT_TRANSLATE_NOOP("FormatName", "BigTIFF image"), "tif", {"image/tiff"}},
    {FormatId::kJ2c, "J2C", "J2C ", QT_TRANSLATE_NOOP("FormatName", "JPEG 2000 codestream"), "j2c",
     {"image/j2c", "image/x-jp2-codestream", "image/x-j2c"}},
    {FormatId::kJpx, "JPX", "JPX ", QT_TRANSLATE_NOOP("FormatName", "JPEG 2000 extended image"), "jpx", {"image/jpx"}},
    {FormatId::kJpm, "JPM", "JPM ", QT_TRANSLATE_NOOP("FormatName", "JPEG 2000 compound image"), "jpm", {"image/jpm"}},
    {FormatId::kJph, "JPH", "jph ", QT_TRANSLATE_NOOP("FormatName", "High-throughput JPEG 2000 image"), "jph", {"image/jph"}},
    {FormatId::kJxr, "JXR", "JXR ", QT_TRANSLATE_NOOP("FormatName", "JPEG XR image"), "jxr", {"image/jxr", "image/vnd.ms-photo"}},
    {FormatId::kJls, "JLS", "JLS ", QT_TRANSLATE_NOOP("FormatName", "JPEG-LS image"), "jls", {"image/jls"}},
    // Large-document Photoshop files share PSD's MIME types, so PSB leads with
    // one of its own that only its row answers; PSD's follow.
    {FormatId::kPsb, "PSB", "8BPB", QT_TRANSLATE_NOOP("FormatName", "Photoshop large document"), "psb",
     {"image/x-psb", "image/vnd.adobe.photoshop",
      "application/vnd.adobe.photoshop"}},
    {FormatId::kCur, "CUR", "CUR ", QT_TRANSLATE_NOOP("FormatName", "Windows cursor"), "cur",
     {"image/x-win-bitmap", "image/x-cursor"}},
    {FormatId::kIcns, "ICNS", "icns", QT_TRANSLATE_NOOP("FormatName", "Apple icon image"), "icns", {"image/x-icns"}},
    {FormatId::kTga, "TGA", "TPIC", QT_TRANSLATE_NOOP("FormatName", "Truevision Targa image"), "tga",
     {"image/x-tga", "application/tga", "application/x-targa", "application/x-tga",
      "image/targa", "image/tga", "image/x-icb", "image/x-targa"}},
    {FormatId::kPcx, "PCX", "PCX ", QT_TRANSLATE_NOOP("FormatName", "PC Paintbrush image"), "pcx",
     {"image/vnd.zbrush.pcx", "image/x-pcx", "image/pcx"}},
    {FormatId::kPbm, "PBM", "PBM ", QT_TRANSLATE_NOOP("FormatName", "Portable bitmap"), "pbm", {"image/x-portable-bitmap"}},
    {FormatId::kPgm, "PGM", "PGM ", QT_TRANSLATE_NOOP("FormatName", "Portable graymap"), "pgm",
     {"image/x-portable-graymap", "image/x-portable-greymap"}},
    {FormatId::kPpm, "PPM", "PPM ", QT_TRANSLATE_NOOP("FormatName", "Portable pixmap"), "ppm", {"image/x-portable-pixmap"}},
    {FormatId::kPam, "PAM", "PAM ", QT_TRANSLATE_NOOP("FormatName", "Portable arbitrary map"), "pam",
     {"image/x-portable-arbitrarymap"}},
    {FormatId::kPfm, "PFM", "PFM ", QT_TRANSLATE_NOOP("FormatName", "Portable float map"), "pfm", {"image/x-pfm"}},
    {FormatId::kPhm, "PHM", "PHM ", QT_TRANSLATE_NOOP("FormatName", "Portable half-float map"), "phm", {"image/x-phm"}},
    {FormatId::kXbm, "XBM", "XBM ", QT_TRANSLATE_NOOP("FormatName", "X bitmap"), "xbm", {"image/x-xbitmap", "image/x-bitmap"}},
    {FormatId::kXpm, "XPM", "XPM ", QT_TRANSLATE_NOOP("FormatName", "X pixmap"), "xpm", {"image/x-xpixmap", "image/x-xpm"}},
    {FormatId::kSvgz, "SVGZ", "SVGZ", QT_TRANSLATE_NOOP("FormatName", "Compressed SVG drawing"), "svgz",
     {"image/svg+xml-compressed"}},
    {FormatId::kExr, "EXR", "EXR ", QT_TRANSLATE_NOOP("FormatName", "OpenEXR image"), "exr", {"image/x-exr"}},
    {FormatId::kHdr, "HDR", "HDR ", QT_TRANSLATE_NOOP("FormatName", "Radiance HDR image"), "hdr",
     {"image/vnd.radiance", "image/x-hdr"}},
    {FormatId::kDds, "DDS", "DDS ", QT_TRANSLATE_NOOP("FormatName", "DirectDraw surface"), "dds",
     {"image/vnd.ms-dds", "image/x-dds"}},
    {FormatId::kKtx, "KTX", "KTX ", QT_TRANSLATE_NOOP("FormatName", "Khronos texture"), "ktx", {"image/ktx"}},
    {FormatId::kKtx2, "KTX2", "KTX2", QT_TRANSLATE_NOOP("FormatName", "Khronos texture 2"), "ktx2", {"image/ktx2"}},
    {FormatId::kQoi, "QOI", "QOI ", QT_TRANSLATE_NOOP("FormatName", "Quite OK image"), "qoi", {"image/qoi", "image/x-qoi"}},
    {FormatId::kSgi, "SGI", ".SGI", QT_TRANSLATE_NOOP("FormatName", "Silicon Graphics image"), "sgi", {"image/x-sgi"}},
    {FormatId::kRas, "RAS", "RAS ", QT_TRANSLATE_NOOP("FormatName", "Sun raster image"), "ras", {"image/x-sun-raster"}},
    {FormatId::kXcf, "XCF", "XCF ", QT_TRANSLATE_NOOP("FormatName", "GIMP image"), "xcf", {"image/x-xcf"}},
    {FormatId::kFits, "FITS", "FITS", QT_TRANSLATE_NOOP("FormatName", "Flexible Image Transport System image"), "fits",
     {"application/fits", "image/fits", "image/x-fits"}},
    {FormatId::kDicom, "DICOM", "DICM", QT_TRANSLATE_NOOP("FormatName", "DICOM medical image"), "dcm", {"application/dicom"}},
    {FormatId::kDjvu, "DjVu", "DJVU", QT_TRANSLATE_NOOP("FormatName", "DjVu document image"), "djvu",
     {"image/vnd.djvu", "image/x-djvu", "image/x.djvu", "image/vnd.djvu+multipage"}},
    {FormatId::kWmf, "WMF", "WMF ", QT_TRANSLATE_NOOP("FormatName", "Windows metafile"), "wmf",
     {"image/wmf", "image/x-wmf", "image/x-win-metafile", "application/x-wmf",
      "application/wmf", "application/x-msmetafile"}},
    {FormatId::kEmf, "EMF", "EMF ", QT_TRANSLATE_NOOP("FormatName", "Windows enhanced metafile"), "emf",
     {"image/emf", "image/x-emf", "application/x-emf", "application/emf"}},
    {FormatId::kPict, "PICT", "PICT", QT_TRANSLATE_NOOP("FormatName", "QuickDraw picture"), "pict", {"image/x-pict"}},
    {FormatId::kMacPaint, "MacPaint", "PNTG", QT_TRANSLATE_NOOP("FormatName", "MacPaint image"), "pntg", {"image/x-macpaint"}},
    {FormatId::kQtif, "QTIF", "qtif", QT_TRANSLATE_NOOP("FormatName", "QuickTime image"), "qtif", {"image/x-quicktime"}},
    {FormatId::kFlif, "FLIF", "FLIF", QT_TRANSLATE_NOOP("FormatName", "Free Lossless Image Format image"), "flif", {"image/flif"}},
    {FormatId::kBpg, "BPG", "BPG ", QT_TRANSLATE_NOOP("FormatName", "Better Portable Graphics image"), "bpg", {"image/bpg"}},
    {FormatId::kOra, "ORA", "ORA ", QT_TRANSLATE_NOOP("FormatName", "OpenRaster image"), "ora", {"image/openraster"}},
    {FormatId::kKra, "KRA", "KRA ", QT_TRANSLATE_NOOP("FormatName", "Krita document"), "kra", {"application/x-krita"}},
    {FormatId::kMng, "MNG", "MNG ", QT_TRANSLATE_NOOP("FormatName", "Multiple-image Network Graphics animation"), "mng",
     {"video/x-mng", "video/mng"}},
    {FormatId::kJng, "JNG", "JNG ", QT_TRANSLATE_NOOP("FormatName", "JPEG Network Graphics image"), "jng",
     {"image/x-jng", "image/jng"}},
    {FormatId::kFarbfeld, "farbfeld", "FARB", QT_TRANSLATE_NOOP("FormatName", "farbfeld image"), "ff", {"image/x-farbfeld"}},
    {FormatId::kWbmp, "WBMP", "WBMP", QT_TRANSLATE_NOOP("FormatName", "Wireless bitmap"), "wbmp", {"image/vnd.wap.wbmp"}},
    {FormatId::kAni, "ANI", "ANI ", QT_TRANSLATE_NOOP("FormatName", "Windows animated cursor"), "ani",
     {"application/x-navi-animation"}},
    // OS/2 Presentation Manager files: a bitmap array of bitmaps is named as a
    // bitmap, icons as icons; pointers have an extension of their own.
    {FormatId::kOs2Bitmap, "OS2Bitmap", "OS2B", QT_TRANSLATE_NOOP("FormatName", "OS/2 bitmap array"), "bmp",
     {"image/bmp", "image/x-bmp", "image/x-MS-bmp", "image/x-ms-bmp"}},
    {FormatId::kOs2Icon, "OS2Icon", "OS2I", QT_TRANSLATE_NOOP("FormatName", "OS/2 icon"), "ico",
     {"image/vnd.microsoft.icon", "image/x-icon"}},
    {FormatId::kOs2Pointer, "OS2Pointer", "OS2P", QT_TRANSLATE_NOOP("FormatName", "OS/2 pointer"), "ptr", {"image/x-os2-pointer"}},
    {FormatId::kAvci, "AVCI", "AVCI", QT_TRANSLATE_NOOP("FormatName", "HEIF image (AVC)"), "avci", {"image/avci"}},
    {FormatId::kHej2, "HEJ2", "HEJ2", QT_TRANSLATE_NOOP("FormatName", "HEIF image (JPEG 2000)"), "hej2", {"image/hej2k"}},
    {FormatId::kEps, "EPS", "EPSF", QT_TRANSLATE_NOOP("FormatName", "Encapsulated PostScript drawing"), "eps",
     {"application/postscript", "image/x-eps", "application/eps", "image/eps"}},
    {FormatId::kJps, "JPS", "JPS ", QT_TRANSLATE_NOOP("FormatName", "Stereo JPEG image"), "jps", {"image/x-jps"}},
    {FormatId::kKyoceraRaw, "KyoceraRAW", "KRAW", QT_TRANSLATE_NOOP("FormatName", "Kyocera RAW image"), "raw",
     {"image/x-kyocera-raw", "image/x-raw"}},
    {FormatId::kFpx, "FPX", "FPix", QT_TRANSLATE_NOOP("FormatName", "FlashPix image"), "fpx", {"image/vnd.fpx", "image/x-fpx"}},
    {FormatId::kDpx, "DPX", "DPX ", QT_TRANSLATE_NOOP("FormatName", "Digital Picture Exchange image"), "dpx",
     {"image/x-dpx", "image/dpx"}},
    {FormatId::kIff, "IFF", "ILBM", QT_TRANSLATE_NOOP("FormatName", "IFF interleaved bitmap"), "iff",
     {"image/x-ilbm", "image/x-iff"}},
    {FormatId::kPsp, "PSP", "PSP ", QT_TRANSLATE_NOOP("FormatName", "Paint Shop Pro image"), "psp", {"image/x-paintshoppro"}},
    {FormatId::kMiff, "MIFF", "MIFF", QT_TRANSLATE_NOOP("FormatName", "ImageMagick image"), "miff", {"image/x-miff"}},
    {FormatId::kXwd, "XWD", "XWD ", QT_TRANSLATE_NOOP("FormatName", "X window dump"), "xwd", {"image/x-xwindowdump"}},
    {FormatId::kPcd, "PCD", "PCD ", QT_TRANSLATE_NOOP("FormatName", "Kodak Photo CD image"), "pcd", {"image/x-photo-cd"}},
    {FormatId::kDcx, "DCX", "DCX ", QT_TRANSLATE_NOOP("FormatName", "Multi-page PCX image"), "dcx", {"image/x-dcx"}},
    {FormatId::kTim, "TIM", "TIM ", QT_TRANSLATE_NOOP("FormatName", "PlayStation texture image"), "tim", {"image/x-sony-tim"}},
    {FormatId::kPgf, "PGF", "PGF ", QT_TRANSLATE_NOOP("FormatName", "Progressive Graphics File image"), "pgf", {"image/pgf"}},
    {FormatId::kWpg, "WPG", "WPG ", QT_TRANSLATE_NOOP("FormatName", "WordPerfect graphic"), "wpg", {"image/x-wpg"}},
    {FormatId::kXvThumb, "XVThumb", "XVTH", QT_TRANSLATE_NOOP("FormatName", "XV thumbnail"), "p7", {"image/x-xv-thumbnail"}},
    {FormatId::kGimpPattern, "GIMPPattern", "GPAT", QT_TRANSLATE_NOOP("FormatName", "GIMP pattern"), "pat", {"image/x-gimp-pat"}},
    {FormatId::kGimpBrush, "GIMPBrush", "GBR ", QT_TRANSLATE_NOOP("FormatName", "GIMP brush"), "gbr", {"image/x-gimp-gbr"}},
    {FormatId::kGimpBrushPipe, "GIMPBrushPipe", "GIH ", QT_TRANSLATE_NOOP("FormatName", "GIMP brush pipe"), "gih",
     {"image/x-gimp-gih"}},
    {FormatId::kAstc, "ASTC", "ASTC", QT_TRANSLATE_NOOP("FormatName", "ASTC compressed texture"), "astc", {"image/x-astc"}},
    {FormatId::kXisf, "XISF", "XISF", QT_TRANSLATE_NOOP("FormatName", "Extensible Image Serialization Format image"), "xisf",
     {"image/x-xisf", "application/xisf"}},
    {FormatId::kCzi, "CZI", "CZI ", QT_TRANSLATE_NOOP("FormatName", "Zeiss microscopy image"), "czi", {"image/x-zeiss-czi"}},
    {FormatId::kMrc, "MRC", "MRC ", QT_TRANSLATE_NOOP("FormatName", "MRC electron microscopy image"), "mrc", {"image/x-mrc"}},
    {FormatId::kAnalyze, "Analyze", "ANLZ", QT_TRANSLATE_NOOP("FormatName", "Analyze 7.5 medical image header"), "hdr",
     {"image/x-analyze"}},
    {FormatId::kFpf, "FPF", "FPF ", QT_TRANSLATE_NOOP("FormatName", "FLIR public image"), "fpf", {"image/x-flir-fpf"}},
    {FormatId::kLfp, "LFP", "LFP ", QT_TRANSLATE_NOOP("FormatName", "Lytro light field picture"), "lfp", {"image/x-lytro-lfp"}},
    // Where shared-mime-info has no type, an image/x- name of the same kind.
    {FormatId::kBlp, "BLP", "BLP ", QT_TRANSLATE_NOOP("FormatName", "Blizzard texture"), "blp", {"image/x-blp"}},
    {FormatId::kWal, "WAL", "WAL ", QT_TRANSLATE_NOOP("FormatName", "Quake 2 texture"), "wal", {"image/x-wal"}},
    // FLI and FLC share shared-mime-info's type; FLC leads with its alias,
    // which only its row answers, so that each gets its own extension.
    {FormatId::kFli, "FLI", "FLI ", QT_TRANSLATE_NOOP("FormatName", "FLI animation"), "fli", {"video/x-flic", "video/fli", "video/x-fli"}},
    {FormatId::kFlc, "FLC", "FLC ", QT_TRANSLATE_NOOP("FormatName", "FLC animation"), "flc", {"video/x-flc", "video/x-flic"}},
    {FormatId::kPxr, "PXR", "PXR ", QT_TRANSLATE_NOOP("FormatName", "Pixar raster image"), "pxr", {"image/x-pxr"}},
    {FormatId::kSpider, "SPIDER", "SPI ", QT_TRANSLATE_NOOP("FormatName", "SPIDER electron microscopy image"), "spi", {"image/x-spider"}},
    {FormatId::kIm, "IM", "IM  ", QT_TRANSLATE_NOOP("FormatName", "IFUNC Image Memory image"), "im", {"image/x-ifunc-im"}},
    {FormatId::kImt, "IMT", "IMT ", QT_TRANSLATE_NOOP("FormatName", "IM Tools image"), "im", {"image/x-imt"}},
    {FormatId::kGd, "GD", "GD  ", QT_TRANSLATE_NOOP("FormatName", "GD image"), "gd", {"image/x-gd"}},
    {FormatId::kMsp, "MSP", "MSP ", QT_TRANSLATE_NOOP("FormatName", "Microsoft Paint image"), "msp", {"image/x-msp"}},
    {FormatId::kMic, "MIC", "MIC ", QT_TRANSLATE_NOOP("FormatName", "Microsoft Image Composer image"), "mic", {"image/x-mic"}},
    {FormatId::kFtc, "FTC", "FTC ", QT_TRANSLATE_NOOP("FormatName", "FTEX texture, compressed"), "ftc", {"image/x-ftc"}},
    {FormatId::kFtu, "FTU", "FTU ", QT_TRANSLATE_NOOP("FormatName", "FTEX texture, uncompressed"), "ftu", {"image/x-ftu"}},
    {FormatId::kPkm, "PKM", "PKM ", QT_TRANSLATE_NOOP("FormatName", "ETC1 or ETC2 texture"), "pkm", {"image/x-pkm"}},
    {FormatId::kDib, "DIB", "DIB ", QT_TRANSLATE_NOOP("FormatName", "Device-independent bitmap"), "dib", {"image/x-dib"}},
};

// Each row stands at its own enumerator's place, and every enumerator has a
// row: a row moved, added or left out without its enumerator fails here.
constexpr bool EachRowAtItsPlace() {
  // The array takes its length from its rows, so this compares the rows written with the
  // enumerators before kCount. The loop below cannot replace it: with the last row (kDib) left
  // out, the remaining rows still stand at their own places and the loop would find nothing wrong.
  // A new enumerator without a row raises kCount by one and fails here as well. This relies on
  // kCount staying the last enumerator, because one added after it would not be counted. It also
  // comes before the loop so that a wrong length is settled without looking at the rows.
  if (std::size(kFormats) != size_t(FormatId::kCount)) return false;
  // FormatId gives its enumerators no explicit values, so they count up from 0 and can be compared
  // with the position once cast; an enum class does not convert to a number by itself. With the
  // rows of PNG and GIF swapped, position 1 would hold kGif, whose value is 2, and the answer is
  // false. A row copied from its neighbour with the old enumerator left in fails too: a second
  // kPng at position 2 still has the value 1. As each position accepts one value only, no format
  // can have two rows.
  for (size_t i = 0; i < std::size(kFormats); ++i)
    if (size_t(kFormats[i].id) != i) return false;
  // True says that the length and the enumerators agree, and nothing about the other fields. A row
  // with the right enumerator but the name, type code, extension or MIME types of another format
  // passes, so those need care when a row is copied as a pattern for a new one. The order rule for
  // shared MIME types is not tested either: moving a row together with its enumerator keeps this
  // true even if it changes which of two rows comes first for a type they share.
  return true;
}
// Runs the check in the compiler, so a table out of step stops the build and the running program
// spends no time on it. This is why kFormats and the function are both constexpr: a static_assert
// can only use what is known at compile time. It has to stand below the function's body, which
// must be defined before it can be evaluated here. To add a format, put its enumerator and its row
// at the same place in the two lists; with only one of them done, the build stops at this line.
static_assert(EachRowAtItsPlace(), "the rows of kFormats must follow the order of FormatId");

}  // namespace

// Gives a pointer to the first row, which no longer carries the array's length, so a walk over the
// table has to take its end from ImageFormatCount(). There is no closing null row to stop at,
// unlike the MIME list inside a row. The array lives as long as the program and is constant, so
// the pointer may be kept, is never freed and can be read from several threads at once. The row at
// position i is the one whose enumerator has the value i, so a position found in a walk can be
// turned back into a FormatId.
const ImageFormat* ImageFormats() { return kFormats; }
// Counts the rows themselves; the static_assert above makes this the same number as
// size_t(FormatId::kCount). It is one more than the last valid position, so a loop runs while its
// index is less than this. It grows when a format is added, so a caller should ask for it and not
// write the number down.
size_t ImageFormatCount() { return std::size(kFormats); }
// Uses the enumerator's value as the position: kJpeg is 0 and gives the first row, kTiff is 4 and
// gives the fifth, kDng is 17 and gives the first of the camera RAWs. Nothing is checked here, so
// `id` must be a real format. FormatId::kCount is a valid value of the type but points one past
// the last row, and a number cast to FormatId may point further still; reading either is undefined
// behaviour. The reference is to the table's own row, not a copy, and stays valid for the whole
// run.
const ImageFormat& ImageFormatOf(FormatId id) { return kFormats[size_t(id)]; }

}  // namespace namorex
