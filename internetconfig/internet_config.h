// CInternetConfig: one session over the file-mapping table, for one lookup.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mapping_files.h"

namespace namorex {

// Statuses: 0 success; -1 not started (for EndMapping also: no table held);
// kICPrefNotFoundErr when there is no mapping table to read.
constexpr int32_t kICPrefNotFoundErr = -666;

// One entry of the mapping table as a walk hands it out: the extension (with
// its leading dot) and the MIME type, each a counted string (a length byte,
// then at most 255 bytes).
struct MapEntry {
  unsigned char extension[256];
  unsigned char mimeType[256];
};

// A session holds the mapping table that ReadMappingTable gave when the walk
// began, so a file that changes during a walk changes the next walk only.
class CInternetConfig {
 public:
  // `creator` is the caller's four-character code ('Qzvd' for extension
  // resolution); the mapping files are the same whoever reads them, so it is
  // not kept.
  explicit CInternetConfig(uint32_t creator);
  virtual ~CInternetConfig() = default;
  CInternetConfig(const CInternetConfig&) = delete;
  CInternetConfig& operator=(const CInternetConfig&) = delete;

  // Opening a session cannot fail: 0.
  int32_t Start();
  // Starts a walk over every entry, in table order, from the first.
  int32_t BeginMapping();
  // Starts a walk over the entries of `mimeType` only (byte for byte), in
  // table order: those a walk over every entry would find for it.
  int32_t BeginMapping(const std::string& mimeType);
  // Fills `entry` with the next entry of the walk; false at its end, with no
  // table held, or when not started.
  bool NextMapEntry(MapEntry& entry);
  int32_t EndMapping();
  // 0, also when not started.
  int32_t Stop();

  // Whether any mapping file exists, looked at when asked: no walk depends
  // on it, so a lookup does not pay for it.
  bool componentAvailable() const { return MappingFilesExist(); }
  bool started() const { return started_; }

 private:
  int32_t Begin(const std::string* mimeType);

  bool started_ = false;
  std::shared_ptr<const MappingTable> mappingTable_;
  const std::vector<size_t>* positions_ = nullptr;  // the walk's entries; null: all of them
  int32_t entryCount_ = 0;
  int32_t nextIndex_ = 1;
};

}  // namespace namorex
