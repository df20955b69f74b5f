// The terminal front end: refuse bad paths, start up, run once, map to an exit status.
#include "terminal/terminal_front_end.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "terminal/tell.h"
#include "terminal/terminal_report.h"
#include "terminal/terminal_status.h"
#include "terminal/terminal_undo.h"
#include "batch/batch_run.h"
#include "batch/run_queue.h"
#include "journal/journal_writer.h"
#include "platform/file_system.h"
#include "batch/folder_expansion.h"
#include "batch/run_events.h"
#include "settings/run_settings.h"
#include "batch/shell.h"
#include "extension/exporter_table.h"
#include "platform/file_ref.h"
#include "platform/system_log.h"
#include "settings/preferences_store.h"
#include "support/wording.h"

namespace namorex {

namespace {
std::atomic<int> g_interrupts{0};
std::atomic<int> g_signal{0};  // the first that arrived
}  // namespace

// Ctrl-C is the Stop button: the flag is set here, so a run over files given
// directly (which never yields) stops at its next item. A second one is Quit;
// a third ends the process the ordinary way. SIGTERM and SIGHUP (a logout, a
// closed terminal, a service manager) end the run the same way, so that it
// still stops between two files, writes its summary and closes its journal.
void OnInterrupt(int signal) {
  int expected = 0;
  g_signal.compare_exchange_strong(expected, signal);
  ++g_interrupts;
  if (g_interrupts == 1) {
    CancelFlag.store(true);
  } else if (g_interrupts == 2) {
    QuitFlag.store(true);
  } else {
    ::signal(signal, SIG_DFL);
    raise(signal);
  }
}

namespace {

int InterruptedStatus() { return 128 + g_signal.load(); }

QString Quoted(const std::string& path);

// The one place that turns how a run went into the exit status: a signal
// first, then a run that could not go on, then a file that kept its name;
// else `otherwise` (what the run's end asked for).
int ExitStatus(const RunNotes& notes, const RunReport* report, int otherwise) {
  if (g_interrupts) return InterruptedStatus();
  if (!notes.stopReason.empty()) return kExitSomeFailed;
  if (report && report->SomethingFailed()) return kExitSomeFailed;
  return otherwise;
}

// The problems of a run that the summary does not carry, on standard error
// even with --quiet: a failure must never pass for success.
void ReportRunNotes(const RunNotes& notes) {
  for (const FilePath& folder : notes.changedFolders)
    //: %1 is the quoted folder.
    Tell(Wording::UserPlainNumbers()
             .translate("TerminalProblems", "namorex: %1 changed while it was read: its files were done as they were found.")
             .arg(Quoted(folder)));
  if (!notes.stopReason.empty())
    //: %1 is why the run stopped, e.g. "there was not enough memory to go on" (from the StopReason context).
    Tell(Wording::UserPlainNumbers()
             .translate("TerminalProblems", "namorex: %1; the run stopped there and renamed nothing more.")
             .arg(EscapeControlCharacters(Wording::UserPlainNumbers().translate("StopReason", notes.stopReason.c_str()))));
}

class TerminalShell : public Shell {
 public:
  explicit TerminalShell(TerminalStatus* status) : status_(status) {}
  void RunsFinished() override { QCoreApplication::exit(0); }
  // Nothing in the terminal arrives as an event during a run (Ctrl-C sets
  // the flags in its handler), so the pass over pending events, which only
  // fires timers here, is made at most every 10 ms.
  void Yield() override {
    auto now = std::chrono::steady_clock::now();
    if (now - lastPass_ < std::chrono::milliseconds(10)) return;
    lastPass_ = now;
    status_->Draw(false);
    Shell::Yield();
  }
  void ExitToShell(int status) override {
    status_->Finish();
    // QuitWhenDone ends the process here, not after the loop: the report
    // ends here too.
    if (report_) report_->Finish();
    ReportRunNotes(notes());
    Shell::ExitToShell(ExitStatusOf(status));
  }
  void SetReport(RunReport* report) { report_ = report; }
  void SetQueue(const RunQueue* queue) { queue_ = queue; }
  const RunNotes& notes() const {
    static const RunNotes none;
    return queue_ ? queue_->notes() : none;
  }
  int ExitStatusOf(int status) const { return ExitStatus(notes(), report_, status); }

