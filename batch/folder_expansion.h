// Folder expansion: the count pass and the collect pass over a dropped folder.
#pragma once

#include <dirent.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_ref.h"
#include "platform/folder_tree.h"
#include "platform/folder_walker.h"

#include "batch/run_context.h"

namespace namorex {

// Set by Quit (and a second Ctrl-C); never cleared. Stops a walk at its next
// object and the run at its next test. Atomic: a signal handler sets it.
extern std::atomic<bool> QuitFlag;

enum : int32_t { kWalkCollect = 1, kWalkCount = 2 };
extern int32_t WalkMode;
extern int32_t FileCount;
extern int32_t CollectedCount;
// The bytes of the names the count pass met, so the collect pass's array is
// allocated once at its full size.
extern uint64_t CountedNameBytes;

// The files a collect pass met, in walk order: each a name in one of the
// folders of the pass's tree, the names kept end to end in one buffer, so
// that memory per file does not grow with depth. Room is made for FileCount
// files; files met beyond that are kept too.
class FileRefArray {
 public:
  // Makes room for `slots` files of `nameBytes` bytes of names in all; false
  // when the memory is not there.
  bool Allocate(int32_t slots, uint64_t nameBytes = 0);
  void Release();
  // `type`: the listing's d_type; a symbolic link (DT_LNK) is one links()
  // lists.
  void Put(int32_t folder, std::string_view name, unsigned char type = DT_REG);
  struct Slot {
    int32_t folder = -1;  // in folders()
    std::string_view name;
    bool listedRegular = false;  // the listing called it a regular file
  };
  Slot Get(int32_t slot) const;
  int32_t size() const { return int32_t(ends_.size()); }
  // The slots of the links among the files, in slot order.
  const std::vector<int32_t>& links() const { return links_; }
  // The folders of the collect pass; the dropped folder is folder 0.
  FolderTree& folders() { return folders_; }

 private:
  // Where each name ends, from the start of its block of kBlock slots (a
  // name is at most 255 bytes: a block's names end within 32 bits), and
  // where each block's names start.
  static constexpr int kBlockBits = 16;
  std::string names_;
  std::vector<uint32_t> ends_;
  std::vector<uint64_t> blockStarts_;
  // The folders as runs of slots: each run's first slot and its folder
  // (the walk meets a folder's files together, but for its subfolders').
  std::vector<std::pair<int32_t, int32_t>> folderRuns_;
  std::vector<int32_t> links_;
  std::vector<int32_t> notRegular_;  // the slots listed as anything but a regular file
  FolderTree folders_;
};

// A folder below the dropped one that a pass could not go into or list,
// by its path, and the errno.
struct FolderProblem {
  std::string path;
  int error;
};

// A dropped folder, opened once as the user gave it (a link to a folder is
// followed there, and only there).
struct DroppedFolder {
  FilePath path;
  Descriptor fd;  // none when it could not be opened
  int error = 0;  // then the errno of the open
};

// Shows "Counting files in %@..." on the run's status line, yields once,
// then counts the files at every depth the run's scope takes (by default
// every file at every depth) into FileCount; `problems` gets the folders
// below it that could not be read. Returns the walk's status (0, or an
// error).
int16_t CountFolderFiles(const RunContext& run, const DroppedFolder& folder, std::vector<FolderProblem>* problems);
// Shows "Collecting files in %@..", yields once, then fills `files` with
// the files the scope takes and counts into CollectedCount; `problems` as
// above.
int16_t CollectFolderFiles(const RunContext& run, const DroppedFolder& folder, FileRefArray& files,
                           std::vector<FolderProblem>* problems);

// The files at every depth below `folder`, counted by a walk as the count
// pass walks, but with no text shown and no yield: for the whole run's
// total. 0 when it cannot be walked.
int64_t CountFilesQuietly(const FilePath& folder, const WalkScope& scope = WalkScope());

// What the walk's filter is handed: the mode it counts or collects by, and
// the array it collects into.
struct WalkPass {
  const int32_t* mode;  // WalkMode
  FileRefArray* files;  // none in a count pass
};

// The walk's filter (its `userData` a WalkPass): counts or collects files
// by the mode, walks into folders; answers the QuitFlag.
bool FolderWalkFilter(const WalkEntry& entry, void* userData);

}  // namespace namorex
