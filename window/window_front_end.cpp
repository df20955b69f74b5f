// The window front end: start-up, the hand-over to a running instance, and the window's shell.
#include "window/window_front_end.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QTimer>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include "support/wording.h"
#include "window/commands.h"
#include "window/drop_target.h"
#include "window/fit_wrapped_text.h"
#include "window/interface_file.h"
#include "window/open_documents_event.h"
#include "window/preview.h"
#include "window/run_summary_view.h"
#include "window/single_instance.h"
#include "window/widget_control.h"
#include "window/frame_pacer.h"
#include "window/window_controls.h"
#include "batch/batch_run.h"
#include "batch/run_queue.h"
#include "batch/folder_expansion.h"
#include "batch/main_controls.h"
#include "batch/shell.h"
#include "extension/exporter_table.h"
#include "journal/journal.h"
#include "platform/file_ref.h"
#include "window/preferences_sheet.h"
#include "settings/preferences_store.h"

namespace namorex {

namespace {

constexpr int kStatusInterfaceMissing = 1;
constexpr int kStatusWindowMissing = 2;

QPointer<QMainWindow> g_window;
int g_helpStatus = 0;
QPointer<QMenuBar> g_menuBar;
std::array<std::unique_ptr<WidgetControl>, 6> g_controls;
std::array<std::unique_ptr<PacedControl>, 6> g_paced;

class WindowShell : public Shell {
 public:
  // Paints come at most once a frame; input is handled at every yield, so
  // Stop, Quit, a drop or the sheet act before the next file. The frame
  // clock is never asked about input: a text set between two yields
  // presents a frame and restarts that clock, and a yield that waited for
  // a due frame would then almost never handle an event.
  void Yield() override {
    FramePacer& pacer = FramePacer::Get();
    if (pacer.Due()) pacer.Present();
    Shell::Yield();
  }
  void Present() override { FramePacer::Get().Present(); }
  void HideMainWindowWithFade() override {
    if (!g_window || !g_window->isVisible()) return;
    QPropertyAnimation fade(g_window, "windowOpacity");
    fade.setDuration(300);
    fade.setStartValue(1.0);
    fade.setEndValue(0.0);
    QEventLoop loop;
    QObject::connect(&fade, &QPropertyAnimation::finished, &loop, &QEventLoop::quit);
    fade.start();
    loop.exec();
    g_window->hide();
  }
};
WindowShell g_shell;
// The shell the window's runs go by: the window's own, unless the caller of
// StartUp handed another (one that embeds the window in a loop of its own).
class HandedShell : public Shell {
 public:
  void Yield() override { to->Yield(); }
  void ArmTimer(double seconds, std::function<void()> callback) override { to->ArmTimer(seconds, std::move(callback)); }
  void Present() override { to->Present(); }
  void HideMainWindowWithFade() override { to->HideMainWindowWithFade(); }
  void ExitToShell(int status) override { to->ExitToShell(status); }
  void RunsFinished() override { to->RunsFinished(); }
  Shell* to = &g_shell;
};
HandedShell g_runShell;
// The window's run settings, for the whole session: the sheet changes them.
RunSettings g_settings;
// The six controls as the runs see them, paced.
MainWindowControls g_mainControls;
// Why the preferences' scope was refused; empty once it is known.
QString g_scopeProblem;

// A run with a scope other than the one asked for could rename what the user
// left out, so the window says why it will not run instead.
void SayScopeProblem() {
  const QString text = Wording::User()
                           //: In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.
                           .translate("WindowStart", "%1. Nothing is renamed until the preferences file is mended.")
                           .arg(g_scopeProblem);
  SetControlCFString(g_mainControls.statusText, text, true);
  fprintf(stderr, "namorex: %s\n", text.toUtf8().constData());
}

// What the window hears of a run: its summary and Details, and the numbers
// of the counter it shows.
class WindowListener : public RunObserver {
 public:
  // A dry run in the window is a preview's: its files go to the preview.
  void RunBegan(const RunStart& start) override {
    preview = start.options.dryRun;
    if (!preview) NoteRunBegan();
  }
  bool WantsRunTotal() const override { return true; }
  void RunTotal(int64_t files) override { overall.Begin(files, OverallProgress::Clock::now()); }
  void FileDone(const FilePath& file, const FileReport& report, int32_t done, int32_t total) override {
    if (preview) {
      PreviewFileDone(file, report);
    } else if (observeFile) {
      observeFile(file, report);
    }
    if (report.outcome != FileOutcome::kFolderNotRead) overall.FileDone();
    if (counter && total > 0) counter->Count(done, total);
  }
  void RunEnded(const RunEnd& end) override {
    overall.End();
    if (preview) {
      preview = false;
      PreviewRunEnded(end.stopped);
      return;
    }
    // The run's journal, for Undo This Run, when the run left one.
    NoteRunEnded(end.stopped, end.journal);
  }
  void UndoStep(int64_t done, int64_t total) override {
    if (counter) counter->Count(done, total);
  }

