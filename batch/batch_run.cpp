// One batch run over a list: each dropped item, a folder's files in walk order, the end sequence.
#include "batch/batch_run.h"

#include <QtGlobal>

#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>

#include "batch/file_feed.h"
#include "batch/folder_lanes.h"
#include "batch/progress_texts.h"
#include "batch/read_ahead.h"
#include "extension/process_file.h"
#include "platform/mapping_files.h"
#include "support/wording.h"

namespace namorex {

const char* const kIdleText =
    "Drop files or folders here or on the Namorex launcher: every image in them, at every depth, "
    "gets its format's extension appended at once. File > Preview… shows the new names first.";

std::atomic<bool> CancelFlag{false};

bool IsFolder(const FilePath& ref) { return IsDirectory(ref); }

namespace {
// The scope holds for what was named as for what a walk finds: a file given
// on the command line or chosen in a file manager, or a hidden folder
// dropped, is left out as it would be inside a dropped folder.
bool LeftOut(const WalkScope& scope, const FilePath& item, std::string* by) {
  if (scope.exclude.empty() && !scope.skipHidden) return false;
  return ScopeLeavesOut(scope, LastComponent(item), IsFolder(item), by);
}
}  // namespace

// ProcessFile with the file's plan; the outcome goes to the observer. A
// rename whose journal line could not be written was not made, and no later
// one would be recorded either: the run stops there, as Stop would stop it.
FileReport BatchRun::Process(const FileEntry& file, const FilePlan& plan, int32_t done, int32_t total) {
  FileReport report;
  FileEntry renamed;
  ProcessFile(file, plan, RunTools{run_.settings, *options_, run_.journal, run_.fs, DryRunNamesOf()}, &renamed, &report);
  Tell(file.Path(), report, done, total);
  return report;
}

void BatchRun::NoteLink(const std::string& path, const std::string& folder, const std::string& linkText,
                        const FileReport& report) {
  links_.push_back({report.outcome == FileOutcome::kRenamed ? std::string(report.newPath) : path,
                    LexicalPath(folder, linkText)});
}

void BatchRun::Tell(const std::string& path, const FileReport& report, int32_t done, int32_t total) {
  if (report.outcome == FileOutcome::kJournalFailed && notes_.stopReason.empty()) {
    notes_.stopReason = report.error;
    CancelFlag = true;
  }
  if (watchLinks_ && report.outcome == FileOutcome::kRenamed) renamed_.emplace(path, report.newPath);
  run_.observer.FileDone(path, report, done, total);
}

// The links the run met that lead to a file it renamed, and nowhere now: a
// file put at the old name since is no break. In a dry run, the links that
// would be left so.
void BatchRun::FindBrokenLinks() {
  if (renamed_.empty()) return;
  for (const Link& link : links_) {
    auto it = renamed_.find(link.target);
    if (it == renamed_.end()) continue;
    struct stat st;
    if (!options_->dryRun && stat(link.path.c_str(), &st) == 0) continue;
    end_.brokenLinks.push_back({link.path, link.target, it->second});
  }
}

// A file whose folder is no longer where and what it was when it was walked:
// nothing below a replaced folder is touched. A folder that is still there
// but cannot be opened now (too many open files, no memory) is an error of
// the file, never a file gone.
void BatchRun::PassOver(const std::string& folderPath, const std::string& name, int error, int32_t done,
                        int32_t total) {
  FileReport report;
  const bool replaced = error == ESTALE || error == ELOOP || error == ENOTDIR;
  report.outcome = replaced || error == ENOENT ? FileOutcome::kGone : FileOutcome::kError;
  report.error = replaced ? QT_TRANSLATE_NOOP("FileReason", "its folder was moved or replaced") : strerror(error);
  run_.observer.FileDone(JoinPath(folderPath, name), report, done, total);
}

// A folder whose files the run cannot have: one the walk could not go into
// or list, or one too large for the memory there is.
void BatchRun::SayFolderNotRead(const std::string& path, const std::string& why) {
  FileReport report;
  report.outcome = FileOutcome::kFolderNotRead;
  report.error = why;
  run_.observer.FileDone(path, report, 0, 0);
}

BatchRun::ItemResult BatchRun::ProcessFolder(DroppedFolder& item) {
  const MainWindowControls& controls = run_.controls;
  CountedNameBytes = 0;
  std::vector<FolderProblem> problems;
  int16_t status = CountFolderFiles(run_, item, &problems);
  // The folders that could not be read are said once, from the pass whose
  // files the run goes on with, before those files.
  auto sayProblems = [&] {
    for (const FolderProblem& p : problems) SayFolderNotRead(p.path, strerror(p.error));
  };
  const ItemResult result = status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
  // The dropped folder itself could not be walked (too many open files at
  // it, no memory for its listing): it is not read, never empty.
  if (status < 0 && status != -43) SayFolderNotRead(item.path, strerror(-status));
  if (FileCount <= 0) {
    sayProblems();
    return result;
  }
  if (!files_.Allocate(FileCount, CountedNameBytes)) {
    SayFolderNotRead(item.path, "there is not enough memory for its " + std::to_string(FileCount) + " files");
    return result;
  }
  const int16_t countStatus = status;
  status = CollectFolderFiles(run_, item, files_, &problems);
  if (status < 0 && status != -43 && countStatus == 0) SayFolderNotRead(item.path, strerror(-status));
  ReadAhead::Depth depth = ReadAhead::DepthFor(item.fd.fd());
  const int lanes = SideBySide(item) ? FolderLanes::LanesFor(item.fd.fd(), DescriptorRoom()) : 1;
  // The collect pass's tree holds a descriptor of its own: the dropped
  // folder's is one fewer to hold under a low limit of open files.
  item.fd.Reset();
  sayProblems();
  // A folder that changed between the passes has every file the collect
  // pass found done, and the counter counts those.
  if (CollectedCount != FileCount) notes_.changedFolders.push_back(item.path);
  const int32_t total = files_.size();
  if (controls.progressBar) {
    controls.progressBar->SetMaximum(BarValue(total - 1, total));
    controls.progressBar->SetMinimum(0);
  }
  ShowControl(controls.progressBar);
  ShowControl(controls.counterText);
  run_.observer.FolderBegan(item.path, total);
  if (!files_.links().empty()) watchLinks_ = true;
  // Several folders are renamed side by side; else, or when no thread can
  // be had for it, one file after the other.
  if (lanes <= 1 || !RunSideBySide(lanes, total)) {
    // The files are looked at ahead of their turns on worker threads;
    // everything that can be seen (the texts, the log, the renames and the
    // journal) happens here, in order.
    const RunTools tools{run_.settings, *options_, run_.journal, run_.fs, DryRunNamesOf()};
    FileFeed feed(files_, depth, DescriptorRoom(), tools);
    // The texts of every file's turn, translated once for the folder.
    const FileText fileText;
    const CounterText counterText(total);
    for (int32_t i = 0; i < total; ++i) {
      if (RunStopped()) {
        end_.notReached += total - i;
        break;
      }
      SetControlCFString(controls.statusText, fileText(DisplayName(feed.NextName())), true);
      run_.shell.Yield();
      ReadyFile file = feed.Next();
      if (!file.reached) {
        PassOver(file.folderPath, file.entry.name, file.openError, i + 1, total);
      } else {
        FileReport report = Process(file.entry, file.plan, i + 1, total);
        if (file.isLink) NoteLink(file.entry.Path(), file.entry.folderPath.str(), file.linkText, report);
      }
      run_.SetStatusLine(counterText(i + 1), 2);
      if (controls.progressBar) controls.progressBar->SetValue(BarValue(i, total));
    }
  }
  HideControl(controls.progressBar);
  HideControl(controls.counterText);
  files_.Release();
  return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
}

bool BatchRun::SideBySide(const DroppedFolder& item) const {
  // The log of a verbose run follows each file's steps one file after the
  // other.
  if (run_.settings.verbose || !item.fd) return false;
  // One folder stays one folder.
  const int32_t total = files_.size();
  const int32_t first = total > 0 ? files_.Get(0).folder : -1;
  for (int32_t slot = 1; slot < total; ++slot)
    if (files_.Get(slot).folder != first) return true;
  return false;
}

bool BatchRun::RunSideBySide(int lanes, int32_t total) {
  const MainWindowControls& controls = run_.controls;
  const RunTools tools{run_.settings, *options_, run_.journal, run_.fs, nullptr};
  FolderLanes side(files_, lanes, tools);
  if (side.lanes() == 0) return false;  // no thread to be had: the files are done here
  const FileText fileText;
  const CounterText counterText(total);
  bool stopped = false;
  for (;;) {
    if (!stopped && RunStopped()) {
      side.Stop();
      stopped = true;
    }
    FolderLanes::Done done;
    bool over = false;
    if (!side.Next(&done, std::chrono::milliseconds(20), &over)) {
      if (over) break;
      run_.shell.Yield();
      continue;
    }
    const int32_t i = side.handedOut();
    SetControlCFString(controls.statusText, fileText(DisplayName(done.name)), true);
    run_.shell.Yield();
    if (!done.reached) {
      PassOver(done.folderPath, done.name, done.openError, i, total);
    } else {
      const std::string path = JoinPath(done.folderPath, done.name);
      Tell(path, done.report, i, total);
      if (done.isLink) NoteLink(path, done.folderPath, done.linkText, done.report);
    }
    run_.SetStatusLine(counterText(i), 2);
    if (controls.progressBar) controls.progressBar->SetValue(BarValue(i - 1, total));
  }
  end_.notReached += total - side.handedOut();
  return true;
}

void BatchRun::ProcessDroppedFile(const FilePath& item) {
  FileEntry entry;
  if (!EntryForPath(item, &entry)) {
    FileReport report;
    report.outcome = OutcomeOfErrno(errno);
    report.error = strerror(errno);
    run_.observer.FileDone(item, report, 0, 0);
    return;
  }
  Process(entry, FilePlan{}, 0, 0);
}

void BatchRun::RunItems(const DocumentList& items) {
  const int32_t count = static_cast<int32_t>(items.size());
  for (int32_t k = 0; k < count; ++k) {
    if (RunStopped()) {
      end_.itemsNotReached = count - k;
      return;
    }
    const FilePath& item = items[size_t(k)];
    FileCount = 0;
    CollectedCount = 0;
    if (item.empty()) return;
    if (std::string by; LeftOut(run_.settings.scope, item, &by)) {
      run_.observer.ItemBegan(item, IsFolder(item));
      FileReport report;
      report.outcome = FileOutcome::kLeftOut;
      report.error = by;
      run_.observer.FileDone(item, report, 0, 0);
      continue;
    }
    // A dropped item is opened once, as given: a link to a folder is walked.
    DroppedFolder folder{item, Descriptor(open(item.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), 0};
    if (!folder.fd) {
      folder.error = errno;
      if (folder.error == ENOTDIR || !IsFolder(item)) {
        run_.observer.ItemBegan(item, false);
        ProcessDroppedFile(item);
        continue;
      }
    }
    run_.observer.ItemBegan(item, true);
    ItemResult result = ItemResult::kEndRun;
    try {
      result = ProcessFolder(folder);
    } catch (const std::bad_alloc&) {
      // Memory that cannot be had ends the run as Stop would, between two
      // files, and says so; the journal holds every rename made.
      files_.Release();
      HideControl(run_.controls.progressBar);
      HideControl(run_.controls.counterText);
      //: Why a run stopped; shown on its own in the window's status line and after "namorex: " in the terminal.
      notes_.stopReason = QT_TRANSLATE_NOOP("StopReason", "there was not enough memory to go on");
      CancelFlag = true;
    }
    if (result == ItemResult::kEndRun) {
      end_.itemsNotReached = count - k - 1;
      return;
    }
  }
}

RunEnd BatchRun::Run(const DocumentList& items, const RunOptions& options) {
  const MainWindowControls& controls = run_.controls;
  const RunSettings& settings = run_.settings;
  options_ = &options;
  CancelFlag = false;
  notes_ = {};
  end_ = {};
  watchLinks_ = false;
  renamed_.clear();
  links_.clear();
  dryRunNames_ = {};
  ShowControl(controls.runIndicator);
  run_.observer.RunBegan(RunStart{items, options});
  HideControl(controls.idleIndicator);
  EnableControl(controls.stopButton);
  ShowControl(controls.stopButton);
  if (run_.observer.WantsRunTotal()) {
    int64_t total = 0;
    // An item left out is said once, as one file is.
    for (const FilePath& item : items)
      total += IsFolder(item) && !LeftOut(settings.scope, item, nullptr) ? CountFilesQuietly(item, settings.scope) : 1;
    run_.observer.RunTotal(total);
  }

  run_.journal.BeginRun(!options.dryRun && settings.journal);
  {
    MappingTableHold mappingFiles;  // looked at once, here, not for every file
    RunItems(items);
  }
  FindBrokenLinks();
  renamed_.clear();
  links_.clear();
  dryRunNames_ = {};
  run_.journal.EndRun();
  // A journal that failed where no rename came after it to say so (its
  // last sync, the lines written ahead of a folder's last files): the
  // renames made may not all be named in it, and that is no success.
  if (notes_.stopReason.empty() && !run_.journal.failure().empty()) notes_.stopReason = run_.journal.failure();
  const std::string& journal = run_.journal.path();
  if (!journal.empty() && access(journal.c_str(), F_OK) == 0) end_.journal = journal;

  HideControl(controls.runIndicator);
  end_.stopped = RunStopped();
  run_.observer.RunEnded(end_);
  ShowControl(controls.idleIndicator);
  HideControl(controls.stopButton);
  DisableControl(controls.stopButton);
  // A run that could not go on says why, where the idle text would stand.
  if (notes_.stopReason.empty()) {
    // The same text and context as the window's form, so one translation serves both.
    SetControlCFString(controls.statusText, Wording::User().translate("MainWindow", kIdleText), true);
    run_.shell.Yield();
  } else {
    SetControlCFString(controls.statusText, Wording::User().translate("StopReason", notes_.stopReason.c_str()), true);
  }
  options_ = nullptr;
  return end_;
}

}  // namespace namorex
