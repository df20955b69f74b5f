// The window on real widgets under the offscreen platform, with real files.
#include <QAccessible>
#include <QIcon>
#include <QPointer>
#include <QAction>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QComboBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonValue>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <thread>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QTreeWidget>
#include <QScrollBar>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <chrono>
#include <cmath>
#include <memory>
#include <csignal>
#include <sys/resource.h>
#include <QLocalServer>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "batch/run_queue.h"
#include "window/frame_pacer.h"
#include "window/commands.h"
#include "window/busy_indicator.h"
#include "window/drop_target.h"
#include "window/help_windows.h"
#include "window/interface_file.h"
#include "window/open_documents_event.h"
#include "window/open_items.h"
#include "window/preview.h"
#include "window/run_details.h"
#include "window/run_summary_view.h"
#include "window/single_instance.h"
#include "platform/instance_message.h"
#include "window/window_controls.h"
#include "window/window_front_end.h"
#include "batch/batch_run.h"
#include "batch/folder_expansion.h"
#include "batch/shell.h"
#include "journal/journal.h"
#include "window/preferences_sheet.h"
#include "settings/preferences_store.h"
#include <string_view>
#include "ordinary_user.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::MakeDir;
using testing::Names;
using testing::SampleBytes;
using testing::TempDir;
using testing::TempPreferences;
using testing::WriteFile;

// The addresses given to RecordPage, in the order they were asked for. A test that compares the
// list whole has to clear it first, as helpMenuItems does, because init() leaves it alone.
std::vector<std::string> g_openedPages;
bool g_noBrowser = false;  // the opener finds no browser
// Stands in for the page opener from initTestCase on. onFailure is called before this returns, so
// a test with g_noBrowser set can look at the status text or the manual window straight after
// trigger(), with no wait.
void RecordPage(const char* address, std::function<void()> onFailure) {
  g_openedPages.emplace_back(address);
  if (g_noBrowser) onFailure();
}

// What the window showed at one yield of a run. `counter` is the run's own
// text; `shownCounter` what the label reads.
struct Look {
  // Yield() fills a Look by position, not by name, so a field added, dropped or moved here must
  // change in that list too. Swapping two of the bools would still compile and would quietly mix
  // up what the tests check.
  bool running, idle, stopVisible, stopEnabled, counterVisible, barVisible;
  QString status, counter, shownCounter;
  // Both are the numbers the run gave for the folder at hand, read from the bar's properties. The
  // widget's own value and maximum can differ from them, since the bar follows the whole run once
  // its total is known.
  int barValue, barMaximum;
  int visibleBars;  // progress bars on screen
};

// The window's own shell with a look taken at each yield, each yield drawing
// a frame (the window's shell draws one only when a frame is due).
// The shell handed to the window's runs: it records the window's look at
// every yield, or, while `real` is set, is the window's own shell.
class RecordingShell : public Shell {
 public:
  void Yield() override;
  void RunsFinished() override {
    if (real) return real->RunsFinished();
    finished = true;
  }
  void Present() override {
    if (real) return real->Present();
    FramePacer::Get().Present();
  }
  void ArmTimer(double seconds, std::function<void()> callback) override {
    if (real) return real->ArmTimer(seconds, std::move(callback));
    Shell::ArmTimer(seconds, std::move(callback));
  }
  void HideMainWindowWithFade() override {
    if (real) real->HideMainWindowWithFade();
  }
  void ExitToShell(int status) override {
    if (real) return real->ExitToShell(status);
    Shell::ExitToShell(status);
  }
  Shell* real = nullptr;
  std::vector<Look> looks;
  std::function<void()> onYield;
  bool finished = false;
};

// The numbers the tests use: 1 the status text, 2 the running indicator, 4 the idle icon, 5 the
// bar, 6 the counter, 7 Stop. The result is used without a null check, so a number the window does
// not have would crash the test, not fail it.
QWidget* ControlWidget(int id) { return FindControlById(MainWindow(), id); }
QLabel* StatusText() { return qobject_cast<QLabel*>(ControlWidget(1)); }
QProgressBar* Bar() { return qobject_cast<QProgressBar*>(ControlWidget(5)); }
QLabel* Counter() { return qobject_cast<QLabel*>(ControlWidget(6)); }
QPushButton* Stop() { return qobject_cast<QPushButton*>(ControlWidget(7)); }

// The text as the run set it, where the label's text() may be shortened or reworded: the counter
// shows "288 of 20,000 files" while this still gives "(288 of 20000)". Compare with this when the
// run's own words matter, and with text() for what the user reads. A control without the property
// gives an empty string.
QString RunText(QWidget* control) { return control->property("controlText").toString(); }
// The bar's range and value as the run set them (the widget itself shows the
// whole run once its total is known).
int RunValue(QWidget* bar, const char* which) { return bar->property(which).toInt(); }

// findChildren looks through the whole tree under the window, so a progress bar nested in any
// panel counts. isVisible() also needs the ancestors shown, so a bar inside a hidden panel does
// not count.
int VisibleBars() {
  int n = 0;
  for (QProgressBar* bar : MainWindow()->findChildren<QProgressBar*>()) n += bar->isVisible();
  return n;
}

void RecordingShell::Yield() {
  if (real) return real->Yield();
  FramePacer::Get().Present();
  looks.push_back({ControlWidget(2)->isVisible(), ControlWidget(4)->isVisible(), Stop()->isVisible(),
                   Stop()->isEnabled(), Counter()->isVisible(), Bar()->isVisible(), RunText(StatusText()),
                   RunText(Counter()), Counter()->text(), RunValue(Bar(), "controlValue"),
                   RunValue(Bar(), "controlMaximum"), VisibleBars()});
  if (onYield) onYield();
  Shell::Yield();
}

// The controls under `root` that a screen reader could not name or explain:
// every button, box, field, bar, picture and list needs both an accessible
// name and a description. "Role: what it shows" for each one lacking one.
QStringList UnnamedControls(QWidget* root) {
  QStringList missing;
  // Roles outside this list, such as plain text, are passed over. Adding a role makes the check
  // stricter in each window that a test hands to this function.
  const QList<QAccessible::Role> roles = {QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton,
                                          QAccessible::EditableText, QAccessible::ProgressBar, QAccessible::Graphic,
                                          QAccessible::Animation, QAccessible::Table, QAccessible::Tree,
                                          QAccessible::List, QAccessible::ComboBox, QAccessible::PageTabList};
  // A std::function and not a plain lambda, because the walk calls itself by name for the
  // children. A null interface ends that branch.
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    if (!node) return;
    // A control that is invisible at the moment is not reported, though its children are still
    // visited. A clean result therefore speaks for the present look of the window alone, and a
    // caller has to ask again for each look it cares about.
    if (roles.contains(node->role()) && !node->state().invisible &&
        (node->text(QAccessible::Name).isEmpty() || node->text(QAccessible::Description).isEmpty())) {
      QObject* o = node->object();
      missing << QStringLiteral("%1 %2 (name \"%3\", description \"%4\")")
                     .arg(int(node->role()))
                     .arg(o ? o->objectName() : QStringLiteral("?"), node->text(QAccessible::Name),
                          node->text(QAccessible::Description));
    }
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
  };
  walk(QAccessible::queryAccessibleInterface(root));
  return missing;
}

// The luminance contrast of two colours, as WCAG defines it.
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    // Undoes the sRGB curve, so that the weights below apply to linear light. The input is a
    // channel from 0 to 1, as redF() gives it, and 1 stays 1. The three weights add up to 1, so
    // white has luminance 1.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A palette as the dark themes of the desktops give it.
QPalette DarkPalette() {
  // Starts from the default palette and replaces the roles named below; the other roles keep their
  // defaults. setColor() without a group sets the active, inactive and disabled colours alike, so
  // the result does not depend on which window is active.
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
  p.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
  p.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
  p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
  p.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
  p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
  p.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
  p.setColor(QPalette::Mid, QColor(0x4d, 0x53, 0x59));
  p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  p.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
  return p;
}

