// The recogniser's format table: every image format it names, with its MIME types.
#pragma once

#include <cstddef>
#include <cstdint>

namespace namorex {

// One image format. The MIME type list is ordered: the IANA-registered name
// where there is one, then the shared-mime-info canonical name, then the other
// spellings in use; it ends at the first null.
struct ImageFormat {
  const char* name;         // short, stable name used in reports ("JPEG", "NEF")
  char typeCode[5];         // classic Mac file type where there is one
  const char* description;
  const char* extension;    // preferred extension, lower case, no dot
  const char* mimeTypes[10];
};

// The table in its fixed order (common formats first; see image_formats.cpp).
const ImageFormat* ImageFormats();
size_t ImageFormatCount();
// The row named `name`, or null.
const ImageFormat* FindImageFormat(const char* name);

}  // namespace namorex
