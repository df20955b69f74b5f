// What a run tells the front ends as it goes: events with numbers, never texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "extension/file_outcome.h"
#include "platform/file_ref.h"
#include "settings/run_settings.h"

namespace namorex {

// A link in a dropped folder that led to a file this run renamed, and so
// leads nowhere now (in a dry run: would).
struct BrokenLink {
  FilePath link;       // the link, by its name after the run
  FilePath target;     // the path it leads to: the file's old one
  FilePath renamedTo;  // the file's new path
};

// The dropped items, in order.
using DocumentList = std::vector<FilePath>;

// What a run is started with: its list, and what it goes by beside the
// settings (a dry run, a preview's renames).
struct RunStart {
  const DocumentList& items;
  const RunOptions& options;
};

// How a run ended.
struct RunEnd {
  bool stopped = false;       // by Stop, Quit or a signal, or because it could not go on
  int64_t notReached = 0;     // files of the folder at hand that the run never came to
  int32_t itemsNotReached = 0;  // dropped items after the one at hand, never started
  std::vector<BrokenLink> brokenLinks;  // in the order the run met the links
  std::string journal;        // the journal the run left, if it kept one and renamed anything
};

// Told what a run does, in order, on the run's own thread. The front ends
// draw their progress and their reports from these and never read the
// controls' texts back. Every method does nothing unless overridden.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  // The run starts (its look is shown), over `start.items` as `start.options` say.
  virtual void RunBegan(const RunStart& start) { (void)start; }
  // True when the observer shows the whole run's progress: the run then
  // counts the files of every dropped item first (a walk more of each
  // folder) and says their number with RunTotal, before the first item.
  virtual bool WantsRunTotal() const { return false; }
  virtual void RunTotal(int64_t files) { (void)files; }
  // A dropped item is taken up: a folder (walked, then its files done) or a
  // file done by itself.
  virtual void ItemBegan(const FilePath& item, bool isFolder) { (void)item, (void)isFolder; }
  // A dropped folder's files are about to be done: `files` of them.
  virtual void FolderBegan(const FilePath& folder, int32_t files) { (void)folder, (void)files; }
  // One file is done, whatever became of it (`report.outcome`), and for a
  // file of a folder it is the `done`-th of `total`; a file dropped by itself
  // comes with 0 of 0. A folder that could not be read comes here too, as
  // kFolderNotRead. A file that ends up with a new name (or its own) has
  // `report.newPath`: the window's stand-in for the file manager's update.
  virtual void FileDone(const FilePath& file, const FileReport& report, int32_t done, int32_t total) {
    (void)file, (void)report, (void)done, (void)total;
  }
  // The run is over (its idle state is back).
  virtual void RunEnded(const RunEnd& end) { (void)end; }
  // An undo run has taken `done` of its `total` renames back.
  virtual void UndoStep(int64_t done, int64_t total) { (void)done, (void)total; }
};

}  // namespace namorex
