// Text-based images: SVG (also in UTF-16), XPM, XBM and the Netpbm family,
// and SVG compressed with gzip.
#include <zlib.h>

#include <cctype>
#include <string>
#include <string_view>

#include "recogniser/recognise_internal.h"

namespace namorex::recognise {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The head as 8-bit text: UTF-16 with a byte-order mark is narrowed (characters
// above 0xFF become '?'); a UTF-8 byte-order mark is dropped.
std::string HeadText(const uint8_t* p, size_t n) {
  if (n >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF))) {
    bool le = p[0] == 0xFF;
    std::string out;
    for (size_t i = 2; i + 1 < n; i += 2) {
      unsigned c = le ? p[i] | p[i + 1] << 8 : p[i] << 8 | p[i + 1];
      out.push_back(c < 0x100 ? static_cast<char>(c) : '?');
    }
    return out;
  }
  if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return std::string(reinterpret_cast<const char*>(p) + 3, n - 3);
  return std::string(reinterpret_cast<const char*>(p), n);
}

// Skips the XML prolog: white space, the declaration, processing
// instructions, comments and a DOCTYPE (with an internal subset). Returns the
// position of the root element's '<', or npos.
size_t RootElement(std::string_view t) {
  size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && IsSpace(t[i])) ++i;
    if (i >= t.size() || t[i] != '<') return std::string_view::npos;
    std::string_view rest = t.substr(i);
    size_t end;
    if (rest.substr(0, 2) == "<?") {
      end = rest.find("?>");
      if (end == std::string_view::npos) return end;
      i += end + 2;
    } else if (rest.substr(0, 4) == "<!--") {
      end = rest.find("-->", 4);
      if (end == std::string_view::npos) return end;
      i += end + 3;
    } else if (rest.substr(0, 9) == "<!DOCTYPE") {
      size_t bracket = rest.find('[');
      size_t close = rest.find('>');
      if (close == std::string_view::npos) return close;
      if (bracket != std::string_view::npos && bracket < close) {
        end = rest.find("]", bracket);
        if (end == std::string_view::npos) return end;
        close = rest.find('>', end);
        if (close == std::string_view::npos) return close;
      }
      i += close + 1;
    } else {
      return i;
    }
  }
  return std::string_view::npos;
}

bool IsSvgText(std::string_view t) {
  size_t root = RootElement(t);
  if (root == std::string_view::npos) return false;
  std::string_view tag = t.substr(root + 1);
  size_t nameEnd = 0;
  while (nameEnd < tag.size() && !IsSpace(tag[nameEnd]) && tag[nameEnd] != '>' &&
         tag[nameEnd] != '/')
    ++nameEnd;
  std::string_view name = tag.substr(0, nameEnd);
  size_t colon = name.find(':');
  if (colon != std::string_view::npos) name = name.substr(colon + 1);
  return name == "svg";
}

// Netpbm: 'P' digit, white space, then width and height as decimal numbers
// (comments from '#' to the line's end may come between them).
bool NetpbmSize(std::string_view t, size_t from) {
  size_t i = from;
  int numbers = 0;
  while (i < t.size() && numbers < 2) {
    if (IsSpace(t[i])) {
      ++i;
    } else if (t[i] == '#') {
      while (i < t.size() && t[i] != '\n' && t[i] != '\r') ++i;
    } else if (isdigit(static_cast<unsigned char>(t[i]))) {
      size_t start = i;
      while (i < t.size() && isdigit(static_cast<unsigned char>(t[i]))) ++i;
      if (i - start > 9) return false;
      if (i < t.size() && !IsSpace(t[i]) && t[i] != '#') return false;
      ++numbers;
    } else {
      return false;
    }
  }
  return numbers == 2;
}

Recognition RecogniseNetpbm(std::string_view t) {
  if (t.size() < 3 || t[0] != 'P') return {};
  char kind = t[1];
  if (kind == '7') {
    if (t.substr(2, 4) == " 332") return {};  // an XV thumbnail, not PAM
    if (IsSpace(t[2]) && t.find("WIDTH") != std::string_view::npos &&
        t.find("HEIGHT") != std::string_view::npos && t.find("ENDHDR") != std::string_view::npos)
      return Found(FormatId::kPam, "P7 header with WIDTH, HEIGHT and ENDHDR");
    return {};
  }
  if (kind == 'F' || kind == 'f' || kind == 'H' || kind == 'h') {
    if (!IsSpace(t[2]) || !NetpbmSize(t, 3)) return {};
    bool half = kind == 'H' || kind == 'h';
    FormatId format = half ? FormatId::kPhm : FormatId::kPfm;
    return Found(format, std::string(ImageFormatOf(format).name) + " header");
  }
  static const FormatId kFormats[] = {FormatId::kPbm, FormatId::kPgm, FormatId::kPpm,
                                      FormatId::kPbm, FormatId::kPgm, FormatId::kPpm};
  // netpbm reads a comment straight after the magic number as white space.
  if (kind < '1' || kind > '6' || !(IsSpace(t[2]) || t[2] == '#') || !NetpbmSize(t, 2)) return {};
  return Found(kFormats[kind - '1'], std::string("Netpbm P") + kind + " header");
}

