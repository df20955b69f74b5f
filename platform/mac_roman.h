// Mac OS Roman: the 8-bit character set of the preference and mapping texts.
#pragma once

#include <QString>
#include <string>

namespace namorex {

// Converts `text` to Mac OS Roman into `out`. Fails, leaving `out` empty, when a
// character has no Mac OS Roman byte or the result would exceed `maxBytes`.
bool ToMacRoman(const QString& text, std::string* out, size_t maxBytes);

// Every Mac OS Roman byte has a character, so this never fails.
QString FromMacRoman(const char* bytes, size_t length);

}  // namespace namorex
