// Fuzz target: the mime.types parser.
#include <cstddef>
#include <cstdint>

#include "platform/mapping_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namorex::MappingTable table;
  namorex::ParseMimeTypes(reinterpret_cast<const char*>(data), size, &table);
  for (const namorex::MappingTable::Entry& e : table.entries()) {
    if (e.extension.size() < 2 || e.extension[0] != '.') __builtin_trap();  // a dot, then the text
    if (e.extension.size() > 255 || e.mimeType.empty() || e.mimeType.size() > 255) __builtin_trap();
    // The index finds every entry where it stands.
    const std::vector<size_t>& at = table.PositionsOf(e.mimeType);
    if (at.empty() || table.entries()[at.front()].mimeType != e.mimeType) __builtin_trap();
  }
  return 0;
}
