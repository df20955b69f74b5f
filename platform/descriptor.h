// The one owner of every descriptor the program opens: closed on every exit.
#pragma once

#include <memory>
#include <utility>

namespace namorex {

// An open file descriptor, or none (-1). Moved, never copied: whoever holds
// it last closes it.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.fd_, -1));
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Reset(); }

  int fd() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  explicit operator bool() const { return valid(); }
  // Closes what it holds (keeping errno as it was) and takes `fd`.
  void Reset(int fd = -1);
  // Hands the descriptor over without closing it.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

// A descriptor held for as long as any holder keeps it: the run's look-ahead
// keeps a folder open for the files of it still to be done.
using SharedDescriptor = std::shared_ptr<const Descriptor>;

}  // namespace namorex