// libXpm skips white space, takes any first word ("/*" or "!") and wants
// "XPM" (XPM3, in C) or "XPM2" as the second.
bool IsXpm(std::string_view t) {
  size_t i = 0;
  auto word = [&] {
    while (i < t.size() && i < 256 && IsSpace(t[i])) ++i;
    size_t start = i;
    while (i < t.size() && !IsSpace(t[i])) ++i;
    return t.substr(start, i - start);
  };
  std::string_view first = word(), second = word();
  if (i >= t.size() || !IsSpace(t[i])) return false;
  return (first == "/*" && second == "XPM") || (first == "!" && second == "XPM2");
}

// One "#define NAME VALUE" line with a number for VALUE: fills NAME.
bool XbmDefine(std::string_view line, std::string_view* name) {
  if (line.substr(0, 8) != "#define ") return false;
  size_t i = 8;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  size_t start = i;
  while (i < line.size() && !IsSpace(line[i])) ++i;
  *name = line.substr(start, i - start);
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return i < line.size() && isdigit(static_cast<unsigned char>(line[i]));
}

// The part of a name after its last '_', or the whole name, as Xlib reads it.
std::string_view XbmKind(std::string_view name) {
  size_t underscore = name.rfind('_');
  return underscore == std::string_view::npos ? name : name.substr(underscore + 1);
}

// XBM, C source as Xlib's XReadBitmapFile reads it: "#define" lines whose
// names end in "width" and "height" (after an '_' or alone), then the array.
// A file whose width has no prefix must show its "static ... bits[]" array
// too, since "#define width 640" alone is any C header.
Recognition RecogniseXbm(std::string_view t) {
  size_t define = t.find("#define ");
  if (define == std::string_view::npos || define > 2048) return {};
  bool width = false, height = false, bare = false;
  size_t pos = define, end = std::min(t.size(), define + 2048);
  while (pos < end && !(width && height)) {
    size_t eol = t.find('\n', pos);
    if (eol == std::string_view::npos) eol = t.size();
    std::string_view name;
    if (XbmDefine(t.substr(pos, eol - pos), &name)) {
      if (XbmKind(name) == "width") width = true, bare = name == "width";
      if (XbmKind(name) == "height") height = true;
    }
    pos = eol + 1;
  }
  if (!width || !height) return {};
  if (!bare) return Found(FormatId::kXbm, "C #define of _width and _height");
  size_t bits = t.find("bits[]", std::min(pos, t.size()));
  if (bits == std::string_view::npos) return {};
  size_t line = t.rfind('\n', bits);
  line = line == std::string_view::npos ? 0 : line + 1;
  if (t.substr(line, 7) != "static ") return {};
  return Found(FormatId::kXbm, "C #define of width and height and a static bits[] array");
}

}  // namespace

Recognition RecogniseText(const Sniff& s) {
  std::string text = HeadText(s.head, s.headLength);
  std::string_view t = text;
  if (IsXpm(t)) return Found(FormatId::kXpm, "XPM header comment");
  if (Recognition r = RecogniseNetpbm(t)) return r;
  if (IsSvgText(t)) return Found(FormatId::kSvg, "XML root element svg");
  return RecogniseXbm(t);
}

namespace {
// One inflate stream per thread (the look-ahead's workers recognise too),
// reset for each file: setting one up costs more than the look itself.
struct Inflater {
  z_stream z{};
  bool ready = false;
  ~Inflater() {
    if (ready) inflateEnd(&z);
  }
  bool Reset() {
    if (ready) return inflateReset(&z) == Z_OK;
    ready = inflateInit2(&z, 16 + MAX_WBITS) == Z_OK;
    return ready;
  }
};

// Whether the text inflated so far can still lead to a root element: only
// white space and markup may come before it.
bool MayBeXml(const std::string& text) {
  for (char c : text) {
    if (IsSpace(c)) continue;
    return c == '<';
  }
  return true;
}
}  // namespace

Recognition RecogniseGzip(const Sniff& s) {
  if (!(s.U8(0) == 0x1F && s.U8(1) == 0x8B && s.U8(2) == 0x08)) return {};
  thread_local Inflater inflater;
  if (!inflater.Reset()) return {};
  z_stream& z = inflater.z;
  z.next_in = const_cast<uint8_t*>(s.head);
  z.avail_in = static_cast<uInt>(s.headLength);
  // Inflated a little at a time, and only as far as the root element can be
  // told: most gzip files are no XML, which the first bytes show.
  uint8_t out[8192];
  size_t produced = 0;
  for (size_t upTo : {size_t(256), size_t(2048), sizeof out}) {
    z.next_out = out + produced;
    z.avail_out = static_cast<uInt>(upTo - produced);
    int status = inflate(&z, Z_SYNC_FLUSH);
    produced = upTo - z.avail_out;
    std::string text = HeadText(out, produced);
    if (IsSvgText(text)) return Found(FormatId::kSvgz, "gzip stream that inflates to SVG");
    if (!MayBeXml(text) || RootElement(text) != std::string_view::npos) return {};
    if (status != Z_OK || z.avail_in == 0) return {};
  }
  return {};
}

}  // namespace namorex::recognise
