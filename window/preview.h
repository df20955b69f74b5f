// The preview: what a run would do, shown before anything is renamed.
#pragma once

#include "batch/batch_run.h"
#include "extension/file_outcome.h"
#include "platform/file_ref.h"

class QDialog;

namespace namorex {

// Runs the plan over `items` without renaming anything (a dry run of the
// window's settings), then shows the Preview window: each file with the name
// it would get, or why it would keep its own. Its Rename runs over the same
// items making exactly the renames shown, each file checked again at its
// turn (one that changed since, or would now be named otherwise, keeps its
// name and says so); Cancel changes nothing.
void PreviewItems(const DocumentList& items);

// True from PreviewItems until its dry run has ended.
bool Previewing();
// What the window's listener hands on while a preview's dry run goes.
void PreviewFileDone(const FilePath& file, const FileReport& report);
void PreviewRunEnded(bool stopped);

// The Preview window, or null before the first preview.
QDialog* PreviewWindow();

}  // namespace namorex
