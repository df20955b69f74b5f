// Undo from the terminal: the run named in every message, the preview, the list of runs.
#include "terminal/terminal_undo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "journal/journal_files.h"
#include "platform/file_ref.h"
#include "platform/system_log.h"
#include "support/speech.h"
#include "terminal/tell.h"
#include "terminal/terminal_front_end.h"

namespace namorex {

namespace {

QString Quoted(const std::string& path) {
  return QLatin1Char('"') + EscapeControlCharacters(DisplayName(path)) + QLatin1Char('"');
}

QByteArray Utf8(const QString& text) { return text.toUtf8(); }

// Numbers plain, as in the terminal's other lines.
Speech Say() { return Speech::UserPlainNumbers(); }

// When a run started: in a translation's language as its locale writes a
// date; in English as the journal has it (a stamp that sorts and that the
// journal's name repeats).
QString StartedText(const std::string& started) {
  return Speech::User().DateTime(started);
}

// What can be done with a listed run, in a few words and, where there is
// one, with the command that does it.
QString StateText(const RunListing& run) {
  const QString name = EscapeControlCharacters(DisplayName(LastComponent(run.journal)));
  const Speech say = Say();
  switch (run.state) {
    case RunListing::State::kUndoable:
      //: A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).
      return run.undoable == run.run.renames
                 ? say.translate("TerminalUndo", "can be undone: %1").arg(QStringLiteral("namorex --undo ") + name)
                 //: %n of the run's renames can be undone; %1 is the command that does it (not translated).
                 : say.translate("TerminalUndo", "%n of them can be undone: %1", nullptr, run.undoable)
                       .arg(QStringLiteral("namorex --undo ") + name);
    case RunListing::State::kUndone:
      return say.translate("TerminalUndo", "undone");
    case RunListing::State::kNothingLeft:
      return say.translate("TerminalUndo", "nothing left to undo");
    case RunListing::State::kNotUndoable:
      //: %1 is the command that says why (not translated).
      return say.translate("TerminalUndo", "none can be put back now (%1 says why)")
          .arg(QStringLiteral("namorex --undo --dry-run ") + name);
    case RunListing::State::kBeingWritten:
      return say.translate("TerminalUndo", "a run is still writing it");
    case RunListing::State::kRefused:
      //: %1 is why, in English (from the journal's own checks).
      return say.translate("TerminalUndo", "will not be undone: %1")
          .arg(EscapeControlCharacters(QString::fromStdString(run.refused)));
  }
  return QString();
}

}  // namespace

QString RunName(const JournalDescription& run, const std::string& journal) {
  if (run.started.empty()) return Quoted(journal);
  //: Names a run in the terminal's undo messages; %1 is when it started, %2 its quoted folder.
  if (!run.folder.empty())
    return Say().translate("TerminalUndo", "the run of %1 in %2").arg(StartedText(run.started), Quoted(run.folder));
  //: Names a run in the terminal's undo messages; %1 is when it started.
  return Say().translate("TerminalUndo", "the run of %1").arg(StartedText(run.started));
}

std::string ResolveJournal(const std::string& given) {
  struct stat st;
  if (given.find('/') != std::string::npos || lstat(given.c_str(), &st) == 0 || errno != ENOENT) return given;
  std::string folder = JournalFolder();
  if (folder.empty() || !IsJournalName(given, true)) return given;
  std::string inFolder = folder + "/" + given;
  return lstat(inFolder.c_str(), &st) == 0 ? inFolder : given;
}

int UndoFromTerminal(const TerminalOptions& options) {
  const bool named = !options.undoJournal.empty();
  std::string journal = named ? ResolveJournal(options.undoJournal) : LatestJournal();
  if (journal.empty()) {
    Tell(Say().translate("TerminalUndo", "namorex: there is no run to undo."));
    return kExitSomeFailed;
  }
  struct stat st;
  if (named && stat(journal.c_str(), &st) != 0) {
    //: %1 is the quoted journal given, %2 the system's reason; the command stays as it is.
    Tell(Say().translate("TerminalUndo", "namorex: cannot find the journal %1: %2\n"
                                         "Try 'namorex --undo --list' for the runs there are.")
             .arg(Quoted(journal), QString::fromLocal8Bit(strerror(errno))));
    return kExitUsage;
  }
  // Described before the undo: which run it is, as it was.
  const QString run = RunName(DescribeJournal(journal), journal);
  UndoResult result = UndoJournal(journal, options.dryRun);
  if (result.locked) {
    //: %1 names the run ("the run of ... in ...").
    Tell(Say().translate("TerminalUndo",
                         "namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.")
             .arg(run));
    return kExitSomeFailed;
  }
  if (!result.refused.empty()) {
    //: %1 names the run, %2 is why, in English (from the journal's own checks).
    Tell(Say().translate("TerminalUndo", "namorex: will not undo %1: %2.")
             .arg(run, EscapeControlCharacters(QString::fromStdString(result.refused))));
    return kExitSomeFailed;
  }
  if (result.empty) {
    //: %1 names the run.
    Tell(Say().translate("TerminalUndo", "namorex: %1 made no renames: there is nothing to undo.").arg(run));
    return kExitSomeFailed;
  }
  // The preview: NEW -> OLD, raw bytes to a pipe, escaped on a terminal.
  const bool terminal = isatty(STDOUT_FILENO) == 1;
  for (const auto& [from, to] : result.planned) {
    if (terminal) {
      printf("%s -> %s\n", Utf8(EscapeControlCharacters(DisplayName(from))).constData(),
             Utf8(EscapeControlCharacters(DisplayName(to))).constData());
    } else {
      fwrite(from.data(), 1, from.size(), stdout);
      fputs(" -> ", stdout);
      fwrite(to.data(), 1, to.size(), stdout);
      fputc('\n', stdout);
    }
  }
  fflush(stdout);
  for (const std::string& problem : result.problems)
    //: %1 is a file's name.
    Tell(Say().translate("TerminalUndo", "namorex: cannot undo %1").arg(EscapeControlCharacters(DisplayName(problem))));
  Tell(UndoSummary(result, run));
  return result.problems.empty() ? kExitOk : kExitSomeFailed;
}

int ListRunsFromTerminal() {
  std::vector<RunListing> runs = ListRuns();
  if (runs.empty()) {
    // Nothing to list is no failure: the list is as it should be.
    std::string folder = JournalFolder();
    if (folder.empty()) {
      Tell(Say().translate("TerminalUndo", "namorex: no run has kept a journal."));
    } else {
      //: %1 is the quoted journals' folder.
      Tell(Say().translate("TerminalUndo", "namorex: no run has kept a journal in %1.").arg(Quoted(folder)));
    }
    return kExitOk;
  }
  for (const RunListing& run : runs) {
    const Speech say = Say();
    const QString when = run.run.started.empty() ? Quoted(run.journal) : StartedText(run.run.started);
    //: A line of --undo --list: %1 is when the run started, %2 its quoted folder, %3 what can be done.
    QString line = run.run.folder.empty() ? say.translate("TerminalUndo", "%1: %3")
                                          : say.translate("TerminalUndo", "%1 in %2: %3");
    //: A line of --undo --list: %n renames the run made, %1 what can be done.
    QString what = run.state == RunListing::State::kRefused
                       ? StateText(run)
                       : say.translate("TerminalUndo", "%n rename(s), %1", nullptr, run.run.renames).arg(StateText(run));
    line = run.run.folder.empty() ? line.arg(when, what) : line.arg(when, Quoted(run.run.folder), what);
    printf("%s\n", Utf8(line).constData());
  }
  fflush(stdout);
  return kExitOk;
}

}  // namespace namorex
