// The interface file "main": the menu bar, the main window and the sheet,
// as Qt Designer forms compiled in (or read from NAMOREX_INTERFACE_DIR).
#pragma once

#include <QString>
#include <QWidget>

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

constexpr uint32_t FourCharCode(const char (&c)[5]) {
  return uint32_t(uint8_t(c[0])) << 24 | uint32_t(uint8_t(c[1])) << 16 |
         uint32_t(uint8_t(c[2])) << 8 | uint32_t(uint8_t(c[3]));
}

}  // namespace namorex
