// CInternetConfig: one session over the file-mapping table, for one lookup.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/mapping_files.h"

namespace namorex {

// Statuses: 0 success; -1 not started (for EndMapping also: no table held);
// kICPrefNotFoundErr when there is no mapping table to read.
constexpr int32_t kICPrefNotFoundErr = -666;

class CInternetConfig {
 public:
  explicit CInternetConfig(uint32_t creator);
  virtual ~CInternetConfig();
  CInternetConfig(const CInternetConfig&) = delete;
  CInternetConfig& operator=(const CInternetConfig&) = delete;

  int32_t Start();
  // Takes a copy of the mapping table and starts the walk at entry 1.
  int32_t BeginMapping();
  // Fills `entry` with the next entry; false at the end or with no table.
  bool NextMapEntry(MapEntry& entry);
  int32_t EndMapping();
  int32_t Stop();

  bool componentAvailable() const { return componentAvailable_; }
  bool started() const { return started_; }

 private:
  int32_t session_ = 0;
  bool componentAvailable_ = false;
  bool started_ = false;
  std::shared_ptr<const MappingTable> mappingTable_;
  int32_t entryCount_ = 0;
  int32_t nextIndex_ = 1;
  uint32_t creator_;
};

}  // namespace namorex
