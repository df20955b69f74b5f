// The terminal front end: refuse bad paths, start up, run once, map to an exit status.
#include "app/terminal_front_end.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "app/terminal_report.h"
#include "app/terminal_status.h"
#include "batch/batch_run.h"
#include "batch/folder_expansion.h"
#include "batch/shell.h"
#include "extension/exporter_table.h"
#include "extension/journal.h"
#include "extension/rename_with_extension.h"
#include "platform/file_ref.h"
#include "platform/system_log.h"
#include "settings/preferences_store.h"

namespace namorex {

namespace {

std::atomic<int> g_interrupts{0};

// Ctrl-C is the Stop button: the flag is set here, so a run over files given
// directly (which never yields) stops at its next item. A second one is Quit;
// a third ends the process the ordinary way.
void OnInterrupt(int) {
  ++g_interrupts;
  if (g_interrupts == 1) {
    CancelFlag.store(true);
  } else if (g_interrupts == 2) {
    QuitFlag.store(true);
  } else {
    signal(SIGINT, SIG_DFL);
    raise(SIGINT);
  }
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
    Shell::ExitToShell(g_interrupts ? kExitInterrupted
                       : report_ && report_->SomethingFailed() ? kExitSomeFailed : status);
  }
  void SetReport(RunReport* report) { report_ = report; }

 private:
  TerminalStatus* status_;
  RunReport* report_ = nullptr;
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
      problem = QStringLiteral("cannot find %1: %2").arg(Quoted(path), QString::fromLocal8Bit(strerror(errno)));
    } else if (stat(path.c_str(), &st) == 0 &&
               access(path.c_str(), S_ISDIR(st.st_mode) ? (R_OK | X_OK) : R_OK) != 0) {
      problem = QStringLiteral("cannot read %1: %2").arg(Quoted(path), QString::fromLocal8Bit(strerror(errno)));
    }
    if (!problem.isEmpty()) {
      fprintf(stderr, "namorex: %s\n", problem.toUtf8().constData());
      ok = false;
    }
  }
  if (!ok) fputs("namorex: nothing was renamed.\n", stderr);
  return ok;
}

int Undo(const TerminalOptions& options) {
  std::string journal = options.undoJournal.empty() ? LatestJournal() : options.undoJournal;
  if (journal.empty()) {
    fputs("namorex: there is no run to undo.\n", stderr);
    return kExitSomeFailed;
  }
  UndoResult result = UndoJournal(journal);
  for (const std::string& problem : result.problems)
    fprintf(stderr, "namorex: cannot undo %s\n",
            EscapeControlCharacters(DisplayName(problem)).toUtf8().constData());
  fprintf(stderr, "%s\n", UndoSummary(result).toUtf8().constData());
  return result.problems.empty() ? kExitOk : kExitSomeFailed;
}

}  // namespace

int RunTerminal(int argc, char** argv, const TerminalOptions& options) {
  if (options.undo) return Undo(options);
  if (!CheckPaths(options.paths)) return kExitUsage;
  QCoreApplication app(argc, argv);
  // With a report on standard output, the loading lines move to standard error.
  bool report = options.json || options.dryRun;
  if (report) SetConsoleStream(stderr);
  SetDryRun(options.dryRun);
  SetLogToStandardError(!options.quiet);
  RunReport runReport(options.json, options.dryRun, stdout);
  SetFileObserver([&runReport](const FileRef& file, const FileReport& r) { runReport.Add(file, r); });
  TerminalStatus status(isatty(STDERR_FILENO) == 1);
  status.Install();
  TerminalShell shell(&status);
  shell.SetReport(&runReport);
  UseShell(&shell);

  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);

  // Start-up as far as the terminal has it: the two loads, then the
  // open-documents handler, whose list is handled once the loop runs.
  LoadIgnoreList();
  LoadAcceptSynonyms();
  if (options.acceptSynonyms) SetAcceptSynonyms(true);
  LoadExporterTable();
  if (options.paths.empty()) {
    status.Uninstall();
    UseShell(nullptr);
    SetFileObserver(nullptr);
    return kExitOk;
  }
  DocumentList items;
  for (const std::string& path : options.paths) items.push_back(AbsolutePath(path));
  QTimer::singleShot(0, [&items] {
    if (g_interrupts) {
      QCoreApplication::exit(0);
      return;
    }
    HandleOpenDocuments(items);
  });
  app.exec();
  FlushLog();
  status.Finish();
  status.Uninstall();
  UseShell(nullptr);
  SetFileObserver(nullptr);
  runReport.Finish();
  if (g_interrupts) return kExitInterrupted;
  return runReport.SomethingFailed() ? kExitSomeFailed : kExitOk;
}

}  // namespace namorex
