// JSON strings and names written by hand.
#include "support/json_text.h"

#include <QJsonObject>

#include <QByteArray>
#include <cstdio>

namespace namorex {

// Decides whether bytes can stand as JSON text, and writes them accordingly. AppendJsonName and
// JsonName both ask IsUtf8 first and fall back to base64 in an object, so the two writers choose
// the same form for the same name. AppendJsonString needs no such test, because it encodes its
// QString to UTF-8 itself. Both appending functions quote through AppendQuoted and add to the end
// of the caller's string.
bool IsUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
    // Checked before p[1] is read: E2 82 at the end has `more` 2 and two bytes left, so it is
    // refused.
    if (more < 0 || c > 0xF4 || end - p <= more) return false;
    unsigned char c1 = p[1];
    if ((c1 & 0xC0) != 0x80) return false;
    // E0 80 would be overlong, ED A0 a surrogate, F4 90 past U+10FFFF.
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) ||
        (c == 0xF4 && c1 > 0x8F))
      return false;
    for (int i = 2; i <= more; ++i)
      if ((p[i] & 0xC0) != 0x80) return false;
    p += more + 1;
  }
  return true;
}

namespace {

// `utf8` must be well-formed: its bytes above 0x7F are copied as they are.
void AppendQuoted(std::string* out, std::string_view utf8) {
  *out += '"';
  // Unsigned, so bytes above 0x7F do not pass for control characters below 0x20.
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': *out += "\\\""; break;
      case '\\': *out += "\\\\"; break;
      case '\b': *out += "\\b"; break;
      case '\f': *out += "\\f"; break;
      case '\n': *out += "\\n"; break;
      case '\r': *out += "\\r"; break;
      case '\t': *out += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          snprintf(escaped, sizeof escaped, "\\u%04x", c);
          *out += escaped;
        } else {
          *out += static_cast<char>(c);
        }
    }
  }
  *out += '"';
}

}  // namespace

void AppendJsonString(std::string* out, const QString& text) {
  QByteArray utf8 = text.toUtf8();
  AppendQuoted(out, std::string_view(utf8.constData(), size_t(utf8.size())));
}

void AppendJsonName(std::string* out, std::string_view bytes) {
  if (IsUtf8(bytes)) {
    AppendQuoted(out, bytes);
    return;
  }
  *out += "{\"bytes\":\"";
  *out += QByteArray(bytes.data(), qsizetype(bytes.size())).toBase64().toStdString();
  *out += "\"}";
}

QJsonValue JsonName(std::string_view bytes) {
  QByteArray raw(bytes.data(), qsizetype(bytes.size()));
  if (IsUtf8(bytes)) return QString::fromUtf8(raw);
  QJsonObject named;
  named.insert(QStringLiteral("bytes"), QString::fromLatin1(raw.toBase64()));
  return named;
}

}  // namespace namorex
