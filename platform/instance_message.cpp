// Encoding and checking the single-instance message.
#include "platform/instance_message.h"

#include <cstring>

namespace namorex {

namespace {
void PutU32(QByteArray* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
uint32_t GetU32(const char* p) {
  // char may be signed: without the uint8_t step a byte such as 0x80 would spread its sign over
  // the higher bytes.
  return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 |
         uint32_t(uint8_t(p[3])) << 24;
}
constexpr qsizetype kHeaderSize = 9;
}  // namespace

QByteArray EncodeInstanceMessage(const std::vector<std::string>& paths) {
  // The length is explicit; with "/a" as its only path the message takes 9 + 4 + 2 = 15 bytes.
  QByteArray out("NMRX\x01", 5);
  PutU32(&out, static_cast<uint32_t>(paths.size()));
  for (const std::string& p : paths) {
    PutU32(&out, static_cast<uint32_t>(p.size()));
    out.append(p.data(), static_cast<qsizetype>(p.size()));
  }
  return out;
}

// Starts from the first byte at each call, so the caller passes all bytes so far, not just the new
// ones. `paths` may hold some paths even when the result is not kComplete.
DecodeStatus DecodeInstanceMessage(const QByteArray& data, std::vector<std::string>* paths) {
  paths->clear();
  if (data.size() > kMaxInstanceMessageSize) return DecodeStatus::kMalformed;
  qsizetype prefix = std::min<qsizetype>(data.size(), 5);
  // Comparing only what has arrived rejects a foreign sender at its first wrong byte.
  if (memcmp(data.constData(), "NMRX\x01", static_cast<size_t>(prefix)) != 0) return DecodeStatus::kMalformed;
  if (data.size() < kHeaderSize) return DecodeStatus::kIncomplete;
  uint32_t count = GetU32(data.constData() + 5);
  if (count > kMaxInstancePaths) return DecodeStatus::kMalformed;
  qsizetype pos = kHeaderSize;
  for (uint32_t i = 0; i < count; ++i) {
    // Subtracting from the size, never adding to `pos`, keeps the check free of overflow.
    if (data.size() - pos < 4) return DecodeStatus::kIncomplete;
    uint32_t length = GetU32(data.constData() + pos);
    pos += 4;
    if (length == 0 || length > kMaxInstancePathLength) return DecodeStatus::kMalformed;
    if (data.size() - pos < qsizetype(length)) return DecodeStatus::kIncomplete;
    std::string path(data.constData() + pos, length);
    pos += length;
    if (path[0] != '/' || path.find('\0') != std::string::npos) return DecodeStatus::kMalformed;
    paths->push_back(std::move(path));
  }
  if (pos != data.size()) return DecodeStatus::kMalformed;
  return DecodeStatus::kComplete;
}

}  // namespace namorex
