// The interface file "main": the menu bar, the main window and the sheet,
// as Qt Designer forms compiled in (or read from NAMOREX_INTERFACE_DIR).
#pragma once

#include <QString>
#include <QWidget>

#include "support/four_char_code.h"

namespace namorex {

// Opens the interface file; false when it is not there.
bool OpenInterfaceFile(QString* folder);

// Makes the object named `name` ("MenuBar", "MainWindow", "PreferencesWindow")
// from the interface file; null when it cannot be made.
QWidget* CreateFromInterfaceFile(const QString& folder, const QString& name, QWidget* parent);

// The control of `window` whose signature is "CNTL" and whose ID is `id`.
QWidget* FindControlById(QWidget* window, int id);

// The four-character command a widget or action carries, or 0.
uint32_t CommandOf(const QObject* object);

}  // namespace namorex
