// FixedString: copies that cut silently at 255 bytes.
#include "support/fixed_string.h"

#include <cstring>

namespace namorex {

void FixedString::Assign(const char* text) {
  text_[0] = '\0';
  if (!text) return;
  size_t n = strnlen(text, kCapacity);
  memcpy(text_, text, n);
  text_[n] = '\0';
}

void FixedString::AssignPascal(const unsigned char* counted) {
  if (!counted) {
    text_[0] = '\0';
    return;
  }
  size_t n = counted[0];  // a count byte cannot exceed 255
  memcpy(text_, counted + 1, n);
  text_[n] = '\0';
}

void FixedString::Append(const char* text) {
  if (!text) return;
  size_t len = length();
  size_t room = kCapacity - len;
  size_t n = strnlen(text, room);
  memcpy(text_ + len, text, n);
  text_[len + n] = '\0';
}

size_t FixedString::length() const { return strnlen(text_, kCapacity); }

int FixedString::Compare(const char* text) const {
  if (!text) text = "";
  // strcmp compares as unsigned char, and a prefix orders first.
  int c = strcmp(text_, text);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace namorex
