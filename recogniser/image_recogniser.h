// The image recogniser: names a file's image format from its content alone.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "recogniser/image_formats.h"

namespace namorex {

// Where the recogniser reads from: a regular file, or bytes in memory.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t Size() const = 0;
  // Reads up to `length` bytes at `offset`; returns how many were read.
  virtual size_t ReadAt(uint64_t offset, uint8_t* buffer, size_t length) = 0;
};

class MemorySource : public ByteSource {
 public:
  MemorySource(const void* data, size_t size)
      : data_(static_cast<const uint8_t*>(data)), size_(size) {}
  uint64_t Size() const override { return size_; }
  size_t ReadAt(uint64_t offset, uint8_t* buffer, size_t length) override;

 private:
  const uint8_t* data_;
  size_t size_;
};

// The identity of the file that was read, from the look before reading it.
struct FileIdentity {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t mtimeSeconds = 0, mtimeNanoseconds = 0;
  uint32_t mode = 0;  // the entry's own st_mode: S_ISLNK for a link read through
};

// The identity of what `st` describes.
FileIdentity IdentityOf(const struct stat& st);

struct Recognition {
  const ImageFormat* format = nullptr;  // null: not an image the recogniser knows
  std::string evidence;                 // what decided it ("JPEG SOI marker")
  FileIdentity identity;                // filled by RecogniseFile
  explicit operator bool() const { return format != nullptr; }
};

// The first read takes this many bytes; most formats are settled by it.
constexpr size_t kHeadSize = 4096;

Recognition Recognise(ByteSource& source);

// What looking at a file came to, besides its format.
enum class LookResult {
  kRead,           // the file was read (whether or not it is an image)
  kGone,           // no entry of that name is there any more
  kNotRegular,     // a FIFO, a device, a socket or a folder: never read
  kDanglingLink,   // a symbolic link that leads nowhere
  kLinkNotFollowed,  // another user's link to a file that is not his: not read
  kUnreadable,     // it could not be opened or read; `error` says why
};

// What the folder's listing said the entry was, when it was listed.
enum class ListedAs {
  kUnknown,  // not listed, or listed as something other than a regular file
  kRegular,  // listed as a regular file (d_type DT_REG)
};

// Looks at the entry `name` of the folder `folder` (a descriptor) without
// following it, reads the file it names (a symbolic link is read through)
// without blocking, and reads only what the decision needs. The identity is
// the entry's own, as a rename sees it. A FIFO, a device, a socket or a folder
// is never read, and never opened unless it took the place of an entry
// listed as a regular file since the listing: an entry `listed` kRegular is
// opened at once (without following a link, without blocking, as no
// controlling terminal) and looked at through what was opened, one call
// fewer than a look by name first. `error` (if given) says why nothing was
// read.
Recognition RecogniseEntry(int folder, const char* name, std::string* error = nullptr,
                           LookResult* look = nullptr, ListedAs listed = ListedAs::kUnknown);

// The same for a path, through the folder that holds it.
Recognition RecogniseFile(const char* path, std::string* error = nullptr);

}  // namespace namorex
