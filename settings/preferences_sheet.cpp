// The preferences sheet over the interface file's "PreferencesWindow".
#include "settings/preferences_sheet.h"

#include <QCheckBox>
#include <QDialog>
#include <QJsonValue>
#include <QLineEdit>
#include <QPointer>

#include "app/commands.h"
#include "app/interface_file.h"
#include "app/widget_control.h"
#include "batch/batch_run.h"
#include "batch/main_controls.h"
#include "settings/preferences_store.h"

namespace namorex {

namespace {
QString g_folder;
// Each QPointer turns null when its widget is destroyed, so the accessors below never hand out a
// dangling pointer and the next opening builds a new sheet.
QPointer<QWidget> g_mainWindow;
QPointer<QDialog> g_sheet;
QPointer<QCheckBox> g_box;
QPointer<QLineEdit> g_field;
// A preference the user set and that did not reach the disk is worth a word:
// it says so in the status line instead of failing silently.
void SynchronizeOrSay() {
  PreferencesDomain& domain = StoreDomain();
  if (domain.Synchronize()) return;
  SetControlCFString(MainControls().statusText,
                     QStringLiteral("Preferences not saved: %1").arg(domain.lastError()), true);
}
}  // namespace

// Both values are read only while a sheet is being built; a call made while one exists changes
// nothing until that sheet is gone.
void SetPreferencesSheetHost(const QString& interfaceFolder, QWidget* mainWindow) {
  g_folder = interfaceFolder;
  g_mainWindow = mainWindow;
}

QWidget* PreferencesSheet() { return g_sheet; }
QWidget* QuitWhenDoneBox() { return g_box; }
QWidget* IgnoreExtensionsField() { return g_field; }

// Climbs the parent chain from the object itself, so the sheet counts as inside itself. With no
// sheet or a null object the answer is false.
bool IsInPreferencesSheet(const QObject* object) {
  for (const QObject* o = object; o; o = o->parent())
    if (o == g_sheet) return true;
  return false;
}

int32_t OpenPreferencesSheet() {
  // The sheet is built once and afterwards only hidden and shown, so the stored extensions are put
  // into the field here and not at each opening.
  if (!g_sheet) {
    QString folder = g_folder;
    if (folder.isEmpty()) OpenInterfaceFile(&folder);
    QWidget* made = CreateFromInterfaceFile(folder, QStringLiteral("PreferencesWindow"), g_mainWindow);
    auto* sheet = qobject_cast<QDialog*>(made);
    if (!sheet) {
      // Either nothing was made, and deleting null does nothing, or the widget is not a dialog and
      // would otherwise stay behind under the main window.
      delete made;
    } else {
      g_sheet = sheet;
      // A sheet: modal to the main window only, so a run goes on behind it.
      sheet->setWindowModality(Qt::WindowModal);
      ConnectCommands(sheet);
      // Escape and the title bar's close are Cancel.
      QObject::connect(sheet, &QDialog::rejected, sheet,
                       [] { HandlePreferencesCommand(FourCharCode("not!")); });
      g_box = qobject_cast<QCheckBox*>(FindControlById(sheet, 4));
      g_field = qobject_cast<QLineEdit*>(FindControlById(sheet, 3));
      std::optional<QJsonValue> stored = StoreDomain().CopyValue(kIgnoreExtensionsKey);
      if (stored && stored->isString() && g_field) {
        WidgetControl field(g_field);
        SetControlCFStringAsPString(&field, stored->toString(), true);
      }
    }
  }
  SetStatusLine(kIdleText, 1);
  if (!g_sheet) return -1;
  // Unlike the field, the box is read from the store again at every opening.
  if (g_box) g_box->setChecked(ReadQuitWhenDone());
  g_sheet->show();
  g_sheet->raise();
  g_sheet->activateWindow();
  return 0;
}

int32_t HandlePreferencesCommand(uint32_t command) {
  if (command == FourCharCode("Qwdo")) {
    if (g_box) {
      StoreDomain().SetValue(kQuitWhenDoneKey, QJsonValue(g_box->isChecked()));
      SynchronizeOrSay();
    }
    // The box is stored at once, without waiting for OK, so Cancel does not undo it. The caller is
    // still told that the command was not handled.
    return kEventNotHandledErr;
  }
  if (command == FourCharCode("not!")) {
    // Hiding does not emit rejected, so this cannot call itself again through the connection made
    // in OpenPreferencesSheet.
    if (g_sheet) g_sheet->hide();
    return 0;
  }
  if (command == FourCharCode("ok  ")) {
    // Without a field the value stays nullopt; an empty field gives an empty text instead, which
    // is stored as a string.
    IgnoreExtensionsValue().reset();
    if (g_field) IgnoreExtensionsValue() = g_field->text();
    StoreDomain().SetValue(kIgnoreExtensionsKey,
                           IgnoreExtensionsValue() ? std::optional<QJsonValue>(*IgnoreExtensionsValue())
                                                   : std::nullopt);
    SynchronizeOrSay();
    LoadIgnoreList();
    if (g_sheet) g_sheet->hide();
    return 0;
  }
  return kEventNotHandledErr;
}

}  // namespace namorex
