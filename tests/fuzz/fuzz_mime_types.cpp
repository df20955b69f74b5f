// Fuzz target: the mime.types parser.
#include <cstddef>
#include <cstdint>

#include "platform/mapping_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namorex::MappingTable table;
  namorex::ParseMimeTypes(reinterpret_cast<const char*>(data), size, &table);
  for (const namorex::MapEntry& e : table)
    if (e.extension[0] < 1 || e.extension[1] != '.') __builtin_trap();  // always a dot first
  return 0;
}
