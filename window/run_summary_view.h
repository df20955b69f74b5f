// The window's account of each run: its summary line at the end ("Stopped"
// first after Stop), the files that kept their names and why, and the items
// that could not be read.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "batch/batch_run.h"

class QDialog;
class QWidget;

namespace namorex {

// Finds the summary line ("summaryText") and its details button
// ("keptFilesButton") in `window`; the function it returns, which the
// window's listener calls for each file a run is done with, tells it about
// the files of every run. Called once at start-up.
std::function<void(const FilePath&, const FileReport&)> InstallRunSummary(QWidget* window);

// A run begins: the last run's summary goes, and the idle state is
// back. The items set aside since the last run belong to this one.
void NoteRunBegan();
// A run ends; `stopped` when Stop or Quit cut it short; `journal` is its
// journal when it renamed something ("" else), for Undo This Run. Shows its
// summary, "15,000 renamed, 2 left as they were: name taken", and the
// details button when some file was renamed or kept its name for a reason
// worth reading.
void NoteRunEnded(bool stopped, const std::string& journal = {});

// Why a file of a run kept its name, in words; nothing for the outcomes that
// need no word (renamed, already right, not an image).
std::optional<QString> WhyKept(const FilePath& file, const FileReport& report);

// The last run's summary goes (an undo has taken its renames back).
void HideRunSummary();

// The items of a list that exist and can be read, in order. Each of the
// others is set aside, to be named with its reason at the end of the next
// run, so that an unreadable folder neither ends the run nor goes unsaid.
DocumentList SetAsideUnreadable(const DocumentList& items);

// What the summary line shows; empty while it is hidden.
QString RunSummaryText();

// The Details window of the last run (made by the details button): what was
// renamed and what kept its name; null before it was first opened.
QDialog* KeptFilesWindow();
void ShowKeptFiles();

}  // namespace namorex
