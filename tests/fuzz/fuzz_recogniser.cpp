// Fuzz target: the recogniser on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "recogniser/image_recogniser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namorex::MemorySource source(data, size);
  namorex::Recognition r = namorex::Recognise(source);
  if (r.format && !r.format->mimeTypes[0]) __builtin_trap();  // every format has a type
  return 0;
}
