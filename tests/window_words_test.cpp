// The window's words and how everyone reaches them: what a screen reader
// hears of a run, the commands named for what they do, the drop area's
// chooser, Undo only with a run to undo, the counter of one folder, and
// the scope in the sheet, the formats named in the language; real widgets
// offscreen, real files and preferences.
#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <cstdio>
#include <memory>

#include "batch/batch_run.h"
#include "batch/shell.h"
#include "support/wording.h"
#include <algorithm>
#include <optional>
#include <string_view>
#include "test_util.h"
#include "window/commands.h"
#include "window/frame_pacer.h"
#include "window/interface_file.h"
#include "window/open_documents_event.h"
#include "window/open_items.h"
#include "window/preferences_sheet.h"
#include "window/run_details.h"
#include "window/run_summary_view.h"
#include "window/window_front_end.h"

namespace namorex {
namespace {

using testing::MakeDir;
using testing::Names;
using testing::SampleBytes;
using testing::TempDir;
using testing::TempPreferences;
using testing::WriteFile;

// The shell handed to the window's runs: a hook at every yield, and a word
// when the runs have finished.
class WordsShell : public Shell {
 public:
  void Yield() override {
    FramePacer::Get().Present();  // every yield a frame, so each text set reaches its label
    if (onYield) onYield();
    Shell::Yield();
  }
  void RunsFinished() override { finished = true; }
  std::function<void()> onYield;
  bool finished = false;
};

QWidget* ControlWidget(int id) { return FindControlById(MainWindow(), id); }
QLabel* Label(const char* name) { return MainWindow()->findChild<QLabel*>(QLatin1String(name)); }
QLabel* StatusTextLabel() { return qobject_cast<QLabel*>(ControlWidget(1)); }
QPushButton* ChooseButton() { return MainWindow()->findChild<QPushButton*>(QStringLiteral("chooseButton")); }
QAction* MenuAction(const char* command) {
  for (QAction* a : MainMenuBar()->findChildren<QAction*>())
    if (CommandOf(a) == FourCharCode(command)) return a;
  return nullptr;
}

}  // namespace

class WindowWordsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempPreferences> prefs_;
  std::unique_ptr<TempDir> dir_;
  WordsShell shell_;

