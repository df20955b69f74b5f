// The message a second launch sends to the running instance: its paths.
#pragma once

#include <QByteArray>
#include <string>
#include <vector>

namespace namorex {

// "NMRX", version byte 1, a 32-bit little-endian count, then each path as a
// 32-bit little-endian length and its bytes. A count of 0 only asks the
// instance to come to the front.
QByteArray EncodeInstanceMessage(const std::vector<std::string>& paths);

enum class DecodeStatus { kIncomplete, kComplete, kMalformed };

// The limits past which a message is malformed.
constexpr qsizetype kMaxInstanceMessageSize = 8 << 20;
constexpr uint32_t kMaxInstancePaths = 100000;
constexpr uint32_t kMaxInstancePathLength = 4096;

// Decodes the bytes received so far. A path must be absolute, without NUL;
// anything else, or a message over the limits or with bytes after its end,
// is malformed.
DecodeStatus DecodeInstanceMessage(const QByteArray& data, std::vector<std::string>* paths);

}  // namespace namorex
