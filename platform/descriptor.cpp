// The descriptor owner's close.
#include "platform/descriptor.h"

#include <cerrno>
#include <unistd.h>

namespace namorex {

void Descriptor::Reset(int fd) {
  if (fd_ >= 0 && fd_ != fd) {
    int saved = errno;  // a close after a failed call must not hide that call's errno
    close(fd_);
    errno = saved;
  }
  fd_ = fd;
}

}  // namespace namorex