  std::function<void(const FilePath&, const FileReport&)> observeFile;
  CounterTextControl* counter = nullptr;
  OverallProgress overall;
  bool preview = false;  // the run under way is a preview's dry run
};
WindowListener g_listener;

// With NAMOREX_TRACE_STARTUP set, says on standard error when the window
// first paints, so a benchmark can time start-up from outside.
class FirstPaintTrace : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      fputs("namorex: first paint\n", stderr);
      fflush(stderr);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

// Closing the main window is Quit: the window stays until the application
// quits, so a run is never cut in the middle of a file.
class CloseIsQuit : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close && watched == g_window) {
      event->ignore();
      SendCommand(FourCharCode("quit"), nullptr);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

void FindControls(QMainWindow* window) {
  // In the order of their IDs: 1, 2, 4, 5, 6, 7.
  const int ids[] = {1, 2, 4, 5, 6, 7};
  for (size_t i = 0; i < 6; ++i) {
    QWidget* widget = FindControlById(window, ids[i]);
    if (!widget) {
      g_controls[i] = nullptr;
      continue;
    }
    auto* label = qobject_cast<QLabel*>(widget);
    if (ids[i] == 1 && label) {
      g_controls[i] = std::make_unique<StatusTextControl>(label);
    } else if (ids[i] == 6) {
      auto counter = std::make_unique<CounterTextControl>(widget);
      counter->ShowOverall(&g_listener.overall, window->findChild<QLabel*>(QStringLiteral("overallText")));
      g_listener.counter = counter.get();
      g_controls[i] = std::move(counter);
    } else if (ids[i] == 5) {
      g_controls[i] = std::make_unique<RunBarControl>(widget, &g_listener.overall);
    } else {
      g_controls[i] = std::make_unique<WidgetControl>(widget);
    }
  }
  // The run reaches them through frame pacing: a run that sets its texts
  // for every file still draws the window at most once a frame.
  for (size_t i = 0; i < 6; ++i)
    g_paced[i] = g_controls[i] ? std::make_unique<PacedControl>(g_controls[i].get()) : nullptr;
  MainWindowControls& c = g_mainControls;
  c.statusText = g_paced[0].get();
  c.runIndicator = g_paced[1].get();
  c.idleIndicator = g_paced[2].get();
  c.progressBar = g_paced[3].get();
  c.counterText = g_paced[4].get();
  c.stopButton = g_paced[5].get();
}

// The icon in every size the program carries, so that a scaled screen gets
// a sharp one.
QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/namorex-%1.png").arg(size), QSize(size, size));
  return icon;
}

// Esc stops a run, as the Stop button's mnemonic does.
void AddStopKey(QMainWindow* window) {
  auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  QObject::connect(stop, &QShortcut::activated, window, [] {
    auto* button = qobject_cast<QAbstractButton*>(FindControlById(g_window, 7));
    if (button && button->isVisible() && button->isEnabled()) button->click();
  });
}

}  // namespace

bool WindowScopeKnown() {
  if (g_scopeProblem.isEmpty()) return true;
  if (LoadScope(g_settings.scope, &g_scopeProblem)) {
    g_scopeProblem.clear();
    return true;
  }
  SayScopeProblem();
  QApplication::beep();
  return false;
}

Shell& WindowRunShell() { return g_shell; }
RunObserver& WindowRunObserver() { return g_listener; }

QMainWindow* MainWindow() { return g_window; }
QMenuBar* MainMenuBar() { return g_menuBar; }

void UseLanguage(const QString& language) {
  // Numbers, dates and times as the language of the texts writes them.
  if (!language.isEmpty()) QLocale::setDefault(QLocale(language));
  // The window mirrors as its translation says: Qt reads this entry (also
  // in Qt's own translation); ours carries it for languages Qt has none for.
  //: Translate as "RTL" in a language written right to left, "LTR" in any other.
  const QString direction = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
  QGuiApplication::setLayoutDirection(direction == QLatin1String("RTL") ? Qt::RightToLeft : Qt::LeftToRight);
}

RunSettings& WindowRunSettings() { return g_settings; }
const MainWindowControls& WindowControls() { return g_mainControls; }
RunQueue& WindowRuns() {
  // The window's runs and undos, on the window's own collaborators, for the
  // whole session.
  static RunJournal journal;
  static const RunContext context{g_settings, g_listener, g_runShell, g_mainControls, journal, RealFileSystem()};
  static RunQueue queue(context);
  return queue;
}

