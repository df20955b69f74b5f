// JSON texts written by hand: strings and file names, for the lines written once a file.
#pragma once

#include <QJsonValue>
#include <QString>
#include <string>
#include <string_view>

namespace namorex {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view bytes);

// Appends `text` as a JSON string: in double quotes, UTF-8, with '"', '\\'
// and the control characters below U+0020 escaped as QJsonDocument escapes
// them, so a line written here reads as one written there.
void AppendJsonString(std::string* out, const QString& text);

// Appends a name or a path as its bytes allow: a JSON string when they are
// well-formed UTF-8, else {"bytes":"<base64>"}, so that a name that is no
// text survives byte for byte.
void AppendJsonName(std::string* out, std::string_view bytes);

// The same as a value for QJsonDocument: a string, or {"bytes":"<base64>"}.
QJsonValue JsonName(std::string_view bytes);

}  // namespace namorex
