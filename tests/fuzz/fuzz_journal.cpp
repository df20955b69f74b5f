// Fuzz target: the journal reader, as undo and the undo question parse it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "journal/journal_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namorex::ParsedJournal j = namorex::ParseJournal(std::string_view(reinterpret_cast<const char*>(data), size));
  // A journal refused is refused whole; one taken holds only renames of the
  // shape a run makes, each in a folder named before it by an absolute path.
  if (j.faultLine != 0 && (!j.renames.empty() || !j.folders.empty())) __builtin_trap();
  for (const namorex::ParsedJournal::Rename& r : j.renames) {
    if (r.folder >= j.folders.size() || j.folders[r.folder].path.empty() || j.folders[r.folder].path[0] != '/')
      __builtin_trap();
    if (r.oldName.empty() || r.oldName.find('/') != std::string::npos || r.newName.find('/') != std::string::npos)
      __builtin_trap();
    if (r.newName.size() <= r.oldName.size() + 1 || r.newName.compare(0, r.oldName.size(), r.oldName) != 0 ||
        r.newName[r.oldName.size()] != '.')
      __builtin_trap();
  }
  return 0;
}
