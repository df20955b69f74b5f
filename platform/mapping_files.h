// The user's mime.types files, read as the file-mapping table.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace namorex {

// The mapping table: every entry of the mapping files in file order, and an
// index from each MIME type to its entries. An entry ties an extension (with
// its leading dot) to a MIME type, each at most 255 bytes.
class MappingTable {
 public:
  struct Entry {
    std::string extension;
    std::string mimeType;
  };

  void Add(std::string_view mimeType, std::string_view extension);
  const std::vector<Entry>& entries() const { return entries_; }
  // Where the entries of `mimeType` (byte for byte) stand in entries(), in
  // order; empty when it has none.
  const std::vector<size_t>& PositionsOf(const std::string& mimeType) const;

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::vector<size_t>> byMimeType_;
};

// The files in NAMOREX_MIME_TYPES (colon-separated) when it is set, else
// $HOME/.mime.types then /etc/mime.types.
std::vector<std::string> MappingFilePaths();

// True when at least one of the mapping files exists.
bool MappingFilesExist();

// Parses one mime.types text into `out`: "type ext1 ext2 ..." per line, one
// entry per extension in file order; '#' starts a comment. Blanks and tabs
// separate. Lines with a NUL and tokens over 255 bytes (254 for an
// extension, which gains its dot) are passed over.
void ParseMimeTypes(const char* data, size_t size, MappingTable* out);

// The table of every readable mapping file, in order; null when none could be
// read. Each file is parsed once and parsed again only when it has changed
// (another file, size, modification or change time), which every call
// looks at, so a changed file is seen at the next call.
std::shared_ptr<const MappingTable> ReadMappingTable();

// While one is alive, ReadMappingTable gives the table it gave when the
// first of them was made, without looking at the files again: a run looks
// at its mapping files once, at its start, and sees a change at the next
// run. Main thread only, as ReadMappingTable.
class MappingTableHold {
 public:
  MappingTableHold();
  ~MappingTableHold();
  MappingTableHold(const MappingTableHold&) = delete;
  MappingTableHold& operator=(const MappingTableHold&) = delete;
};

}  // namespace namorex
