// File > Open…, Open Folder…, Preview… and Preview Folder…: what the user
// chooses is handled as if it had been dropped on the window, or previewed.
#pragma once

class QFileDialog;

namespace namorex {

// Shows the file chooser, modal to the main window only (a run goes on
// behind it): one or more files, or with `folder` one folder or disk. The
// choice becomes one open-documents event, to be previewed with `preview`.
void ChooseItemsToOpen(bool folder, bool preview = false);

// The chooser, or null before it was first shown.
QFileDialog* OpenChooser();

}  // namespace namorex
