// One batch run: the dropped items, expanded and processed one by one.
#pragma once

#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

#include "batch/folder_expansion.h"
#include "batch/run_context.h"
#include "extension/apply_plan.h"
#include "extension/file_plan.h"
#include "batch/run_events.h"
#include "platform/file_ref.h"
#include "settings/run_settings.h"

namespace namorex {

// The instruction text of the idle window.
extern const char* const kIdleText;

// Set by Stop (and the first Ctrl-C); cleared when a run starts. Atomic: a
// signal handler sets it.
extern std::atomic<bool> CancelFlag;

// True once Stop or Quit was asked for: a run, or an undo, goes no further.
inline bool RunStopped() { return CancelFlag.load() || QuitFlag.load(); }

// What a run met besides its files' outcomes: folders that changed while
// they were walked (their files were all processed, as found), and why the
// run was stopped when it could not go on (the journal could not be
// written, the memory ran out).
struct RunNotes {
  std::vector<FilePath> changedFolders;
  std::string stopReason;
};

// True when the object is a folder (a volume's root counts as one).
bool IsFolder(const FilePath& ref);

// One run over one list, on a context its front end made: the running state
// (the indicators and Stop shown), the observer told of every item and file,
// the journal begun and ended, the idle state back at the end (with the idle
// text, or why the run could not go on). It arms nothing: what comes after
// it is for the run queue. Stop (CancelFlag) and Quit (QuitFlag) end it
// before the next file.
class BatchRun {
 public:
  explicit BatchRun(const RunContext& context) : run_(context) {}
  BatchRun(const BatchRun&) = delete;
  BatchRun& operator=(const BatchRun&) = delete;

  // Runs over `items` as `options` say, and returns how it ended (as the
  // observer heard it too).
  RunEnd Run(const DocumentList& items, const RunOptions& options);
  const RunNotes& notes() const { return notes_; }
  // The files of the folder at hand, collected; empty between folders.
  FileRefArray& files() { return files_; }

 private:
  enum class ItemResult { kNext, kEndRun };
  void RunItems(const DocumentList& items);
  ItemResult ProcessFolder(DroppedFolder& item);
  void ProcessDroppedFile(const FilePath& item);
  FileReport Process(const FileEntry& file, const FilePlan& plan, int32_t done, int32_t total);
  // A file's outcome told: to the observer, to the link watch, and a
  // journal that failed stops the run.
  void Tell(const std::string& path, const FileReport& report, int32_t done, int32_t total);
  // A link met at `path`, in `folder`, whose text is `linkText`, for the
  // watch of links left leading nowhere.
  void NoteLink(const std::string& path, const std::string& folder, const std::string& linkText,
                const FileReport& report);
  // True when the collected files of `item` are renamed folders side by
  // side (several folders, no verbose log).
  bool SideBySide(const DroppedFolder& item) const;
  // The collected files done `lanes` folders at once; false, with nothing
  // done, when no thread could be had.
  bool RunSideBySide(int lanes, int32_t total);
  void PassOver(const std::string& folderPath, const std::string& name, int error, int32_t done, int32_t total);
  void SayFolderNotRead(const std::string& path, const std::string& why);
  void FindBrokenLinks();
  // The names a dry run's renames would take and free; none outside one.
  DryRunNames* DryRunNamesOf() { return options_->dryRun ? &dryRunNames_ : nullptr; }

  const RunContext& run_;
  const RunOptions* options_ = nullptr;  // of the run under way
  RunNotes notes_;
  RunEnd end_;
  FileRefArray files_;
  DryRunNames dryRunNames_;  // of a dry run: the names its renames would take and free
  // The links met in the run's folders and, from the first one met on, the
  // renames the run made by their old paths: what finds the links the run
  // left leading nowhere once it ends. Nothing is kept while no link was met.
  struct Link {
    std::string path;    // the link, by its name after its turn
    std::string target;  // the path its text leads to
  };
  bool watchLinks_ = false;
  std::unordered_map<std::string, std::string> renamed_;  // old path -> new path
  std::vector<Link> links_;
};

}  // namespace namorex
