// The window front end: start-up, the main window and its event loop.
#pragma once

#include <string>
#include <vector>

#include "batch/run_settings.h"

class QMainWindow;
class QMenuBar;

namespace namorex {

// Hands the paths to a running instance, or starts up and runs the window
// until the application quits. Returns the exit status.
// `settings` are the run's settings of the whole session (--verbose).
int RunWindow(int argc, char** argv, const std::vector<std::string>& paths,
              const RunSettings& settings = {});

// Starts up on an existing QApplication, without running its event loop:
// loads the interface file, the ignore list and the image type table, makes
// the menu bar and the main window, and connects the commands, the drop
// target and the open-documents handler. 0, or 1 when the interface file is
// missing, 2 when it makes no main window. `paths` become the first
// open-documents event.
int StartUp(const std::vector<std::string>& paths, RunSettings settings = {});

// The window's shell: it yields to events and draws once a frame.
class Shell;
Shell& WindowRunShell();

// What start-up made.
QMainWindow* MainWindow();
QMenuBar* MainMenuBar();

}  // namespace namorex
