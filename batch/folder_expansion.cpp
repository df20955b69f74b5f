// The two passes over a folder and the walk filter they share.
#include "batch/folder_expansion.h"


#include <QString>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "batch/main_controls.h"
#include "batch/shell.h"
#include "extension/extension_lookup.h"
#include "platform/folder_walker.h"
#include "support/wording.h"

namespace namorex {

std::atomic<bool> QuitFlag{false};
int32_t WalkMode = 0;
int32_t FileCount = 0;
int32_t CollectedCount = 0;
uint64_t CountedNameBytes = 0;

bool FileRefArray::Allocate(int32_t slots, uint64_t nameBytes) {
  Release();
  try {
    ends_.reserve(static_cast<size_t>(slots));
    blockStarts_.reserve((static_cast<size_t>(slots) >> kBlockBits) + 1);
    names_.reserve(static_cast<size_t>(nameBytes));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void FileRefArray::Release() {
  names_.clear();
  names_.shrink_to_fit();
  ends_.clear();
  ends_.shrink_to_fit();
  blockStarts_.clear();
  blockStarts_.shrink_to_fit();
  folderRuns_.clear();
  folderRuns_.shrink_to_fit();
  links_.clear();
  links_.shrink_to_fit();
  notRegular_.clear();
  notRegular_.shrink_to_fit();
  folders_.Clear();
}

void FileRefArray::Put(int32_t folder, std::string_view name, unsigned char type) {
  if (type == DT_LNK) links_.push_back(int32_t(ends_.size()));
  if (type != DT_REG) notRegular_.push_back(int32_t(ends_.size()));
  const size_t slot = ends_.size();
  if ((slot & ((size_t(1) << kBlockBits) - 1)) == 0) blockStarts_.push_back(names_.size());
  if (folderRuns_.empty() || folderRuns_.back().second != folder) folderRuns_.emplace_back(int32_t(slot), folder);
  names_.append(name);
  ends_.push_back(uint32_t(names_.size() - blockStarts_.back()));
}

FileRefArray::Slot FileRefArray::Get(int32_t slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= ends_.size()) return {};
  const size_t s = size_t(slot);
  const uint64_t start = blockStarts_[s >> kBlockBits];
  const uint64_t begin = (s & ((size_t(1) << kBlockBits) - 1)) == 0 ? start : start + ends_[s - 1];
  auto run = std::upper_bound(folderRuns_.begin(), folderRuns_.end(), slot,
                              [](int32_t at, const std::pair<int32_t, int32_t>& r) { return at < r.first; });
  return {std::prev(run)->second, std::string_view(names_).substr(begin, start + ends_[s] - begin),
          !std::binary_search(notRegular_.begin(), notRegular_.end(), slot)};
}

bool FolderWalkFilter(const WalkEntry& entry, void* userData) {
  if (!entry.isFolder) {
    WalkPass* pass = static_cast<WalkPass*>(userData);
    const int32_t* mode = pass ? pass->mode : nullptr;
    if (mode && *mode == kWalkCount) {
      ++FileCount;
      CountedNameBytes += entry.name.size();
    } else if (pass && pass->files && (!mode || *mode == kWalkCollect)) {
      // Every file the collect pass meets is kept, also beyond the count: a
      // folder that grows while it is walked (a download, a sync) still has
      // all of its files done.
      pass->files->Put(entry.folder, entry.name, entry.type);
      ++CollectedCount;
    }
  }
  return QuitFlag.load(std::memory_order_relaxed);
}

namespace {
int16_t Pass(const RunContext& run, const DroppedFolder& folder, FolderTree& tree, FileRefArray* files,
             int32_t mode, const char* format, std::vector<FolderProblem>* found) {
  found->clear();
  WalkMode = mode;
  std::optional<QString> name = CopyFileName(folder.path);
  if (!name) return -43;  // no name, no text, no walk
  SetControlCFString(run.controls.statusText, Wording::User().translate("StatusLine", format).arg(*name), true);
  run.shell.Yield();
  if (!folder.fd) return static_cast<int16_t>(-folder.error);
  // The tree gets a descriptor of its own: the dropped folder's stays open
  // for the next pass.
  Descriptor fd(fcntl(folder.fd.fd(), F_DUPFD_CLOEXEC, 0));
  if (!fd) return static_cast<int16_t>(-errno);
  tree.SetRoot(std::move(fd), folder.path);
  // A quarter of the room: the rest is for the files ahead of the run and
  // their folders, which stay open until their turns.
  tree.SetMaxOpen(DescriptorRoom() / 4);
  std::vector<WalkProblem> problems;
  WalkPass pass{&WalkMode, files};
  int status = WalkContainer(tree, FolderWalkFilter, &pass, &problems, run.settings.scope);
  for (const WalkProblem& p : problems) found->push_back({JoinPath(tree.Path(p.parent), p.name), p.error});
  return static_cast<int16_t>(status);
}
}  // namespace

int64_t CountFilesQuietly(const FilePath& folder, const WalkScope& scope) {
  Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd) return 0;
  FolderTree tree;
  tree.SetRoot(std::move(fd), folder);
  tree.SetMaxOpen(DescriptorRoom() / 4);
  int64_t files = 0;
  WalkContainer(tree, [](const WalkEntry& entry, void* count) {
    if (!entry.isFolder) ++*static_cast<int64_t*>(count);
    return QuitFlag.load(std::memory_order_relaxed);
  }, &files, nullptr, scope);
  return files;
}

int16_t CountFolderFiles(const RunContext& run, const DroppedFolder& folder, std::vector<FolderProblem>* problems) {
  FolderTree tree;
  //: The status line while the files of a folder are counted; %1 is the folder's name.
  return Pass(run, folder, tree, nullptr, kWalkCount, QT_TRANSLATE_NOOP("StatusLine", "Counting files in %1..."),
              problems);
}

int16_t CollectFolderFiles(const RunContext& run, const DroppedFolder& folder, FileRefArray& files,
                           std::vector<FolderProblem>* problems) {
  //: The status line while the files of a folder are gathered; %1 is the folder's name.
  return Pass(run, folder, files.folders(), &files, kWalkCollect,
              QT_TRANSLATE_NOOP("StatusLine", "Collecting files in %1.."), problems);
}

}  // namespace namorex
