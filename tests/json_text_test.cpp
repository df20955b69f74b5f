// The hand-written JSON strings and names against QJsonDocument.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

#include "support/json_text.h"

namespace namorex {
namespace {

// What QJsonDocument writes for `text` as the one item of an array.
std::string QtJson(const QString& text) {
  // QJsonDocument takes a text only inside an array or object here, so the text goes in as a
  // single item and the brackets come off again: ["plain"] is 9 bytes, and mid(1, 7) leaves
  // "plain" with its quotes.
  QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2).toStdString();
}

TEST(JsonTextTest, StringsAreWrittenAsQJsonDocumentWritesThem) {
  QString controls;
  // The loop puts U+0000 in as well, which a literal ended by its first NUL could not carry.
  for (char16_t c = 0; c < 0x20; ++c) controls += QChar(c);
  const QString cases[] = {
      QString(),
      QStringLiteral("plain"),
      QStringLiteral("a \"quoted\" back\\slash / and a slash"),
      controls,
      QStringLiteral("\x7f del"),
      QString::fromUtf8("\xc3\xbcn\xc3\xaf \xe4\xb8\xad \xf0\x9f\x93\xb7 \xe2\x80\xae"),
  };
  for (const QString& text : cases) {
    SCOPED_TRACE(text.toStdString());
    std::string out;
    AppendJsonString(&out, text);
    EXPECT_EQ(out, QtJson(text));
  }
}

TEST(JsonTextTest, ANameIsItsTextWhenItIsUtf8AndItsBytesElse) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string json;
  };
  const Case cases[] = {
      {"UTF-8 with a tab", "caf\xc3\xa9\tnew", "\"caf\xc3\xa9\\tnew\""},
      {"a byte of no UTF-8", "bad\xff name", "{\"bytes\":\"YmFk/yBuYW1l\"}"},
      {"an overlong slash", "\xc0\xaf", "{\"bytes\":\"wK8=\"}"},
      {"a surrogate", "\xed\xa0\x80", "{\"bytes\":\"7aCA\"}"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "{\"bytes\":\"9JCAgA==\"}"},
      {"a cut sequence", "\xe4\xb8", "{\"bytes\":\"5Lg=\"}"},
      {"the empty name", "", "\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The text already in the buffer must survive: the function appends and never starts over.
    std::string out = "x:";
    AppendJsonName(&out, c.bytes);
    EXPECT_EQ(out, "x:" + c.json);
    // Read back, it gives the bytes again.
    QJsonValue read = QJsonDocument::fromJson(QByteArray::fromStdString("[" + c.json + "]")).array().at(0);
    // The form of the value tells the two cases apart. A JSON string is the name itself in UTF-8;
    // an object carries base64 under "bytes", so "wK8=" decodes to C0 AF.
    std::string back = read.isString() ? read.toString().toStdString()
                                       : QByteArray::fromBase64(read.toObject().value("bytes").toString().toLatin1())
                                             .toStdString();
    EXPECT_EQ(back, c.bytes);
  }
}

}  // namespace
}  // namespace namorex
