// Command events: menu items and buttons send a four-character command, which
// goes to the sheet's or the Help menu's handler first, then the application's.
#pragma once

#include <QString>

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

class QMenuBar;

namespace namorex {

struct JournalDescription;
struct UndoResult;

// The question before an undo, naming the run: when, how many files, where;
// with `left` (0 or more) below the run's renames, how many of them an undo
// stopped before left to undo.
QString UndoQuestion(const JournalDescription& run, int left = -1);
// Asks it; true when the user chose to undo that run.
bool ConfirmUndo(const JournalDescription& run, int left = -1);
// Enables File > Undo Last Run when some run has renames left to undo,
// disables it when none has.
void UpdateUndoCommand();
// Asks it for the run of `journal`, then undoes that run as a run of its own,
// the status line saying how it went; a run under way is said instead.
void UndoRunAsked(const std::string& journal);
// What the status line says after an undo: how many renames went back, how
// many could not, and why the journal was refused or not marked undone.
QString UndoResultText(const UndoResult& result);

constexpr int32_t kEventNotHandledErr = -9874;

// The application's handler: 'HELP' opens the web page (the manual when no
// browser can), 'open' and 'opnF' show the chooser of files or of a folder
// whose images get their extensions at once,
// 'not!' sets the CancelFlag, 'pref' opens the sheet, 'undo' undoes the last
// run and says so in the status line (0); 'quit' sets the QuitFlag and, like
// any other command, is left to the standard handling (-9874).
int32_t HandleCommand(uint32_t command);

// The Help menu's handler: 'WEB1' the web page (the status line says so when
// no browser can open it), 'abou' the About box (0); anything else -9874.
int32_t HandleHelpMenuCommand(uint32_t command);

// Puts "Visit the Corvane Website" ('WEB1') at the Help menu's first
// position and "About Namorex" ('abou') last, after a separator. Returns 0,
// or -50 when the menu bar has no Help menu.
int32_t SetUpHelpMenu(QMenuBar* menuBar);

// Sends `command` along the handler chain for `source` (the action or button
// that sent it). The standard handling of 'quit' ends the event loop.
int32_t SendCommand(uint32_t command, QObject* source);

// Makes every action and button under `root` that carries a command send it.
void ConnectCommands(QObject* root);

// Enables every action of `menuBar` that carries `command`.
void EnableMenuCommand(QMenuBar* menuBar, uint32_t command);

// Where pages are opened: the desktop's opener unless a test installs
// another. `onFailure` is called when nothing could open the page.
using PageOpener = void (*)(const char* address, std::function<void()> onFailure);
void SetPageOpener(PageOpener opener);

}  // namespace namorex
