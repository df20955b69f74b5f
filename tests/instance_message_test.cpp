// The single-instance message: what a second launch may send.
#include <gtest/gtest.h>

#include "platform/instance_message.h"

namespace namorex {
namespace {

// Checks the encoder and the decoder against each other, then the decoder on hand-built bytes. A
// whole message gives back its paths, a message cut short is incomplete, and one that can never
// become valid is malformed.
TEST(InstanceMessageTest, RoundTripsPathsWithAnyBytes) {
  std::vector<std::string> paths = {"/home/ana/Pictures", "/media/disk/bad\xff name", "/x"};
  QByteArray message = EncodeInstanceMessage(paths);
  std::vector<std::string> got;
  EXPECT_EQ(DecodeInstanceMessage(message, &got), DecodeStatus::kComplete);
  EXPECT_EQ(got, paths);
  // Any prefix is incomplete, never malformed.
  for (qsizetype n = 0; n < message.size(); ++n)
    EXPECT_EQ(DecodeInstanceMessage(message.left(n), &got), DecodeStatus::kIncomplete) << n;
  EXPECT_EQ(DecodeInstanceMessage(EncodeInstanceMessage({}), &got), DecodeStatus::kComplete);
  // The first decode left three paths in got, so an empty list here also shows that old contents
  // do not stay.
  EXPECT_TRUE(got.empty());
}

TEST(InstanceMessageTest, MalformedMessagesAreRefused) {
  // Builds a header and a path count, lowest byte first: a count of 1 becomes 01 00 00 00.
  auto withCount = [](uint32_t count) {
    QByteArray m("NMRX\x01", 5);
    for (int i = 0; i < 4; ++i) m.append(char((count >> (8 * i)) & 0xFF));
    return m;
  };
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  // The claimed counts and lengths have no path bytes behind them, so they must be refused on the
  // number alone; a decoder that waited for the rest would answer incomplete.
  const Case cases[] = {
      {"another program's greeting", "GET / HTTP/1.0\r\n\r\n"},
      {"another version", QByteArray("NMRX\x02", 5)},
      {"a relative path", EncodeInstanceMessage({"relative/path"})},
      {"a path with a NUL", EncodeInstanceMessage({std::string("/a\0b", 4)})},
      {"bytes after the end", EncodeInstanceMessage({"/a"}) + "extra"},
      {"too many paths claimed", withCount(kMaxInstancePaths + 1)},
      {"an over-long path claimed", withCount(1) + QByteArray("\xff\xff\0\0", 4)},
      {"an empty path", withCount(1) + QByteArray(4, '\0')},
      {"a message over the size limit", EncodeInstanceMessage({"/a"}) + QByteArray(kMaxInstanceMessageSize, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> got;
    EXPECT_EQ(DecodeInstanceMessage(c.bytes, &got), DecodeStatus::kMalformed);
  }
}

}  // namespace
}  // namespace namorex
