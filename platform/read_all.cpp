// Reading a file descriptor to its end.
#include "platform/read_all.h"

#include <cerrno>
#include <unistd.h>

namespace namorex {

bool ReadAll(int fd, std::string* out, size_t maxBytes) {
  char buffer[65536];
  size_t got = 0;
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    // A file that grew past its limit since it was looked at is refused too.
    if (size_t(n) > maxBytes - got) return false;
    out->append(buffer, size_t(n));
    got += size_t(n);
  }
}

}  // namespace namorex
