// The format table. Its order is the order of the image type table, so it is
// fixed: the formats users meet most come first (camera and web formats), then
// camera RAWs, then the rarer and legacy formats. A MIME type shared by two rows
// resolves to the first row's extension, so a row whose first MIME type is
// another row's name must come after it.
//
// Type codes: the classic Mac OS file type where one is known (QuickTime's
// kQTFileType* or libmagic's annotations); otherwise a code of our own, upper
// case and padded with blanks, that never changes once released.
#include "platform/image_formats.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace namorex {

namespace {
// A type code is four characters, blanks counted ("JXL ", "jp2 "): its array of five must also
// take the closing NUL, so a fifth character does not compile. The MIME slots a row leaves out are
// null, and the first of them ends the list, so a row may name nine types at most; the longest
// rows here, PSD and TGA, name eight. Names are unique, but extensions and MIME types are not
// keys: PNG and APNG both have "png", HDR and Analyze both "hdr", and "image/heif" stands in four
// rows, of which a search from the top meets HEIC first.
const ImageFormat kFormats[] = {
    {"JPEG", "JPEG", "JPEG image", "jpg", {"image/jpeg", "image/pjpeg"}},
    {"PNG", "PNGf", "Portable Network Graphics image", "png", {"image/png"}},
    {"GIF", "GIFf", "Graphics Interchange Format image", "gif", {"image/gif"}},
    {"HEIC", "HEIC", "HEIF image (HEVC)", "heic", {"image/heic", "image/heif"}},
    {"TIFF", "TIFF", "TIFF image", "tif", {"image/tiff"}},
    {"WebP", "WEBP", "WebP image", "webp", {"image/webp"}},
    {"AVIF", "AVIF", "AV1 image", "avif", {"image/avif", "image/avif-sequence"}},
    {"HEIF", "HEIF", "HEIF image", "heif", {"image/heif"}},
    {"BMP", "BMPf", "Windows bitmap", "bmp",
     {"image/bmp", "image/x-bmp", "image/x-MS-bmp", "image/x-ms-bmp"}},
    {"JXL", "JXL ", "JPEG XL image", "jxl", {"image/jxl"}},
    {"SVG", "SVG ", "Scalable Vector Graphics drawing", "svg", {"image/svg+xml"}},
    {"PSD", "8BPS", "Photoshop document", "psd",
     {"image/vnd.adobe.photoshop", "image/psd", "image/x-psd", "image/photoshop",
      "image/x-photoshop", "application/photoshop", "application/x-photoshop",
      "application/vnd.adobe.photoshop"}},
    {"ICO", "ICO ", "Windows icon", "ico",
     {"image/vnd.microsoft.icon", "application/ico", "image/ico", "image/icon", "image/x-ico",
      "image/x-icon", "text/ico"}},
    {"APNG", "APNG", "Animated PNG image", "png",
     {"image/apng", "image/vnd.mozilla.apng"}},
    {"JP2", "jp2 ", "JPEG 2000 image", "jp2",
     {"image/jp2", "image/jpeg2000", "image/jpeg2000-image", "image/x-jpeg2000-image"}},
    {"HEICS", "HEIS", "HEIF image sequence (HEVC)", "heics",
     {"image/heic-sequence", "image/heif-sequence", "image/heif"}},
    {"HEIFS", "HEFS", "HEIF image sequence", "heifs", {"image/heif-sequence", "image/heif"}},
    // Camera RAWs.
    {"DNG", "DNG ", "Adobe Digital Negative", "dng", {"image/x-adobe-dng"}},
    {"CR2", "CR2 ", "Canon RAW 2 image", "cr2", {"image/x-canon-cr2"}},
    {"CR3", "CR3 ", "Canon RAW 3 image", "cr3", {"image/x-canon-cr3"}},
    {"CRW", "CRW ", "Canon RAW image", "crw", {"image/x-canon-crw"}},
    {"NEF", "NEF ", "Nikon RAW image", "nef", {"image/x-nikon-nef"}},
    {"NRW", "NRW ", "Nikon RAW image (Coolpix)", "nrw", {"image/x-nikon-nrw"}},
    {"ARW", "ARW ", "Sony RAW image", "arw", {"image/x-sony-arw"}},
    {"SR2", "SR2 ", "Sony RAW 2 image", "sr2", {"image/x-sony-sr2"}},
    {"ORF", "ORF ", "Olympus RAW image", "orf", {"image/x-olympus-orf"}},
    {"RW2", "RW2 ", "Panasonic RAW image", "rw2",
     {"image/x-panasonic-rw2", "image/x-panasonic-raw2"}},
    {"RWL", "RWL ", "Leica RAW image", "rwl", {"image/x-leica-rwl"}},
    {"RAF", "RAF ", "Fujifilm RAW image", "raf", {"image/x-fuji-raf", "image/x-fujifilm-raf"}},
    {"PEF", "PEF ", "Pentax RAW image", "pef", {"image/x-pentax-pef"}},
    {"SRW", "SRW ", "Samsung RAW image", "srw", {"image/x-samsung-srw"}},
    {"X3F", "X3F ", "Sigma RAW image", "x3f", {"image/x-sigma-x3f", "image/x-x3f"}},
    {"3FR", "3FR ", "Hasselblad RAW image", "3fr", {"image/x-hasselblad-3fr"}},
    {"IIQ", "IIQ ", "Phase One RAW image", "iiq", {"image/x-phaseone-iiq"}},
    {"MRW", "MRW ", "Minolta RAW image", "mrw", {"image/x-minolta-mrw"}},
    {"ERF", "ERF ", "Epson RAW image", "erf", {"image/x-epson-erf"}},
    {"MEF", "MEF ", "Mamiya RAW image", "mef", {"image/x-mamiya-mef"}},
    {"MOS", "MOS ", "Leaf RAW image", "mos", {"image/x-leaf-mos"}},
    {"KDC", "KDC ", "Kodak RAW image", "kdc", {"image/x-kodak-kdc"}},
    {"DCR", "DCR ", "Kodak RAW image", "dcr", {"image/x-kodak-dcr"}},
    // Other formats, roughly by how often they are met.
    {"BigTIFF", "BTIF", "BigTIFF image", "tif", {"image/tiff"}},
    {"J2C", "J2C ", "JPEG 2000 codestream", "j2c",
     {"image/j2c", "image/x-jp2-codestream", "image/x-j2c"}},
    {"JPX", "JPX ", "JPEG 2000 extended image", "jpx", {"image/jpx"}},
    {"JPM", "JPM ", "JPEG 2000 compound image", "jpm", {"image/jpm"}},
    {"JPH", "jph ", "High-throughput JPEG 2000 image", "jph", {"image/jph"}},
    {"JXR", "JXR ", "JPEG XR image", "jxr", {"image/jxr", "image/vnd.ms-photo"}},
    {"JLS", "JLS ", "JPEG-LS image", "jls", {"image/jls"}},
    // Large-document Photoshop files share PSD's MIME types, so PSB leads with
    // one of its own that only its row answers; PSD's follow.
    {"PSB", "8BPB", "Photoshop large document", "psb",
     {"image/x-psb", "image/vnd.adobe.photoshop",
      "application/vnd.adobe.photoshop"}},
    {"CUR", "CUR ", "Windows cursor", "cur", {"image/x-win-bitmap", "image/x-cursor"}},
    {"ICNS", "icns", "Apple icon image", "icns", {"image/x-icns"}},
    {"TGA", "TPIC", "Truevision Targa image", "tga",
     {"image/x-tga", "application/tga", "application/x-targa", "application/x-tga",
      "image/targa", "image/tga", "image/x-icb", "image/x-targa"}},
    {"PCX", "PCX ", "PC Paintbrush image", "pcx",
     {"image/vnd.zbrush.pcx", "image/x-pcx", "image/pcx"}},
    {"PBM", "PBM ", "Portable bitmap", "pbm", {"image/x-portable-bitmap"}},
    {"PGM", "PGM ", "Portable graymap", "pgm",
     {"image/x-portable-graymap", "image/x-portable-greymap"}},
    {"PPM", "PPM ", "Portable pixmap", "ppm", {"image/x-portable-pixmap"}},
    {"PAM", "PAM ", "Portable arbitrary map", "pam", {"image/x-portable-arbitrarymap"}},
    {"PFM", "PFM ", "Portable float map", "pfm", {"image/x-pfm"}},
    {"PHM", "PHM ", "Portable half-float map", "phm", {"image/x-phm"}},
    {"XBM", "XBM ", "X bitmap", "xbm", {"image/x-xbitmap", "image/x-bitmap"}},
    {"XPM", "XPM ", "X pixmap", "xpm", {"image/x-xpixmap", "image/x-xpm"}},
    {"SVGZ", "SVGZ", "Compressed SVG drawing", "svgz", {"image/svg+xml-compressed"}},
    {"EXR", "EXR ", "OpenEXR image", "exr", {"image/x-exr"}},
    {"HDR", "HDR ", "Radiance HDR image", "hdr", {"image/vnd.radiance", "image/x-hdr"}},
    {"DDS", "DDS ", "DirectDraw surface", "dds", {"image/vnd.ms-dds", "image/x-dds"}},
    {"KTX", "KTX ", "Khronos texture", "ktx", {"image/ktx"}},
    {"KTX2", "KTX2", "Khronos texture 2", "ktx2", {"image/ktx2"}},
    {"QOI", "QOI ", "Quite OK image", "qoi", {"image/qoi", "image/x-qoi"}},
    {"SGI", ".SGI", "Silicon Graphics image", "sgi", {"image/x-sgi"}},
    {"RAS", "RAS ", "Sun raster image", "ras", {"image/x-sun-raster"}},
    {"XCF", "XCF ", "GIMP image", "xcf", {"image/x-xcf"}},
    {"FITS", "FITS", "Flexible Image Transport System image", "fits",
     {"application/fits", "image/fits", "image/x-fits"}},
    {"DICOM", "DICM", "DICOM medical image", "dcm", {"application/dicom"}},
    {"DjVu", "DJVU", "DjVu document image", "djvu",
     {"image/vnd.djvu", "image/x-djvu", "image/x.djvu", "image/vnd.djvu+multipage"}},
    {"WMF", "WMF ", "Windows metafile", "wmf",
     {"image/wmf", "image/x-wmf", "image/x-win-metafile", "application/x-wmf",
      "application/wmf", "application/x-msmetafile"}},
    {"EMF", "EMF ", "Windows enhanced metafile", "emf",
     {"image/emf", "image/x-emf", "application/x-emf", "application/emf"}},
    {"PICT", "PICT", "QuickDraw picture", "pict", {"image/x-pict"}},
    {"MacPaint", "PNTG", "MacPaint image", "pntg", {"image/x-macpaint"}},
    {"QTIF", "qtif", "QuickTime image", "qtif", {"image/x-quicktime"}},
    {"FLIF", "FLIF", "Free Lossless Image Format image", "flif", {"image/flif"}},
    {"BPG", "BPG ", "Better Portable Graphics image", "bpg", {"image/bpg"}},
    {"ORA", "ORA ", "OpenRaster image", "ora", {"image/openraster"}},
    {"KRA", "KRA ", "Krita document", "kra", {"application/x-krita"}},
    {"MNG", "MNG ", "Multiple-image Network Graphics animation", "mng",
     {"video/x-mng", "video/mng"}},
    {"JNG", "JNG ", "JPEG Network Graphics image", "jng", {"image/x-jng", "image/jng"}},
    {"farbfeld", "FARB", "farbfeld image", "ff", {"image/x-farbfeld"}},
    {"WBMP", "WBMP", "Wireless bitmap", "wbmp", {"image/vnd.wap.wbmp"}},
    {"ANI", "ANI ", "Windows animated cursor", "ani", {"application/x-navi-animation"}},
    // OS/2 Presentation Manager files: a bitmap array of bitmaps is named as a
    // bitmap, icons as icons; pointers have an extension of their own.
    {"OS2Bitmap", "OS2B", "OS/2 bitmap array", "bmp",
     {"image/bmp", "image/x-bmp", "image/x-MS-bmp", "image/x-ms-bmp"}},
    {"OS2Icon", "OS2I", "OS/2 icon", "ico", {"image/vnd.microsoft.icon", "image/x-icon"}},
    {"OS2Pointer", "OS2P", "OS/2 pointer", "ptr", {"image/x-os2-pointer"}},
    {"AVCI", "AVCI", "HEIF image (AVC)", "avci", {"image/avci"}},
    {"HEJ2", "HEJ2", "HEIF image (JPEG 2000)", "hej2", {"image/hej2k"}},
    {"EPS", "EPSF", "Encapsulated PostScript drawing", "eps",
     {"application/postscript", "image/x-eps", "application/eps", "image/eps"}},
    {"JPS", "JPS ", "Stereo JPEG image", "jps", {"image/x-jps"}},
    {"KyoceraRAW", "KRAW", "Kyocera RAW image", "raw", {"image/x-kyocera-raw", "image/x-raw"}},
    {"FPX", "FPix", "FlashPix image", "fpx", {"image/vnd.fpx", "image/x-fpx"}},
    {"DPX", "DPX ", "Digital Picture Exchange image", "dpx", {"image/x-dpx", "image/dpx"}},
    {"IFF", "ILBM", "IFF interleaved bitmap", "iff", {"image/x-ilbm", "image/x-iff"}},
    {"PSP", "PSP ", "Paint Shop Pro image", "psp", {"image/x-paintshoppro"}},
    {"MIFF", "MIFF", "ImageMagick image", "miff", {"image/x-miff"}},
    {"XWD", "XWD ", "X window dump", "xwd", {"image/x-xwindowdump"}},
    {"PCD", "PCD ", "Kodak Photo CD image", "pcd", {"image/x-photo-cd"}},
    {"DCX", "DCX ", "Multi-page PCX image", "dcx", {"image/x-dcx"}},
    {"TIM", "TIM ", "PlayStation texture image", "tim", {"image/x-sony-tim"}},
    {"PGF", "PGF ", "Progressive Graphics File image", "pgf", {"image/pgf"}},
    {"WPG", "WPG ", "WordPerfect graphic", "wpg", {"image/x-wpg"}},
    {"XVThumb", "XVTH", "XV thumbnail", "p7", {"image/x-xv-thumbnail"}},
    {"GIMPPattern", "GPAT", "GIMP pattern", "pat", {"image/x-gimp-pat"}},
    {"GIMPBrush", "GBR ", "GIMP brush", "gbr", {"image/x-gimp-gbr"}},
    {"GIMPBrushPipe", "GIH ", "GIMP brush pipe", "gih", {"image/x-gimp-gih"}},
    {"ASTC", "ASTC", "ASTC compressed texture", "astc", {"image/x-astc"}},
    {"XISF", "XISF", "Extensible Image Serialization Format image", "xisf",
     {"image/x-xisf", "application/xisf"}},
    {"CZI", "CZI ", "Zeiss microscopy image", "czi", {"image/x-zeiss-czi"}},
    {"MRC", "MRC ", "MRC electron microscopy image", "mrc", {"image/x-mrc"}},
    {"Analyze", "ANLZ", "Analyze 7.5 medical image header", "hdr", {"image/x-analyze"}},
    {"FPF", "FPF ", "FLIR public image", "fpf", {"image/x-flir-fpf"}},
    {"LFP", "LFP ", "Lytro light field picture", "lfp", {"image/x-lytro-lfp"}},
};
}  // namespace

