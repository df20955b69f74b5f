// The window on real widgets under the offscreen platform, with real files.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <memory>
#include <QLocalServer>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/commands.h"
#include "app/drop_target.h"
#include "app/interface_file.h"
#include "app/open_documents_event.h"
#include "app/single_instance.h"
#include "app/window_front_end.h"
#include "batch/batch_run.h"
#include "batch/folder_expansion.h"
#include "batch/shell.h"
#include "settings/preferences_sheet.h"
#include "settings/preferences_store.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::MakeDir;
using testing::Names;
using testing::SampleBytes;
using testing::TempDir;
using testing::TempPreferences;
using testing::WriteFile;

std::vector<std::string> g_openedPages;
void RecordPage(const char* address) { g_openedPages.emplace_back(address); }

// What the window showed at one yield of a run.
struct Look {
  bool running, idle, stopVisible, stopEnabled, counterVisible, barVisible;
  QString status, counter;
  int barValue, barMaximum;
};

// The window's own shell with a look taken at each yield.
class RecordingShell : public Shell {
 public:
  void Yield() override;
  void RunsFinished() override { finished = true; }
  std::vector<Look> looks;
  std::function<void()> onYield;
  bool finished = false;
};

QWidget* ControlWidget(int id) { return FindControlById(MainWindow(), id); }
QLabel* StatusText() { return qobject_cast<QLabel*>(ControlWidget(1)); }
QProgressBar* Bar() { return qobject_cast<QProgressBar*>(ControlWidget(5)); }
QLabel* Counter() { return qobject_cast<QLabel*>(ControlWidget(6)); }
QPushButton* Stop() { return qobject_cast<QPushButton*>(ControlWidget(7)); }

