// The batch run, its end sequence and the runs held behind it.
#include "batch/batch_run.h"

#include <QtGlobal>

#include <QString>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <deque>
#include <new>
#include <unordered_map>

#include "batch/folder_expansion.h"
#include "batch/main_controls.h"
#include "batch/read_ahead.h"
#include "batch/shell.h"
#include "extension/extension_resolution.h"
#include "extension/file_plan.h"
#include "journal/journal.h"
#include "platform/mapping_files.h"
#include "settings/preferences_store.h"
#include "support/speech.h"

namespace namorex {

const char* const kIdleText =
    "Drop one or more files, folders or volumes on the application or this window to add or "
    "change the extension appropriately.";

std::atomic<bool> CancelFlag{false};

namespace {
DocumentList g_documents;
RunOptions g_options;                  // of g_documents
struct HeldList {
  DocumentList items;
  RunOptions options;
};
std::deque<HeldList> g_heldLists;  // arrived during a run, in order
int g_deferredRuns = 0;                // run timers that fired during a run
int g_armedRuns = 0;                   // run timers armed and not fired yet
uint64_t g_quitGeneration = 0;         // a quit armed for an older one is void
bool g_running = false;
RunSettings* g_installed = nullptr;
RunObserver* g_listener = nullptr;
RunObserver g_nobody;
RunNotes g_notes;
RunEnd g_end;

// The links met in the run's folders and, from the first one met on, the
// renames the run made by their old paths: what finds the links the run left
// leading nowhere once it ends. Nothing is kept while no link was met.
struct LinkWatch {
  struct Link {
    std::string path;    // the link, by its name after its turn
    std::string target;  // the path its text leads to
  };
  bool on = false;
  std::unordered_map<std::string, std::string> renamed;  // old path -> new path
  std::vector<Link> links;
};
LinkWatch g_links;

bool Stopped() { return CancelFlag.load() || QuitFlag.load(); }

RunObserver& Observer() { return g_listener ? *g_listener : g_nobody; }

// ProcessFile with the file's plan; the outcome goes to the observer. A
// rename whose journal line could not be written was not made, and no later
// one would be recorded either: the run stops there, as Stop would stop it.
FileReport Process(const FileEntry& file, const FilePlan& plan, const RunSettings& settings, int32_t done,
                   int32_t total) {
  FileReport report;
  FileEntry renamed;
  ProcessFile(file, plan, &renamed, &report, settings);
  if (report.outcome == FileOutcome::kJournalFailed && g_notes.stopReason.empty()) {
    g_notes.stopReason = report.error;
    CancelFlag = true;
  }
  std::string path = file.Path();
  if (g_links.on && report.outcome == FileOutcome::kRenamed) g_links.renamed.emplace(path, report.newPath);
  Observer().FileDone(path, report, done, total);
  return report;
}

// The links the run met that lead to a file it renamed, and nowhere now: a
// file put at the old name since is no break. In a dry run, the links that
// would be left so.
void FindBrokenLinks(const RunSettings& settings) {
  if (g_links.renamed.empty()) return;
  for (const LinkWatch::Link& link : g_links.links) {
    auto it = g_links.renamed.find(link.target);
    if (it == g_links.renamed.end()) continue;
    struct stat st;
    if (!settings.dryRun && stat(link.path.c_str(), &st) == 0) continue;
    g_end.brokenLinks.push_back({link.path, link.target, it->second});
  }
}

// A file whose folder is no longer where and what it was when it was walked:
// nothing below a replaced folder is touched. A folder that is still there
// but cannot be opened now (too many open files, no memory) is an error of
// the file, never a file gone.
void PassOver(FileRefArray::Slot slot, const std::string& folderPath, int error, int32_t done, int32_t total) {
  FileReport report;
  const bool replaced = error == ESTALE || error == ELOOP || error == ENOTDIR;
  report.outcome = replaced || error == ENOENT ? FileOutcome::kGone : FileOutcome::kError;
  report.error = replaced ? QT_TRANSLATE_NOOP("FileReason", "its folder was moved or replaced") : strerror(error);
  Observer().FileDone(JoinPath(folderPath, slot.name), report, done, total);
}

// A folder whose files the run cannot have: one the walk could not go into
// or list, or one too large for the memory there is.
void SayFolderNotRead(const std::string& path, const std::string& why) {
  FileReport report;
  report.outcome = FileOutcome::kFolderNotRead;
  report.error = why;
  Observer().FileDone(path, report, 0, 0);
}

void Show(Control* c) { if (c) c->Show(); }
void Hide(Control* c) { if (c) c->Hide(); }
void Enable(Control* c) { if (c) c->Enable(); }
void Disable(Control* c) { if (c) c->Disable(); }

void ArmRun() {
  ++g_armedRuns;
  CurrentShell().ArmTimer(0.001, [] {
    --g_armedRuns;
    RunBatch();
  });
}

// The next list that came while a run or an undo went, or the next drop
// held behind it, gets its run now; false when there is none, or the user
// quit.
bool ArmNextHeldRun() {
  if (QuitFlag.load() || (g_deferredRuns == 0 && g_heldLists.empty())) return false;
  if (g_deferredRuns > 0) {
    --g_deferredRuns;
  } else {
    g_documents = std::move(g_heldLists.front().items);
    g_options = g_heldLists.front().options;
    g_heldLists.pop_front();
  }
  ArmRun();
  return true;
}

// "(%d of %d)", numbers plain (the window writes its own counter), for one
// total: translated once, not for every file.
class CounterText {
 public:
  explicit CounterText(int32_t total)
      : say_(Speech::UserPlainNumbers()),
        //: The counter of a folder's files, after the status line in the terminal: %1 done of %2.
        text_(say_.translate("StatusLine", "(%1 of %2)")),
        total_(say_.Number(total)),
        // A locale that writes numbers as plain ASCII digits is spared its
        // lookup for every file.
        ascii_(say_.Number(1234567890) == QLatin1String("1234567890")) {}
  QString operator()(int32_t done) const {
    return text_.arg(ascii_ ? QString::number(done) : say_.Number(done), total_);
  }

