// The preferences sheet: QuitWhenDone and IgnoreExtensions, edited on the main window.
#pragma once

#include <QObject>
#include <cstdint>

class QWidget;

namespace namorex {

// Where the sheet is loaded from and what it is attached to; set at start-up.
void SetPreferencesSheetHost(const QString& interfaceFolder, QWidget* mainWindow);

// Makes the sheet on first use (filling the field from the stored text),
// puts the IdleText into the status line, sets the box from QuitWhenDone and
// shows the sheet, modal to the main window only. Returns 0, or -1 when the
// sheet could not be made.
int32_t OpenPreferencesSheet();

// The sheet's handler: 'Qwdo' and 'Syno' store their box at once (-9874);
// 'ok  ' stores the text (each extension with its dot), reloads IgnoreList
// and hides (0), or, for a text that CheckIgnoreText refuses, says why in
// the sheet, stores nothing and stays open (0); 'not!' hides (0); 'quit'
// hides as 'not!' does and leaves the quitting to the application (-9874).
int32_t HandlePreferencesCommand(uint32_t command);

bool IsInPreferencesSheet(const QObject* object);

// The sheet and its two controls, or null before it is made.
QWidget* PreferencesSheet();
QWidget* QuitWhenDoneBox();
QWidget* IgnoreExtensionsField();
QWidget* AcceptSynonymsBox();
// The sheet's word on a refused text; empty while there is none.
QString IgnoreTextProblem();

}  // namespace namorex