void RecordingShell::Yield() {
  looks.push_back({ControlWidget(2)->isVisible(), ControlWidget(4)->isVisible(), Stop()->isVisible(),
                   Stop()->isEnabled(), Counter()->isVisible(), Bar()->isVisible(),
                   StatusText()->text(), Counter()->text(), Bar()->value(), Bar()->maximum()});
  if (onYield) onYield();
  Shell::Yield();
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempPreferences> prefs_;
  std::unique_ptr<TempDir> dir_;
  RecordingShell shell_;

  void RunItems(const DocumentList& items) {
    shell_.finished = false;
    QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(items));
    QTRY_VERIFY_WITH_TIMEOUT(shell_.finished, 20000);
  }
  QAction* MenuAction(uint32_t command) {
    for (QAction* a : MainMenuBar()->findChildren<QAction*>())
      if (CommandOf(a) == command) return a;
    return nullptr;
  }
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
  bool lastAccepted_ = false;

 private Q_SLOTS:
  void initTestCase() {
    prefs_ = std::make_unique<TempPreferences>();
    dir_ = std::make_unique<TempDir>();
    SetPageOpener(RecordPage);
    QCOMPARE(StartUp({}), 0);
    UseShell(&shell_);
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow()));
  }
  void cleanupTestCase() { UseShell(nullptr); }
  void init() { shell_.onYield = nullptr; shell_.looks.clear(); CancelFlag = false; }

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
  }

  void folderOfThreeImages() {
    std::string folder = *dir_ / "three";
    MakeDir(folder);
    for (const char* n : {"a", "b", "c"}) WriteFile(folder + "/" + n, SampleBytes("holiday"));
    RunItems({folder});
    QCOMPARE(Names(folder), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    // Yields: count, collect, then per file its name and its counter.
    QCOMPARE(shell_.looks.size(), size_t(2 + 3 * 2 + 1));
    const Look& counting = shell_.looks[0];
    QVERIFY(counting.running && !counting.idle && counting.stopVisible && counting.stopEnabled);
    QCOMPARE(counting.status, QStringLiteral("Counting files in three..."));
    QCOMPARE(shell_.looks[1].status, QStringLiteral("Collecting files in three.."));
    QStringList counters;
    QList<int> values;
    for (size_t i = 2; i < 8; i += 2) {
      QVERIFY(shell_.looks[i].status.startsWith("File: "));
      QVERIFY(shell_.looks[i].counterVisible && shell_.looks[i].barVisible);
      counters << shell_.looks[i + 1].counter;
      values << shell_.looks[i + 1].barValue;
      QCOMPARE(shell_.looks[i].barMaximum, 2);
    }
    QCOMPARE(counters, QStringList({"(1 of 3)", "(2 of 3)", "(3 of 3)"}));
    QCOMPARE(values, QList<int>({0, 0, 1}));  // the bar is set after the counter's yield
    QCOMPARE(Bar()->value(), 2);
    // Back to idle.
    QCOMPARE(StatusText()->text(), QString(kIdleText));
    QVERIFY(ControlWidget(4)->isVisible() && !ControlWidget(2)->isVisible() && !Stop()->isVisible());
    QVERIFY(!Bar()->isVisible() && !Counter()->isVisible());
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
      if (now != shown && now.startsWith("File: ") && ++files == 2) QTest::mouseClick(Stop(), Qt::LeftButton);
      shown = now;
    };
    RunItems({folder});
    size_t renamed = 0;
    for (const std::string& n : Names(folder)) renamed += n.find(".jpg") != std::string::npos;
    QCOMPARE(renamed, size_t(2));
    QVERIFY(!Stop()->isVisible() && !Stop()->isEnabled());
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
    QCOMPARE(IgnoreList().count, 2);

    // OK with an empty field stores an empty text.
    MenuAction(FourCharCode("pref"))->trigger();
    field->clear();
    QTest::mouseClick(sheet->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QCOMPARE(StoreDomain().CopyValue(kIgnoreExtensionsKey), QJsonValue(QString()));
    QCOMPARE(IgnoreList().count, 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));  // leave QuitWhenDone false for the other tests
    QVERIFY(!ReadQuitWhenDone());
  }

  void unsavedPreferencesAreSaid() {
    TempDir broken;
    MakeDir(broken / "namorex.json");  // a folder where the file should be
    PreferencesDomain domain(broken / "namorex.json");
    UseStoreDomain(&domain);
    MenuAction(FourCharCode("pref"))->trigger();
    QTest::mouseClick(PreferencesSheet()->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QVERIFY2(StatusText()->text().startsWith("Preferences not saved: "), qPrintable(StatusText()->text()));
    UseStoreDomain(&prefs_->domain());
    LoadIgnoreList();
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
    QCOMPARE(CurrentDocumentList(), (DocumentList{*dir_ / "drop-folder", a, b}));
    QVERIFY(testing::Exists(a + ".png") && testing::Exists(b + ".gif"));
  }

  void undoLastRun() {
    std::string folder = *dir_ / "undo me";
    MakeDir(folder);
    WriteFile(folder + "/first", SampleBytes("holiday"));
    WriteFile(folder + "/second", SampleBytes("screenshot"));
    RunItems({folder});
    QCOMPARE(Names(folder), (std::vector<std::string>{"first.jpg", "second.png"}));
    MenuAction(FourCharCode("undo"))->trigger();
    QCOMPARE(StatusText()->text(), QStringLiteral("Undid 2 renames."));
    QCOMPARE(Names(folder), (std::vector<std::string>{"first", "second"}));
  }

  void helpMenu() {
    QMenu* help = MainMenuBar()->findChild<QMenu*>("helpMenu");
    QStringList texts;
    for (QAction* a : help->actions()) texts << a->text();
    QCOMPARE(texts.mid(0, 2), QStringList({"View in Mac App Store...", "View in Corvane Website..."}));
    g_openedPages.clear();
    help->actions()[0]->trigger();
    help->actions()[1]->trigger();
    MenuAction(FourCharCode("HELP"))->trigger();
    QCOMPARE(g_openedPages, (std::vector<std::string>{NAMOREX_STORE_PAGE, NAMOREX_WEB_PAGE, NAMOREX_WEB_PAGE}));
    QCOMPARE(HandleCommand(FourCharCode("abou")), kEventNotHandledErr);
    QCOMPARE(HandleHelpMenuCommand(FourCharCode("HELP")), kEventNotHandledErr);
  }

  void forwardedLaunch() {
    TempDir runtime;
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
    QTRY_COMPARE(junk.state(), QLocalSocket::UnconnectedState);

    std::string photo = *dir_ / "forwarded";
    WriteFile(photo, SampleBytes("holiday"));
    QProcess second;
    second.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    second.setWorkingDirectory(QString::fromStdString(dir_->path()));
    second.start(NAMOREX_BINARY, {"forwarded"});  // relative: made absolute by the sender
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), size_t(1), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(received[0], std::vector<std::string>{photo});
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
    unlink(path.c_str());
    QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);  // bound, never listening: what a crash leaves
    QCOMPARE(ForwardToRunningInstance({"/x"}), ForwardResult::kNoInstance);
    InstanceListener listener([](std::vector<std::string>) {});
    QVERIFY(listener.Listen());
  }

  void closingTheWindowIsQuit() {
    QuitFlag = false;
    MainWindow()->close();
    QVERIFY(QuitFlag);
    QVERIFY(MainWindow()->isVisible());  // the loop ends; the window is not torn down first
    QuitFlag = false;
  }
};

}  // namespace namorex

int main(int argc, char** argv) {
  namorex::testing::TempDir state;
  setenv("XDG_STATE_HOME", state.path().c_str(), 1);
  QApplication app(argc, argv);
  namorex::WindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
