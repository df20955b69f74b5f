// The preferences sheet over the interface file's "PreferencesWindow".
#include "window/window_front_end.h"
#include "batch/run_queue.h"
#include "window/preferences_sheet.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "window/commands.h"
#include "window/fit_wrapped_text.h"
#include "window/interface_file.h"
#include "window/widget_control.h"
#include "batch/batch_run.h"
#include "batch/main_controls.h"
#include "settings/preferences_store.h"
#include "support/wording.h"

namespace namorex {

namespace {
QString g_folder;
QPointer<QWidget> g_mainWindow;
QPointer<QDialog> g_sheet;
QPointer<QCheckBox> g_box;
QPointer<QCheckBox> g_synonymsBox;
QPointer<QCheckBox> g_previewBox;
QPointer<QLineEdit> g_field;
QPointer<QLabel> g_problem;
// A preference the user set and that did not reach the disk is worth a word:
// it says so in the status line instead of failing silently.
void SynchronizeOrSay() {
  PreferencesStatus status = StoreDomain().Synchronize();
  if (status) return;
  SetControlCFString(WindowControls().statusText,
                     //: The status line when the preferences could not be written; %1 is the system's reason.
                     Wording::User().translate("StatusLine", "Preferences not saved: %1").arg(status.problem), true);
}
// The desktop orders the button box's buttons; each still sends its command.
void GiveButtonsTheirCommands(QDialog* sheet) {
  auto* box = sheet->findChild<QDialogButtonBox*>();
  if (!box) return;
  const struct {
    QDialogButtonBox::StandardButton which;
    const char* name;
    const char* command;
    const char* description;
  } buttons[] = {{QDialogButtonBox::Ok, "okButton", "ok  ",
                  QT_TRANSLATE_NOOP("PreferencesWindow", "Keeps the preferences as they are set here")},
                 {QDialogButtonBox::Cancel, "cancelButton", "not!",
                  QT_TRANSLATE_NOOP("PreferencesWindow", "Closes the preferences, keeping them as they were")}};
  for (const auto& b : buttons) {
    if (QPushButton* button = box->button(b.which)) {
      button->setObjectName(QString::fromLatin1(b.name));
      button->setProperty("command", QString::fromLatin1(b.command));
      button->setAccessibleDescription(Wording::User().translate("PreferencesWindow", b.description));
    }
  }
}

void SayProblem(const QString& problem) {
  if (!g_problem) return;
  g_problem->setText(problem);
  g_problem->setVisible(!problem.isEmpty());
}
}  // namespace

void SetPreferencesSheetHost(const QString& interfaceFolder, QWidget* mainWindow) {
  g_folder = interfaceFolder;
  g_mainWindow = mainWindow;
}

QWidget* PreferencesSheet() { return g_sheet; }
QWidget* QuitWhenDoneBox() { return g_box; }
QWidget* IgnoreExtensionsField() { return g_field; }
QWidget* AcceptSynonymsBox() { return g_synonymsBox; }
QString IgnoreTextProblem() { return g_problem && !g_problem->isHidden() ? g_problem->text() : QString(); }

bool IsInPreferencesSheet(const QObject* object) {
  for (const QObject* o = object; o; o = o->parent())
    if (o == g_sheet) return true;
  return false;
}

int32_t OpenPreferencesSheet() {
  if (!g_sheet) {
    QString folder = g_folder;
    if (folder.isEmpty()) OpenInterfaceFile(&folder);
    QWidget* made = CreateFromInterfaceFile(folder, QStringLiteral("PreferencesWindow"), g_mainWindow);
    auto* sheet = qobject_cast<QDialog*>(made);
    if (!sheet) {
      delete made;
    } else {
      g_sheet = sheet;
      // A sheet: modal to the main window only, so a run goes on behind it.
      sheet->setWindowModality(Qt::WindowModal);
      KeepWrappedTextWhole(sheet);
      GiveButtonsTheirCommands(sheet);
      // The main window's Quit key does not reach past a modal sheet, so the
      // sheet carries its own Quit action.
      for (QAction* action : sheet->findChildren<QAction*>())
        if (CommandOf(action) && !sheet->actions().contains(action)) sheet->addAction(action);
      ConnectCommands(sheet);
      // Escape and the title bar's close are Cancel.
      QObject::connect(sheet, &QDialog::rejected, sheet,
                       [] { HandlePreferencesCommand(FourCharCode("not!")); });
      g_box = qobject_cast<QCheckBox*>(FindControlById(sheet, 4));
      g_field = qobject_cast<QLineEdit*>(FindControlById(sheet, 3));
      g_synonymsBox = qobject_cast<QCheckBox*>(FindControlById(sheet, 5));
      g_previewBox = qobject_cast<QCheckBox*>(FindControlById(sheet, 6));
      g_problem = sheet->findChild<QLabel*>(QStringLiteral("ignoreProblem"));
      std::optional<QJsonValue> stored = StoreDomain().CopyValue(kIgnoreExtensionsKey);
      if (stored && stored->isString() && g_field) {
        WidgetControl field(g_field);
        SetControlCFStringAsPString(&field, stored->toString(), true);
      }
    }
  }
  SetControlCFString(WindowControls().statusText, Wording::User().translate("MainWindow", kIdleText), true);
  if (!g_sheet) return -1;
  if (g_box) g_box->setChecked(ReadQuitWhenDone());
  if (g_synonymsBox) g_synonymsBox->setChecked(ReadAcceptSynonyms());
  if (g_previewBox) g_previewBox->setChecked(ReadPreviewBeforeRenaming());
  SayProblem(QString());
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
    return kEventNotHandledErr;
  }
  if (command == FourCharCode("Syno")) {
    if (g_synonymsBox) {
      StoreDomain().SetValue(kAcceptSynonymsKey, QJsonValue(g_synonymsBox->isChecked()));
      SynchronizeOrSay();
      WindowRunSettings().SetAcceptSynonyms(g_synonymsBox->isChecked());  // from the very next file
    }
    return kEventNotHandledErr;
  }
  if (command == FourCharCode("Prvw")) {
    if (g_previewBox) {
      // Read at each drop: the next one goes by it.
      StoreDomain().SetValue(kPreviewBeforeRenamingKey, QJsonValue(g_previewBox->isChecked()));
      SynchronizeOrSay();
    }
    return kEventNotHandledErr;
  }
  if (command == FourCharCode("not!")) {
    if (g_sheet) g_sheet->hide();
    return 0;
  }
  if (command == FourCharCode("quit")) {
    // Closed as Cancel; the application's handler then quits.
    if (g_sheet) g_sheet->hide();
    return kEventNotHandledErr;
  }
  if (command == FourCharCode("ok  ")) {
    std::optional<QString> text;
    if (g_field) {
      // A text that would silently ignore nothing is refused with a word,
      // and the sheet stays open for the user to mend it.
      QString problem;
      text = CheckIgnoreText(g_field->text(), &problem);
      if (!text) {
        SayProblem(problem);
        g_field->setFocus();
        return 0;
      }
      if (*text != g_field->text()) g_field->setText(*text);
    }
    SayProblem(QString());
    IgnoreExtensionsValue() = text;
    StoreDomain().SetValue(kIgnoreExtensionsKey,
                           IgnoreExtensionsValue() ? std::optional<QJsonValue>(*IgnoreExtensionsValue())
                                                   : std::nullopt);
    SynchronizeOrSay();
    LoadIgnoreList(WindowRunSettings().ignore);  // from the very next file
    if (g_sheet) g_sheet->hide();
    return 0;
  }
  return kEventNotHandledErr;
}

}  // namespace namorex
