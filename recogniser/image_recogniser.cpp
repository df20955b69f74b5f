// The recogniser's entry points and the formats settled by a fixed signature.
#include "recogniser/image_recogniser.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <zlib.h>

#include "platform/descriptor.h"
#include "platform/file_ref.h"
#include "recogniser/recognise_internal.h"

namespace namorex {

using recognise::Found;
using recognise::Sniff;

size_t MemorySource::ReadAt(uint64_t offset, uint8_t* buffer, size_t length) {
  if (offset >= size_ || length == 0) return 0;
  size_t n = std::min<uint64_t>(length, size_ - offset);
  memcpy(buffer, data_ + offset, n);
  return n;
}

namespace {

class FileSource : public ByteSource {
 public:
  FileSource(int fd, uint64_t size) : fd_(fd), size_(size) {}
  uint64_t Size() const override { return size_; }
  size_t ReadAt(uint64_t offset, uint8_t* buffer, size_t length) override {
    size_t done = 0;
    if (offset >= size_) return 0;
    // Never ask past the end: a short file is read with one call.
    if (length > size_ - offset) length = static_cast<size_t>(size_ - offset);
    while (done < length) {
      ssize_t n = pread(fd_, buffer + done, length - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    return done;
  }

 private:
  int fd_;
  uint64_t size_;
};

Recognition RecognisePng(const Sniff& s) {
  // Walk the chunks: an acTL before the first IDAT makes it animated. Bounded
  // by the file's size and a chunk count, so a damaged file ends the walk.
  uint64_t offset = 8;
  for (int chunks = 0; chunks < 4096; ++chunks) {
    uint8_t header[8];
    if (!s.Read(offset, header, 8)) break;
    uint32_t length = recognise::BigEndian32(header);
    if (memcmp(header + 4, "acTL", 4) == 0) return Found(FormatId::kApng, "PNG acTL chunk before IDAT");
    if (memcmp(header + 4, "IDAT", 4) == 0) break;
    offset += 12ull + length;
  }
  return Found(FormatId::kPng, "PNG signature");
}

// libjpeg wants FF D8 at 0 and then skips whatever comes before the next
// marker (with a warning), as it does between any two segments, so stray
// bytes after SOI still make a JPEG when its segments lead to a frame: the
// first marker within the head and the ones after it are tables, application
// data or comments whose lengths hold (restart markers, which carry nothing,
// passed over as libjpeg does), up to a start-of-frame marker.
Recognition RecogniseJpegAfterStrayBytes(const Sniff& s) {
  // The marker byte after the next FF (and its fill bytes) from `i` on, in
  // `bytes`; 0 when none comes before `end`.
  auto nextMarker = [](const uint8_t* bytes, size_t end, size_t& i) -> uint8_t {
    for (;;) {
      while (i < end && bytes[i] != 0xFF) ++i;
      while (i < end && bytes[i] == 0xFF) ++i;
      if (i >= end) return 0;
      if (bytes[i] != 0x00) return bytes[i];
      ++i;  // FF 00 is a stuffed zero, not a marker
    }
  };
  size_t i = 2;
  uint8_t marker;
  do {
    marker = nextMarker(s.head, s.headLength, i);
    ++i;
  } while ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01);
  uint64_t at = i - 1;  // the marker byte
  // Writers repeat application segments by the hundred; the walk is bounded
  // by their number and by how far into the file it goes.
  for (int segments = 0; segments < 1024 && at < (1u << 20); ++segments) {
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return Found(FormatId::kJpeg, "JPEG SOI marker, stray bytes, then a marker");
    bool table = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD ||
                 (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
    bool parameterless = (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
    uint8_t length[2] = {0, 0};
    if (!parameterless && (!table || !s.Read(at + 1, length, 2))) return {};
    // A length below 2 reads as an empty segment, as libjpeg skips it.
    uint64_t segment = std::max<uint64_t>(2, uint64_t(length[0]) << 8 | length[1]);
    uint64_t end = parameterless ? at + 1 : at + 1 + segment;
    if (end >= s.size) return {};
    // The next marker, after up to 8 KiB of stray bytes, read a piece at a
    // time; a piece that ends in fill bytes is read again from them.
    marker = 0;
    for (uint64_t from = end; marker == 0 && from < end + 8192 && from < s.size;) {
      uint8_t piece[512];
      size_t n = static_cast<size_t>(std::min<uint64_t>(sizeof piece, s.size - from)), j = 0;
      if (!s.Read(from, piece, n)) return {};
      marker = nextMarker(piece, n, j);
      if (marker != 0) {
        at = from + j;
      } else {
        size_t fill = n;
        while (fill > 0 && piece[fill - 1] == 0xFF) --fill;
        if (n < sizeof piece || fill == 0) break;
        from += fill;
      }
    }
  }
  return {};
}

// The DIB header sizes that BMP readers take: 12 (OS/2 1.x), 16 to 64
// (OS/2 2.x, whose header may stop after any field, and Windows 40, 52, 56),
// 108 and 124.
bool IsBmpHeaderSize(uint32_t n) { return n == 12 || (n >= 16 && n <= 64) || n == 108 || n == 124; }

// Radiance's own reader takes any program name after "#?" and goes by the
// FORMAT line; other readers look for the two usual names only.
bool IsRadiance(const Sniff& s) {
  if (s.Has(0, "#?RADIANCE") || s.Has(0, "#?RGBE")) return true;
  if (!s.Has(0, "#?")) return false;
  std::string_view t(reinterpret_cast<const char*>(s.head), std::min<size_t>(s.headLength, 1024));
  size_t eol = t.find('\n');
  if (eol == std::string_view::npos || eol > 64) return false;
  for (size_t i = 2; i < eol; ++i)
    if (t[i] < 0x21 || t[i] > 0x7E) return false;
  return t.find("\nFORMAT=32-bit_rle_rgbe", eol) != std::string_view::npos ||
         t.find("\nFORMAT=32-bit_rle_xyze", eol) != std::string_view::npos;
}

// An icns file longer by its header than the file is (a download cut short)
// still shows what it is by its first element: one that lies whole in the
// file, or whose type is an icon element's.
bool IsCutIcns(const Sniff& s) {
  static const char* const kTypes[] = {
      "ic04", "ic05", "ic07", "ic08", "ic09", "ic10", "ic11", "ic12", "ic13", "ic14", "icp4",
      "icp5", "icp6", "is32", "il32", "ih32", "it32", "s8mk", "l8mk", "h8mk", "t8mk", "ICN#",
      "ics#", "icm#", "ich#", "icl4", "icl8", "ics4", "ics8", "icm4", "icm8", "ich4", "ich8",
      "icsb", "icsB", "sb24", "SB24", "TOC ", "icnV", "info", "name"};
  uint32_t total = s.U32BE(4), first = s.U32BE(12);
  if (total <= s.size || s.headLength < 16 || first < 8 || first > total - 8) return false;
  if (8ull + first <= s.size) return true;
  for (const char* type : kTypes)
    if (s.Has(8, type)) return true;
  return false;
}

// cfitsio wants the keyword SIMPLE, "= " in columns 9 and 10, and a logical
// value anywhere after that in the first card; F (not conforming) opens too.
bool IsFits(const Sniff& s) {
  if (!s.Has(0, "SIMPLE  = ")) return false;
  size_t i = 10;
  while (i < 80 && s.U8(i) == ' ') ++i;
  if (i >= 80 || (s.U8(i) != 'T' && s.U8(i) != 'F')) return false;
  uint8_t after = s.U8(i + 1);
  return i + 1 == 80 || i + 1 >= s.headLength || after == ' ' || after == '/';
}

// OpenRaster and Krita: a zip whose first member is "mimetype". Writers store
// it, but some deflate it, and the readers take either.
Recognition RecogniseZipMimetype(const Sniff& s) {
  if (!s.Has(0, "PK\x03\x04") || s.U16LE(26) != 8 || !s.Has(30, "mimetype")) return {};
  size_t data = 38 + size_t(s.U16LE(28));
  if (data >= s.headLength) return {};
  char text[64] = {};
  size_t n = 0;
  const char* how = "";
  uint16_t method = s.U16LE(8);
  if (method == 0) {
    n = std::min(sizeof text - 1, s.headLength - data);
    memcpy(text, s.head + data, n);
  } else if (method == 8) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return {};
    z.next_in = const_cast<uint8_t*>(s.head + data);
    z.avail_in = static_cast<uInt>(s.headLength - data);
    z.next_out = reinterpret_cast<Bytef*>(text);
    z.avail_out = sizeof text - 1;
    inflate(&z, Z_SYNC_FLUSH);
    n = sizeof text - 1 - z.avail_out;
    inflateEnd(&z);
    how = " (deflated)";
  } else {
    return {};
  }
  std::string_view mime(text, n);
  std::string evidence = std::string("zip first member mimetype") + how + " ";
  if (mime.substr(0, 16) == "image/openraster") return Found(FormatId::kOra, evidence + "image/openraster");
  if (mime.substr(0, 19) == "application/x-krita")
    return Found(FormatId::kKra, evidence + "application/x-krita");
  return {};
}

Recognition RecogniseFixed(const Sniff& s) {
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static const uint8_t kMng[] = {0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static const uint8_t kJng[] = {0x8B, 'J', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static const uint8_t kJxlBox[] = {0, 0, 0, 0x0C, 'J', 'X', 'L', ' ', 0x0D, 0x0A, 0x87, 0x0A};
  static const uint8_t kJp2Box[] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
  static const uint8_t kKtx1[] = {0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};
  static const uint8_t kKtx2[] = {0xAB, 'K', 'T', 'X', ' ', '2', '0', 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};
  static const uint8_t kExr[] = {0x76, 0x2F, 0x31, 0x01};
  static const uint8_t kBpg[] = {'B', 'P', 'G', 0xFB};
  static const uint8_t kRas[] = {0x59, 0xA6, 0x6A, 0x95};
  static const uint8_t kJ2c[] = {0xFF, 0x4F, 0xFF, 0x51};
  static const uint8_t kWmfPlaceable[] = {0xD7, 0xCD, 0xC6, 0x9A};

  if (s.U8(0) == 0xFF && s.U8(1) == 0xD8 && s.U8(2) == 0xFF) {
    if (s.U8(3) == 0xF7) return Found(FormatId::kJls, "JPEG-LS SOF55 marker");
    // A stereo pair: APP3 holding "_JPSJPS_".
    if (s.U8(3) == 0xE3 && s.Has(6, "_JPSJPS_")) return Found(FormatId::kJps, "JPEG APP3 _JPSJPS_");
    return Found(FormatId::kJpeg, "JPEG SOI marker");
  }
  if (s.U8(0) == 0xFF && s.U8(1) == 0xD8)
    if (Recognition r = RecogniseJpegAfterStrayBytes(s)) return r;
  if (s.Has(0, kPng, 8)) return RecognisePng(s);
  // giflib and ImageMagick do not look at the version's letter.
  if (s.Has(0, "GIF87") || s.Has(0, "GIF89")) return Found(FormatId::kGif, "GIF signature");
  if (s.Has(0, "RIFF") && s.Has(8, "WEBP")) return Found(FormatId::kWebP, "RIFF form WEBP");
  if (s.Has(0, "RIFF") && s.Has(8, "ACON")) return Found(FormatId::kAni, "RIFF form ACON");
  if (s.Has(0, "BM") && IsBmpHeaderSize(s.U32LE(14))) return Found(FormatId::kBmp, "BMP header");
  if (s.Has(0, "8BPS") && s.U16BE(4) == 1) return Found(FormatId::kPsd, "Photoshop 8BPS signature");
  if (s.Has(0, "8BPS") && s.U16BE(4) == 2)
    return Found(FormatId::kPsb, "Photoshop 8BPS signature, version 2 (large document)");
  if (s.Has(0, kJxlBox, sizeof kJxlBox)) return Found(FormatId::kJxl, "JPEG XL container signature");
  if (s.U8(0) == 0xFF && s.U8(1) == 0x0A) return Found(FormatId::kJxl, "JPEG XL codestream signature");
  if (s.Has(0, kJp2Box, sizeof kJp2Box)) {
    if (s.Has(20, "jpx ")) return Found(FormatId::kJpx, "JPEG 2000 signature, brand jpx");
    if (s.Has(20, "jpm ")) return Found(FormatId::kJpm, "JPEG 2000 signature, brand jpm");
    if (s.Has(20, "jph ")) return Found(FormatId::kJph, "JPEG 2000 signature, brand jph");
    if (s.Has(20, "mjp2") || s.Has(20, "mj2s")) return {};  // Motion JPEG 2000: a movie
    return Found(FormatId::kJp2, "JPEG 2000 signature");
  }
  if (s.Has(0, kJ2c, 4)) return Found(FormatId::kJ2c, "JPEG 2000 codestream SOC and SIZ markers");
  if (s.Has(0, kMng, 8)) return Found(FormatId::kMng, "MNG signature");
  if (s.Has(0, kJng, 8)) return Found(FormatId::kJng, "JNG signature");
  if (s.Has(0, "icns") && s.U32BE(4) >= 8 && s.U32BE(4) <= s.size)
    return Found(FormatId::kIcns, "icns signature and length");
  if (s.Has(0, "icns") && IsCutIcns(s))
    return Found(FormatId::kIcns, "icns signature, cut short after a whole or known first element");
  if (s.Has(0, "gimp xcf ")) return Found(FormatId::kXcf, "GIMP xcf signature");
  if (s.Has(0, kExr, 4)) return Found(FormatId::kExr, "OpenEXR magic");
  if (IsRadiance(s)) return Found(FormatId::kHdr, "Radiance header");
  if (s.Has(0, "DDS ") && s.U32LE(4) == 124) return Found(FormatId::kDds, "DDS magic and header size");
  if (s.Has(0, kKtx1, sizeof kKtx1)) return Found(FormatId::kKtx, "KTX 11 identifier");
  if (s.Has(0, kKtx2, sizeof kKtx2)) return Found(FormatId::kKtx2, "KTX 20 identifier");
  if (s.Has(0, "qoif") && s.headLength >= 14 && (s.U8(12) == 3 || s.U8(12) == 4) && s.U8(13) <= 1)
    return Found(FormatId::kQoi, "qoif magic");
  if (s.U16BE(0) == 474 && s.U8(2) <= 1 && (s.U8(3) == 1 || s.U8(3) == 2) && s.U16BE(4) >= 1 &&
      s.U16BE(4) <= 3)
    return Found(FormatId::kSgi, "SGI magic and header fields");
  if (s.Has(0, kRas, 4)) return Found(FormatId::kRas, "Sun raster magic");
  if (IsFits(s)) return Found(FormatId::kFits, "FITS SIMPLE card");
  if (s.Has(128, "DICM")) return Found(FormatId::kDicom, "DICOM preamble and DICM");
  // DjVuLibre reads the form with or without the "AT&T" in front.
  size_t form = s.Has(0, "AT&T") ? 4 : 0;
  if (s.Has(form, "FORM") && (s.Has(form + 8, "DJVU") || s.Has(form + 8, "DJVM") ||
                              s.Has(form + 8, "DJVI") || s.Has(form + 8, "THUM")))
    return Found(FormatId::kDjvu, "DjVu IFF form");
  if (s.Has(0, kWmfPlaceable, 4)) return Found(FormatId::kWmf, "placeable metafile key");
  if ((s.U16LE(0) == 1 || s.U16LE(0) == 2) && s.U16LE(2) == 9 &&
      (s.U16LE(4) == 0x0100 || s.U16LE(4) == 0x0300))
    return Found(FormatId::kWmf, "metafile header");
  if (s.U32LE(0) == 1 && s.Has(40, " EMF")) return Found(FormatId::kEmf, "EMF header record");
  if (s.Has(0, "FLIF") && strchr("134ACDQSTacd", s.U8(4)) && s.U8(4) &&
      s.U8(5) >= '0' && s.U8(5) <= '2')
    return Found(FormatId::kFlif, "FLIF signature");
  if (s.Has(0, kBpg, 4)) return Found(FormatId::kBpg, "BPG signature");
  if (Recognition r = RecogniseZipMimetype(s)) return r;
  if (s.Has(0, "farbfeld")) return Found(FormatId::kFarbfeld, "farbfeld magic");
  if (s.Has(0, "FUJIFILMCCD-RAW ")) return Found(FormatId::kRaf, "FUJIFILMCCD-RAW header");
  if (s.Has(0, "FOVb")) return Found(FormatId::kX3f, "FOVb signature");
  if (s.Has(0, "\0MRM", 4)) return Found(FormatId::kMrw, "MRM block");
  if ((s.Has(0, "II\x1A\0\0\0", 6) || s.Has(0, "MM\0\0\0\x1A", 6)) &&
      (s.Has(6, "HEAPCCDR") || s.Has(6, "HEAPJPGM")))
    return Found(FormatId::kCrw, "CRW HEAPCCDR header");
  return {};
}

}  // namespace

Recognition Recognise(ByteSource& source) {
  uint8_t head[kHeadSize];
  size_t n = source.ReadAt(0, head, sizeof head);
  Sniff s{head, n, source.Size(), &source};
  if (n == 0) return {};
  // Fixed signatures first, then the parsed families, then the weak
  // signatures whose guards need everything else ruled out.
  if (Recognition r = RecogniseFixed(s)) return r;
  if (Recognition r = recognise::RecogniseTiffFamily(s)) return r;
  if (Recognition r = recognise::RecogniseIsoMedia(s)) return r;
  if (Recognition r = recognise::RecogniseGzip(s)) return r;
  if (Recognition r = recognise::RecogniseRare(s)) return r;
  if (Recognition r = recognise::RecogniseReaders(s)) return r;
  if (Recognition r = recognise::RecogniseText(s)) return r;
  return recognise::RecogniseWeak(s);
}

FileIdentity IdentityOf(const struct stat& st) {
  return {uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
          int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec), uint32_t(st.st_mode)};
}

namespace {
Recognition NothingRead(LookResult result, std::string text, std::string* error, LookResult* look) {
  if (error) *error = std::move(text);
  if (look) *look = result;
  return {};
}

// A regular file read through `fd`, opened already, whose identity is `st`.
Recognition ReadOpened(Descriptor fd, const struct stat& st, const struct stat& entry, LookResult* look) {
  FileSource source(fd.fd(), static_cast<uint64_t>(st.st_size));
  Recognition result = Recognise(source);
  fd.Reset();
  result.identity = IdentityOf(entry);
  if (look) *look = LookResult::kRead;
  return result;
}
}  // namespace

Recognition RecogniseEntry(int folder, const char* name, std::string* error, LookResult* look, ListedAs listed) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
  if (listed == ListedAs::kRegular) {
    // Listed as a regular file: opened at once, and what was opened is
    // what is looked at. A link put in its place since is not opened here
    // (ELOOP), nor a socket (ENXIO): both are looked at by name below, as
    // is anything whose open fails otherwise than by its absence.
    Descriptor fd(openat(folder, name, kFlags));
    if (fd) {
      struct stat opened;
      if (fstat(fd.fd(), &opened) != 0) {
        int e = errno;
        return NothingRead(LookResult::kUnreadable, strerror(e), error, look);
      }
      if (!S_ISREG(opened.st_mode)) return NothingRead(LookResult::kNotRegular, "not a regular file", error, look);
      return ReadOpened(std::move(fd), opened, opened, look);
    }
    if (errno == ENOENT) return NothingRead(LookResult::kGone, strerror(ENOENT), error, look);
  }
  // Look before opening: opening a device can have effects of its own (a
  // tape rewinds), and only a regular file is ever read.
  struct stat entry;
  if (fstatat(folder, name, &entry, AT_SYMLINK_NOFOLLOW) != 0) {
    int e = errno;
    return NothingRead(e == ENOENT ? LookResult::kGone : LookResult::kUnreadable, strerror(e), error, look);
  }
  struct stat target = entry;
  int flags = kFlags;
  if (S_ISLNK(entry.st_mode)) {
    // A link is read through: its target's content names its format, while
    // the link itself is what gets renamed.
    if (fstatat(folder, name, &target, 0) != 0) {
      int e = errno;
      if (e == ENOENT || e == ELOOP || e == ENOTDIR)
        return NothingRead(LookResult::kDanglingLink, "a link that leads nowhere", error, look);
      return NothingRead(LookResult::kUnreadable, strerror(e), error, look);
    }
    // The kernel's rule for protected links: a link is followed for its own
    // maker, or when its maker owns what it leads to. Else another user
    // could have this run read (and name the format of) a file he may not
    // read himself, or open a device; it is not even opened.
    if (entry.st_uid != geteuid() && entry.st_uid != target.st_uid)
      return NothingRead(LookResult::kLinkNotFollowed,
                         "a link of another user's to a file that is not his, not followed", error, look);
    flags &= ~O_NOFOLLOW;
  }
  if (!S_ISREG(target.st_mode)) return NothingRead(LookResult::kNotRegular, "not a regular file", error, look);
  // O_NONBLOCK: should a FIFO take the file's place after the look, opening
  // and reading it still does not wait for a writer.
  Descriptor fd(openat(folder, name, flags));
  if (!fd) {
    int e = errno;
    return NothingRead(e == ENOENT ? LookResult::kGone : LookResult::kUnreadable, strerror(e), error, look);
  }
  // What was opened must be what was looked at: anything swapped in since
  // is not read.
  struct stat opened;
  if (fstat(fd.fd(), &opened) != 0 || opened.st_dev != target.st_dev || opened.st_ino != target.st_ino)
    return NothingRead(LookResult::kGone, "it was replaced while it was looked at", error, look);
  return ReadOpened(std::move(fd), opened, entry, look);
}

Recognition RecogniseFile(const char* path, std::string* error) {
  std::string p(path);
  std::string parent = ParentPath(p);
  Descriptor folder(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) {
    if (error) *error = strerror(errno);
    return {};
  }
  return RecogniseEntry(folder.fd(), LastComponent(p).c_str(), error);
}

}  // namespace namorex
