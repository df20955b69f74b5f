// Fuzz target: the message a second launch sends to the running instance.
#include <cstddef>
#include <cstdint>

#include "platform/instance_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  std::vector<std::string> paths;
  if (namorex::DecodeInstanceMessage(bytes, &paths) == namorex::DecodeStatus::kComplete) {
    for (const std::string& p : paths)
      if (p.empty() || p[0] != '/') __builtin_trap();
    if (namorex::EncodeInstanceMessage(paths) != bytes) __builtin_trap();  // round trip
  }
  return 0;
}