// Hands out the first row of a constant array that lives as long as the program, so callers may
// keep the pointer, or one to any row, and free nothing. No empty row marks the end: a loop must
// stop at ImageFormatCount(). A row's position is its distance from this pointer, so
// FindImageFormat("GIF") - ImageFormats() is 2. A row put in before it would make that 3, which is
// why a new row shifts the position of every row after it.
const ImageFormat* ImageFormats() { return kFormats; }
// Worked out by the compiler from the array itself, so it follows when a row is added or taken out
// and there is no number to keep in step. It has to stay in this file: the division needs the
// array's full type, and on the pointer that ImageFormats() returns it would divide the size of a
// pointer instead. Valid positions run from 0 to one below this count.
size_t ImageFormatCount() { return sizeof(kFormats) / sizeof(kFormats[0]); }

// Looks a row up by its short `name` field, not by extension, type code or MIME type. The match is
// exact, case included: "WebP" finds its row, while "webp" and "WEBP" give null, the latter
// although it is that row's type code. `name` must point to a NUL-terminated string, since its
// length is measured to build the key; null is not allowed. The caller has to be ready for a null
// result. The row returned belongs to the table, so it stays valid for the whole run and two calls
// with the same name give the same pointer.
const ImageFormat* FindImageFormat(const char* name) {
  // Asked once for every file recognised: a map, made on first use.
  static const std::unordered_map<std::string_view, const ImageFormat*> byName = [] {
    // The keys are views, not copies, of the names in the table. That holds only because those
    // names are string literals, which outlive the map; names built at run time would leave the
    // keys dangling once their strings were gone. Keying by view also lets a lookup compare the
    // characters, where a key of type const char* would compare addresses and miss an equal name
    // stored elsewhere.
    std::unordered_map<std::string_view, const ImageFormat*> map;
    // The loop variable must be a reference: the map stores its address, and with a copy every
    // entry would point to a loop variable that is gone after its turn. emplace leaves an existing
    // key alone, so if two rows ever had the same name the earlier one would be found and the
    // later one never, without any error. A new row therefore needs a name of its own.
    for (const ImageFormat& f : kFormats) map.emplace(f.name, &f);
    // The finished map becomes the static `byName`. The language runs this initialiser once, on
    // the first call, and makes other threads that arrive meanwhile wait for it. From then on the
    // map is const and only read, so later calls need no lock and do no more than one lookup.
    return map;
  }();
  // `name` turns into a temporary view here, with no string allocated. The view is needed only
  // during the lookup, as neither the iterator nor the result refers to it, so the caller may free
  // or reuse its buffer as soon as the function returns.
  auto it = byName.find(name);
  // The result is the pointer stored in the map, which leads into the table and not into the map.
  // An unknown name, the empty one among them since no row has it, ends as null; a lookup never
  // adds an entry, as find, unlike operator[], does not insert.
  return it == byName.end() ? nullptr : it->second;
}

}  // namespace namorex
