// FixedString: an inline 8-bit text of at most 255 characters that never allocates.
#pragma once

#include <cstddef>
#include <cstdint>

namespace namorex {

class FixedString {
 public:
  static constexpr size_t kCapacity = 255;

  FixedString() { text_[0] = '\0'; }
  // Takes at most 255 bytes of `text`; a null text gives the empty text.
  explicit FixedString(const char* text) { Assign(text); }
  FixedString(const FixedString& other) { Assign(other.text_); }
  FixedString& operator=(const FixedString& other) {
    if (this != &other) Assign(other.text_);
    return *this;
  }
  FixedString& operator=(const char* text) {
    Assign(text);
    return *this;
  }

  // Copies at most 255 bytes of a NUL-terminated text; null gives the empty text.
  void Assign(const char* text);
  // Exactly the counted bytes of a length-prefixed text (a count byte, then the bytes).
  void AssignPascal(const unsigned char* counted);
  // Appends as much of `text` as fits in 255 bytes in all; null changes nothing.
  void Append(const char* text);
  void Append(const FixedString& other) { Append(other.text_); }

  const char* c_str() const { return text_; }
  size_t length() const;
  bool empty() const { return text_[0] == '\0'; }

  // Byte-exact comparison; letter case counts.
  bool operator==(const FixedString& other) const { return Compare(other.text_) == 0; }
  bool operator==(const char* text) const { return Compare(text) == 0; }
  bool operator!=(const FixedString& other) const { return !(*this == other); }
  // Orders byte by byte as unsigned values; a proper prefix orders first.
  int Compare(const char* text) const;
  int Compare(const FixedString& other) const { return Compare(other.text_); }

 private:
  // Only the first 256 bytes are ever written; the rest keeps the record's size.
  char text_[260];
};

}  // namespace namorex
