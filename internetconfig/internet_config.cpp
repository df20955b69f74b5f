// CInternetConfig over the mime.types files standing in for Internet Config.
#include "internetconfig/internet_config.h"

#include <limits>

namespace namorex {

CInternetConfig::CInternetConfig(uint32_t creator) : creator_(creator) {
  // The component probe: the mapping files are the component here.
  componentAvailable_ = MappingFilesExist();
}

CInternetConfig::~CInternetConfig() {
  if (started_) {
    started_ = false;
    mappingTable_.reset();
  }
}

int32_t CInternetConfig::Start() {
  // Opening a session cannot fail: there is nothing to connect to.
  session_ = static_cast<int32_t>(creator_);
  started_ = true;
  return 0;
}

int32_t CInternetConfig::Stop() {
  if (!started_) return 0;
  started_ = false;
  mappingTable_.reset();
  return 0;
}

int32_t CInternetConfig::BeginMapping() {
  nextIndex_ = 1;
  if (!started_) return -1;
  std::shared_ptr<const MappingTable> table = ReadMappingTable();
  if (!table) return kICPrefNotFoundErr;
  mappingTable_ = std::move(table);
  entryCount_ = static_cast<int32_t>(
      std::min<size_t>(mappingTable_->size(), std::numeric_limits<int32_t>::max()));
  return 0;
}

bool CInternetConfig::NextMapEntry(MapEntry& entry) {
  if (!started_ || !mappingTable_ || nextIndex_ > entryCount_) return false;
  entry = (*mappingTable_)[static_cast<size_t>(nextIndex_ - 1)];
  ++nextIndex_;
  return true;
}

int32_t CInternetConfig::EndMapping() {
  if (!started_) return -1;
  if (!mappingTable_) return -1;
  mappingTable_.reset();
  return 0;
}

}  // namespace namorex
