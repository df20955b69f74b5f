// Four-character codes (commands, type codes) packed into 32 bits.
#pragma once

#include <cstdint>
#include <string_view>

namespace namorex {

// The four bytes of `code`, the first in the highest byte ("quit" is
// 0x71756974); 0 when `code` is not exactly four bytes long.
constexpr uint32_t FourCharCode(std::string_view code) {
  if (code.size() != 4) return 0;
  uint32_t packed = 0;
  for (char c : code) packed = packed << 8 | uint8_t(c);
  return packed;
}

}  // namespace namorex
