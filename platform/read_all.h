// Reading a file descriptor to its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace namorex {

// Appends what `fd` holds from its current offset to its end to `out`,
// reading again after EINTR. False when a read fails or the file holds more
// than `maxBytes`; `out` then holds what was read before.
bool ReadAll(int fd, std::string* out, size_t maxBytes = SIZE_MAX);

}  // namespace namorex
