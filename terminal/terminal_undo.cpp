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
#include "terminal/terminal_front_end.h"

namespace namorex {

namespace {

QString Quoted(const std::string& path) {
  return QLatin1Char('"') + EscapeControlCharacters(DisplayName(path)) + QLatin1Char('"');
}

QByteArray Utf8(const QString& text) { return text.toUtf8(); }

QString Renames(int n) { return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? "rename" : "renames"); }

// What can be done with a listed run, in a few words and, where there is
// one, with the command that does it.
QString StateText(const RunListing& run) {
  const QString name = EscapeControlCharacters(DisplayName(LastComponent(run.journal)));
  switch (run.state) {
    case RunListing::State::kUndoable:
      return (run.undoable == run.run.renames ? QStringLiteral("can be undone")
                                              : QStringLiteral("%1 of them can be undone").arg(run.undoable)) +
             QStringLiteral(": namorex --undo ") + name;
    case RunListing::State::kUndone:
      return QStringLiteral("undone");
    case RunListing::State::kNothingLeft:
      return QStringLiteral("nothing left to undo");
    case RunListing::State::kNotUndoable:
      return QStringLiteral("none can be put back now (namorex --undo --dry-run %1 says why)").arg(name);
    case RunListing::State::kBeingWritten:
      return QStringLiteral("a run is still writing it");
    case RunListing::State::kRefused:
      return QStringLiteral("will not be undone: ") + EscapeControlCharacters(QString::fromStdString(run.refused));
  }
  return QString();
}

}  // namespace

QString RunName(const JournalDescription& run, const std::string& journal) {
  if (run.started.empty()) return Quoted(journal);
  QString name = QStringLiteral("the run of ") + QString::fromStdString(run.started);
  if (!run.folder.empty()) name += QStringLiteral(" in ") + Quoted(run.folder);
  return name;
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
    fputs("namorex: there is no run to undo.\n", stderr);
    return kExitSomeFailed;
  }
  struct stat st;
  if (named && stat(journal.c_str(), &st) != 0) {
    fprintf(stderr, "namorex: cannot find the journal %s: %s\nTry 'namorex --undo --list' for the runs there are.\n",
            Utf8(Quoted(journal)).constData(), strerror(errno));
    return kExitUsage;
  }
  // Described before the undo: which run it is, as it was.
  const QString run = RunName(DescribeJournal(journal), journal);
  UndoResult result = UndoJournal(journal, options.dryRun);
  if (result.locked) {
    fprintf(stderr, "namorex: %s is still under way: a run is still writing its journal; undo it once it has ended.\n",
            Utf8(run).constData());
    return kExitSomeFailed;
  }
  if (!result.refused.empty()) {
    fprintf(stderr, "namorex: will not undo %s: %s.\n", Utf8(run).constData(),
            Utf8(EscapeControlCharacters(QString::fromStdString(result.refused))).constData());
    return kExitSomeFailed;
  }
  if (result.empty) {
    fprintf(stderr, "namorex: %s made no renames: there is nothing to undo.\n", Utf8(run).constData());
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
    fprintf(stderr, "namorex: cannot undo %s\n", Utf8(EscapeControlCharacters(DisplayName(problem))).constData());
  fprintf(stderr, "%s\n", Utf8(UndoSummary(result, run)).constData());
  return result.problems.empty() ? kExitOk : kExitSomeFailed;
}

int ListRunsFromTerminal() {
  std::vector<RunListing> runs = ListRuns();
  if (runs.empty()) {
    // Nothing to list is no failure: the list is as it should be.
    std::string folder = JournalFolder();
    if (folder.empty()) {
      fputs("namorex: no run has kept a journal.\n", stderr);
    } else {
      fprintf(stderr, "namorex: no run has kept a journal in %s.\n", Utf8(Quoted(folder)).constData());
    }
    return kExitOk;
  }
  for (const RunListing& run : runs) {
    QString line = run.run.started.empty() ? Quoted(run.journal) : QString::fromStdString(run.run.started);
    if (!run.run.folder.empty()) line += QStringLiteral(" in ") + Quoted(run.run.folder);
    line += QStringLiteral(": ");
    if (run.state != RunListing::State::kRefused) line += Renames(run.run.renames) + QStringLiteral(", ");
    line += StateText(run);
    printf("%s\n", Utf8(line).constData());
  }
  fflush(stdout);
  return kExitOk;
}

}  // namespace namorex
