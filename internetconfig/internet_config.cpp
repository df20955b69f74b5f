// CInternetConfig over the mapping table that the mime.types files make.
#include "internetconfig/internet_config.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace namorex {

namespace {
// The bytes after the copied ones keep their old contents and no terminator is added, so a reader
// must go by the length byte: ".png" is stored as 4 and then four bytes.
void SetCounted(unsigned char* field, const std::string& bytes) {
  size_t n = std::min<size_t>(bytes.size(), 255);  // the parser keeps every entry within this
  field[0] = static_cast<unsigned char>(n);
  memcpy(field + 1, bytes.data(), n);
}
}  // namespace

CInternetConfig::CInternetConfig(uint32_t) {}

int32_t CInternetConfig::Start() {
  started_ = true;
  return 0;
}

// Also ends a walk still open, so EndMapping need not come first; after another Start, a new walk
// must be begun.
int32_t CInternetConfig::Stop() {
  if (!started_) return 0;
  started_ = false;
  mappingTable_.reset();
  positions_ = nullptr;
  return 0;
}

int32_t CInternetConfig::BeginMapping() { return Begin(nullptr); }

int32_t CInternetConfig::BeginMapping(const std::string& mimeType) { return Begin(&mimeType); }

int32_t CInternetConfig::Begin(const std::string* mimeType) {
  nextIndex_ = 1;
  if (!started_) return -1;
  std::shared_ptr<const MappingTable> table = ReadMappingTable();
  if (!table) return kICPrefNotFoundErr;
  mappingTable_ = std::move(table);
  // Set anew with each table, and cleared wherever the table is let go, so the positions and the
  // table stay a pair.
  positions_ = mimeType ? &mappingTable_->PositionsOf(*mimeType) : nullptr;
  size_t count = positions_ ? positions_->size() : mappingTable_->entries().size();
  entryCount_ = static_cast<int32_t>(std::min<size_t>(count, std::numeric_limits<int32_t>::max()));
  return 0;
}

bool CInternetConfig::NextMapEntry(MapEntry& entry) {
  // The index counts from 1: with three entries it hands out 1 to 3, and at 4 the walk is over,
  // leaving `entry` untouched.
  if (!started_ || !mappingTable_ || nextIndex_ > entryCount_) return false;
  size_t index = static_cast<size_t>(nextIndex_ - 1);
  // With positions {2, 5}, the second call reads table entry 5; without positions it reads entry
  // 1.
  const MappingTable::Entry& e = mappingTable_->entries()[positions_ ? (*positions_)[index] : index];
  SetCounted(entry.extension, e.extension);
  SetCounted(entry.mimeType, e.mimeType);
  ++nextIndex_;
  return true;
}

// A second call in a row gives -1, since the first let the table go.
int32_t CInternetConfig::EndMapping() {
  if (!started_) return -1;
  if (!mappingTable_) return -1;
  mappingTable_.reset();
  positions_ = nullptr;
  return 0;
}

}  // namespace namorex