using testing::AsOrdinaryUser;

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  // Holds the preferences domain the tests normally use. A test that switches to another domain
  // returns to prefs_->domain() before its own goes away.
  std::unique_ptr<TempPreferences> prefs_;
  // One folder for many tests, so each test needs names of its own in it: "three", "named",
  // "long", "undo me" and so on. A test that compares the content of a whole tree makes a TempDir
  // of its own instead.
  std::unique_ptr<TempDir> dir_;
  RecordingShell shell_;

  // Posts the items as one event and spins the event loop until the run has ended; the queue owns
  // the event. The flag is cleared before the post, or the end of the last run would satisfy the
  // wait. On a timeout the macro leaves this helper and not the test that called it, so the test
  // goes on to its next line.
  void RunItems(const DocumentList& items) {
    shell_.finished = false;
    QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(items));
    QTRY_VERIFY_WITH_TIMEOUT(shell_.finished, 20000);
  }
  // Finds an item by its command code, so a change of menu texts does not disturb the tests.
  // Returns null when no action has the code, and nearly all callers use the result unchecked.
  QAction* MenuAction(uint32_t command) {
    for (QAction* a : MainMenuBar()->findChildren<QAction*>())
      if (CommandOf(a) == command) return a;
    return nullptr;
  }
  // Hands the event straight to the target, at its centre, with no drag of the platform behind it.
  // The handler has finished when this returns. The data stays the caller's, and a type other than
  // DragEnter or Drop is sent as a leave, for which data may be null.
  void SendDrag(QEvent::Type type, QMimeData* data, QWidget* target) {
    QPoint at = target->rect().center();
    if (type == QEvent::DragEnter) {
      QDragEnterEvent e(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &e);
      lastAccepted_ = e.isAccepted();
    } else if (type == QEvent::Drop) {
      QDropEvent e(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &e);
      lastAccepted_ = e.isAccepted();
    } else {
      QDragLeaveEvent e;
      QApplication::sendEvent(target, &e);
    }
  }
  // Whether the target took the last enter or drop. A leave does not touch it, so it must be read
  // before the next enter or drop.
  bool lastAccepted_ = false;

  // The sheet, opened through its menu item.
  QDialog* OpenSheet() {
    MenuAction(FourCharCode("pref"))->trigger();
    auto* sheet = qobject_cast<QDialog*>(PreferencesSheet());
    return sheet && sheet->isVisible() ? sheet : nullptr;
  }
  QPushButton* SheetButton(const char* name) { return PreferencesSheet()->findChild<QPushButton*>(name); }
  QLineEdit* Field() { return qobject_cast<QLineEdit*>(IgnoreExtensionsField()); }
  // A mapping file that gives JPEG its other spellings, for the runs of one test.
  std::unique_ptr<testing::ScopedEnv> JpegMapping(const TempDir& dir) {
    WriteFile(dir / "mime.types", "image/jpeg jpeg jpg jpe\n");
    return std::make_unique<testing::ScopedEnv>("NAMOREX_MIME_TYPES", dir / "mime.types");
  }
  // The rows of the last run's Details, as shown (kept ones: "name: why";
  // renamed ones: "name -> new name").
  QStringList DetailRows(bool renamedToo = false) {
    QStringList rows;
    QTreeView* view = RunFilesView(KeptFilesWindow());
    QAbstractItemModel* model = view ? view->model() : nullptr;
    for (int i = 0; model && i < model->rowCount(); ++i) {
      bool renamed = model->index(i, 0).data(RunRowsModel::kRenamedRole).toBool();
      if (renamed && !renamedToo) continue;
      rows << model->index(i, 0).data().toString() + (renamed ? " -> " : ": ") +
                  model->index(i, renamed ? RunRowsModel::kNewName : RunRowsModel::kOutcome).data().toString();
    }
    return rows;
  }
  QStringList KeptRows() { return DetailRows(); }
  // The rows a Details or preview window shows, in the order shown: "name ->
  // new name" for the renamed, "name: outcome" for the others.
  QStringList ListRows(QDialog* window) {
    QStringList rows;
    QTreeView* view = RunFilesView(window);
    QAbstractItemModel* model = view ? view->model() : nullptr;
    for (int i = 0; model && i < model->rowCount(); ++i) {
      bool renamed = model->index(i, 0).data(RunRowsModel::kRenamedRole).toBool();
      rows << model->index(i, 0).data().toString() + (renamed ? " -> " : ": ") +
                  model->index(i, renamed ? RunRowsModel::kNewName : RunRowsModel::kOutcome).data().toString();
    }
    return rows;
  }
  void MakeMainWindowActive() {
    MainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
  }

 private Q_SLOTS:
  void initTestCase() {
    // Counts are grouped as an English reader expects, whatever LANG says.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    prefs_ = std::make_unique<TempPreferences>();
    dir_ = std::make_unique<TempDir>();
    SetPageOpener(RecordPage);
    QCOMPARE(StartUp({}, false, &shell_), 0);
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow()));
  }
  void init() {
    shell_.onYield = nullptr;
    shell_.looks.clear();
    CancelFlag = false;
    g_noBrowser = false;
  }

  // Has to stay the first test: it expects the window as StartUp left it, with no run behind it
  // and so no summary.
  void firstLook() {
    QCOMPARE(StatusText()->text(), QString(kIdleText));
    QVERIFY(ControlWidget(4)->isVisible());
    QVERIFY(!ControlWidget(2)->isVisible());
    QVERIFY(!Bar()->isVisible());
    QVERIFY(!Counter()->isVisible());
    QVERIFY(!Stop()->isVisible());
    QVERIFY(!Stop()->isEnabled());
    QVERIFY(MenuAction(FourCharCode("pref"))->isEnabled());
    QCOMPARE(MenuAction(FourCharCode("quit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(MenuAction(FourCharCode("open"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QVERIFY(MenuAction(FourCharCode("opnF")));
    QCOMPARE(RunSummaryText(), QString());
    // The hidden Stop button keeps no room: the drop area reaches the margin.
    QWidget* content = MainWindow()->centralWidget();
    QWidget* dropArea = content->findChild<QWidget*>("dropArea");
    // QRect::right() is x + width - 1, hence the 1 taken off here. With a content width of 400 and
    // a right margin of 12, the area's last column is 387. A Stop button that kept its room would
    // put the edge further left.
    QCOMPARE(dropArea->geometry().right(), content->width() - 1 - content->layout()->contentsMargins().right());
  }

  // A screen reader can name and explain every control of the window and of
  // the sheet.
  void everyControlHasAnAccessibleNameAndDescription() {
    // The findings of three looks gather in one list: idle, running and the sheet. Controls hidden
    // in one look are skipped there, which is why the idle look alone would say nothing about the
    // bar or Stop.
    QStringList missing = UnnamedControls(MainWindow());
    // And in the running state, with the indicator, the bar and Stop shown.
    std::string folder = *dir_ / "named";
    MakeDir(folder);
    for (const char* n : {"a", "b"}) WriteFile(folder + "/" + n, SampleBytes("holiday"));
    bool looked = false;
    shell_.onYield = [&] {
      // Looks once, at the first yield that has the bar on screen. The flag is checked after the
      // run, because a run that never showed its bar would leave the list empty and seem to pass.
      if (looked || !Bar()->isVisible()) return;
      looked = true;
      missing << UnnamedControls(MainWindow());
    };
    RunItems({folder});
    shell_.onYield = nullptr;
    QVERIFY(looked);
    QDialog* sheet = OpenSheet();
    QVERIFY(sheet);
    missing << UnnamedControls(sheet);
    // The sheet is closed before the verdict, so that a missing name does not leave a window-modal
    // sheet in front of the tests that follow.
    sheet->reject();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join("\n")));
  }

  void theIconComesInTheUsualSizes() {
    QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) QVERIFY2(sizes.contains(QSize(n, n)), qPrintable(QString::number(n)));
    auto* idle = qobject_cast<QLabel*>(ControlWidget(4));
    // Measured in device-independent pixels, so a picture with twice the pixels for a dense screen
    // still counts as 64 by 64.
    QCOMPARE(idle->pixmap().deviceIndependentSize(), QSizeF(64, 64));
  }

  void theTextStaysCentredBesideTheIconAsTheWindowGrows() {
    QSize before = MainWindow()->size();
    MainWindow()->resize(900, 480);
    QTRY_COMPARE(MainWindow()->size(), QSize(900, 480));
    QWidget* dropArea = MainWindow()->centralWidget()->findChild<QWidget*>("dropArea");
    // The label and the icon may sit in different parents, so both centres are brought into the
    // drop area's coordinates before they are compared. mapTo() needs the drop area to be an
    // ancestor of the widget. Four pixels of difference are allowed.
    auto middle = [dropArea](QWidget* w) { return w->mapTo(dropArea, w->rect().center()).y(); };
    QVERIFY2(std::abs(middle(StatusText()) - middle(ControlWidget(4))) <= 4,
             qPrintable(QStringLiteral("text %1, icon %2").arg(middle(StatusText())).arg(middle(ControlWidget(4)))));
    MainWindow()->resize(before);
  }

  void theIdleTextReadsWellOnBothPalettes_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
  }
  void theIdleTextReadsWellOnBothPalettes() {
    QFETCH(bool, dark);
    QPalette saved = QApplication::palette();
    if (dark) QApplication::setPalette(DarkPalette());
    // Gives the window a few turns of the event loop to take the new palette and repaint before it
    // is grabbed.
    QTest::qWait(20);
    QWidget* dropArea = MainWindow()->centralWidget()->findChild<QWidget*>("dropArea");
    QImage painted = dropArea->grab().toImage();
    // Below the icon's cell, inside the dashed frame, nothing but background.
    QColor background = painted.pixelColor(8, painted.height() / 2);
    QColor text = StatusText()->palette().color(StatusText()->foregroundRole());
    double contrast = Contrast(text, background);
    // And the dashed frame stands out from the window's background as a
    // control's edge must (3:1), on the dark palette as on the light.
    double border = 0;
    // The frame is dashed, so many of these pixels fall in a gap and give a contrast near 1. The
    // highest value found in the three leftmost columns is the one that counts. The top and bottom
    // four rows are left out of the search.
    for (int y = 4; y < painted.height() - 4; ++y)
      for (int x = 0; x < 3; ++x) border = std::max(border, Contrast(painted.pixelColor(x, y), background));
    // Both contrasts are already worked out, so the palette can go back before the checks. A
    // failure then does not leave the later tests in dark colours.
    QApplication::setPalette(saved);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1:1").arg(contrast, 0, 'f', 2)));
    QVERIFY2(border >= 3.0, qPrintable(QStringLiteral("the frame: %1:1").arg(border, 0, 'f', 2)));
  }

  // Follows the smallest complete run yield by yield. It pins down the order in which the run sets
  // its texts, counter and bar, so a change to where a run yields shows up here first.
  void folderOfThreeImages() {
    std::string folder = *dir_ / "three";
    MakeDir(folder);
    for (const char* n : {"a", "b", "c"}) WriteFile(folder + "/" + n, SampleBytes("holiday"));
    RunItems({folder});
    // With three files there are nine looks: 0 counting, 1 collecting, then 2, 4 and 6 with a
    // file's name, 3, 5 and 7 with its counter, and 8 at the end. The loop below relies on these
    // positions.
    QCOMPARE(Names(folder), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    // Yields: count, collect, then per file its name and its counter.
    QCOMPARE(shell_.looks.size(), size_t(2 + 3 * 2 + 1));
    const Look& counting = shell_.looks[0];
    QVERIFY(counting.running && !counting.idle && counting.stopVisible && counting.stopEnabled);
    QCOMPARE(counting.status, QStringLiteral("Counting files in three..."));
    QCOMPARE(shell_.looks[1].status, QStringLiteral("Collecting files in three.."));
    QStringList counters, shown;
    QList<int> values;
    // Steps from one file's name to the next; i + 1 is the same file's counter look. The run's
    // text "(1 of 3)" and the label's "1 of 3 files" are gathered side by side, as the two are
    // meant to differ.
    for (size_t i = 2; i < 8; i += 2) {
      QVERIFY(shell_.looks[i].status.startsWith("File: "));
      QVERIFY(shell_.looks[i].counterVisible && shell_.looks[i].barVisible);
      // One bar on screen: the run indicator is no second one.
      QCOMPARE(shell_.looks[i].visibleBars, 1);
      counters << shell_.looks[i + 1].counter;
      shown << shell_.looks[i + 1].shownCounter;
      values << shell_.looks[i + 1].barValue;
      // The run's own range for three files goes from 0 to 2, not to 3: the first file sets 0 and
      // the last sets 2. At the counter looks the bar is therefore one file behind, which gives 0,
      // 0 and 1.
      QCOMPARE(shell_.looks[i].barMaximum, 2);
    }
    QCOMPARE(counters, QStringList({"(1 of 3)", "(2 of 3)", "(3 of 3)"}));
    QCOMPARE(shown, QStringList({"1 of 3 files", "2 of 3 files", "3 of 3 files"}));
    QCOMPARE(values, QList<int>({0, 0, 1}));  // the bar is set after the counter's yield
    // The value stays readable after the run although the bar itself is hidden by now. It is the
    // step the last counter look could not yet show.
    QCOMPARE(RunValue(Bar(), "controlValue"), 2);
    QVERIFY(dynamic_cast<BusyIndicator*>(ControlWidget(2)));
    // Back to idle, with the run's summary under the idle text.
    QCOMPARE(StatusText()->text(), QString(kIdleText));
    QVERIFY(ControlWidget(4)->isVisible() && !ControlWidget(2)->isVisible() && !Stop()->isVisible());
    QVERIFY(!Bar()->isVisible() && !Counter()->isVisible());
    QCOMPARE(RunSummaryText(), QStringLiteral("3 renamed"));
    // Details says what was renamed, to what.
    auto* details = MainWindow()->findChild<QPushButton*>("keptFilesButton");
    QVERIFY(details->isVisible());
    QTest::mouseClick(details, Qt::LeftButton);
    QStringList rows = DetailRows(true);
    // Sorted because the order in which a run takes the files of a folder is not what is checked
    // here.
    rows.sort();
    QCOMPARE(rows, QStringList({"a -> a.jpg", "b -> b.jpg", "c -> c.jpg"}));
    KeptFilesWindow()->hide();
  }

  // The Details of a run: what was renamed and what kept its name in one
  // list that a choice and a text narrow, a long name that pushes no column
  // away, the folder opened, the rows copied, and the run undone from there.
  // A run of more files than a screenful of thousands: every one listed and
  // counted where it belongs, none of the renamed counted as kept.
  // The preferences' scope holds for files dropped themselves: one that it
  // leaves out keeps its name, is counted in the summary, and the Details
  // say what left it out.
  void aDroppedFileTheScopeLeavesOutIsSaid() {
    TempDir tree;
    for (const char* name : {"a.tmp", "b", ".e"}) WriteFile(tree / name, SampleBytes("holiday"));
    const WalkScope saved = WindowRunSettings().scope;
    WindowRunSettings().scope.exclude = {"*.tmp"};
    WindowRunSettings().scope.skipHidden = true;
    RunItems({tree / "a.tmp", tree / "b", tree / ".e"});
    WindowRunSettings().scope = saved;
    QCOMPARE(Names(tree.path()), (std::vector<std::string>{".e", "a.tmp", "b.jpg"}));
    QCOMPARE(RunSummaryText(), QStringLiteral("1 renamed, 2 left out"));
    QTest::mouseClick(MainWindow()->findChild<QPushButton*>("keptFilesButton"), Qt::LeftButton);
    QDialog* details = KeptFilesWindow();
    QVERIFY(details && details->isVisible());
    details->findChild<QComboBox*>("showFiles")->setCurrentIndex(2);  // kept their names
    QStringList kept = KeptRows();
    kept.sort();
    QCOMPARE(kept, QStringList({".e: left out by --skip-hidden", "a.tmp: left out by --exclude '*.tmp'"}));
    details->findChild<QComboBox*>("showFiles")->setCurrentIndex(0);
    details->hide();
  }

  void theDetailsListEveryFileOfABigRun() {
    TempDir tree;
    std::string jpeg = SampleBytes("holiday");
    for (int i = 0; i < 12000; ++i) WriteFile(tree / ("f" + std::to_string(i)), jpeg);
    WriteFile(tree / "f0.jpg", "someone else's");
    RunItems({tree.path()});
    QTest::mouseClick(MainWindow()->findChild<QPushButton*>("keptFilesButton"), Qt::LeftButton);
    QDialog* details = KeptFilesWindow();
    QVERIFY(details && details->isVisible());
    QCOMPARE(details->findChild<QLabel*>("detailsHeading")->text(),
             QStringLiteral("11,999 renamed, 1 not an image, 1 left as it was: name taken"));
    QCOMPARE(RunFilesView(details)->model()->rowCount(), 12001);
    details->hide();
  }

  // Details and the preview open with every column as wide as its
  // contents and its heading, the last one too; on a screen with the room
  // (CTest runs this on one of 1280 pixels as well) the window shows them
  // all, the last one stretching to its edge.
  void theColumnsShowWhatTheyHold_data() {
    QTest::addColumn<bool>("preview");
    QTest::newRow("Details") << false;
    QTest::newRow("the preview") << true;
  }
  void theColumnsShowWhatTheyHold() {
    QFETCH(bool, preview);
    TempDir tree;
    const std::string folder = tree / "Albums/Mountains in July 2026";
    MakeDir(tree / "Albums");
    MakeDir(folder);
    WriteFile(folder + "/IMG_20260704_183012_HDR", SampleBytes("holiday"));
    WriteFile(folder + "/screenshot", SampleBytes("screenshot"));
    WriteFile(folder + "/taken", SampleBytes("holiday"));
    WriteFile(folder + "/taken.jpg", "someone else's");
    QDialog* window = nullptr;
    if (preview) {
      QCoreApplication::postEvent(qApp, new OpenDocumentsEvent({tree / "Albums"}, OpenDocumentsEvent::Mode::kPreview));
      QTRY_VERIFY_WITH_TIMEOUT(PreviewWindow() && PreviewWindow()->isVisible(), 20000);
      window = PreviewWindow();
    } else {
      RunItems({tree / "Albums"});
      QTest::mouseClick(MainWindow()->findChild<QPushButton*>("keptFilesButton"), Qt::LeftButton);
      window = KeptFilesWindow();
    }
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    QTreeView* view = RunFilesView(window);
    QHeaderView* header = view->header();
    QStringList cut;
    for (int c = 0; c < header->count(); ++c) {
      const int needs = std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c), header->sectionSizeHint(c));
      if (header->sectionSize(c) < needs)
        cut << QStringLiteral("%1: %2 of %3").arg(view->model()->headerData(c, Qt::Horizontal).toString())
                   .arg(header->sectionSize(c))
                   .arg(needs);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    QVERIFY(window->width() <= window->screen()->availableGeometry().width());
    if (window->screen()->availableGeometry().width() >= 1280) {
      QCOMPARE(header->length(), view->viewport()->width());  // the last column reaches the edge, and no further
      QVERIFY(!view->horizontalScrollBar()->isVisible());
    }
    if (preview) PreviewWindow()->findChild<QPushButton*>("cancelPreviewButton")->click();
    else window->hide();
  }

  void theDetailsSayWhatChanged() {
    TempDir tree;
    std::string jpeg = SampleBytes("holiday");
    for (int i = 0; i < 200; ++i) WriteFile(tree / ("shot " + std::to_string(i)), jpeg);
    const std::string longName(246, 'n');
    WriteFile(tree / longName, jpeg);
    WriteFile(tree / "taken", jpeg);
    WriteFile(tree / "taken.jpg", "someone else's");
    RunItems({tree.path()});
    QTest::mouseClick(MainWindow()->findChild<QPushButton*>("keptFilesButton"), Qt::LeftButton);
    QDialog* details = KeptFilesWindow();
    QVERIFY(details && details->isVisible());
    QVERIFY(UnnamedControls(details).isEmpty());
    QTreeView* view = RunFilesView(details);
    QCOMPARE(view->model()->rowCount(), 203);
    auto* show = details->findChild<QComboBox*>("showFiles");
    show->setCurrentIndex(2);  // kept their names
    QStringList kept = KeptRows();
    kept.sort();
    QCOMPARE(kept, QStringList({"taken.jpg: not an image", "taken: left as it was: name taken"}));
    show->setCurrentIndex(3);  // left as they were
    QCOMPARE(KeptRows(), QStringList({"taken: left as it was: name taken"}));
    show->setCurrentIndex(1);  // renamed
    QCOMPARE(view->model()->rowCount(), 201);
    details->findChild<QLineEdit*>("filterFiles")->setText("SHOT 19");
    QStringList rows = DetailRows(true);
    rows.sort();
    QCOMPARE(rows, QStringList({"shot 19 -> shot 19.jpg", "shot 190 -> shot 190.jpg", "shot 191 -> shot 191.jpg",
                                "shot 192 -> shot 192.jpg", "shot 193 -> shot 193.jpg", "shot 194 -> shot 194.jpg",
                                "shot 195 -> shot 195.jpg", "shot 196 -> shot 196.jpg", "shot 197 -> shot 197.jpg",
                                "shot 198 -> shot 198.jpg", "shot 199 -> shot 199.jpg"}));
    details->findChild<QLineEdit*>("filterFiles")->clear();
    show->setCurrentIndex(0);
    // The long name is cut to a third of the list: Why and Folder stay in sight.
    QVERIFY(view->header()->sectionSize(0) <= std::max(720, details->width()) / 3);
    QVERIFY(details->width() <= details->screen()->availableGeometry().width());
    // A larger font widens the headings, and no heading is cut for it.
    {
      QFont normal = QApplication::font();
      QFont large = normal;
      large.setPointSizeF(normal.pointSizeF() * 1.6);
      QApplication::setFont(large);
      QTest::mouseClick(MainWindow()->findChild<QPushButton*>("keptFilesButton"), Qt::LeftButton);
      QHeaderView* header = RunFilesView(KeptFilesWindow())->header();
      for (int column : {0, 1})
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                 qPrintable(QStringLiteral("column %1: %2 < %3").arg(column).arg(header->sectionSize(column))
                                .arg(header->sectionSizeHint(column))));
      QApplication::setFont(normal);
      QTest::mouseClick(MainWindow()->findChild<QPushButton*>("keptFilesButton"), Qt::LeftButton);
      details = KeptFilesWindow();
      view = RunFilesView(details);
      show = details->findChild<QComboBox*>("showFiles");
    }
    // Sorted by name at a click on its header.
    view->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(view->model()->index(0, 0).data().toString(), QString::fromStdString(longName));
    // Copy: the selected rows as text, a line each.
    view->selectionModel()->select(view->model()->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(details->findChild<QPushButton*>("copyButton"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Name\tOutcome\tNew name\tFormat\tFolder\nshot 0\trenamed\tshot 0.jpg\tJPEG image\t%1\n")
                 .arg(QString::fromStdString(tree.path())));
    // Open Folder: the selected file's folder.
    QString opened;
    SetFolderOpener([&opened](const QString& folder) { opened = folder; return true; });
    QTest::mouseClick(details->findChild<QPushButton*>("openFolderButton"), Qt::LeftButton);
    SetFolderOpener(nullptr);
    QCOMPARE(opened, QString::fromStdString(tree.path()));
    // Undo This Run: asked, then done.
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box && box->objectName() == "undoQuestion");
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::AcceptRole) b->click();
    });
    QTest::mouseClick(details->findChild<QPushButton*>("undoRunButton"), Qt::LeftButton);
    QCOMPARE(StatusText()->text(), QString(kIdleText));
    QCOMPARE(RunSummaryText(), QStringLiteral("Undid 201 renames."));
    QVERIFY(testing::Exists(tree / "shot 0") && testing::Exists(tree / longName));
  }

  // Beside the counter of the folder at hand, the whole run: its files in
  // all once they are counted, the time left once it means something, and
  // the bar following the whole run rather than starting again per folder.
  void theWholeRunsProgressShowsBesideTheFolders() {
    TempDir tree;
    for (const char* folder : {"first", "second"}) MakeDir(tree / folder);
    for (int i = 0; i < 3; ++i) WriteFile(tree / ("first/" + std::to_string(i)), SampleBytes("holiday"));
    for (int i = 0; i < 5; ++i) WriteFile(tree / ("second/" + std::to_string(i)), SampleBytes("holiday"));
    QStringList overall;
    QList<int> bar;  // in percent, at every yield once the bar is the whole run's
    shell_.onYield = [&] {
      auto* label = MainWindow()->findChild<QLabel*>("overallText");
      // A text is added only when it differs from the last one, so the list reads as the sequence
      // of texts the user saw, not one entry per yield.
      if (label->isVisible() && (overall.isEmpty() || overall.last() != label->text())) overall << label->text();
      // A maximum of 10000 marks the bar as showing the whole run. Yields before that are left
      // out, since the bar then still has another range. Divided by 100 the value is a percentage:
      // 3750 counts as 37.
      if (Bar()->maximum() == 10000) bar << Bar()->value() / 100;
    };
    RunItems({tree / "first", tree / "second"});
    shell_.onYield = nullptr;
    QVERIFY2(overall.contains("3 of 8 files in all") && overall.contains("8 of 8 files in all"),
             qPrintable(overall.join(" | ")));
    // It never starts again at the second folder, and it ends full.
    QVERIFY2(!bar.isEmpty() && std::is_sorted(bar.begin(), bar.end()) && bar.last() == 100,
             qPrintable(QString::number(bar.isEmpty() ? -1 : bar.last())));
    QVERIFY(!MainWindow()->findChild<QLabel*>("overallText")->isVisible());  // the run is over
    // Here the progress is worked without a run and given its times as arguments, so no waiting is
    // needed. After 1 second the text names no time yet. After 10 seconds, 25,000 files mean 2,500
    // a second, and the 75,000 left need 30 seconds: "0:30 left".
    OverallProgress progress;
    auto t0 = OverallProgress::Clock::now();
    progress.Begin(100000, t0);
    for (int i = 0; i < 25000; ++i) progress.FileDone();
    QCOMPARE(progress.Text(t0 + std::chrono::seconds(1)), QStringLiteral("25,000 of 100,000 files in all"));
    QCOMPARE(progress.Text(t0 + std::chrono::seconds(10)), QStringLiteral("25,000 of 100,000 files in all \u00B7 0:30 left"));
  }

  // The whole run's count holds only the files the scope lets in (hidden
  // folders skipped, a pattern left out) and never a folder that could not
  // be read: it ends at "3 of 3 files in all", the summary saying the rest.
  void theWholeRunsTotalKeepsToTheScope() {
    TempDir tree, home;
    const std::string jpeg = SampleBytes("holiday");
    for (const char* folder : {"first", "second", "first/.hidden", "first/skipped", "second/locked"}) MakeDir(tree / folder);
    for (const char* n : {"first/1", "first/2", "second/3", "first/.hidden/4", "first/.hidden/5", "first/skipped/6",
                          "second/locked/7"})
      WriteFile(tree / n, jpeg);
    std::optional<AsOrdinaryUser> user;
    if (geteuid() == 0) {
      user.emplace(std::vector<std::string>{tree.path(), home.path()});
      if (!user->ok) QSKIP("no ordinary user to run as");
    }
    QCOMPARE(chmod((tree / "second/locked").c_str(), 0), 0);
    StoreDomain().SetValue(kExcludeKey, QJsonValue(QJsonArray({QStringLiteral("skipped")})));
    StoreDomain().SetValue(kSkipHiddenKey, QJsonValue(true));
    StoreDomain().Synchronize();
    QString problem;
    QVERIFY2(LoadScope(WindowRunSettings().scope, &problem), qPrintable(problem));
    QStringList overall;
    shell_.onYield = [&] {
      auto* label = MainWindow()->findChild<QLabel*>("overallText");
      if (label->isVisible() && !label->text().isEmpty() && (overall.isEmpty() || overall.last() != label->text()))
        overall << label->text();
    };
    {
      testing::ScopedEnv state("XDG_STATE_HOME", home / "state");
      if (user) user->Become();
      RunItems({tree / "first", tree / "second"});
      if (user) user->Leave();
    }
    shell_.onYield = nullptr;
    chmod((tree / "second/locked").c_str(), 0700);
    StoreDomain().SetValue(kExcludeKey, std::nullopt);
    StoreDomain().SetValue(kSkipHiddenKey, std::nullopt);
    StoreDomain().Synchronize();
    QVERIFY(LoadScope(WindowRunSettings().scope, &problem));
    QVERIFY2(!overall.isEmpty() && overall.last() == QStringLiteral("3 of 3 files in all"), qPrintable(overall.join(" | ")));
    for (const QString& text : overall) QVERIFY2(text.endsWith("of 3 files in all"), qPrintable(overall.join(" | ")));
    QVERIFY2(RunSummaryText().startsWith("3 renamed, 1 folder could not be read\n"), qPrintable(RunSummaryText()));
  }

  // The preview runs the plan and renames nothing; its Rename makes exactly
  // what it showed, each file checked again at its turn: one changed since,
  // one gone and one new keep their names and say why. Cancel changes
  // nothing, and with the preference every drop is previewed first.
  void thePreviewShowsThenRenamesExactlyThat() {
    TempDir tree;
    for (const char* n : {"a", "b", "c", "taken"}) WriteFile(tree / n, SampleBytes("holiday"));
    WriteFile(tree / "taken.jpg", "someone else's");
    auto preview = [&](OpenDocumentsEvent::Mode mode) {
      shell_.finished = false;
      QCoreApplication::postEvent(qApp, new OpenDocumentsEvent({tree.path()}, mode));
      QTRY_VERIFY_WITH_TIMEOUT(PreviewWindow() && PreviewWindow()->isVisible(), 20000);
    };
    preview(OpenDocumentsEvent::Mode::kPreview);
    QCOMPARE(Names(tree.path()), (std::vector<std::string>{"a", "b", "c", "taken", "taken.jpg"}));
    QVERIFY(UnnamedControls(PreviewWindow()).isEmpty());
    QStringList rows = ListRows(PreviewWindow());
    rows.sort();
    QCOMPARE(rows, QStringList({"a -> a.jpg", "b -> b.jpg", "c -> c.jpg", "taken.jpg: not an image",
                                "taken: would be left as it was: name taken"}));
    // Cancel: nothing.
    PreviewWindow()->findChild<QPushButton*>("cancelPreviewButton")->click();
    QVERIFY(!PreviewWindow()->isVisible());
    QCOMPARE(Names(tree.path()), (std::vector<std::string>{"a", "b", "c", "taken", "taken.jpg"}));
    // Again, and then the tree changes before Rename.
    preview(OpenDocumentsEvent::Mode::kPreview);
    WriteFile(tree / "b", SampleBytes("holiday") + "changed");
    QCOMPARE(unlink((tree / "c").c_str()), 0);
    WriteFile(tree / "d", SampleBytes("holiday"));
    shell_.finished = false;
    QTest::mouseClick(PreviewWindow()->findChild<QPushButton*>("renameButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(shell_.finished, 20000);
    QCOMPARE(Names(tree.path()), (std::vector<std::string>{"a.jpg", "b", "d", "taken", "taken.jpg"}));
    QTest::mouseClick(MainWindow()->findChild<QPushButton*>("keptFilesButton"), Qt::LeftButton);
    QStringList kept = KeptRows();
    kept.sort();
    QCOMPARE(kept, QStringList({"b: left as it was: not as previewed (it changed after the preview)",
                                "d: left as it was: not as previewed (the preview did not show it renamed)",
                                "taken.jpg: not an image", "taken: left as it was: name taken"}));
    KeptFilesWindow()->hide();
    // The preference: a drop is previewed first.
    StoreDomain().SetValue(kPreviewBeforeRenamingKey, QJsonValue(true));
    StoreDomain().Synchronize();
    preview(OpenDocumentsEvent::Mode::kDropped);
    StoreDomain().SetValue(kPreviewBeforeRenamingKey, std::nullopt);
    StoreDomain().Synchronize();
    QCOMPARE(Names(tree.path()), (std::vector<std::string>{"a.jpg", "b", "d", "taken", "taken.jpg"}));
    PreviewWindow()->findChild<QPushButton*>("cancelPreviewButton")->click();
  }

  // The preview as a working list: it says that nothing is renamed while it
  // is built, with the last run's summary out of sight; Show, Filter and
  // Copy as in Details; conflicts marked; Enter closes it renaming nothing;
  // a drop while it is open waits for it; files and folders left out keep
  // their names and say so, a file that would now get another name than
  // the one shown keeps its name, and Rename is there only while something
  // would be renamed. A stopped preview offers no part of a plan.
  void thePreviewIsAWorkingList() {
    TempDir tree, other;
    const std::string jpeg = SampleBytes("holiday");
    for (const char* n : {"a", "b", "x", "right.jpg", "taken"}) WriteFile(tree / n, jpeg);
    WriteFile(tree / "taken.jpg", "someone else's");
    MakeDir(tree / "sub");
    for (const char* n : {"sub/c", "sub/d"}) WriteFile(tree / n, jpeg);
    WriteFile(other / "y", jpeg);
    WriteFile(other / "z", jpeg);
    RunItems({other / "z"});  // a last run, whose summary the preview hides
    QCOMPARE(RunSummaryText(), QStringLiteral("1 renamed"));
    QStringList during;
    shell_.onYield = [&] {
      QString line = RunSummaryText() + (MainWindow()->findChild<QPushButton*>("keptFilesButton")->isVisible() ? " [Details]" : "");
      if (during.isEmpty() || during.last() != line) during << line;
    };
    auto preview = [&](const std::string& folder) {
      QCoreApplication::postEvent(qApp, new OpenDocumentsEvent({folder}, OpenDocumentsEvent::Mode::kPreview));
      QTRY_VERIFY_WITH_TIMEOUT(PreviewWindow() && PreviewWindow()->isVisible(), 20000);
    };
    preview(tree.path());
    shell_.onYield = nullptr;
    // While it is built, then once it is shown; never the last run's "1 renamed".
    const QString shown = QStringLiteral("5 would be renamed, 1 already right, 1 not an image, 1 would be left as it was: name taken. "
                                         "Nothing is renamed until you choose Rename.");
    QVERIFY2(during == QStringList({"Previewing: nothing is renamed.", shown}), qPrintable(during.join(" | ")));
    QDialog* window = PreviewWindow();
    QCOMPARE(window->findChild<QLabel*>("previewHeading")->text(), shown);
    QTreeView* view = RunFilesView(window);
    QAbstractItemModel* model = view->model();
    auto* show = window->findChild<QComboBox*>("showFiles");
    QCOMPARE(show->count(), 4);
    show->setCurrentIndex(1);  // would be renamed
    QCOMPARE(model->rowCount(), 5);
    show->setCurrentIndex(3);  // conflicts, marked
    QCOMPARE(ListRows(window), QStringList({"taken: would be left as it was: name taken"}));
    QVERIFY(!model->index(0, RunRowsModel::kName).data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(model->index(0, RunRowsModel::kOutcome).data(Qt::ForegroundRole).canConvert<QColor>());
    QVERIFY(!model->index(0, RunRowsModel::kOutcome).data(Qt::ForegroundRole).isNull());
    QTest::mouseClick(window->findChild<QPushButton*>("copyButton"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Name\tOutcome\tNew name\tFormat\tFolder\n"
                            "taken\twould be left as it was: name taken\ttaken.jpg\tJPEG image\t%1\n")
                 .arg(QString::fromStdString(tree.path())));
    show->setCurrentIndex(0);
    window->findChild<QLineEdit*>("filterFiles")->setText("/sub");
    QCOMPARE(model->rowCount(), 2);
    window->findChild<QLineEdit*>("filterFiles")->clear();
    // A drop while the preview is open waits for it.
    shell_.finished = false;
    QCoreApplication::postEvent(qApp, new OpenDocumentsEvent({other / "y"}));
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QCOMPARE(Names(other.path()), (std::vector<std::string>{"y", "z.jpg"}));
    // Enter is Cancel: nothing renamed; then the drop has its run.
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(!window->isVisible());
    QCOMPARE(RunSummaryText(), QStringLiteral("Preview closed: nothing was renamed."));
    QTRY_VERIFY_WITH_TIMEOUT(shell_.finished, 20000);
    QCOMPARE(Names(other.path()), (std::vector<std::string>{"y.jpg", "z.jpg"}));
    QCOMPARE(Names(tree.path()), (std::vector<std::string>{"a", "b", "right.jpg", "sub", "taken", "taken.jpg", "x"}));
    // Again: a left out, sub left out as a folder, x changed before Rename.
    preview(tree.path());
    window = PreviewWindow();
    view = RunFilesView(window);
    model = view->model();
    auto* rename = window->findChild<QPushButton*>("renameButton");
    QVERIFY(rename->isEnabled());
    auto rowOf = [&](const QString& name) {
      for (int i = 0; i < model->rowCount(); ++i)
        if (model->index(i, 0).data().toString() == name) return model->index(i, 0);
      return QModelIndex();
    };
    for (const char* n : {"a", "b", "x", "c", "d"}) QVERIFY(model->setData(rowOf(n), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(!rename->isEnabled());  // nothing left to rename
    for (const char* n : {"b", "x", "c"}) model->setData(rowOf(n), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(rename->isEnabled());
    view->selectionModel()->select(rowOf("c"), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::mouseClick(window->findChild<QPushButton*>("leaveOutFolderButton"), Qt::LeftButton);
    QCOMPARE(rowOf("c").data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model->index(rowOf("d").row(), RunRowsModel::kOutcome).data().toString(), QStringLiteral("left out by you"));
    WriteFile(tree / "x", SampleBytes("screenshot"));  // a PNG now: it would get .png, not the .jpg shown
    shell_.finished = false;
    QTest::mouseClick(rename, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(shell_.finished, 20000);
    QCOMPARE(Names(tree.path()), (std::vector<std::string>{"a", "b.jpg", "right.jpg", "sub", "taken", "taken.jpg", "x"}));
    QCOMPARE(Names(tree / "sub"), (std::vector<std::string>{"c", "d"}));
    QCOMPARE(RunSummaryText(),
             QStringLiteral("1 renamed, 1 already right, 1 not an image, 3 left as they were: left out by you, "
                            "1 left as it was: name taken, 1 left as it was: not as previewed"));
    QTest::mouseClick(MainWindow()->findChild<QPushButton*>("keptFilesButton"), Qt::LeftButton);
    QStringList rows = ListRows(KeptFilesWindow());
    rows.sort();
    QCOMPARE(rows, QStringList({"a: left as it was: left out by you", "b -> b.jpg", "c: left as it was: left out by you",
                                "d: left as it was: left out by you", "right.jpg: already right",
                                "taken.jpg: not an image", "taken: left as it was: name taken",
                                "x: left as it was: not as previewed (it would now get another name than the preview showed)"}));
    KeptFilesWindow()->hide();
    // A drop while a preview is open waits for its Rename's run, and takes
    // nothing of its place.
    TempDir third;
    WriteFile(third / "p", jpeg);
    WriteFile(other / "w", jpeg);
    preview(third.path());
    QCoreApplication::postEvent(qApp, new OpenDocumentsEvent({other / "w"}));
    QCoreApplication::processEvents();  // it arrives while the preview is open
    QTest::mouseClick(PreviewWindow()->findChild<QPushButton*>("renameButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Names(other.path()) == (std::vector<std::string>{"w.jpg", "y.jpg", "z.jpg"}), 20000);
    QCOMPARE(Names(third.path()), std::vector<std::string>{"p.jpg"});
    // Nothing to rename: no Rename.
    preview(other.path());
    QVERIFY(!PreviewWindow()->findChild<QPushButton*>("renameButton")->isEnabled());
    PreviewWindow()->findChild<QPushButton*>("cancelPreviewButton")->click();
    QCOMPARE(RunSummaryText(), QStringLiteral("Preview closed: nothing was renamed."));
    // Stopped while it is built: no part of a plan to rename from.
    QPointer<QDialog> last = PreviewWindow();
    shell_.onYield = [] { CancelFlag = true; };
    shell_.finished = false;
    QCoreApplication::postEvent(qApp, new OpenDocumentsEvent({tree.path()}, OpenDocumentsEvent::Mode::kPreview));
    QTRY_VERIFY_WITH_TIMEOUT(shell_.finished, 20000);
    shell_.onYield = nullptr;
    QCOMPARE(RunSummaryText(), QStringLiteral("Preview stopped: nothing was renamed."));
    QVERIFY(PreviewWindow() == last && !last->isVisible());
    QCOMPARE(Names(tree.path()), (std::vector<std::string>{"a", "b.jpg", "right.jpg", "sub", "taken", "taken.jpg", "x"}));
  }

  void theCounterReadsAsADesktopSaysIt_data() {
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("thousands grouped, files said") << "(288 of 20000)" << "288 of 20,000 files";
    QTest::newRow("one file") << "(1 of 1)" << "1 of 1 file";
    QTest::newRow("both counts grouped") << "(12345 of 1000000)" << "12,345 of 1,000,000 files";
    QTest::newRow("any other text as it is") << "Bye." << "Bye.";
  }
  void theCounterReadsAsADesktopSaysIt() {
    QFETCH(QString, counter);
    QFETCH(QString, shown);
    // As a run gives it: the file's event with its numbers, then the text.
    int done = 0, total = 0;
    if (sscanf(counter.toLatin1().constData(), "(%d of %d)", &done, &total) == 2)
      WindowRunObserver().FileDone("/album/photo", FileReport{}, done, total);
    SetControlCFString(WindowControls().counterText, counter, true);
    QCOMPARE(Counter()->text(), shown);
    QCOMPARE(RunText(Counter()), counter);
  }

  void aLongNameIsElidedInItsMiddle() {
    std::string folder = *dir_ / "long";
    MakeDir(folder);
    // 136 characters, too long for the label. The end differs from the run of "n" before it, so a
    // text that still ends in "-name" proves that the middle was cut and not the tail.
    std::string name = std::string(120, 'n') + "-end-of-the-name";
    WriteFile(folder + "/" + name, SampleBytes("holiday"));
    QString shown, tip, full;
    int advance = 0, room = 0;
    // Measured while the file is on show, because the label is back to the idle text once the run
    // has ended. The check uses the run's own text; the values left after the run are those of the
    // last yield that showed the file.
    shell_.onYield = [&] {
      if (!RunText(StatusText()).startsWith("File: ")) return;
      shown = StatusText()->text();
      tip = StatusText()->toolTip();
      full = RunText(StatusText());
      advance = StatusText()->fontMetrics().horizontalAdvance(shown);
      room = StatusText()->contentsRect().width();
    };
    RunItems({folder});
    QCOMPARE(full, QString::fromStdString("File: " + name));
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY(shown.startsWith("File: ") && shown.endsWith("-name"));
    QVERIFY(advance <= room);
    QCOMPARE(tip, full);
    QCOMPARE(StatusText()->toolTip(), QString());  // the idle text wraps, whole
  }

  // A run sets its texts for every file; with the window's own shell the
  // labels take them at most once a frame, and the last texts are the ones
  // on screen when the run ends.
  void aRunDrawsAtMostOnceAFrame() {
    std::string folder = *dir_ / "many";
    MakeDir(folder);
    for (int i = 0; i < 3000; ++i) WriteFile(folder + "/" + std::to_string(i), "no image");
    struct ChangeCounter : QObject {
      int changes = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        changes += e->type() == QEvent::DynamicPropertyChange;
        return false;
      }
    } statusChanges;
    StatusText()->installEventFilter(&statusChanges);
    shell_.real = &WindowRunShell();
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::postEvent(qApp, new OpenDocumentsEvent({folder}));
    QTRY_VERIFY_WITH_TIMEOUT(RunText(Counter()) == "(3000 of 3000)" && !WindowRuns().running(), 20000);
    qint64 elapsed = clock.elapsed();
    shell_.real = nullptr;
    StatusText()->removeEventFilter(&statusChanges);
    QVERIFY2(statusChanges.changes <= elapsed / 16 + 8,
             qPrintable(QStringLiteral("%1 changes in %2 ms").arg(statusChanges.changes).arg(elapsed)));
    QCOMPARE(RunText(StatusText()), QString(kIdleText));
  }

  // On the window's own shell, which paces its frames: commands given while
  // a long folder runs act at the next yield, not when the run is over.
  void commandsActDuringALongRunOnTheWindowsShell_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("stops");
    QTest::newRow("the Stop button clicked") << "stop" << true;
    QTest::newRow("Esc pressed") << "esc" << true;
    QTest::newRow("Quit chosen") << "quit" << true;
    QTest::newRow("the window closed") << "close" << true;
    QTest::newRow("Preferences opened, and the run goes on") << "pref" << false;
  }
  void commandsActDuringALongRunOnTheWindowsShell() {
    QFETCH(QString, command);
    QFETCH(bool, stops);
    MakeMainWindowActive();
    TempDir folder;
    constexpr size_t kFiles = 4000;
    std::string jpeg = SampleBytes("holiday");
    for (size_t i = 0; i < kFiles; ++i) WriteFile(folder / std::to_string(i), jpeg);
    auto renamedNow = [&] {
      size_t n = 0;
      for (const std::string& name : Names(folder.path())) n += name.find(".jpg") != std::string::npos;
      return n;
    };
    // Given once the run is among the folder's files, by its own counter
    // (never after a time, which a loaded machine may spend still counting
    // them): a timer, like any input, is handled only where the run yields.
    // The counter keeps the last run's text until this run's first file is
    // done, so only a text it changed to counts.
    size_t renamedAtCommand = 0;
    bool given = false, sheetShownDuringRun = false;
    std::optional<QString> counterAtStart;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (given || !WindowRuns().running()) return;
      const QString counter = RunText(Counter());
      if (!counterAtStart) counterAtStart = counter;
      static const QRegularExpression counted(QStringLiteral("^\\((\\d+) of "));
      QRegularExpressionMatch done = counted.match(counter);
      if (counter == *counterAtStart || !done.hasMatch() || done.captured(1).toInt() < 20) return;
      given = true;
      renamedAtCommand = renamedNow();
      if (command == "stop") QTest::mouseClick(Stop(), Qt::LeftButton);
      if (command == "esc") QTest::keyClick(MainWindow(), Qt::Key_Escape);
      if (command == "quit") MenuAction(FourCharCode("quit"))->trigger();
      if (command == "close") MainWindow()->close();
      if (command == "pref") sheetShownDuringRun = OpenSheet() != nullptr && WindowRuns().running();
    });
    poll.start();
    struct BackToTheTestShell {
      Shell* shell;
      ~BackToTheTestShell() { static_cast<RecordingShell*>(shell)->real = nullptr; }
    } back{&shell_};
    shell_.real = &WindowRunShell();
    QuitFlag = false;
    HideRunSummary();
    QCoreApplication::postEvent(qApp, new OpenDocumentsEvent({folder.path()}));
    QTRY_VERIFY_WITH_TIMEOUT(!WindowRuns().running() && !RunSummaryText().isEmpty(), 30000);
    poll.stop();
    bool quit = QuitFlag.load();
    QuitFlag = false;
    size_t renamed = renamedNow();
    QVERIFY2(given, "the run ended before the command could be given");
    if (stops) {
      // The file shown at the command is still done; the next is not started.
      QVERIFY2(renamed < kFiles && renamed <= renamedAtCommand + 2,
               qPrintable(QStringLiteral("%1 renamed at the command, %2 at the end").arg(renamedAtCommand).arg(renamed)));
      QCOMPARE(RunSummaryText(), QStringLiteral("Stopped: %1 renamed").arg(QLocale().toString(qulonglong(renamed))));
      QCOMPARE(quit, command == "quit" || command == "close");
    } else {
      QVERIFY(sheetShownDuringRun);
      QCOMPARE(renamed, kFiles);
      PreferencesSheet()->hide();
    }
  }

  void stopClickedDuringAFolder() {
    std::string folder = *dir_ / "five";
    MakeDir(folder);
    for (const char* n : {"1", "2", "3", "4", "5"}) WriteFile(folder + "/" + n, SampleBytes("holiday"));
    int files = 0;
    QString shown;
    shell_.onYield = [&] {
      // Clicked while the second file is shown, before it is processed.
      QString now = StatusText()->text();
      // A file's text is on the label at more than one yield, so a file is counted when the text
      // changes. ++files is reached only then, which keeps the click to one. The file on show is
      // still finished, hence two renamed and not one.
      if (now != shown && now.startsWith("File: ") && ++files == 2) QTest::mouseClick(Stop(), Qt::LeftButton);
      shown = now;
    };
    RunItems({folder});
    size_t renamed = 0;
    for (const std::string& n : Names(folder)) renamed += n.find(".jpg") != std::string::npos;
    QCOMPARE(renamed, size_t(2));
    QVERIFY(!Stop()->isVisible() && !Stop()->isEnabled());
    QCOMPARE(RunSummaryText(), QStringLiteral("Stopped: 2 renamed"));
  }

  void keysStopARun_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("beforeTheNextFile");  // a mnemonic clicks after its press shows
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    QTest::newRow("the Stop button's mnemonic, Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << false;
  }
  void keysStopARun() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, beforeTheNextFile);
    MakeMainWindowActive();
    TempDir folder;
    for (int i = 0; i < 40; ++i) WriteFile(folder / std::to_string(i), SampleBytes("holiday"));
    int files = 0;
    bool pressed = false;
    QString shown;
    shell_.onYield = [&] {
      if (pressed) {
        // A mnemonic presses the button and releases it on a timer about a tenth of a second
        // later. Forty small files could be done before that, so each later yield waits 20 ms.
        // With two yields for each of the 38 files left, that gives the click about a second and a
        // half.
        QTest::qSleep(20);  // gives a button's animated click its time
        return;
      }
      // Pressed while the second file is shown, before it is processed.
      QString now = RunText(StatusText());
      // Worked out before `shown` is replaced; after the assignment the comparison would be false
      // each time and no key would ever be pressed.
      bool next = now != shown && now.startsWith("File: ");
      shown = now;
      if (next && ++files == 2) {
        QTest::keyClick(MainWindow(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        pressed = true;
      }
    };
    RunItems({folder.path()});
    size_t renamed = 0;
    for (const std::string& n : Names(folder.path())) renamed += n.find(".jpg") != std::string::npos;
    // Esc acts at once, so exactly the file on show is still done. After the mnemonic a few more
    // files pass until the button is released, so any number short of all 40 is accepted.
    if (beforeTheNextFile) {
      QCOMPARE(renamed, size_t(2));
    } else {
      QVERIFY2(renamed >= 2 && renamed < 40, qPrintable(QString::number(renamed)));
    }
    QCOMPARE(RunSummaryText(), QStringLiteral("Stopped: %1 renamed").arg(renamed));
  }

  // Esc during a run of eight folders side by side: each folder ends the
  // file it had begun and no rename begins after it; what the summary and
  // Details say renamed is what the disk holds renamed, and Details lists
  // the files in the order of the walk, as one folder at a time lists them.
  void escStopsFoldersSideBySide() {
    MakeMainWindowActive();
    testing::ScopedEnv side("NAMOREX_FOLDERS", "8");
    TempDir tree;
    for (int f = 0; f < 8; ++f) {
      MakeDir(tree / ("f" + std::to_string(f)));
      for (int i = 0; i < 500; ++i) WriteFile(tree / ("f" + std::to_string(f) + "/" + std::to_string(i)), SampleBytes("holiday"));
    }
    bool pressed = false;
    shell_.onYield = [&] {
      if (!pressed && RunText(StatusText()).startsWith("File: ")) {
        QTest::keyClick(MainWindow(), Qt::Key_Escape);
        pressed = true;
      }
    };
    RunItems({tree.path()});
    shell_.onYield = nullptr;
    QVERIFY(pressed);
    size_t renamed = 0;
    for (int f = 0; f < 8; ++f)
      for (const std::string& n : Names(tree / ("f" + std::to_string(f)))) renamed += n.find(".jpg") != std::string::npos;
    QVERIFY2(renamed > 0 && renamed < 4000, qPrintable(QString::number(renamed)));
    QCOMPARE(RunSummaryText().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Stopped: %1 renamed").arg(QLocale().toString(qlonglong(renamed))));
    QTest::mouseClick(MainWindow()->findChild<QPushButton*>("keptFilesButton"), Qt::LeftButton);
    QAbstractItemModel* model = RunFilesView(KeptFilesWindow())->model();
    QCOMPARE(size_t(model->rowCount()), renamed);
    // Walk order: the folders one after the other, each whole.
    QStringList folders;
    for (int i = 0; i < model->rowCount(); ++i) {
      const QString folder = model->index(i, RunRowsModel::kFolder).data().toString();
      if (folders.isEmpty() || folders.last() != folder) folders << folder;
    }
    QCOMPARE(QSet<QString>(folders.begin(), folders.end()).size(), folders.size());
    KeptFilesWindow()->hide();
  }

  void runSummaries_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("a name already taken")
        << "taken" << "1 not an image, 1 left as it was: name taken"
        << QStringList{"photo.jpg: not an image", "photo: left as it was: name taken"};
    QTest::newRow("a path that does not exist beside a photo")
        << "missing and photo"
        << "1 renamed, 1 could not be read\nLeft out “%1/missing”: it could not be read: No such file or directory."
        << QStringList{"missing: could not be read: No such file or directory"};
    QTest::newRow("the unreadable first, then the run's order")
        << "missing and taken"
        << "1 not an image, 1 left as it was: name taken, 1 could not be read\n"
           "Left out “%1/missing”: it could not be read: No such file or directory."
        << QStringList{"missing: could not be read: No such file or directory", "photo.jpg: not an image",
                       "photo: left as it was: name taken"};
    QTest::newRow("only a path that does not exist")
        << "missing" << "“missing” could not be read: No such file or directory"
        << QStringList{"missing: could not be read: No such file or directory"};
    QTest::newRow("an image whose extension is ignored")
        << "ignored" << "1 with no extension found"
        << QStringList{"picture: no extension found"};
    QTest::newRow("an empty folder") << "empty" << "No files." << QStringList{};
  }
  void runSummaries() {
    QFETCH(QString, scenario);
    QFETCH(QString, summary);
    QFETCH(QStringList, kept);
    TempDir tree;
    DocumentList items;
    if (scenario.endsWith("taken")) {
      MakeDir(tree / "folder");
      WriteFile(tree / "folder/photo", SampleBytes("holiday"));
      WriteFile(tree / "folder/photo.jpg", SampleBytes("notes"));
      items = {tree / "folder"};
      if (scenario.startsWith("missing")) items.insert(items.begin(), tree / "missing");
    } else if (scenario.startsWith("missing")) {
      items = {tree / "missing"};
      if (scenario.endsWith("photo")) {
        WriteFile(tree / "photo", SampleBytes("holiday"));
        items.push_back(tree / "photo");
      }
    } else if (scenario == "ignored") {
      StoreDomain().SetValue(kIgnoreExtensionsKey, QJsonValue(QStringLiteral(".gif")));
      StoreDomain().Synchronize();
      LoadIgnoreList(WindowRunSettings().ignore);
      WriteFile(tree / "picture", SampleBytes("animation"));
      items = {tree / "picture"};
    } else if (scenario == "empty") {
      MakeDir(tree / "nothing");
      items = {tree / "nothing"};
    }
    testing::ScopedEnv noMapping("NAMOREX_MIME_TYPES", tree / "no mapping");
    RunItems(items);
    if (scenario == "ignored") {
      StoreDomain().SetValue(kIgnoreExtensionsKey, std::nullopt);
      StoreDomain().Synchronize();
      LoadIgnoreList(WindowRunSettings().ignore);
    }
    QCOMPARE(RunSummaryText(), summary.arg(QString::fromStdString(tree.path())));
    auto* details = MainWindow()->findChild<QPushButton*>("keptFilesButton");
    QCOMPARE(details->isVisible(), !kept.isEmpty());
    if (kept.isEmpty()) return;
    QTest::mouseClick(details, Qt::LeftButton);
    QVERIFY(KeptFilesWindow() && KeptFilesWindow()->isVisible());
    QCOMPARE(KeptRows(), kept);
    KeptFilesWindow()->hide();
    // The next run brings the idle state back, without the old summary.
    std::string photo = tree / "next";
    WriteFile(photo, SampleBytes("holiday"));
    QString during = QStringLiteral("not looked at");
    shell_.onYield = [&] {
      if (ControlWidget(2)->isVisible()) during = RunSummaryText();
    };
    std::string folder = tree / "next folder";
    MakeDir(folder);
    WriteFile(folder + "/one", SampleBytes("holiday"));
    RunItems({folder});
    QCOMPARE(during, QString());
    QCOMPARE(RunSummaryText(), QStringLiteral("1 renamed"));
    QVERIFY(details->isVisible());  // the Details list what was renamed too
  }

  // A tree with every outcome, run as an ordinary user (to whom a folder of
  // mode 0555 is read-only and one of mode 0000 unreadable), beside a dropped
  // path that does not exist: the summary names each outcome with its count
  // and the folders with what to do, a warning icon before it; Details list
  // every file looked at in those words, with the name each got or would
  // have got, its format and its folder from the dropped one, and its
  // heading and choices count as the summary does. Control and direction
  // characters in names are written out, as the terminal writes them.
  void theDetailsListEveryFileWithItsOutcome() {
    TempDir tree, home;
    const std::string jpeg = SampleBytes("holiday");
    const std::string bidi = "evil\u202Egpj.exe", newline = "new\nline";
    for (const std::string& n : {std::string("photo"), std::string("right.jpg"), std::string("taken"), bidi, newline})
      WriteFile(tree / n, jpeg);
    WriteFile(tree / "notes", "plain words");
    WriteFile(tree / "taken.jpg", "someone else's");
    MakeDir(tree / "ro");
    WriteFile(tree / "ro/shot", jpeg);
    MakeDir(tree / "locked");
    WriteFile(tree / "locked/inside", jpeg);
    std::optional<AsOrdinaryUser> user;
    if (geteuid() == 0) {
      user.emplace(std::vector<std::string>{tree.path(), home.path()});
      if (!user->ok) QSKIP("no ordinary user to run as");
    }
    QCOMPARE(chmod((tree / "ro").c_str(), 0555), 0);
    QCOMPARE(chmod((tree / "locked").c_str(), 0), 0);
    {
      testing::ScopedEnv state("XDG_STATE_HOME", home / "state");
      if (user) user->Become();
      RunItems({tree.path(), tree / "missing"});
      if (user) user->Leave();
    }
    chmod((tree / "locked").c_str(), 0700);
    chmod((tree / "ro").c_str(), 0700);
    const QString name = QString::fromStdString(LastComponent(tree.path()));
    const QString summary = QStringLiteral(
        "3 renamed, 1 already right, 2 not images, 1 left as it was: name taken, "
        "1 left as it was: the folder is read-only, 1 folder could not be read, 1 could not be read\n"
        "Left out \u201C%1/locked\u201D: the folder could not be read: Permission denied.\n"
        "\u201C%1/ro\u201D is read-only to this user: permission denied to rename in it; make it writable, then drop it again.\n"
        "Left out \u201C%2\u201D: it could not be read: No such file or directory.")
                                .arg(name, QString::fromStdString(tree / "missing"));
    QVERIFY2(RunSummaryText() == summary, qPrintable(RunSummaryText()));
    QVERIFY(MainWindow()->findChild<QLabel*>("summaryWarning")->isVisible());
    auto* button = MainWindow()->findChild<QPushButton*>("keptFilesButton");
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QDialog* details = KeptFilesWindow();
    QVERIFY(details && details->isVisible());
    QCOMPARE(details->findChild<QLabel*>("detailsHeading")->text(), summary);
    // Every row: name, outcome, new name, format, folder.
    QAbstractItemModel* model = RunFilesView(details)->model();
    auto rows = [model] {
      QStringList out;
      for (int i = 0; i < model->rowCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < RunRowsModel::kColumns; ++c) cells << model->index(i, c).data().toString();
        out << cells.join(" | ");
      }
      out.sort();
      return out;
    };
    const QString missing = QString::fromStdString(tree.path());
    QStringList all = {
        "evil\\u202egpj.exe | renamed | evil\\u202egpj.exe.jpg | JPEG image | " + name,
        "locked | folder not read (Permission denied) |  |  | " + name,
        "missing | could not be read: No such file or directory |  |  | " + missing,
        "new\\nline | renamed | new\\nline.jpg | JPEG image | " + name,
        "notes | not an image |  |  | " + name,
        "photo | renamed | photo.jpg | JPEG image | " + name,
        "right.jpg | already right |  | JPEG image | " + name,
        "shot | left as it was: the folder is read-only (Permission denied) | shot.jpg | JPEG image | " + name + "/ro",
        "taken | left as it was: name taken | taken.jpg | JPEG image | " + name,
        "taken.jpg | not an image |  |  | " + name,
    };
    QCOMPARE(rows(), all);
    // The whole names in the tips, written out as well.
    for (int i = 0; i < model->rowCount(); ++i)
      if (model->index(i, 0).data().toString().startsWith("evil"))
        QCOMPARE(model->index(i, 0).data(Qt::ToolTipRole).toString(),
                 QString::fromStdString(tree / "evil") + "\\u202egpj.exe");
    // Each choice shows as many rows as the summary counts, and says so.
    auto* show = details->findChild<QComboBox*>("showFiles");
    auto* shown = details->findChild<QLabel*>("shownCount");
    const struct {
      int choice, rows;
    } choices[] = {{0, 10}, {1, 3}, {2, 7}, {3, 4}};
    for (const auto& c : choices) {
      show->setCurrentIndex(c.choice);
      QCOMPARE(model->rowCount(), c.rows);
      QCOMPARE(shown->text(), QStringLiteral("Showing %1 of 10.").arg(c.rows));
    }
    // The filter finds a folder's text and a name's, and nothing else: the
    // tree's own random name may hold any short text, so each filter is one
    // that the tree's name cannot give.
    show->setCurrentIndex(0);
    details->findChild<QLineEdit*>("filterFiles")->setText(name + "/ro");
    QCOMPARE(shown->text(), QStringLiteral("Showing 1 of 10."));
    details->findChild<QLineEdit*>("filterFiles")->setText("line");
    QCOMPARE(shown->text(), QStringLiteral("Showing 1 of 10."));
    details->findChild<QLineEdit*>("filterFiles")->clear();
    show->setCurrentIndex(0);
    // The list has the focus, not the choice: End goes to the last row.
    QCOMPARE(QApplication::focusWidget() == show, false);
    details->hide();
  }

  void openChoosesWhatToRunOn_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("fileMode");
    QTest::newRow("Open… files") << "open" << int(QFileDialog::ExistingFiles);
    QTest::newRow("Open Folder…") << "opnF" << int(QFileDialog::Directory);
  }
  void openChoosesWhatToRunOn() {
    QFETCH(QString, command);
    QFETCH(int, fileMode);
    TempDir tree;
    MakeDir(tree / "chosen");
    WriteFile(tree / "chosen/inside", SampleBytes("holiday"));
    WriteFile(tree / "photo", SampleBytes("screenshot"));
    QByteArray code = command.toLatin1();
    // Builds the four-character code from a run-time string, first character highest: "open"
    // becomes 0x6F70656E. Each character goes through uint8_t so that none is widened as a
    // negative number.
    MenuAction(uint32_t(uint8_t(code[0])) << 24 | uint32_t(uint8_t(code[1])) << 16 | uint32_t(uint8_t(code[2])) << 8 |
               uint32_t(uint8_t(code[3])))
        ->trigger();
    QFileDialog* chooser = OpenChooser();
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(int(chooser->fileMode()), fileMode);
    QCOMPARE(chooser->windowModality(), Qt::WindowModal);
    chooser->setDirectory(QString::fromStdString(tree.path()));
    chooser->selectFile(fileMode == QFileDialog::Directory ? "chosen" : "photo");
    // The run is started by the chooser and not by RunItems(), so the flag has to be cleared here.
    shell_.finished = false;
    // accept() is protected in QFileDialog, so it is called by name through the meta-object. This
    // stands for the user pressing the dialog's own button.
    QMetaObject::invokeMethod(chooser, "accept");
    QTRY_VERIFY_WITH_TIMEOUT(shell_.finished, 10000);
    if (fileMode == QFileDialog::Directory) {
      QCOMPARE(Names(tree / "chosen"), std::vector<std::string>{"inside.jpg"});
    } else {
      // The folder lies beside the chosen photo and keeps its name, so choosing a file runs on
      // that file alone.
      QCOMPARE(Names(tree.path()), (std::vector<std::string>{"chosen", "photo.png"}));
    }
  }

  void sheetCases() {
    StoreDomain().SetValue(kIgnoreExtensionsKey, QJsonValue(QStringLiteral(".tif .tiff")));
    StoreDomain().Synchronize();
    MenuAction(FourCharCode("pref"))->trigger();
    auto* sheet = qobject_cast<QDialog*>(PreferencesSheet());
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    auto* box = qobject_cast<QCheckBox*>(QuitWhenDoneBox());
    auto* field = qobject_cast<QLineEdit*>(IgnoreExtensionsField());
    QCOMPARE(field->text(), QStringLiteral(".tif .tiff"));
    QVERIFY(!box->isChecked());

    // The box is stored at once, and a cancel keeps it; Cancel never stops a run.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(StoreDomain().CopyValue(kQuitWhenDoneKey), QJsonValue(true));
    CancelFlag = false;
    QTest::mouseClick(sheet->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    QVERIFY(!sheet->isVisible());
    QVERIFY(!CancelFlag);
    QVERIFY(ReadQuitWhenDone());

    // Typed text survives a cancel, and is stored by the next OK.
    StatusText()->setText("something else");
    MenuAction(FourCharCode("pref"))->trigger();
    QCOMPARE(StatusText()->text(), QString(kIdleText));
    QVERIFY(box->isChecked());
    field->setText("  .jpg   .png ");
    QTest::mouseClick(sheet->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    QCOMPARE(StoreDomain().CopyValue(kIgnoreExtensionsKey), QJsonValue(QStringLiteral(".tif .tiff")));
    MenuAction(FourCharCode("pref"))->trigger();
    QCOMPARE(field->text(), QStringLiteral("  .jpg   .png "));
    QTest::mouseClick(sheet->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QVERIFY(!sheet->isVisible());
    QCOMPARE(StoreDomain().CopyValue(kIgnoreExtensionsKey), QJsonValue(QStringLiteral("  .jpg   .png ")));
    QCOMPARE(WindowRunSettings().ignore.count(), 2);

    // OK with an empty field stores an empty text.
    MenuAction(FourCharCode("pref"))->trigger();
    field->clear();
    QTest::mouseClick(sheet->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QCOMPARE(StoreDomain().CopyValue(kIgnoreExtensionsKey), QJsonValue(QString()));
    QCOMPARE(WindowRunSettings().ignore.count(), 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));  // leave QuitWhenDone false for the other tests
    QVERIFY(!ReadQuitWhenDone());
  }

  void theSheetLooksAsTheDesktopWants() {
    QDialog* sheet = OpenSheet();
    QVERIFY(sheet);
    // The desktop's button box orders OK and Cancel, and both still send their commands.
    auto* buttons = sheet->findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    // The buttons found by name must be the very ones the button box holds. It is the box that
    // puts OK and Cancel in the desktop's order, so a button merely placed beside it would not
    // follow.
    QCOMPARE(SheetButton("okButton"), buttons->button(QDialogButtonBox::Ok));
    QCOMPARE(SheetButton("cancelButton"), buttons->button(QDialogButtonBox::Cancel));
    // Command codes have four characters, so the one for OK is filled up with two spaces.
    QCOMPARE(CommandOf(SheetButton("okButton")), FourCharCode("ok  "));
    QCOMPARE(CommandOf(SheetButton("cancelButton")), FourCharCode("not!"));
    // No grey example in the field that would pass for a stored value.
    QCOMPARE(Field()->placeholderText(), QString());
    QVERIFY(sheet->findChild<QLabel*>("ignoreHint")->text().contains(".tif .tiff"));
    QTest::mouseClick(SheetButton("cancelButton"), Qt::LeftButton);
  }

  void wrappedTextsKeepAllTheirLines_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("pointSize");  // 0: the desktop's own
    QTest::newRow("the main window at its narrowest") << "main" << 0;
    QTest::newRow("the main window at its narrowest, large print") << "main" << 20;
    QTest::newRow("the sheet saying why it refuses a text, large print") << "sheet" << 20;
  }
  void wrappedTextsKeepAllTheirLines() {
    QFETCH(QString, window);
    QFETCH(int, pointSize);
    QFont saved = QApplication::font();
    QSize before = MainWindow()->size();
    if (pointSize) {
      QFont large = saved;
      large.setPointSize(pointSize);
      QApplication::setFont(large);
    }
    QWidget* top = MainWindow();
    QString typedBefore;
    if (window == "sheet") {
      top = OpenSheet();
      QVERIFY(top);
      typedBefore = Field()->text();  // the sheet keeps what was typed: given back below
      // The comma makes OK refuse the text, which brings up the line that explains why. That line
      // is the wrapped text this row is about.
      Field()->setText(".tif,.tiff");
      QTest::mouseClick(SheetButton("okButton"), Qt::LeftButton);
      QVERIFY(!IgnoreTextProblem().isEmpty());
    }
    // A height of 1 is raised to the least the window allows. The window thus ends up as narrow
    // and as low as it can be, where a wrapped text is most likely to lose lines.
    top->resize(top->minimumWidth(), 1);
    QTest::qWait(50);
    QStringList cut;
    for (QLabel* label : top->findChildren<QLabel*>()) {
      if (!label->isVisible() || !label->wordWrap()) continue;
      // heightForWidth() tells how tall the text is when wrapped at the label's present width. A
      // label lower than that has lost a line at the bottom. Labels that do not wrap are skipped.
      if (label->height() < label->heightForWidth(label->width())) cut << label->objectName();
    }
    if (window == "sheet") {
      QTest::mouseClick(SheetButton("cancelButton"), Qt::LeftButton);
      Field()->setText(typedBefore);
    }
    QApplication::setFont(saved);
    MainWindow()->resize(before);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
  }

  void theSheetRefusesATextThatWouldIgnoreNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a character outside Mac OS Roman")
        << ".png .jpg\u4e2d"
        << "“\u4e2d” cannot be stored: an extension here may hold only the letters, digits and signs of "
           "Western European languages.";
    QTest::newRow("over 255 bytes") << QString(".") + QString(255, 'x')
                                    << "The text is 256 characters long; at most 255 can be stored.";
    QTest::newRow("commas between extensions")
        << ".tif,.tiff" << "“.tif,.tiff” holds a comma: separate the extensions with spaces only.";
    QTest::newRow("a tab between extensions")
        << ".tif\t.tiff" << "“.tif\t.tiff” holds a tab or a line break: separate the extensions with spaces only.";
    QTest::newRow("a dot alone") << ". .png" << "A dot alone is no extension: write its letters too, as in .tif.";
  }
  void theSheetRefusesATextThatWouldIgnoreNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    StoreDomain().SetValue(kIgnoreExtensionsKey, QJsonValue(QStringLiteral(".bmp")));
    StoreDomain().Synchronize();
    LoadIgnoreList(WindowRunSettings().ignore);
    QDialog* sheet = OpenSheet();
    QVERIFY(sheet);
    QCOMPARE(IgnoreTextProblem(), QString());
    Field()->setText(typed);
    QTest::mouseClick(SheetButton("okButton"), Qt::LeftButton);
    QVERIFY(sheet->isVisible());
    QCOMPARE(IgnoreTextProblem(), problem);
    QCOMPARE(Field()->text(), typed);
    QCOMPARE(StoreDomain().CopyValue(kIgnoreExtensionsKey), QJsonValue(QStringLiteral(".bmp")));
    QCOMPARE(WindowRunSettings().ignore.count(), 1);
    // Mended, it is taken, and the word goes.
    Field()->setText(".gif");
    QTest::mouseClick(SheetButton("okButton"), Qt::LeftButton);
    QVERIFY(!sheet->isVisible());
    QCOMPARE(IgnoreTextProblem(), QString());
    QCOMPARE(StoreDomain().CopyValue(kIgnoreExtensionsKey), QJsonValue(QStringLiteral(".gif")));
    StoreDomain().SetValue(kIgnoreExtensionsKey, std::nullopt);
    StoreDomain().Synchronize();
    LoadIgnoreList(WindowRunSettings().ignore);
  }

  void theSheetGivesAnExtensionItsDot_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("listed");
    QTest::newRow("no dots") << "png jpg" << ".png .jpg" << 2;
    QTest::newRow("some dots, spaces kept") << "  .tif tiff " << "  .tif .tiff " << 2;
    QTest::newRow("letter case kept") << "JPG" << ".JPG" << 1;
  }
  void theSheetGivesAnExtensionItsDot() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, listed);
    QDialog* sheet = OpenSheet();
    QVERIFY(sheet);
    Field()->setText(typed);
    QTest::mouseClick(SheetButton("okButton"), Qt::LeftButton);
    QVERIFY(!sheet->isVisible());
    QCOMPARE(StoreDomain().CopyValue(kIgnoreExtensionsKey), QJsonValue(stored));
    QCOMPARE(WindowRunSettings().ignore.count(), listed);
    QVERIFY(OpenSheet());
    QCOMPARE(Field()->text(), stored);
    Field()->clear();
    QTest::mouseClick(SheetButton("okButton"), Qt::LeftButton);
  }

  // The first run meets the JPEG format and picks .jpg. Then .jpg is ignored, and the next file of
  // the same format must get another spelling from the mapping, .jpeg. A choice remembered from
  // the first run would give second.jpg.
  void anIgnoredExtensionHoldsForTheNextFileOfAFormatAlreadyMet() {
    TempDir tree;
    auto mapping = JpegMapping(tree);
    WriteFile(tree / "first", SampleBytes("holiday"));
    RunItems({tree / "first"});
    QVERIFY(OpenSheet());
    Field()->setText(".jpg");
    QTest::mouseClick(SheetButton("okButton"), Qt::LeftButton);
    WriteFile(tree / "second", SampleBytes("holiday"));
    RunItems({tree / "second"});
    QCOMPARE(Names(tree.path()), (std::vector<std::string>{"first.jpg", "mime.types", "second.jpeg"}));
    QVERIFY(OpenSheet());
    Field()->clear();
    QTest::mouseClick(SheetButton("okButton"), Qt::LeftButton);
  }

  void theSynonymsBoxTakesEffectAtOnce() {
    TempDir tree;
    auto mapping = JpegMapping(tree);
    QDialog* sheet = OpenSheet();
    QVERIFY(sheet);
    auto* box = qobject_cast<QCheckBox*>(AcceptSynonymsBox());
    QVERIFY(box && !box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(StoreDomain().CopyValue(kAcceptSynonymsKey), QJsonValue(true));
    QVERIFY(WindowRunSettings().AcceptSynonyms());
    QTest::mouseClick(SheetButton("cancelButton"), Qt::LeftButton);  // a box keeps its click
    WriteFile(tree / "a.jpeg", SampleBytes("holiday"));
    RunItems({tree / "a.jpeg"});
    QCOMPARE(RunSummaryText(), QStringLiteral("1 already right"));
    QVERIFY(OpenSheet());
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(StoreDomain().CopyValue(kAcceptSynonymsKey), QJsonValue(false));
    QTest::mouseClick(SheetButton("cancelButton"), Qt::LeftButton);
    RunItems({tree / "a.jpeg"});
    QCOMPARE(Names(tree.path()), (std::vector<std::string>{"a.jpeg.jpg", "mime.types"}));
  }

  void quitWhileTheSheetIsOpenCancelsItAndQuits() {
    QuitFlag = false;
    StoreDomain().SetValue(kIgnoreExtensionsKey, QJsonValue(QStringLiteral(".bmp")));
    StoreDomain().Synchronize();
    QDialog* sheet = OpenSheet();
    QVERIFY(sheet);
    // The offscreen platform can hand activation back to the main window.
    QApplication::setActiveWindow(sheet);
    QTRY_COMPARE(QApplication::activeWindow(), sheet);
    Field()->setText(".png");
    // The shortcut is sent to the sheet and not to the main window. It has to close the sheet the
    // way Cancel does: ".png" is in the field, but the store must still hold ".bmp".
    QTest::keyClick(sheet, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(QuitFlag);
    QVERIFY(!sheet->isVisible());
    QCOMPARE(StoreDomain().CopyValue(kIgnoreExtensionsKey), QJsonValue(QStringLiteral(".bmp")));
    QuitFlag = false;
    StoreDomain().SetValue(kIgnoreExtensionsKey, std::nullopt);
    StoreDomain().Synchronize();
  }

  void unsavedPreferencesAreSaid() {
    TempDir broken;
    MakeDir(broken / "namorex.json");  // a folder where the file should be
    PreferencesDomain domain(broken / "namorex.json");
    UseStoreDomain(&domain);
    MenuAction(FourCharCode("pref"))->trigger();
    QTest::mouseClick(PreferencesSheet()->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QVERIFY2(StatusText()->text().startsWith("Preferences not saved: "), qPrintable(StatusText()->text()));

    // A write cut short (a file size limit stands in for a full disk): the
    // box's change is said, and the file keeps every preference it held.
    TempDir small;
    const std::string stored = R"({"Exclude": ["*.tmp"], "QuitWhenDone": false})";
    WriteFile(small / "namorex.json", stored);
    PreferencesDomain limited(small / "namorex.json");
    UseStoreDomain(&limited);
    struct rlimit before;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit tight = before;
    tight.rlim_cur = 16;
    auto handler = signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    qobject_cast<QCheckBox*>(QuitWhenDoneBox())->click();
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, handler);
    QCOMPARE(StatusText()->text(), QString::fromStdString("Preferences not saved: cannot write " + small / "namorex.json" +
                                                          ": File too large"));
    QCOMPARE(testing::ReadFile(small / "namorex.json"), stored);
    qobject_cast<QCheckBox*>(QuitWhenDoneBox())->click();  // as it was
    HandlePreferencesCommand(FourCharCode("not!"));
    UseStoreDomain(&prefs_->domain());
    LoadIgnoreList(WindowRunSettings().ignore);
  }

  void drops() {
    QWidget* window = MainWindow();
    std::string a = *dir_ / "drop-a", b = *dir_ / "drop-b";
    MakeDir(*dir_ / "drop-folder");
    WriteFile(a, SampleBytes("screenshot"));
    WriteFile(b, SampleBytes("animation"));

    // Text only: refused, nothing highlighted.
    auto text = std::make_unique<QMimeData>();
    text->setText("just words");
    SendDrag(QEvent::DragEnter, text.get(), window);
    QVERIFY(!lastAccepted_);
    QVERIFY(DropHighlightRect().isNull());
    SendDrag(QEvent::Drop, text.get(), window);
    QVERIFY(!lastAccepted_);

    // An item that no longer exists: refused.
    auto gone = std::make_unique<QMimeData>();
    gone->setUrls({QUrl::fromLocalFile(QString::fromStdString(*dir_ / "gone"))});
    SendDrag(QEvent::DragEnter, gone.get(), window);
    QVERIFY(!lastAccepted_);

    // A folder, two files and a web address: highlighted 2 px inside the
    // content area; one event with the three local items in drag order.
    auto mix = std::make_unique<QMimeData>();
    mix->setUrls({QUrl::fromLocalFile(QString::fromStdString(*dir_ / "drop-folder")),
                  QUrl("https://example.org/picture.png"), QUrl::fromLocalFile(QString::fromStdString(a)),
                  QUrl::fromLocalFile(QString::fromStdString(b))});
    SendDrag(QEvent::DragEnter, mix.get(), window);
    QVERIFY(lastAccepted_);
    QWidget* content = qobject_cast<QMainWindow*>(window)->centralWidget();
    QCOMPARE(DropHighlightRect(), content->rect().adjusted(2, 2, -2, -2));
    SendDrag(QEvent::DragLeave, nullptr, window);
    QVERIFY(DropHighlightRect().isNull());

    SendDrag(QEvent::DragEnter, mix.get(), window);
    shell_.finished = false;
    SendDrag(QEvent::Drop, mix.get(), window);
    QVERIFY(lastAccepted_);
    QVERIFY(DropHighlightRect().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(shell_.finished, 10000);
    QCOMPARE(WindowRuns().documents(), (DocumentList{*dir_ / "drop-folder", a, b}));
    QVERIFY(testing::Exists(a + ".png") && testing::Exists(b + ".gif"));
  }

  void undoLastRun() {
    std::string folder = *dir_ / "undo me";
    MakeDir(folder);
    WriteFile(folder + "/first", SampleBytes("holiday"));
    WriteFile(folder + "/second", SampleBytes("screenshot"));
    RunItems({folder});
    QCOMPARE(Names(folder), (std::vector<std::string>{"first.jpg", "second.png"}));
    // Asked first, naming the run; Cancel leaves every name as it is.
    QString asked;
    auto answer = [&asked](bool undo) {
      QTimer::singleShot(0, [&asked, undo] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box && box->objectName() == "undoQuestion");
        asked = box->text();
        for (QAbstractButton* b : box->buttons())
          if ((box->buttonRole(b) == QMessageBox::AcceptRole) == undo) b->click();
      });
    };
    // Enter alone is Cancel: a second rename of every file is asked for by name.
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box && box->objectName() == "undoQuestion");
      QTest::keyClick(box, Qt::Key_Return);
    });
    MenuAction(FourCharCode("undo"))->trigger();
    QCOMPARE(Names(folder), (std::vector<std::string>{"first.jpg", "second.png"}));
    answer(false);
    MenuAction(FourCharCode("undo"))->trigger();
    // The folder on a line of its own, whole.
    QString plain = QTextDocumentFragment::fromHtml(asked).toPlainText();
    QVERIFY2(plain.contains(QRegularExpression("renamed 2 files in\\s*\n\u201C" +
                                               QRegularExpression::escape(QString::fromStdString(folder)) + "\u201D")),
             qPrintable(plain));
    QVERIFY2(asked.contains(QRegularExpression("the run of \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")), qPrintable(asked));
    QCOMPARE(Names(folder), (std::vector<std::string>{"first.jpg", "second.png"}));
    answer(true);
    MenuAction(FourCharCode("undo"))->trigger();
    QCOMPARE(Names(folder), (std::vector<std::string>{"first", "second"}));
    // "2 renamed" no longer holds: the undo's account takes its place, the
    // drop instruction stays where it is.
    QCOMPARE(RunSummaryText(), QStringLiteral("Undid 2 renames."));
    QCOMPARE(StatusText()->text(), QString(kIdleText));
    // Its Details: what was put back, from which name, and no second undo.
    auto* button = MainWindow()->findChild<QPushButton*>("keptFilesButton");
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QStringList rows = ListRows(KeptFilesWindow());
    rows.sort();
    QCOMPARE(rows, QStringList({"first.jpg -> first", "second.png -> second"}));
    QCOMPARE(KeptFilesWindow()->findChild<QLabel*>("detailsHeading")->text(), QStringLiteral("Undid 2 renames."));
    QVERIFY(!KeptFilesWindow()->findChild<QPushButton*>("undoRunButton"));
    KeptFilesWindow()->hide();
  }

  // An undo is a run of its own on the window's shell: it shows how far it
  // is, Stop stops it between two renames back (the journal kept for the
  // rest), and the question counts only the renames the run made.
  void undoIsARunThatStopStops() {
    TempDir folder;
    constexpr int kFiles = 4000;
    std::string jpeg = SampleBytes("holiday");
    for (int i = 0; i < kFiles; ++i) WriteFile(folder / std::to_string(i), jpeg);
    WriteFile(folder / "taken", jpeg);
    WriteFile(folder / "taken.jpg", "someone else's");
    RunItems({folder.path()});
    auto renamed = [&] {
      int n = 0;
      for (const std::string& name : Names(folder.path())) n += name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
      return n - 1;  // taken.jpg was there before
    };
    QCOMPARE(renamed(), kFiles);
    QString asked;
    bool counterShown = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      asked = QTextDocumentFragment::fromHtml(box->text()).toPlainText();
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::AcceptRole) b->click();
    });
    // Stop, clicked once the undo has put some files back, as a user would:
    // the window answers between two renames back, so at least one is left.
    QTimer poll;
    poll.setInterval(0);
    QSet<QString> lines;  // under the status line while the undo goes
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!WindowRuns().running()) return;
      counterShown = counterShown || Counter()->isVisible();
      lines << RunSummaryText() + (MainWindow()->findChild<QPushButton*>("keptFilesButton")->isVisible() ? " [Details]" : "");
      if (Stop()->isVisible() && renamed() < kFiles) {
        QTest::mouseClick(Stop(), Qt::LeftButton);
        poll.stop();
      }
    });
    poll.start();
    shell_.real = &WindowRunShell();
    MenuAction(FourCharCode("undo"))->trigger();
    shell_.real = nullptr;
    poll.stop();
    QVERIFY2(asked.contains(QStringLiteral("renamed %1 files").arg(QLocale().toString(kFiles))), qPrintable(asked));
    QVERIFY(counterShown);
    // It says that names go back, and the last run's line and button are gone.
    QCOMPARE(lines, QSet<QString>({QStringLiteral("Undoing: the files get their old names back.")}));
    int left = renamed();
    QVERIFY2(left > 0 && left < kFiles, qPrintable(QString::number(left)));
    QCOMPARE(RunSummaryText(), QStringLiteral("Stopped: Undid %1 %2. Undo again for the rest.")
                                   .arg(QLocale().toString(kFiles - left), kFiles - left == 1 ? "rename" : "renames"));
    // The next undo takes the same run and does the rest.
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::AcceptRole) b->click();
    });
    MenuAction(FourCharCode("undo"))->trigger();
    QCOMPARE(renamed(), 0);
    QCOMPARE(RunSummaryText(), QStringLiteral("Undid %1 %2.").arg(QLocale().toString(left), left == 1 ? "rename" : "renames"));
  }

  // An undo that finds no run to undo, or a run that another undo holds,
  // says why in the status line, and renames nothing.
  void undoSaysWhyItUndidNothing() {
    TempDir folder;
    WriteFile(folder / "photo", SampleBytes("holiday"));
    RunItems({folder.path()});
    QCOMPARE(Names(folder.path()), std::vector<std::string>{"photo.jpg"});
    const std::string latest = LatestJournal();
    QVERIFY(!latest.empty());
    {
      LoadedJournal held = LoadJournal(latest);  // as another undo under way holds it
      QVERIFY(!held.locked);
      QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QAbstractButton* b : box->buttons())
          if (box->buttonRole(b) == QMessageBox::AcceptRole) b->click();
      });
      MenuAction(FourCharCode("undo"))->trigger();
      QCOMPARE(RunSummaryText(), QStringLiteral("Another undo is putting that run back now: this one undid nothing."));
    }
    // The journals' folder a link: its journals are not looked at, and that is said.
    const std::string journals = JournalFolder();
    const std::string aside = journals + " aside";
    QCOMPARE(rename(journals.c_str(), aside.c_str()), 0);
    QCOMPARE(symlink(aside.c_str(), journals.c_str()), 0);
    MenuAction(FourCharCode("undo"))->trigger();
    const QString said = RunSummaryText();
    QCOMPARE(unlink(journals.c_str()), 0);
    QCOMPARE(rename(aside.c_str(), journals.c_str()), 0);
    QCOMPARE(said, QStringLiteral("The journals' folder cannot be read: it is a symbolic link; it must be a folder of your own."));
    QCOMPARE(Names(folder.path()), std::vector<std::string>{"photo.jpg"});
  }

  void helpMenuItems() {
    QMenu* help = MainMenuBar()->findChild<QMenu*>("helpMenu");
    QStringList texts;
    for (QAction* a : help->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(texts, QStringList({"Visit the Corvane &Website", "Namorex &Help", "-", "&About Namorex"}));
    // Every item of every menu can be reached from the keyboard, each menu's
    // letters its own.
    for (QMenu* menu : MainMenuBar()->findChildren<QMenu*>()) {
      QSet<QChar> letters;
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        qsizetype amp = a->text().indexOf('&');
        QVERIFY2(amp >= 0 && amp + 1 < a->text().size(), qPrintable(a->text()));
        QChar letter = a->text().at(amp + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(menu->title() + ": " + a->text()));
        letters.insert(letter);
      }
    }
    g_openedPages.clear();
    help->actions()[0]->trigger();
    MenuAction(FourCharCode("HELP"))->trigger();
    // The web page item opens the web page; Help, the manual beside the program.
    QVERIFY(!ManualFile().isEmpty());
    QCOMPARE(g_openedPages, (std::vector<std::string>{NAMOREX_WEB_PAGE,
                                                      QUrl::fromLocalFile(ManualFile()).toString().toStdString()}));
    QCOMPARE(HandleCommand(FourCharCode("abou")), kEventNotHandledErr);
    QCOMPARE(HandleHelpMenuCommand(FourCharCode("HELP")), kEventNotHandledErr);
    QCOMPARE(HandleHelpMenuCommand(FourCharCode("MAS1")), kEventNotHandledErr);
    QCOMPARE(HandleCommand(FourCharCode("MAS1")), kEventNotHandledErr);
    QVERIFY(ManualWindow() == nullptr || !ManualWindow()->isVisible());  // a browser took the page
  }

  void aboutSaysVersionLicenceAndWhereThingsLive() {
    QMenu* help = MainMenuBar()->findChild<QMenu*>("helpMenu");
    help->actions().last()->trigger();
    auto* about = qobject_cast<QMessageBox*>(AboutBox());
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About Namorex"));
    QString text = about->text();
    // The box shows rich text, so the licence and the two paths are compared in their escaped
    // form. A path with an "&" in it would otherwise never be found.
    for (QString part : {QStringLiteral("Namorex " NAMOREX_VERSION), QStringLiteral(NAMOREX_LICENCE).toHtmlEscaped(),
                         QString::fromStdString(StoreDomain().path()).toHtmlEscaped(),
                         QString::fromStdString(JournalFolder()).toHtmlEscaped()})
      QVERIFY2(text.contains(part), qPrintable(part + " in " + text));
    about->close();
  }

  void withoutABrowser_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Help shows the manual") << "HELP";
    QTest::newRow("the website item says so") << "WEB1";
  }
  void withoutABrowser() {
    QFETCH(QString, item);
    g_noBrowser = true;
    if (ManualWindow()) ManualWindow()->hide();
    StatusText()->setText(kIdleText);
    QMenu* help = MainMenuBar()->findChild<QMenu*>("helpMenu");
    QAction* action = item == "HELP" ? MenuAction(FourCharCode("HELP")) : help->actions().first();
    action->trigger();
    if (item == "HELP") {
      QVERIFY(ManualWindow() && ManualWindow()->isVisible());
      auto* text = ManualWindow()->findChild<QTextBrowser*>("manualText");
      // The manual, not the developers' README; its sections link within it.
      QString plain = text->toPlainText();
      QVERIFY(plain.contains("Namorex gives image files the filename extension"));
      QVERIFY(plain.contains("Preview: see it first") && plain.contains("--undo") && !plain.contains("Quick start"));
      text->setSource(QUrl(QStringLiteral("#undo")));
      QVERIFY(text->verticalScrollBar()->value() > 0);
      ManualWindow()->hide();
    } else {
      QCOMPARE(RunSummaryText(), QStringLiteral("No web browser could open " NAMOREX_WEB_PAGE));
      QCOMPARE(StatusText()->text(), QString(kIdleText));
      QVERIFY(!ManualWindow() || !ManualWindow()->isVisible());
    }
  }

  void forwardedLaunch() {
    TempDir runtime;
    // The XDG base directory rules want the runtime folder open to its owner alone, so the
    // temporary one is given that mode before it takes the real one's place.
    chmod(runtime.path().c_str(), 0700);
    testing::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    std::vector<std::vector<std::string>> received;
    InstanceListener listener([&](std::vector<std::string> paths) { received.push_back(paths); });
    QVERIFY(listener.Listen());

    // Junk and an over-long claim are dropped without harm.
    QLocalSocket junk;
    junk.connectToServer(QString::fromStdString(InstanceSocketPath()));
    QVERIFY(junk.waitForConnected(2000));
    junk.write("GET / HTTP/1.0\r\n\r\n");
    junk.flush();
    // The listener itself must hang up on a message it cannot read. The count of one message
    // further down also shows that the junk was not passed on.
    QTRY_COMPARE(junk.state(), QLocalSocket::UnconnectedState);

    std::string photo = *dir_ / "forwarded";
    WriteFile(photo, SampleBytes("holiday"));
    QProcess second;
    // Taken after XDG_RUNTIME_DIR was changed, so the second program looks in the temporary folder
    // and finds this listener, not an instance the user may have running.
    second.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    second.setWorkingDirectory(QString::fromStdString(dir_->path()));
    second.start(NAMOREX_BINARY, {"forwarded"});  // relative: made absolute by the sender
    QVERIFY(second.waitForStarted());
    // The wait turns the event loop, in which the listener reads and answers. Blocking on the
    // process instead would leave it without an answer, as the listener runs in this same thread.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), size_t(1), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(received[0], std::vector<std::string>{photo});
  }

  // A peer may go at any moment: before its message is read, while the
  // answer is written, with half a message. The listener takes every whole
  // message it was sent and never ends a peer twice (the sanitized build
  // sees a double delete), and it answers a peer that stays.
  void aPeerGoneAtAnyMomentLeavesTheListenerWhole_data() {
    QTest::addColumn<QString>("peer");
    // Messages the listener must deliver for each round, 0 or 1. Over the 20 rounds that makes 0
    // or 20.
    QTest::addColumn<int>("taken");
    QTest::newRow("a whole message, and gone at once") << "whole, gone" << 1;
    QTest::newRow("a whole message, and waits for the answer") << "whole, waits" << 1;
    QTest::newRow("half a message, and gone") << "half, gone" << 0;
    QTest::newRow("connected, and gone") << "nothing, gone" << 0;
  }
  void aPeerGoneAtAnyMomentLeavesTheListenerWhole() {
    QFETCH(QString, peer);
    QFETCH(int, taken);
    TempDir runtime;
    chmod(runtime.path().c_str(), 0700);
    testing::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    int received = 0;
    InstanceListener listener([&](std::vector<std::string>) { ++received; });
    QVERIFY(listener.Listen());
    for (int round = 0; round < 20; ++round) {
      QLocalSocket socket;
      socket.connectToServer(QString::fromStdString(InstanceSocketPath()));
      QVERIFY(socket.waitForConnected(2000));
      QByteArray message = EncodeInstanceMessage({"/a/photo", "/another/folder"});
      if (peer.startsWith("whole")) socket.write(message);
      if (peer.startsWith("half")) socket.write(message.left(message.size() / 2));
      socket.flush();
      if (peer.endsWith("waits")) {
        QByteArray reply;  // the listener answers from this same event loop
        // The answer may come in pieces, so what is read is added up until three bytes are there,
        // the length of "OK" with its line feed.
        QTRY_VERIFY((reply += socket.readAll()).size() >= 3);
        QCOMPARE(reply, QByteArray("OK\n"));
      }
      // Closes at once, without an orderly goodbye. The flush before it has already handed the
      // bytes to the system, so a whole message can still arrive after its sender is gone.
      socket.abort();
      QTest::qWait(round % 2 ? 0 : 20);  // gone before its turn, or once it is being served
    }
    QTRY_COMPARE(received, 20 * taken);
    // Counted again after a pause, to catch a message delivered twice. For the rows that expect 0
    // the first check is true from the start, and this pause is what gives a wrong delivery the
    // time to show.
    QTest::qWait(50);
    QCOMPARE(received, 20 * taken);
  }

  void aStaleSocketIsCleanedUp() {
    TempDir runtime;
    chmod(runtime.path().c_str(), 0700);
    testing::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    {
      // An instance that crashed leaves its socket file behind.
      InstanceListener crashed([](std::vector<std::string>) {});
      QVERIFY(crashed.Listen());
    }
    QLocalServer::removeServer(QString());  // nothing: the file stays as a crash leaves it
    std::string path = InstanceSocketPath();
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    // bind() fails on a path that already exists, so the name is freed first. bind() then creates
    // the file, and close() does not remove it: a socket file with nobody behind it.
    unlink(path.c_str());
    QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);  // bound, never listening: what a crash leaves
    // A connection to such a file is refused. That must be taken as "no instance", so that the
    // program starts normally and does not wait for an answer. Listen() must then succeed although
    // the file is in the way.
    QCOMPARE(ForwardToRunningInstance({"/x"}), ForwardResult::kNoInstance);
    InstanceListener listener([](std::vector<std::string>) {});
    QVERIFY(listener.Listen());
  }

  // A window that lets the connection go without taking the paths (it
  // closed meanwhile) is no success: the launch is told the window went, and
  // opens one of its own for them.
  void aSecondLaunchIsNoSuccessUnlessTheWindowTookItsPaths() {
    TempDir runtime;
    chmod(runtime.path().c_str(), 0700);
    testing::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    const std::string path = InstanceSocketPath();
    QVERIFY(mkdir(path.substr(0, path.rfind('/')).c_str(), 0700) == 0);
    int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    QCOMPARE(bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    QCOMPARE(listen(server, 1), 0);
    // Another process's window, on a thread: it reads the message, then goes.
    std::thread window([server] {
      int peer = accept(server, nullptr, nullptr);
      char buffer[4096];
      if (peer >= 0) {
        (void)!read(peer, buffer, sizeof buffer);
        close(peer);
      }
    });
    std::string error;
    const ForwardResult result = ForwardToRunningInstance({"/a/photo"}, &error);
    window.join();
    close(server);
    QCOMPARE(result, ForwardResult::kInstanceGone);
    QCOMPARE(error, std::string("the running window went away without taking the paths"));
  }

  // A window that finds another listening leaves it its socket: the one
  // that listens still takes what later launches send.
  void aNewWindowLeavesTheSocketOfOneThatListens() {
    TempDir runtime;
    chmod(runtime.path().c_str(), 0700);
    testing::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    std::vector<std::vector<std::string>> received;
    InstanceListener first([&](std::vector<std::string> paths) { received.push_back(paths); });
    QVERIFY(first.Listen());
    InstanceListener second([](std::vector<std::string>) { QFAIL("the second window took a launch"); });
    std::string error;
    QVERIFY(!second.Listen(&error));
    QCOMPARE(error, std::string("another instance is listening"));
    QLocalSocket launch;
    launch.connectToServer(QString::fromStdString(InstanceSocketPath()));
    QVERIFY(launch.waitForConnected(2000));
    launch.write(EncodeInstanceMessage({"/later/photo"}));
    launch.flush();
    QTRY_COMPARE(received.size(), size_t(1));
    QCOMPARE(received[0], std::vector<std::string>{"/later/photo"});
  }

  void closingTheWindowIsQuit() {
    QuitFlag = false;
    // The close has to be turned down by the window and become a wish to quit. QuitFlag is set
    // before close() returns, so no wait is needed.
    MainWindow()->close();
    QVERIFY(QuitFlag);
    QVERIFY(MainWindow()->isVisible());  // the loop ends; the window is not torn down first
    QuitFlag = false;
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
  namorex::WindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
