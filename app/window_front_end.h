// The window front end: start-up, the main window and its event loop.
#pragma once

#include <string>
#include <vector>

class QMainWindow;
class QMenuBar;

namespace namorex {

// Hands the paths to a running instance, or starts up and runs the window
// until the application quits. Returns the exit status.
int RunWindow(int argc, char** argv, const std::vector<std::string>& paths);

// Start-up's steps 3 to 17 on an existing QApplication, without the event
// loop: 0, or the status of the step that failed (the interface file or the
// main window missing). `paths` become the first open-documents event.
int StartUp(const std::vector<std::string>& paths);

// The window's shell: it yields to events and draws once a frame.
class Shell;
Shell& WindowRunShell();

// What start-up made.
QMainWindow* MainWindow();
QMenuBar* MainMenuBar();

}  // namespace namorex
