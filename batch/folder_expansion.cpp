// The two passes over a folder and the walk filter they share.
#include "batch/folder_expansion.h"

#include <QString>
#include <new>

#include "batch/main_controls.h"
#include "batch/shell.h"
#include "extension/extension_resolution.h"
#include "platform/folder_walker.h"

namespace namorex {

std::atomic<bool> QuitFlag{false};
int32_t WalkMode = 0;
int32_t FileCount = 0;
int32_t CollectedCount = 0;
uint64_t CountedPathBytes = 0;

bool FileRefArray::Allocate(int32_t slots, uint64_t pathBytes) {
  Release();
  try {
    ends_.reserve(static_cast<size_t>(slots));
    bytes_.reserve(static_cast<size_t>(pathBytes));
  } catch (const std::bad_alloc&) {
    return false;
  }
  slots_ = slots;
  allocated_ = true;
  return true;
}

void FileRefArray::Release() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  ends_.clear();
  ends_.shrink_to_fit();
  slots_ = 0;
  allocated_ = false;
}

void FileRefArray::Put(int32_t slot, const std::string& path) {
  if (!allocated_ || slot < 0 || slot >= slots_ || static_cast<size_t>(slot) != ends_.size())
    return;
  bytes_.append(path);
  ends_.push_back(bytes_.size());
}

FileRef FileRefArray::Get(int32_t slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= ends_.size()) return {};
  uint64_t begin = slot == 0 ? 0 : ends_[static_cast<size_t>(slot) - 1];
  return bytes_.substr(begin, ends_[static_cast<size_t>(slot)] - begin);
}

FileRefArray& CollectedFiles() {
  static FileRefArray array;
  return array;
}

bool FolderWalkFilter(bool isFolder, int /*level*/, const std::string& path, void* userData) {
  if (!isFolder) {
    const int32_t* mode = static_cast<const int32_t*>(userData);
    if (mode && *mode == kWalkCount) {
      ++FileCount;
      CountedPathBytes += path.size();
    } else if (!mode || *mode == kWalkCollect) {
      if (CollectedCount < FileCount) CollectedFiles().Put(CollectedCount, path);
      ++CollectedCount;
    }
  }
  return QuitFlag.load(std::memory_order_relaxed);
}

namespace {
int16_t Pass(const FileRef& folder, int32_t mode, const char* format) {
  WalkMode = mode;
  std::optional<QString> name = CopyFileName(folder);
  if (!name) return -43;  // the folder's name cannot be read: no text, no walk
  SetControlCFString(MainControls().statusText, QString::fromLatin1(format).arg(*name), true);
  CurrentShell().Yield();
  return static_cast<int16_t>(WalkContainer(folder, FolderWalkFilter, &WalkMode));
}
}  // namespace

int16_t CountFolderFiles(const FileRef& folder) {
  return Pass(folder, kWalkCount, "Counting files in %1...");
}

int16_t CollectFolderFiles(const FileRef& folder) {
  return Pass(folder, kWalkCollect, "Collecting files in %1..");
}

}  // namespace namorex
