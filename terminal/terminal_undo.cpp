// Undo from the terminal: the run named in every message, the preview, the list of runs.
#include "terminal/terminal_undo.h"

#include "batch/undo_texts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "batch/batch_run.h"
#include "batch/folder_expansion.h"
#include "batch/folder_lanes.h"
#include "journal/journal_files.h"
#include "journal/journal_format.h"
#include "platform/file_ref.h"
#include "platform/system_log.h"
#include "support/wording.h"
#include "terminal/tell.h"
#include "terminal/terminal_front_end.h"

namespace namorex {

namespace {

QString Quoted(const std::string& path) {
  return QLatin1Char('"') + EscapeControlCharacters(DisplayName(path)) + QLatin1Char('"');
}

QByteArray Utf8(const QString& text) { return text.toUtf8(); }

// Numbers plain, as in the terminal's other lines.
Wording Say() { return Wording::UserPlainNumbers(); }

// When a run started, in the user's local time: in a translation's
// language as its locale writes a date; in English a stamp that sorts.
QString StartedText(const QDateTime& started) { return Wording::User().DateTime(started); }

QString RefusalText(const UndoProblem& p) { return UndoRefusalText(p, Say()); }

// Why one file was not renamed back (or the journal not read), in the
// user's words.
QString ProblemText(const UndoProblem& p) {
  const Wording say = Say();
  using Reason = UndoProblem::Reason;
  switch (p.reason) {
    case Reason::kFolderGone:
      return say.translate("UndoProblem", "its folder is no longer there");
    case Reason::kCannotOpenFolder:
      //: %1 is the system's reason.
      return say.translate("UndoProblem", "its folder cannot be opened: %1").arg(QString::fromLocal8Bit(strerror(p.error)));
    case Reason::kNotTheFolder:
      return say.translate("UndoProblem", "its folder is not the one the run renamed in");
    case Reason::kFileGone:
      return say.translate("UndoProblem", "it is no longer there");
    case Reason::kNotTheFile:
      return say.translate("UndoProblem", "it is not the file that was renamed");
    case Reason::kOldNameTaken:
      //: %1 is the file's old name, which another file now has.
      return say.translate("UndoProblem", "its old name %1 is taken")
          .arg(EscapeControlCharacters(DisplayName(p.name)));
    default:
      return QString::fromLocal8Bit(strerror(p.error));
  }
}

QString NotMarkedText(const UndoProblem& p) { return UndoNotMarkedText(p, Say(), Quoted(p.path)); }

// What can be done with a listed run, in a few words and, where there is
// one, with the command that does it.
QString StateText(const RunListing& run) {
  const QString name = EscapeControlCharacters(DisplayName(LastComponent(run.journal)));
  const Wording say = Say();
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
    case RunListing::State::kBeingUndone:
      return say.translate("TerminalUndo", "another undo is putting it back now");
    case RunListing::State::kRefused:
      //: %1 is why ("others may write it").
      return say.translate("TerminalUndo", "will not be undone: %1")
          .arg(run.refused ? RefusalText(*run.refused) : QString());
  }
  return QString();
}

// Why the journal folder could not be looked in.
void TellFolderError(const std::string& why) {
  //: %1 is the quoted journals' folder, %2 why it cannot be read.
  Tell(Say().translate("TerminalUndo", "namorex: cannot read the journal folder %1: %2.")
           .arg(Quoted(JournalFolder()), EscapeControlCharacters(QString::fromLocal8Bit(why.c_str()))));
}

bool Interrupted() { return CancelFlag.load() || QuitFlag.load(); }

}  // namespace

QString RunName(const JournalDescription& run, const std::string& journal) {
  if (!run.started.isValid()) return Quoted(journal);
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
  std::string folderError;
  std::string journal = named ? ResolveJournal(options.undoJournal) : LatestJournal(&folderError);
  if (journal.empty() && !folderError.empty()) {
    TellFolderError(folderError);
    return kExitSomeFailed;
  }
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
  // Opened once: the run named is the run undone, as it was.
  LoadedJournal loaded = LoadJournal(journal);
  const QString run = RunName(loaded.description, journal);
  // Ctrl-C, SIGTERM and SIGHUP stop the undo between two renames back, as
  // Stop does in the window: what it did is said, and the journal is not
  // marked undone, so that the next undo does the rest.
  UndoResult result = UndoJournal(
      loaded, options.dryRun, [](int64_t, int64_t, const UndoResult&) { return !Interrupted(); }, RealFileSystem(),
      UndoSideBySide{FolderLanes::LanesForUndo(), [] { return Interrupted(); }});
  if (result.beingUndone) {
    //: %1 names the run ("the run of ... in ...").
    Tell(Say().translate("TerminalUndo", "namorex: %1 is being undone by another undo now; this one undid nothing.")
             .arg(run));
    return kExitSomeFailed;
  }
  if (result.locked) {
    //: %1 names the run ("the run of ... in ...").
    Tell(Say().translate("TerminalUndo",
                         "namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.")
             .arg(run));
    return kExitSomeFailed;
  }
  if (result.refused) {
    //: %1 names the run, %2 is why ("others may write it").
    Tell(Say().translate("TerminalUndo", "namorex: will not undo %1: %2.")
             .arg(run, EscapeControlCharacters(RefusalText(*result.refused))));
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
  for (const UndoProblem& problem : result.problems)
    //: %1 is a file's name, %2 why it kept its name ("it is no longer there").
    Tell(Say().translate("TerminalUndo", "namorex: cannot undo %1: %2")
             .arg(EscapeControlCharacters(DisplayName(problem.path)), ProblemText(problem)));
  // The numbers as the locale groups them, as everywhere else ("1,705").
  const Wording say = Wording::User();
  const int undone = PluralCount(qint64(result.undone));
  //: %1 names the run: "the run of 2026-03-01 10:00:00 in "Photos"".
  QString summary = (result.preview ? say.translate("UndoSummary", "Would undo %n rename(s) of %1.", nullptr, undone)
                                    : say.translate("UndoSummary", "Undid %n rename(s) of %1.", nullptr, undone))
                        .arg(run);
  if (!result.problems.empty())
    //: %1 is the sentence before ("Undid 5 renames."); %n the renames that could not be undone.
    summary = say.translate("UndoSummary", "%1 %n could not be undone.", nullptr,
                            PluralCount(qint64(result.problems.size())))
                  .arg(summary);
  // Stopped by Ctrl-C or a signal.
  if (result.stopped) summary = say.translate("UndoSummary", "Stopped: %1 Undo again for the rest.").arg(summary);
  Tell(summary);
  if (result.notMarked) {
    //: %1 names the run, %2 why ("its journal "…" could not be renamed: File exists").
    Tell(Say().translate("TerminalUndo", "namorex: %1 is not marked undone: %2.").arg(run, NotMarkedText(*result.notMarked)));
    return kExitSomeFailed;
  }
  if (const int signal = InterruptSignal()) return 128 + signal;
  return result.problems.empty() ? kExitOk : kExitSomeFailed;
}

int ListRunsFromTerminal() {
  std::string folderError;
  std::vector<RunListing> runs = ListRuns(&folderError);
  if (runs.empty() && !folderError.empty()) {
    TellFolderError(folderError);
    return kExitSomeFailed;
  }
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
    const Wording say = Say();
    const QString when = !run.run.started.isValid() ? Quoted(run.journal) : StartedText(run.run.started);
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
