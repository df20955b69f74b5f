// The window's account of each run: its summary line at the end ("Stopped"
// first after Stop), what it left out and where, every file it looked at with
// its outcome, and the items that could not be read.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "batch/batch_run.h"
#include "window/run_details.h"

class QDialog;
class QWidget;

namespace namorex {

struct ParsedJournal;
struct UndoResult;

// Finds the summary line ("summaryText") and its details button
// ("keptFilesButton") in `window`, and puts a warning icon
// ("summaryWarning") before the line; the function it returns, which the
// window's listener calls for each file a run is done with, tells it about
// the files of every run. Called once at start-up.
std::function<void(const FilePath&, const FileReport&)> InstallRunSummary(QWidget* window);

// A run over `items` begins: the last run's summary and its button go. The
// items set aside since the last run belong to this one. A dry run is a
// preview's: the line says that nothing is renamed while it goes, and the
// last run's account stays.
void NoteRunBegan(const DocumentList& items, const RunOptions& options);
// A run ends; `stopped` when Stop or Quit cut it short; `journal` is its
// journal when it renamed something ("" else), for Undo This Run. Shows its
// summary, "15,000 renamed, 2 left as they were: name taken", with a warning
// icon and the folders named, with what to do, when it left anything as it
// was, and the details button when it looked at any file or item.
void NoteRunEnded(bool stopped, const std::string& journal = {});
// An undo begins: the last run's summary and button go, and the line says
// that names are being put back.
void NoteUndoBegan();
// An undo of `parsed` (the journal the question described) ended with
// `result`: the line says `text`, and its Details list every rename of the
// journal as put back, not put back and why, or not reached.
void NoteUndoEnded(const ParsedJournal& parsed, const UndoResult& result, const QString& text);

// What a preview's dry run over `items` gives for one file: its row, with
// the outcome in the words of a preview ("would be renamed").
RunRow PreviewRowOf(const FilePath& file, const FileReport& report, const DocumentList& items);
// The rows of the items set aside since the last run, taken (a preview
// lists them; its Rename sets them aside again).
std::vector<RunRow> TakeSetAside();

// Why a file of a run kept its name, in words; nothing for the outcomes that
// need no word (renamed, already right, not an image).
std::optional<QString> WhyKept(const FilePath& file, const FileReport& report);

// The line under the drop instruction says `text` (a warning icon before it
// with `warning`), and the details button goes: for what a command has to
// say, so that the instruction stays where it is.
void SayInSummaryLine(const QString& text, bool warning = false);
// The last run's summary goes.
void HideRunSummary();

// The items of a list that exist and can be read, in order. Each of the
// others is set aside, to be named with its reason at the end of the next
// run, so that an unreadable folder neither ends the run nor goes unsaid.
DocumentList SetAsideUnreadable(const DocumentList& items);

// What the summary line shows; empty while it is hidden.
QString RunSummaryText();

// The Details window of the last run (made by the details button): every
// file it looked at; null before it was first opened.
QDialog* KeptFilesWindow();
void ShowKeptFiles();

}  // namespace namorex