int StartUp(const std::vector<std::string>& paths, bool verbose, Shell* shell) {
  g_runShell.to = shell ? shell : &g_shell;
  QApplication::setWindowIcon(ApplicationIcon());
  QString folder;
  if (!OpenInterfaceFile(&folder)) {
    fprintf(stderr, "%s\n", qPrintable(Wording::User().translate("WindowStart", "namorex: the interface file is missing")));
    return kStatusInterfaceMissing;
  }
  // Start-up goes on without a menu bar; only the main window is required.
  auto* menuBar = qobject_cast<QMenuBar*>(CreateFromInterfaceFile(folder, "MenuBar", nullptr));
  auto* window = qobject_cast<QMainWindow*>(CreateFromInterfaceFile(folder, "MainWindow", nullptr));
  if (!window) {
    delete menuBar;
    fprintf(stderr, "%s\n",
            qPrintable(Wording::User().translate("WindowStart",
                                                "namorex: the main window cannot be made from the interface file")));
    return kStatusWindowMissing;
  }
  g_window = window;
  if (menuBar) {
    window->setMenuBar(menuBar);
    g_menuBar = menuBar;
  }
  // Hidden until the controls are found, so the first paint shows the idle state.
  window->hide();
  FindControls(window);
  if (auto* icon = qobject_cast<QLabel*>(FindControlById(window, 4)))
    icon->setPixmap(ApplicationIcon().pixmap(QSize(64, 64), icon->devicePixelRatioF()));
  // The window's run settings hold from here to the end of the process;
  // loaded before the window shows, so that the first drop finds them and
  // the image type table.
  g_settings.verbose = verbose;
  g_settings.SetAcceptSynonyms(ReadAcceptSynonyms());
  LoadIgnoreList(g_settings.ignore);
  // What of a dropped folder is walked: the preferences' Exclude, MaxDepth
  // and SkipHidden, as the terminal takes them.
  if (LoadScope(g_settings.scope, &g_scopeProblem)) g_scopeProblem.clear();
  g_listener.observeFile = InstallRunSummary(window);
  LoadExporterTable(verbose ? stdout : nullptr);
  // The sheet is made from the interface file the first time it opens, on this window.
  SetPreferencesSheetHost(folder, window);
  // A window without drops still runs what the command line and a second launch give it,
  // so the drop target's status is not looked at.
  InstallDropTarget(window);
  if (getenv("NAMOREX_TRACE_STARTUP")) window->installEventFilter(new FirstPaintTrace(window));
  window->show();
  if (!g_scopeProblem.isEmpty()) SayScopeProblem();
  // Drops, the launch's paths and a second launch's all arrive as open-documents events.
  qApp->installEventFilter(new OpenDocumentsHandler(qApp));
  // Preferences is enabled only now that the sheet has a window to open on.
  EnableMenuCommand(menuBar, FourCharCode("pref"));
  if (menuBar) ConnectCommands(menuBar);
  ConnectCommands(window->centralWidget());
  window->installEventFilter(new CloseIsQuit(window));
  KeepWrappedTextWhole(window);
  AddStopKey(window);
  // Its status becomes the exit status once the loop ends.
  g_helpStatus = SetUpHelpMenu(menuBar);
  // The launch's items arrive as the first open-documents event.
  if (!paths.empty()) QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(paths));
  return 0;
}

int RunWindow(int argc, char** argv, const std::vector<std::string>& paths, bool verbose) {
  // A limit on file sizes (ulimit -f) would kill the window mid-write;
  // ignored, the journal's write fails and the run stops and says why.
  signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> absolute;
  for (const std::string& p : paths) absolute.push_back(AbsolutePath(p));
  {
    // A second launch: the paths go to the instance that runs.
    QCoreApplication probe(argc, argv);
    std::string error;
    switch (ForwardToRunningInstance(absolute, &error)) {
      case ForwardResult::kForwarded:
        return 0;
      case ForwardResult::kNoInstance:
        break;
      case ForwardResult::kInstanceGone:
        //: On standard error when the running window could not be given the items; %1 is why.
        fprintf(stderr, "%s\n", Wording::User().translate("WindowStart", "namorex: %1; this launch opens a window of its own for them")
                                    .arg(QString::fromLocal8Bit(error.c_str())).toUtf8().constData());
        break;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Namorex"));
  QApplication::setDesktopFileName(QStringLiteral("namorex"));
  UseLanguage(LoadTranslations(true));
  int status = StartUp(absolute, verbose);
  if (status != 0) return status;
  InstanceListener listener([](std::vector<std::string> forwarded) {
    if (g_window) {
      g_window->raise();
      g_window->activateWindow();
    }
    if (!forwarded.empty()) QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(forwarded));
  });
  std::string error;
  if (!listener.Listen(&error))
    //: On standard error when this window cannot take later launches' items; %1 is why.
    fprintf(stderr, "%s\n", Wording::User().translate("WindowStart", "namorex: later launches will open a window of their own: %1")
                                .arg(QString::fromLocal8Bit(error.c_str())).toUtf8().constData());
  // Until Quit; closing the window is Quit.
  app.exec();
  // 0, or -50 when the menu bar had no Help menu to set up.
  return g_helpStatus;
}

}  // namespace namorex
