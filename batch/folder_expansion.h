// Folder expansion: the count pass and the collect pass over a dropped folder.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_ref.h"

namespace namorex {

// Set by Quit (and a second Ctrl-C); never cleared. Stops a walk at its next
// object and the run at its next test. Atomic: a signal handler sets it.
extern std::atomic<bool> QuitFlag;

enum : int32_t { kWalkCollect = 1, kWalkCount = 2 };
extern int32_t WalkMode;
extern int32_t FileCount;
extern int32_t CollectedCount;
// The bytes of the paths the count pass met, so the collect pass's array is
// allocated once at its full size.
extern uint64_t CountedPathBytes;

// The file references a collect pass fills, in walk order: FileCount slots
// of paths kept end to end in one buffer.
class FileRefArray {
 public:
  // Makes room for `slots` references of `pathBytes` bytes in all; false when
  // the memory is not there.
  bool Allocate(int32_t slots, uint64_t pathBytes = 0);
  void Release();
  // Slots are filled in order; a slot beyond the array is never written.
  void Put(int32_t slot, const std::string& path);
  FileRef Get(int32_t slot) const;

 private:
  bool allocated_ = false;
  int32_t slots_ = 0;
  std::string bytes_;
  std::vector<uint64_t> ends_;
};

FileRefArray& CollectedFiles();

// Shows "Counting files in %@...", yields once, then counts the files at
// every depth into FileCount. Returns the walk's status (0, or an error).
int16_t CountFolderFiles(const FileRef& folder);
// Shows "Collecting files in %@..", yields once, then fills CollectedFiles()
// and counts into CollectedCount.
int16_t CollectFolderFiles(const FileRef& folder);

// The walk's filter: counts or collects files by WalkMode, walks into
// folders; answers the QuitFlag.
bool FolderWalkFilter(bool isFolder, int level, const std::string& path, void* userData);

}  // namespace namorex
