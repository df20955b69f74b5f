// The window front end: start-up, the main window and its event loop.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QMainWindow;
class QMenuBar;

namespace namorex {

// Hands the paths to a running instance, or starts up and runs the window
// until the application quits. Returns the exit status. `verbose` holds for
// every run of the session (--verbose).
int RunWindow(int argc, char** argv, const std::vector<std::string>& paths, bool verbose = false);

// Starts up on an existing QApplication, without running its event loop:
// loads the interface file, the ignore list and the image type table, makes
// the menu bar and the main window, and connects the commands, the drop
// target and the open-documents handler. 0, or 1 when the interface file is
// missing, 2 when it makes no main window. `paths` become the first
// open-documents event. The window's run settings are read here from the
// preferences (the sheet changes them later), `verbose` among them.
// The window's runs go by `shell` when one is given (not owned; it must
// outlive the window), else by the window's own shell (WindowRunShell()).
class Shell;
int StartUp(const std::vector<std::string>& paths, bool verbose = false, Shell* shell = nullptr);

// True when the scope that the preferences ask for (Exclude, MaxDepth,
// SkipHidden) was read at start-up and is the window's. When it was refused
// (a value of the wrong type, a file that cannot be read), it is read again
// here, so that a mended file holds from the next drop; while it is still
// refused, the status line and standard error say why, the window beeps,
// and no run may start.
bool WindowScopeKnown();

// After LoadTranslations() gave `language` ("de", "ar"; empty for
// English): the default QLocale becomes that language's, and the
// application's layout direction the one its translation names; right to
// left, dialog buttons show their words without icons.
void UseLanguage(const QString& language);

// The window's own shell: it yields to events and draws once a frame.
Shell& WindowRunShell();

// What hears the window's runs (its summary, its counter's numbers).
class RunObserver;
RunObserver& WindowRunObserver();

// The window's run settings (the sheet changes them), its six controls as
// the runs see them, and the queue that runs what it is handed: each for
// the whole session.
class RunSettings;
RunSettings& WindowRunSettings();
struct MainWindowControls;
const MainWindowControls& WindowControls();
class RunQueue;
RunQueue& WindowRuns();

// Tells assistive technology that a run or an undo has ended: an alert on
// the line that says how it ended (the summary when shown, else the status
// line), whose accessible name is that text. The summary line itself is a
// notification to assistive technology, named by its text.
void AnnounceRunEnd();

// What start-up made.
QMainWindow* MainWindow();
QMenuBar* MainMenuBar();

}  // namespace namorex