 private:
  const Speech say_;
  const QString text_, total_;
  const bool ascii_;
};

// "File: %1" for each file's name, translated once for a folder. A
// translation with the one marker is cut around it, so that each file's text
// is put together rather than searched for its marker; any other goes
// through arg().
class FileText {
 public:
  FileText()
      //: The status line during a run; %1 is the name of the file at hand.
      : text_(Speech::User().translate("StatusLine", "File: %1")) {
    const qsizetype at = text_.indexOf(QLatin1Char('%'));
    cut_ = at >= 0 && text_.indexOf(QLatin1Char('%'), at + 1) < 0 && text_.mid(at + 1, 1) == QLatin1String("1") &&
           !(at + 2 < text_.size() && text_.at(at + 2).isDigit());
    if (cut_) {
      before_ = text_.left(at);
      after_ = text_.mid(at + 2);
    }
  }
  QString operator()(const QString& name) const { return cut_ ? before_ + name + after_ : text_.arg(name); }

 private:
  QString text_, before_, after_;
  bool cut_ = false;
};

// The bar's values are 16-bit; a larger folder is shown to scale.
int16_t BarValue(int32_t i, int32_t fileCount) {
  if (fileCount - 1 <= INT16_MAX) return static_cast<int16_t>(i);
  return static_cast<int16_t>(int64_t(i) * INT16_MAX / (fileCount - 1));
}

enum class ItemResult { kNext, kEndRun };

// How many files ahead of its turn a file is looked at: enough for every
// worker in use to have a few (128 for up to 8 of them), fewer under a low
// limit of open files, since each folder in the window stays open until its
// files' turns and each worker holds a file open, beside the descriptors of
// the tree (taken already: `room` is counted after them).
int32_t LookAheadWindow(int depth, int most, size_t room) {
  constexpr int32_t kLeast = 128, kMost = 4096;
  int64_t open = int64_t(std::min<size_t>(room, size_t(kMost) * 2)) - most;
  int64_t wanted = std::clamp<int64_t>(int64_t(depth) * 16, kLeast, kMost);
  return int32_t(std::clamp<int64_t>(std::min(open, wanted), 1, kMost));
}

// The plans of the file at its turn (its look just found to hold) and of
// the next ones that the workers have looked at, each made once, here, and
// their journal lines in one write: each plan keeps its line's ticket, so
// that its rename, when it comes, writes nothing more.
void PlanAhead(ReadAhead& ahead, FileRefArray& files, int32_t i, ReadAhead::Task& current,
               const RunSettings& settings) {
  constexpr size_t kLines = 32;
  ReadAhead::Task* tasks[kLines];
  tasks[0] = &current;
  size_t n = 1 + ahead.Ready(tasks + 1, kLines - 1);
  FolderTree& tree = files.folders();
  RunJournal& journal = Journal();
  for (size_t k = 0; k < n; ++k) {
    ReadAhead::Task& t = *tasks[k];
    if (!t.folder) continue;
    FileRefArray::Slot slot = files.Get(i + int32_t(k));
    FileEntry entry{t.folder, tree.SharedPath(slot.folder), tree.Id(slot.folder), t.name};
    if (!PlanHolds(t.plan, settings)) t.plan = PlanFile(entry, t.look, settings);
    if (t.plan.rename.outcome == FileOutcome::kRenamed)
      t.plan.journalTicket = journal.Expect(entry, t.plan.rename.newName, t.look.recognition.identity);
  }
  journal.WriteExpected();
}

ItemResult ProcessFolder(DroppedFolder& item, const RunSettings& settings) {
  MainWindowControls& controls = MainControls();
  CountedNameBytes = 0;
  int16_t status = CountFolderFiles(item, settings.scope);
  // The folders that could not be read are said once, from the pass whose
  // files the run goes on with, before those files.
  auto sayProblems = [] {
    for (const FolderProblem& p : LastPassProblems()) SayFolderNotRead(p.path, strerror(p.error));
  };
  if (FileCount <= 0) {
    sayProblems();
    return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
  }
  FileRefArray& files = CollectedFiles();
  if (!files.Allocate(FileCount, CountedNameBytes)) {
    SayFolderNotRead(item.path, "there is not enough memory for its " + std::to_string(FileCount) + " files");
    return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
  }
  status = CollectFolderFiles(item, settings.scope);
  ReadAhead::Depth depth = ReadAhead::DepthFor(item.fd.fd());
  // The collect pass's tree holds a descriptor of its own: the dropped
  // folder's is one fewer to hold under a low limit of open files.
  item.fd.Reset();
  sayProblems();
  // A folder that changed between the passes has every file the collect
  // pass found done, and the counter counts those.
  if (CollectedCount != FileCount) g_notes.changedFolders.push_back(item.path);
  const int32_t total = files.size();
  if (controls.progressBar) {
    controls.progressBar->SetMaximum(BarValue(total - 1, total));
    controls.progressBar->SetMinimum(0);
  }
  Show(controls.progressBar);
  Show(controls.counterText);
  Observer().FolderBegan(item.path, total);
  FolderTree& tree = files.folders();
  // The files a little ahead of the one at its turn are looked at on worker
  // threads meanwhile; everything that can be seen (the texts, the log, the
  // renames and the journal) still happens here, in order. Each file's
  // folder is opened when the file enters the window, with or without the
  // workers, so that both ways come to the same answers.
  // Each worker holds a file open while it reads: none where there is no
  // room for them.
  const size_t room = DescriptorRoom();
  depth.most = total > 1 ? int(std::min<size_t>(size_t(depth.most), room / 2)) : 0;
  ReadAhead ahead(depth);
  int32_t submitted = 0;
  // The links among the files, in slot order, and the next one to come.
  const std::vector<int32_t>& links = files.links();
  size_t nextLink = 0;
  if (!links.empty()) g_links.on = true;
  // The texts of every file's turn, translated once for the folder.
  const FileText fileText;
  const CounterText counterText(total);
  for (int32_t i = 0; i < total; ++i) {
    if (Stopped()) {
      g_end.notReached += total - i;
      break;
    }
    FileRefArray::Slot slot = files.Get(i);
    SetControlCFString(controls.statusText, fileText(DisplayName(slot.name)), true);
    CurrentShell().Yield();
    // Refilled half a window at a time, which wakes the workers once, and
    // early enough for them to be awake and ahead when the run gets there.
    const int32_t window = LookAheadWindow(ahead.depth(), depth.most, room);
    if (submitted <= i + window / 2 && submitted < total) {
      for (; submitted < total && submitted <= i + window; ++submitted) {
        FileRefArray::Slot next = files.Get(submitted);
        SharedDescriptor folder = tree.Share(next.folder);
        ahead.Submit(folder, folder ? 0 : errno, std::string(next.name),
                     next.listedRegular ? ListedAs::kRegular : ListedAs::kUnknown);
      }
      ahead.Start();
    }
    std::unique_ptr<ReadAhead::Task> task = ahead.Take();
    if (!task->folder) {
      PassOver(slot, tree.Path(slot.folder), task->openError, i + 1, total);
    } else {
      // A look made ahead, and a plan made from it, count only while the
      // file is still as it was read; else both are made again at its turn,
      // as without the workers.
      if (task->ahead) {
        if (StillHolds(task->folder->fd(), task->name.c_str(), task->look)) {
          task->look.checkedNow = true;
          task->plan.look.checkedNow = true;
        } else {
          task->look = {};
          task->plan = {};
        }
      }
      if (task->look.checkedNow && Journal().WantsLinesAhead()) PlanAhead(ahead, files, i, *task, settings);
      // A link's text is read before its turn, which may rename the link.
      std::string linkText;
      const bool isLink = nextLink < links.size() && links[nextLink] == i &&
                          ReadLinkText(task->folder->fd(), task->name.c_str(), &linkText);
      FileEntry entry{task->folder, tree.SharedPath(slot.folder), tree.Id(slot.folder), std::move(task->name)};
      if (!task->plan.made) task->plan.look = std::move(task->look);
      FileReport report = Process(entry, task->plan, settings, i + 1, total);
      if (isLink) {
        g_links.links.push_back({report.outcome == FileOutcome::kRenamed ? report.newPath : entry.Path(),
                                 LexicalPath(entry.folderPath.str(), linkText)});
      }
    }
    while (nextLink < links.size() && links[nextLink] <= i) ++nextLink;
    SetStatusLine(counterText(i + 1), 2);
    if (controls.progressBar) controls.progressBar->SetValue(BarValue(i, total));
  }
  Hide(controls.progressBar);
  Hide(controls.counterText);
  files.Release();
  return status != 0 ? ItemResult::kEndRun : ItemResult::kNext;
}

void ProcessDroppedFile(const FileRef& item, const RunSettings& settings) {
  FileEntry entry;
  if (!EntryForPath(item, &entry)) {
    FileReport report;
    report.outcome = OutcomeOfErrno(errno);
    report.error = strerror(errno);
    Observer().FileDone(item, report, 0, 0);
    return;
  }
  Process(entry, FilePlan{}, settings, 0, 0);
}

void RunItems(const RunSettings& settings) {
  // The list is read anew for every item: it is this run's own, since a list
  // that arrives during the run is held.
  int32_t count = static_cast<int32_t>(g_documents.size());
  for (int32_t k = 0; k < count; ++k) {
    if (Stopped()) {
      g_end.itemsNotReached = count - k;
      return;
    }
    FileRef item = k < static_cast<int32_t>(g_documents.size()) ? g_documents[size_t(k)] : FileRef();
    FileCount = 0;
    CollectedCount = 0;
    if (item.empty()) return;
    // A dropped item is opened once, as given: a link to a folder is walked.
    DroppedFolder folder{item, Descriptor(open(item.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), 0};
    if (!folder.fd) {
      folder.error = errno;
      if (folder.error == ENOTDIR || !IsFolder(item)) {
        Observer().ItemBegan(item, false);
        ProcessDroppedFile(item, settings);
        continue;
      }
    }
    Observer().ItemBegan(item, true);
    ItemResult result = ItemResult::kEndRun;
    try {
      result = ProcessFolder(folder, settings);
    } catch (const std::bad_alloc&) {
      // Memory that cannot be had ends the run as Stop would, between two
      // files, and says so; the journal holds every rename made.
      CollectedFiles().Release();
      MainWindowControls& controls = MainControls();
      Hide(controls.progressBar);
      Hide(controls.counterText);
      //: Why a run stopped; shown on its own in the window's status line and after "namorex: " in the terminal.
      g_notes.stopReason = QT_TRANSLATE_NOOP("StopReason", "there was not enough memory to go on");
      CancelFlag = true;
    }
    if (result == ItemResult::kEndRun) {
      g_end.itemsNotReached = count - k - 1;
      return;
    }
  }
}
}  // namespace

const DocumentList& CurrentDocumentList() { return g_documents; }

bool RunInProgress() { return g_running; }

const RunNotes& LastRunNotes() { return g_notes; }

void UseRunSettings(RunSettings* settings) { g_installed = settings; }
RunSettings& CurrentRunSettings() {
  static RunSettings defaults;
  return g_installed ? *g_installed : defaults;
}
void UseRunObserver(RunObserver* observer) { g_listener = observer; }

bool IsFolder(const FileRef& ref) { return IsDirectory(ref); }

int HandleOpenDocuments(const DocumentList& items) { return HandleOpenDocuments(items, RunOptions{}); }

int HandleOpenDocuments(const DocumentList& items, const RunOptions& options) {
  // A list that arrives while a quit is armed calls the quit off: it comes
  // one second after the last run instead.
  ++g_quitGeneration;
  if (g_running) {
    g_heldLists.push_back({items, options});
    return 0;
  }
  g_documents = items;
  g_options = options;
  ArmRun();
  return 0;
}

void RunBatch() {
  if (g_running) {
    // A second armed timer fired inside one of this run's yields: it runs
    // after this one, over the list then stored.
    ++g_deferredRuns;
    return;
  }
  g_running = true;
  // The run's settings, as the front end holds them, with its list's own
  // (a preview, or a preview's renames) for this run alone; passed down
  // from here.
  RunSettings& settings = CurrentRunSettings();
  const bool dryRun = settings.dryRun;
  const PreviewedRenames* const previewed = settings.previewed;
  settings.dryRun = dryRun || g_options.dryRun;
  if (g_options.previewed) settings.previewed = g_options.previewed.get();
  MainWindowControls& controls = MainControls();
  CancelFlag = false;
  g_notes = {};
  g_end = {};
  g_links = {};
  Show(controls.runIndicator);
  Observer().RunBegan();
  Hide(controls.idleIndicator);
  Enable(controls.stopButton);
  Show(controls.stopButton);
  if (Observer().WantsRunTotal()) {
    int64_t total = 0;
    for (const FileRef& item : g_documents) total += IsFolder(item) ? CountFilesQuietly(item, settings.scope) : 1;
    Observer().RunTotal(total);
  }

  Journal().BeginRun(!settings.dryRun && settings.journal);
  {
    MappingTableHold mappingFiles;  // looked at once, here, not for every file
    RunItems(settings);
  }
  FindBrokenLinks(settings);
  g_links = {};
  Journal().EndRun();

  Hide(controls.runIndicator);
  g_end.stopped = Stopped();
  Observer().RunEnded(g_end);
  settings.dryRun = dryRun;
  settings.previewed = previewed;
  Show(controls.idleIndicator);
  Hide(controls.stopButton);
  Disable(controls.stopButton);
  // A run that could not go on says why, where the idle text would stand.
  if (g_notes.stopReason.empty()) {
    // The same text and context as the window's form, so one translation serves both.
    SetControlCFString(controls.statusText, Speech::User().translate("MainWindow", kIdleText), true);
    CurrentShell().Yield();
  } else {
    SetControlCFString(controls.statusText, Speech::User().translate("StopReason", g_notes.stopReason.c_str()), true);
  }
  g_running = false;
  CurrentShell().Present();

  // Runs held behind this one go first; QuitWhenDone is asked at the end of
  // the last of them, so a held list is never dropped by the quit.
  if (ArmNextHeldRun()) return;
  g_heldLists.clear();
  g_deferredRuns = 0;
  if (ReadQuitWhenDone()) {
    uint64_t generation = ++g_quitGeneration;
    CurrentShell().ArmTimer(1.0, [generation] {
      if (generation == g_quitGeneration) QuitAfterRun();
    });
    return;
  }
  if (g_armedRuns == 0) CurrentShell().RunsFinished();
}

bool RunUndo(LoadedJournal journal, std::function<void(const UndoResult&)> done) {
  if (g_running) return false;
  g_running = true;
  MainWindowControls& controls = MainControls();
  CancelFlag = false;
  Show(controls.runIndicator);
  Hide(controls.idleIndicator);
  Enable(controls.stopButton);
  Show(controls.stopButton);
  const JournalDescription& run = journal.description;
  SetControlCFString(controls.statusText,
                     //: The status line while a run is undone: %1 is when that run started, %2 its folder.
                     Speech::User().translate("StatusLine", "Undoing the run of %1 in %2...")
                         .arg(Speech::User().DateTime(run.started), DisplayName(run.folder)),
                     true);
  CurrentShell().Yield();
  bool barShown = false;
  auto lastShown = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  UndoResult result = UndoJournal(journal, false, [&](int64_t doneSoFar, int64_t total, const UndoResult&) {
    // A yield for every rename back would cost more than the rename: the
    // window looks at its events and its counter every few milliseconds.
    auto now = std::chrono::steady_clock::now();
    if (now - lastShown < std::chrono::milliseconds(4)) return !Stopped();
    lastShown = now;
    const int32_t shownTotal = int32_t(std::min<int64_t>(total, INT32_MAX));
    if (!barShown && controls.progressBar) {
      controls.progressBar->SetMaximum(BarValue(shownTotal - 1, shownTotal));
      controls.progressBar->SetMinimum(0);
      Show(controls.progressBar);
      Show(controls.counterText);
      barShown = true;
    }
    Observer().UndoStep(doneSoFar, total);
    SetStatusLine(CounterText(shownTotal)(int32_t(doneSoFar)), 2);
    if (controls.progressBar) controls.progressBar->SetValue(BarValue(int32_t(doneSoFar), shownTotal));
    return !Stopped();
  });
  if (barShown) {
    Hide(controls.progressBar);
    Hide(controls.counterText);
  }
  Hide(controls.runIndicator);
  Show(controls.idleIndicator);
  Hide(controls.stopButton);
  Disable(controls.stopButton);
  if (done) done(result);
  g_running = false;
  CurrentShell().Present();
  // Lists that came during the undo get their runs now.
  ArmNextHeldRun();
  return true;
}

void QuitAfterRun() {
  //: The status line as the program quits after a run.
  SetControlCFString(MainControls().statusText, Speech::User().translate("StatusLine", "Bye."), true);
  CurrentShell().Yield();
  CurrentShell().HideMainWindowWithFade();
  CurrentShell().ExitToShell(0);
}

}  // namespace namorex