 private:
  TerminalStatus* status_;
  RunReport* report_ = nullptr;
  const RunQueue* queue_ = nullptr;
  std::chrono::steady_clock::time_point lastPass_{};
};

QString Quoted(const std::string& path) {
  return QLatin1Char('"') + EscapeControlCharacters(DisplayName(path)) + QLatin1Char('"');
}

// Every path must exist and be readable (a folder also searchable); each
// one that is not is named, and nothing starts.
bool CheckPaths(const std::vector<std::string>& paths) {
  bool ok = true;
  for (const std::string& path : paths) {
    struct stat st;
    QString problem;
    if (lstat(path.c_str(), &st) != 0) {
      //: %1 is the quoted path given, %2 the system's reason.
      problem = Wording::UserPlainNumbers().translate("TerminalProblems", "namorex: cannot find %1: %2").arg(Quoted(path), QString::fromLocal8Bit(strerror(errno)));
    } else if (stat(path.c_str(), &st) == 0 &&
               access(path.c_str(), S_ISDIR(st.st_mode) ? (R_OK | X_OK) : R_OK) != 0) {
      //: %1 is the quoted path given, %2 the system's reason.
      problem = Wording::UserPlainNumbers().translate("TerminalProblems", "namorex: cannot read %1: %2").arg(Quoted(path), QString::fromLocal8Bit(strerror(errno)));
    }
    if (!problem.isEmpty()) {
      Tell(problem);
      ok = false;
    }
  }
  if (!ok) Tell(Wording::UserPlainNumbers().translate("TerminalProblems", "namorex: nothing was renamed."));
  return ok;
}

}  // namespace

// What the terminal hears of a run: the status line's progress and the
// report's lines.
class TerminalListener : public RunObserver {
 public:
  TerminalListener(TerminalStatus* status, RunReport* report) : status_(status), report_(report) {}
  void RunBegan(const RunStart& start) override {
    status_->RunBegan(start);
    report_->RunBegan(start);
  }
  void ItemBegan(const FilePath& item, bool isFolder) override { status_->ItemBegan(item, isFolder); }
  void FolderBegan(const FilePath& folder, int32_t files) override { status_->FolderBegan(folder, files); }
  void FileDone(const FilePath& file, const FileReport& report, int32_t done, int32_t total) override {
    status_->FileDone(file, report, done, total);
    report_->Add(file, report);
  }
  void RunEnded(const RunEnd& end) override {
    status_->RunEnded(end);
    report_->RunEnded(end);
  }

 private:
  TerminalStatus* status_;
  RunReport* report_;
};

int RunTerminal(int argc, char** argv, const TerminalOptions& options) {
  if (options.undo) return options.listRuns ? ListRunsFromTerminal() : UndoFromTerminal(options);
  if (!CheckPaths(options.paths)) return kExitUsage;
  // A scope preference of the wrong type is refused as the option with that
  // value is: no run goes wider than the user asked.
  WalkScope storedScope;
  QString scopeProblem;
  if (!LoadScope(storedScope, &scopeProblem)) {
    //: %1 says which preference is wrong and in which file, or why the file cannot be read.
    Tell(Wording::UserPlainNumbers()
             .translate("TerminalProblems", "namorex: %1. Nothing was renamed: mend the preferences file (or move it "
                                            "away) and run again.")
             .arg(EscapeControlCharacters(scopeProblem)));
    return kExitUsage;
  }
  QCoreApplication app(argc, argv);
  RunReport runReport(options.json, options.dryRun, !options.noJournal, stdout);
  // The run's settings, settled once from the options and the preferences.
  RunSettings settings;
  settings.journal = !options.noJournal;
  settings.verbose = options.verbose;
  settings.SetAcceptSynonyms(options.acceptSynonyms || ReadAcceptSynonyms());
  LoadIgnoreList(settings.ignore);
  // The scope: the preferences', narrowed further by the options.
  settings.scope = storedScope;
  settings.scope.exclude.insert(settings.scope.exclude.end(), options.exclude.begin(), options.exclude.end());
  if (options.maxDepth > 0) settings.scope.maxDepth = options.maxDepth;
  settings.scope.skipHidden = settings.scope.skipHidden || options.skipHidden;
  // With a report on standard output, the loading lines move to standard error.
  FILE* const consoleStream = options.json || options.dryRun ? stderr : stdout;
  SetLogToStandardError(!options.quiet);
  TerminalStatus status(!options.quiet && TerminalStatus::CanDrawOn(STDERR_FILENO));
  status.Install();
  TerminalListener listener(&status, &runReport);
  TerminalShell shell(&status);
  shell.SetReport(&runReport);
  RunJournal journal;
  const RunContext context{settings, listener, shell, status.controls(), journal, RealFileSystem()};
  // The process ends with its run: QuitWhenDone, the window's, adds no wait.
  RunQueue queue(context, RunQueue::QuitWhenDone::kNotAsked);
  shell.SetQueue(&queue);

  // The log's sink and copy go back before RunTerminal returns.
  auto uninstall = [&status] {
    status.Uninstall();
    SetLogToStandardError(true);
  };

  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  // A report read by a pipe that closes (`| head -1`) would kill the run
  // between two files with no summary: the run stops instead, as for Ctrl-C,
  // and ends with 128 + SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  // A limit on file sizes (ulimit -f) would kill the run mid-write; ignored,
  // the write fails (EFBIG) and the journal stops the run and says why.
  signal(SIGXFSZ, SIG_IGN);
  runReport.OnOutputClosed([] { OnInterrupt(SIGPIPE); });

  // Start-up as far as the terminal has it: the ignore list (above) and
  // the image type table, then the open-documents handler, whose list is
  // handled once the loop runs.
  LoadExporterTable(settings.verbose ? consoleStream : nullptr);
  if (options.paths.empty()) {
    uninstall();
    return kExitOk;
  }
  DocumentList items;
  for (const std::string& path : options.paths) items.push_back(AbsolutePath(path));
  RunOptions runOptions;
  runOptions.dryRun = options.dryRun;
  QTimer::singleShot(0, [&items, &runReport, &runOptions, &queue] {
    // Stopped before the run began: none of the items was started.
    if (g_interrupts) {
      RunEnd end;
      end.stopped = true;
      end.itemsNotReached = int32_t(items.size());
      runReport.RunEnded(end);
      QCoreApplication::exit(0);
      return;
    }
    queue.HandleOpenDocuments(items, runOptions);
  });
  app.exec();
  FlushLog();
  status.Finish();
  uninstall();
  runReport.Finish();
  ReportRunNotes(queue.notes());
  return shell.ExitStatusOf(kExitOk);
}

}  // namespace namorex