  void RunItems(const DocumentList& items) {
    shell_.finished = false;
    QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(items));
    QTRY_VERIFY_WITH_TIMEOUT(shell_.finished, 20000);
  }
  // A folder of `images` JPEGs and one note.
  std::string Folder(const std::string& name, int images) {
    std::string folder = *dir_ / name;
    MakeDir(folder);
    for (int i = 0; i < images; ++i) WriteFile(folder + "/photo" + std::to_string(i), SampleBytes("holiday"));
    WriteFile(folder + "/notes", "a note\n");
    return folder;
  }
  // Answers the undo question that the next command asks: its plain text
  // into `asked`, then Undo Run or Cancel.
  void AnswerUndo(bool undo, QString* asked) {
    QTimer::singleShot(0, [undo, asked] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box && box->objectName() == "undoQuestion");
      *asked = QTextDocumentFragment::fromHtml(box->text()).toPlainText();
      for (QAbstractButton* b : box->buttons())
        if ((box->buttonRole(b) == QMessageBox::AcceptRole) == undo) b->click();
    });
  }

 private Q_SLOTS:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    prefs_ = std::make_unique<TempPreferences>();
    dir_ = std::make_unique<TempDir>();
    QCOMPARE(StartUp({}, false, &shell_), 0);
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow()));
  }
  void init() {
    shell_.onYield = nullptr;
    CancelFlag = false;
  }

  // A screen reader reads every changing line by its text: the idle text,
  // and after a run its summary. (The alert at the end of a run reaches only
  // a platform with an accessibility bridge, which the offscreen one is not.)
  void theSummaryIsReadAndTheEndIsAnnounced() {
    // No changing label carries a name of its own that would hide its text.
    for (const char* name : {"statusText", "counterText", "overallText", "summaryText"}) {
      QVERIFY2(Label(name), name);
      QVERIFY2(Label(name)->accessibleName().isEmpty(), name);
    }
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(ControlWidget(1));
    QCOMPARE(status->text(QAccessible::Name), QString::fromUtf8(kIdleText));
    RunItems({Folder("heard", 2)});
    const QString summary = RunSummaryText();
    QCOMPARE(summary, QStringLiteral("2 renamed, 1 not an image"));
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(Label("summaryText"));
    QCOMPARE(said->text(QAccessible::Name), summary);
    QCOMPARE(said->role(), QAccessible::Notification);  // spoken when it shows at a run's end
    QVERIFY(!said->state().invisible);
    // The status line after the run reads as it shows, too.
    QCOMPARE(status->text(QAccessible::Name), StatusTextLabel()->text());
  }

  // The application is listed by its name and what it does, not by the
  // path of its executable.
  void theApplicationSaysWhatItDoes() {
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(app);
    QCOMPARE(app->text(QAccessible::Description),
             QStringLiteral("Gives image files the filename extension their content calls for."));
    QVERIFY(app->text(QAccessible::Description) != QCoreApplication::applicationFilePath());
    QCOMPARE(app->text(QAccessible::Name), QStringLiteral("Namorex"));
  }

  // Without a mouse: Tab reaches the drop area's Choose button, whose menu
  // holds the File menu's two choosers; it belongs to the idle state.
  void theDropAreaOffersTheChoosersByKeyboard() {
    QPushButton* choose = ChooseButton();
    QVERIFY(choose);
    QVERIFY(choose->isVisible());
    QVERIFY(choose->focusPolicy() & Qt::TabFocus);
    QWidget* dropArea = MainWindow()->findChild<QWidget*>(QStringLiteral("dropArea"));
    QVERIFY(dropArea->isAncestorOf(choose));
    QVERIFY(!dropArea->accessibleName().isEmpty() && !dropArea->accessibleDescription().isEmpty());
    MainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    MainWindow()->setFocus();
    bool reached = false;
    for (int i = 0; i < 8 && !reached; ++i) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : MainWindow(), Qt::Key_Tab);
      reached = QApplication::focusWidget() == choose;
    }
    QVERIFY(reached);
    QVERIFY(choose->menu());
    QList<QAction*> items = choose->menu()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], MenuAction("open"));
    QCOMPARE(items[1], MenuAction("opnF"));
    // Hidden while a run goes, back after it.
    bool shownWhileRunning = false;
    bool looked = false;
    shell_.onYield = [&] {
      if (!ControlWidget(2)->isVisible()) return;
      looked = true;
      if (choose->isVisible()) shownWhileRunning = true;
    };
    RunItems({Folder("keyboard", 2)});
    QVERIFY(looked);
    QVERIFY(!shownWhileRunning);
    QVERIFY(choose->isVisible());
  }

  // The commands that rename say so, in the menu, in the chooser's title
  // and on its button; the idle text says that a drop renames at once and
  // where the preview is.
  void theCommandsSayTheyRename_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("files") << "open" << "Add Extensions to &Files…" << "Add Extensions to Files" << "Add Extensions";
    QTest::newRow("a folder") << "opnF" << "Add Extensions in F&older…" << "Add Extensions in Folder" << "Add Extensions";
    QTest::newRow("a preview of files") << "prev" << "Pre&view…" << "Preview Files" << "Preview";
  }
  void theCommandsSayTheyRename() {
    QFETCH(QString, command);
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, button);
    QAction* action = MenuAction(command.toLatin1().constData());
    QVERIFY(action);
    QCOMPARE(action->text(), item);
    action->trigger();
    QFileDialog* chooser = OpenChooser();
    QVERIFY(chooser);
    QCOMPARE(chooser->windowTitle(), title);
    QCOMPARE(chooser->labelText(QFileDialog::Accept), button);
    chooser->reject();
    const QString idle = QString::fromUtf8(kIdleText);
    QVERIFY(idle.contains(QStringLiteral("at once")) && idle.contains(QStringLiteral("File > Preview…")));
    for (const char* gone : {"volumes", "on the application", "add or change"}) QVERIFY2(!idle.contains(gone), gone);
  }

  // Undo Last Run is there only while some run has renames to put back;
  // after an undo that was stopped, the question says how many are left.
  void undoIsOfferedOnlyForWhatIsLeft() {
    // The runs of this process so far are undone first.
    QString asked;
    for (int i = 0; i < 8 && MenuAction("undo")->isEnabled(); ++i) {
      AnswerUndo(true, &asked);
      MenuAction("undo")->trigger();
    }
    QVERIFY(!MenuAction("undo")->isEnabled());
    std::string folder = Folder("undo left", 4);
    RunItems({folder});
    QVERIFY(MenuAction("undo")->isEnabled());
    // As an undo stopped after two renames back leaves them.
    QVERIFY(rename((folder + "/photo0.jpg").c_str(), (folder + "/photo0").c_str()) == 0);
    QVERIFY(rename((folder + "/photo1.jpg").c_str(), (folder + "/photo1").c_str()) == 0);
    AnswerUndo(false, &asked);
    MenuAction("undo")->trigger();
    QVERIFY2(asked.contains(QStringLiteral("renamed 4 files in")), qPrintable(asked));
    QVERIFY2(asked.endsWith(QStringLiteral("An undo of it was stopped before: 2 renames of it are left to undo.")),
             qPrintable(asked));
    AnswerUndo(true, &asked);
    MenuAction("undo")->trigger();
    QVERIFY2(!asked.contains(QStringLiteral("stopped before")) || asked.contains(QStringLiteral("2 renames")),
             qPrintable(asked));
    QCOMPARE(Names(folder), (std::vector<std::string>{"notes", "photo0", "photo1", "photo2", "photo3"}));
    QVERIFY(!MenuAction("undo")->isEnabled());
  }

  // One dropped folder is the whole run: its count is shown once, and
  // beside it nothing but the time left; two folders show both counts.
  void theCounterOfOneFolderIsShownOnce_data() {
    QTest::addColumn<int>("folders");
    QTest::addColumn<bool>("inAll");
    QTest::newRow("one folder") << 1 << false;
    QTest::newRow("two folders") << 2 << true;
  }
  void theCounterOfOneFolderIsShownOnce() {
    QFETCH(int, folders);
    QFETCH(bool, inAll);
    DocumentList items;
    for (int i = 0; i < folders; ++i)
      items.push_back(Folder("counted " + std::to_string(folders) + "-" + std::to_string(i), 3));
    QStringList seen;
    shell_.onYield = [&] {
      QLabel* overall = Label("overallText");
      if (overall->isVisible() && !overall->text().isEmpty()) seen << overall->text();
    };
    RunItems(items);
    shell_.onYield = nullptr;
    const bool saidInAll = !seen.filter(QStringLiteral("in all")).isEmpty();
    QVERIFY2(saidInAll == inAll, qPrintable(seen.join(QStringLiteral(" | "))));
    for (const QString& text : seen) QVERIFY2(!text.contains(QStringLiteral(" of 4 file")), qPrintable(text));  // three images and a note
  }

  // The sheet shows and sets the scope that every run follows: the
  // preferences file holds it, and the next run leaves out what it says.
  void theSheetSetsTheScope() {
    MenuAction("pref")->trigger();
    QDialog* sheet = qobject_cast<QDialog*>(PreferencesSheet());
    QVERIFY(sheet && sheet->isVisible());
    auto* exclude = sheet->findChild<QLineEdit*>(QStringLiteral("excludeField"));
    auto* depth = sheet->findChild<QSpinBox*>(QStringLiteral("maxDepthBox"));
    auto* hidden = sheet->findChild<QCheckBox*>(QStringLiteral("skipHiddenBox"));
    QVERIFY(exclude && depth && hidden);
    QCOMPARE(exclude->text(), QString());
    QCOMPARE(depth->value(), 0);
    QCOMPARE(depth->text(), QStringLiteral("every depth"));
    QVERIFY(!hidden->isChecked());
    exclude->setText(QStringLiteral("skip* raw"));
    depth->setValue(1);
    hidden->setChecked(true);
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!sheet->isVisible());
    QFile file(QString::fromStdString(prefs_->path()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(stored.value("Exclude").toVariant().toStringList(), QStringList({"skip*", "raw"}));
    QCOMPARE(stored.value("MaxDepth").toInt(), 1);
    QCOMPARE(stored.value("SkipHidden").toBool(), true);
    std::string folder = *dir_ / "scoped";
    MakeDir(folder);
    MakeDir(folder + "/deeper");
    for (const char* name : {"kept", "skipme", ".hidden", "deeper/down"}) WriteFile(folder + "/" + name, SampleBytes("holiday"));
    RunItems({folder});
    QCOMPARE(Names(folder), (std::vector<std::string>{".hidden", "deeper", "kept.jpg", "skipme"}));
    QCOMPARE(Names(folder + "/deeper"), (std::vector<std::string>{"down"}));
    // The next opening shows what is stored; back to every file at every
    // depth, and the keys are gone.
    MenuAction("pref")->trigger();
    QCOMPARE(exclude->text(), QStringLiteral("skip* raw"));
    QCOMPARE(depth->value(), 1);
    QVERIFY(hidden->isChecked());
    exclude->clear();
    depth->setValue(0);
    hidden->setChecked(false);
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject cleared = QJsonDocument::fromJson(file.readAll()).object();
    for (const char* key : {"Exclude", "MaxDepth", "SkipHidden"}) QVERIFY2(!cleared.contains(key), key);
    RunItems({folder});
    QCOMPARE(Names(folder), (std::vector<std::string>{".hidden.jpg", "deeper", "kept.jpg", "skipme.jpg"}));
  }

  // Details name each file's format in the user's language, as the rest of
  // the row: the German "PNG-Bild", not the table's English. Last of the
  // suite, since the German translation it installs stays for the process.
  void theFormatIsNamedInTheLanguage() {
    auto german = std::make_unique<QTranslator>();
    QVERIFY(german->load(QStringLiteral(":/i18n/namorex_de.qm")));
    InstallTranslation(std::move(german));
    std::string folder = *dir_ / "formats";
    MakeDir(folder);
    const struct {
      const char *sample, *format;
    } cases[] = {{"holiday", "JPEG-Bild"}, {"screenshot", "Portable-Network-Graphics-Bild"},
                 {"animation", "Graphics-Interchange-Format-Bild"}, {"old scan", "Windows-Bitmap"}};
    for (const auto& c : cases) WriteFile(folder + "/" + c.sample, SampleBytes(c.sample));
    RunItems({folder});
    auto* button = MainWindow()->findChild<QPushButton*>(QStringLiteral("keptFilesButton"));
    QVERIFY(button && button->isVisible());
    button->click();
    QDialog* details = KeptFilesWindow();
    QVERIFY(details && details->isVisible());
    QAbstractItemModel* model = RunFilesView(details)->model();
    QCOMPARE(model->rowCount(), int(std::size(cases)));
    for (const auto& c : cases) {
      QString format = QStringLiteral("(no row)");
      for (int i = 0; i < model->rowCount(); ++i)
        if (model->index(i, RunRowsModel::kName).data().toString() == QLatin1String(c.sample))
          format = model->index(i, RunRowsModel::kFormat).data().toString();
      QCOMPARE(format, QString::fromUtf8(c.format));
    }
    details->hide();
  }
};

}  // namespace namorex

int main(int argc, char** argv) {
  // For -functions QTest ends the process itself, past the removal of a
  // folder made here: none is made then.
  const bool listing =
      std::any_of(argv + 1, argv + argc, [](const char* a) { return std::string_view(a) == "-functions"; });
  std::optional<namorex::testing::TempDir> state;
  if (!listing) {
    state.emplace();
    setenv("XDG_STATE_HOME", state->path().c_str(), 1);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Namorex"));  // as the window's start sets it
  namorex::WindowWordsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_words_test.moc"
