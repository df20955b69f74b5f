// The user's mime.types files, read as the file-mapping table.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace namorex {

// One entry of the mapping table: an extension (with its leading dot) and a
// MIME type, each a counted string (a length byte, then at most 255 bytes).
struct MapEntry {
  unsigned char extension[256];
  unsigned char mimeType[256];
};

using MappingTable = std::vector<MapEntry>;

// The files in NAMOREX_MIME_TYPES (colon-separated) when it is set, else
// $HOME/.mime.types then /etc/mime.types.
std::vector<std::string> MappingFilePaths();

// True when at least one of the mapping files exists.
bool MappingFilesExist();

// Parses one mime.types text: "type ext1 ext2 ..." per line, one entry per
// extension in file order; '#' starts a comment. Blanks and tabs separate.
// Lines with a NUL and tokens over 255 bytes (254 for an extension, which
// gains its dot) are passed over.
void ParseMimeTypes(const char* data, size_t size, MappingTable* out);

// The table of every readable mapping file, in order; null when none could be
// read. The parsed table is kept and reused while none of the files changed,
// so a changed file is seen at the next call.
std::shared_ptr<const MappingTable> ReadMappingTable();

}  // namespace namorex
