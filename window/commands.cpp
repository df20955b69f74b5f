// The command handlers, the Help-menu set-up and the chain between them.
#include "window/window_front_end.h"
#include "batch/run_queue.h"
#include "batch/undo_texts.h"
#include "window/commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <cstring>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "window/help_windows.h"
#include "window/interface_file.h"
#include "window/open_items.h"
#include "window/run_summary_view.h"
#include "batch/batch_run.h"
#include "batch/folder_expansion.h"
#include "batch/main_controls.h"
#include "journal/journal.h"
#include "journal/journal_reader.h"
#include "platform/file_ref.h"
#include "window/preferences_sheet.h"
#include "support/wording.h"

namespace namorex {

namespace {
constexpr uint32_t kHelp = FourCharCode("HELP");
constexpr uint32_t kCancel = FourCharCode("not!");
constexpr uint32_t kPreferences = FourCharCode("pref");
constexpr uint32_t kQuit = FourCharCode("quit");
constexpr uint32_t kWeb = FourCharCode("WEB1");
constexpr uint32_t kAbout = FourCharCode("abou");
constexpr uint32_t kUndo = FourCharCode("undo");
constexpr uint32_t kOpen = FourCharCode("open");
constexpr uint32_t kOpenFolder = FourCharCode("opnF");
constexpr uint32_t kPreview = FourCharCode("prev");
constexpr uint32_t kPreviewFolder = FourCharCode("prvF");

void OpenWithDesktop(const char* address, std::function<void()> onFailure) {
  OpenInBrowser(QString::fromUtf8(address), std::move(onFailure));
}
PageOpener g_opener = OpenWithDesktop;

void OpenPage(const char* address, std::function<void()> onFailure) { g_opener(address, std::move(onFailure)); }

void SayNoBrowser() {
  //: The status line when Help > Visit the Corvane Website found no browser; %1 is the web page's address.
  SayInSummaryLine(Wording::User().translate("StatusLine", "No web browser could open %1")
                         .arg(Wording::User().Name(QString::fromUtf8(NAMOREX_WEB_PAGE))), true);
}

bool OnHelpMenu(QObject* source) { return source && source->property("helpMenuItem").toBool(); }
}  // namespace

void SetPageOpener(PageOpener opener) { g_opener = opener ? opener : OpenWithDesktop; }

int32_t HandleCommand(uint32_t command) {
  switch (command) {
    case kHelp: {
      // The manual in the desktop's browser; without one (or without the
      // installed file) the window's own viewer shows its copy.
      QString manual = ManualFile();
      if (manual.isEmpty()) ShowManual();
      else OpenPage(QUrl::fromLocalFile(manual).toEncoded().constData(), ShowManual);
      return 0;
    }
    case kOpen:
    case kOpenFolder:
      ChooseItemsToOpen(command == kOpenFolder);
      return 0;
    case kPreview:
    case kPreviewFolder:
      ChooseItemsToOpen(command == kPreviewFolder, true);
      return 0;
    case kCancel:
      CancelFlag = true;
      return 0;
    case kPreferences:
      OpenPreferencesSheet();
      return 0;
    case kQuit:
      QuitFlag = true;
      return kEventNotHandledErr;
    case kUndo: {
      // Renames back the files of the newest run, terminal runs included,
      // once the user has said yes to that very run: one run a question.
      // The status line says how it went.
      if (WindowRuns().running()) {
        SayInSummaryLine(Wording::User().translate("StatusLine", "A run is under way: undo the last run once it has ended."), true);
        return 0;
      }
      std::string folderError;
      std::string journal = LatestJournal(&folderError);
      if (journal.empty() && !folderError.empty()) {
        //: %1 is why the folder of the journals cannot be read.
        SayInSummaryLine(Wording::User().translate("StatusLine", "The journals' folder cannot be read: %1.")
                             .arg(QString::fromLocal8Bit(folderError.c_str())),
                         true);
        return 0;
      }
      if (journal.empty()) {
        SayInSummaryLine(Wording::User().translate("StatusLine", "There is no run to undo."), true);
        return 0;
      }
      UndoRunAsked(journal);
      return 0;
    }
    default:
      return kEventNotHandledErr;
  }
}

void UndoRunAsked(const std::string& journal) {
  if (WindowRuns().running()) {
    SayInSummaryLine(Wording::User().translate("StatusLine", "A run is under way: undo the last run once it has ended."), true);
    return;
  }
  // Opened once: the run the question describes is the run undone, whatever
  // the path leads to by the time the user answers.
  LoadedJournal loaded = LoadJournal(journal);
  // An undo stopped half way left part of the run put back: the question
  // says how many renames are still there to undo, as a look that renames
  // nothing finds them.
  const UndoResult look = UndoJournal(loaded, true, {});
  const int left = look.undone + int(look.problems.size());
  if (!ConfirmUndo(loaded.description, left)) return;
  // The undo is a run of its own: it shows how far it is, Stop stops it
  // between two renames back, and the window answers throughout.
  // Its Details list the journal's renames as the question described them.
  auto parsed = std::make_shared<ParsedJournal>(loaded.parsed);
  NoteUndoBegan();
  bool started = WindowRuns().RunUndo(std::move(loaded), [parsed](const UndoResult& result) {
    // What it said of that run no longer holds: the undo's own account
    // takes its place, under the drop instruction, which is back.
    SetControlCFString(WindowControls().statusText, Wording::User().translate("MainWindow", kIdleText), true);
    NoteUndoEnded(*parsed, result, UndoResultText(result));
    UpdateUndoCommand();
    AnnounceRunEnd();
  });
  if (!started) HideRunSummary();
}

QString UndoResultText(const UndoResult& result) {
  const Wording say = Wording::User();
  if (result.beingUndone)
    return say.translate("UndoSummary", "Another undo is putting that run back now: this one undid nothing.");
  if (result.locked) return say.translate("UndoSummary", "A run is still writing that journal: nothing was undone.");
  if (result.refused)
    //: %1 is why the journal is refused ("others may write it").
    return say.translate("UndoSummary", "That journal was not undone: %1.").arg(UndoRefusalText(*result.refused, say));
  if (result.empty) return say.translate("UndoSummary", "That run made no renames: there is nothing to undo.");
  // The numbers as the locale groups them, as everywhere else ("1,705").
  QString text = say.translate("UndoSummary", "Undid %n rename(s).", nullptr, PluralCount(result.undone));
  if (!result.problems.empty())
    //: %1 is the sentence before ("Undid 5 renames."); %n the renames that could not be undone.
    text = say.translate("UndoSummary", "%1 %n could not be undone.", nullptr,
                         PluralCount(qint64(result.problems.size())))
               .arg(text);
  //: An undo the user stopped; %1 is what it did ("Undid 5 renames.").
  if (result.stopped) text = say.translate("UndoSummary", "Stopped: %1 Undo again for the rest.").arg(text);
  if (result.notMarked)
    //: %1 is what the undo did ("Undid 5 renames."), %2 why the run is still not marked undone.
    text = say.translate("UndoSummary", "%1 The run is not marked undone: %2.").arg(text, UndoNotMarkedText(*result.notMarked, say,
                                                        //: A file or folder name quoted in a sentence (%1): the quotation marks of your language.
                                                        say.translate("Quoted", "“%1”").arg(say.Name(DisplayName(result.notMarked->path)))));
  return text;
}

QString UndoQuestion(const JournalDescription& run, int left) {
  const Wording say = Wording::User();
  // The folder on a line of its own, never broken at its slashes; a very
  // long one is cut in its middle, its last folders kept.
  QString folder = DisplayName(run.folder);
  if (folder.size() > 72) folder = folder.left(24) + QStringLiteral("\u2026") + folder.right(47);
  //: A file or folder name quoted in a sentence (%1): the quotation marks of your language.
  QString where = QStringLiteral("<br><span style=\"white-space: nowrap\">%1</span>")
                      .arg(say.translate("Quoted", "“%1”").arg(say.Name(folder)).toHtmlEscaped());
  if (run.folders > 1)
    //: Follows the folder when the run had more than one; %1 is the place line above.
    where = say.translate("UndoQuestion", "%1 (%n folders)", nullptr, run.folders).arg(where);
  //: %1 is when the run started (or "an unknown time"), %2 where (the folder, on a line of its own);
  //: %n how many files it renamed. The rich-text line breaks stay.
  QString text = say.translate("UndoQuestion", "Undo the run of %1 that renamed %n file(s) in %2?<br><br>Each file that is "
                       "still as the run left it gets its old name back; nothing is replaced.", nullptr, run.renames)
      .arg(!run.started.isValid() ? say.translate("UndoQuestion", "an unknown time")
                                  : say.Name(say.DateTime(run.started)).toHtmlEscaped(),
           where);
  if (left >= 0 && left < run.renames)
    //: Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.
    text += QStringLiteral("<br><br>") +
            say.translate("UndoQuestion", "An undo of it was stopped before: %n rename(s) of it are left to undo.",
                          nullptr, left)
                .toHtmlEscaped();
  return text;
}

void UpdateUndoCommand() {
  // Ctrl+Z of a disabled item does nothing, so the item is kept current
  // at start-up and after every run and undo, not only when its menu opens.
  QMenuBar* bar = MainMenuBar();
  if (!bar) return;
  const bool something = !LatestJournal().empty();
  for (QAction* action : bar->findChildren<QAction*>())
    if (CommandOf(action) == kUndo) action->setEnabled(something);
}

bool ConfirmUndo(const JournalDescription& run, int left) {
  QMessageBox box(QMessageBox::Question, Wording::User().translate("UndoQuestion", "Undo Last Run"), UndoQuestion(run, left), QMessageBox::Cancel,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::RichText);
  QPushButton* undo = box.addButton(Wording::User().translate("UndoQuestion", "&Undo Run"), QMessageBox::AcceptRole);
  // Undoing is a second rename of every file: not what Enter does by itself.
  box.setDefaultButton(QMessageBox::Cancel);
  box.setObjectName(QStringLiteral("undoQuestion"));
  box.exec();
  return box.clickedButton() == undo;
}

int32_t HandleHelpMenuCommand(uint32_t command) {
  if (command == kWeb) {
    OpenPage(NAMOREX_WEB_PAGE, SayNoBrowser);
    return 0;
  }
  if (command == kAbout) {
    ShowAboutBox();
    return 0;
  }
  return kEventNotHandledErr;
}

int32_t SetUpHelpMenu(QMenuBar* menuBar) {
  QMenu* help = menuBar ? menuBar->findChild<QMenu*>(QStringLiteral("helpMenu")) : nullptr;
  if (!help) return -50;
  auto add = [help](const QString& text, const char* command, QAction* before) {
    QAction* action = new QAction(text, help);
    action->setProperty("command", QString::fromLatin1(command));
    action->setProperty("helpMenuItem", true);
    help->insertAction(before, action);
    QObject::connect(action, &QAction::triggered, action,
                     [action] { SendCommand(CommandOf(action), action); });
    return action;
  };
  QList<QAction*> existing = help->actions();
  // Each with its mnemonic (the underlined letter), as every menu item has.
  // It opens a page in the browser, no dialog: no ellipsis.
  add(Wording::User().translate("MenuBar", "Visit the Corvane &Website"), "WEB1", existing.isEmpty() ? nullptr : existing.first());
  // Where the desktops put it: last, after a separator.
  help->addSeparator();
  QAction* about = add(Wording::User().translate("MenuBar", "&About Namorex"), "abou", nullptr);
  about->setMenuRole(QAction::AboutRole);
  return 0;
}

int32_t SendCommand(uint32_t command, QObject* source) {
  int32_t answer = kEventNotHandledErr;
  if (IsInPreferencesSheet(source)) answer = HandlePreferencesCommand(command);
  if (answer == kEventNotHandledErr && OnHelpMenu(source)) answer = HandleHelpMenuCommand(command);
  if (answer == kEventNotHandledErr) answer = HandleCommand(command);
  // The standard handling: Quit ends the event loop. During a run this
  // takes effect once the run has returned to the loop.
  if (answer == kEventNotHandledErr && command == kQuit) QCoreApplication::quit();
  return answer;
}

void ConnectCommands(QObject* root) {
  for (QAction* action : root->findChildren<QAction*>()) {
    if (!CommandOf(action)) continue;
    QObject::connect(action, &QAction::triggered, action,
                     [action] { SendCommand(CommandOf(action), action); });
  }
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
    if (!CommandOf(button)) continue;
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button] { SendCommand(CommandOf(button), button); });
  }
}

void EnableMenuCommand(QMenuBar* menuBar, uint32_t command) {
  if (!menuBar) return;
  for (QAction* action : menuBar->findChildren<QAction*>())
    if (CommandOf(action) == command) action->setEnabled(true);
}

}  // namespace namorex
