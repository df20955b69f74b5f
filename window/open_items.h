// File > Open… and Open Folder…: what the user chooses is handled as if it
// had been dropped on the window.
#pragma once

class QFileDialog;

namespace namorex {

// Shows the file chooser, modal to the main window only (a run goes on
// behind it): one or more files, or with `folder` one folder or disk. The
// choice becomes one open-documents event.
void ChooseItemsToOpen(bool folder);

// The chooser, or null before it was first shown.
QFileDialog* OpenChooser();

}  // namespace namorex
