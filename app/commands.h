// Command events: menu items and buttons send a four-character command, which
// goes to the sheet's or the Help menu's handler first, then the application's.
#pragma once

#include <QObject>
#include <cstdint>

class QMenuBar;

namespace namorex {

constexpr int32_t kEventNotHandledErr = -9874;

// The application's handler: 'HELP' opens the web page, 'not!' sets the
// CancelFlag, 'pref' opens the sheet, 'undo' undoes the last run and says so
// in the status line (0); 'quit' sets the QuitFlag and, like any other
// command, is left to the standard handling (-9874).
int32_t HandleCommand(uint32_t command);

// The Help menu's handler: 'WEB1' the web page, 'MAS1' the store page (0);
// anything else -9874.
int32_t HandleHelpMenuCommand(uint32_t command);

// Puts "View in Mac App Store..." ('MAS1') above "View in Corvane Website..."
// ('WEB1') at the Help menu's first position. Returns 0, or -50 when the menu
// bar has no Help menu.
int32_t SetUpHelpMenu(QMenuBar* menuBar);

// Sends `command` along the handler chain for `source` (the action or button
// that sent it). The standard handling of 'quit' ends the event loop.
int32_t SendCommand(uint32_t command, QObject* source);

// Makes every action and button under `root` that carries a command send it.
void ConnectCommands(QObject* root);

// Enables every action of `menuBar` that carries `command`.
void EnableMenuCommand(QMenuBar* menuBar, uint32_t command);

// Where pages are opened; QDesktopServices unless a test installs another.
using PageOpener = void (*)(const char* address);
void SetPageOpener(PageOpener opener);

}  // namespace namorex
