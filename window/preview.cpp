// The preview: a dry run shown as a table, and its Rename.
#include "window/preview.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QSortFilterProxyModel>
#include <QItemSelectionModel>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "window/open_documents_event.h"
#include "window/run_details.h"
#include "window/run_summary_view.h"
#include "window/window_front_end.h"
#include "batch/run_queue.h"
#include "batch/main_controls.h"
#include "batch/run_summary.h"
#include "settings/preferences_store.h"
#include "support/wording.h"

namespace namorex {

namespace {

bool g_previewing = false;
DocumentList g_items;
std::vector<RunRow> g_rows;
RunSummary g_summary;         // of the preview's dry run
PreviewedRenames g_shown;     // what the preview showed renamed, for its Rename
std::set<std::string> g_leftOutFolders;
QPointer<QDialog> g_window;
// Lists that arrived while a preview was built or shown: each waits its
// turn, as lists that arrive during a run wait for it.
struct Waiting {
  DocumentList items;
  OpenDocumentsEvent::Mode mode;
  RunOptions options;
};
std::deque<Waiting> g_waiting;
constexpr size_t kLongList = 20000;

bool PreviewOpen() { return g_previewing || (g_window && g_window->isVisible()); }

// The lists that waited, handed on in order once the preview is done with.
// A list handed to the queue before its armed run has begun would take the
// place of the one stored there, so between runs one goes at a time, and
// the rest once a run is under way (the queue holds them behind it, in order).
void HandWaitingOn() {
  if (g_waiting.empty() || PreviewOpen()) return;
  const bool running = WindowRuns().running();
  do {
    Waiting next = std::move(g_waiting.front());
    g_waiting.pop_front();
    QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(next.items, next.mode, next.options));
  } while (running && !g_waiting.empty());
}

void Rename(const RunRowsModel& model) {
  // Exactly what was shown and not left out: each file checked again at its
  // turn. The run takes the list over; the next preview starts a list of its own.
  auto leftOut = std::make_shared<std::unordered_set<std::string>>(g_leftOutFolders.begin(), g_leftOutFolders.end());
  for (const RunRow& r : model.rows()) {
    if (!r.leftOut) continue;
    leftOut->insert(r.path);
    g_shown.erase(r.path);
  }
  RunOptions options;
  options.previewed = std::make_shared<const PreviewedRenames>(std::move(g_shown));
  options.leftOut = std::move(leftOut);
  g_shown.clear();
  g_leftOutFolders.clear();
  QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(g_items, OpenDocumentsEvent::Mode::kRun, options));
}

void ShowPreview() {
  delete g_window;
  const Wording say = Wording::User();
  auto* dialog = new QDialog(MainWindow());
  g_window = dialog;
  dialog->setObjectName(QStringLiteral("previewWindow"));
  dialog->setWindowTitle(say.translate("Preview", "Preview"));
  new QVBoxLayout(dialog);
  auto* model = new RunRowsModel(dialog, true);
  model->SetRows(std::move(g_rows));  // the preview's list is the model's now
  g_rows.clear();
  RunFilesPanel panel = MakeRunFilesPanel(
      dialog, model,
      {say.translate("RunDetails", "Every file"),
       //: The preview's choice of the files it would rename.
       say.translate("Preview", "Would be renamed"),
       //: The preview's choice of the files that would keep their names.
       say.translate("Preview", "Would keep their names"),
       //: The preview's choice of the files whose new name is taken, too long or refused.
       say.translate("Preview", "Conflicts")});
  panel.heading->setObjectName(QStringLiteral("previewHeading"));
  //: The Preview window's heading: %1 is what the run would do ("3 would be renamed, 1 not an image");
  //: "Rename" is the window's button.
  const QString text = say.translate("Preview", "%1. Nothing is renamed until you choose Rename.")
                           .arg(g_summary.Text(say, true));
  panel.heading->setText(text);
  SayInSummaryLine(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
  QPushButton* rename = buttons->addButton(say.translate("Preview", "&Rename"), QDialogButtonBox::AcceptRole);
  rename->setObjectName(QStringLiteral("renameButton"));
  rename->setAccessibleDescription(say.translate("Preview", "Makes the renames shown here, each file checked again first"));
  QPushButton* copy = AddCopyButton(buttons, dialog, panel);
  //: The preview's button that leaves the selected files' folders out of the Rename.
  auto* leaveFolder = buttons->addButton(say.translate("Preview", "&Leave Out Folder"), QDialogButtonBox::ActionRole);
  leaveFolder->setObjectName(QStringLiteral("leaveOutFolderButton"));
  leaveFolder->setAccessibleDescription(say.translate("Preview", "Leaves every file of the selected files' folders out of the Rename: they keep their names"));
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("cancelPreviewButton"));
  cancel->setAccessibleDescription(say.translate("Preview", "Closes the preview, renaming nothing"));
  // A whole run of renames is not what Enter does by itself.
  for (QPushButton* b : {rename, copy, leaveFolder}) b->setAutoDefault(false);
  cancel->setDefault(true);
  // Rename only while something would be renamed and is not left out.
  auto enable = [rename, model] {
    const std::vector<RunRow>& rows = model->rows();
    rename->setEnabled(std::any_of(rows.begin(), rows.end(),
                                   [](const RunRow& r) { return r.kind == RunRow::Kind::kRenamed && !r.leftOut; }));
  };
  enable();
  QObject::connect(model, &QAbstractItemModel::dataChanged, rename, enable);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, [dialog] {
    dialog->reject();
    //: The line under the status line after the preview was closed with Cancel.
    SayInSummaryLine(Wording::User().translate("RunSummaryView", "Preview closed: nothing was renamed."));
  });
  QObject::connect(rename, &QPushButton::clicked, dialog, [dialog, model] {
    dialog->accept();
    Rename(*model);
  });
  QObject::connect(leaveFolder, &QPushButton::clicked, dialog, [panel] {
    auto* proxy = static_cast<QSortFilterProxyModel*>(panel.view->model());
    for (const QModelIndex& i : panel.view->selectionModel()->selectedRows()) {
      FilePath folder = ParentPath(panel.model->rows()[size_t(proxy->mapToSource(i).row())].path);
      g_leftOutFolders.insert(folder);
      panel.model->LeaveOutFolder(folder, true);
    }
  });
  // After Rename the waiting lists go once its run has begun (PreviewNoteRunBegan).
  QObject::connect(dialog, &QDialog::rejected, qApp, [] { QTimer::singleShot(0, qApp, HandWaitingOn); });
  dialog->layout()->addWidget(buttons);
  FitRunFilesWindow(dialog, panel, MainWindow());
  panel.view->setFocus();
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace

bool OpenDocumentsHandler::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != OpenDocumentsEvent::EventType()) return QObject::eventFilter(watched, event);
  auto* documents = static_cast<OpenDocumentsEvent*>(event);
  const RunOptions& options = documents->options();
  // The preview's own dry run and its Rename go on; anything else waits
  // for the preview to be done with.
  if (PreviewOpen() && !options.dryRun && !options.previewed) {
    g_waiting.push_back({documents->items(), documents->mode(), options});
    return true;
  }
  if (!WindowScopeKnown()) return true;  // it says why
  DocumentList items = SetAsideUnreadable(documents->items());
  // A drop renames at once, as the droplet does, unless the user asked to
  // see every run first.
  bool preview = documents->mode() == OpenDocumentsEvent::Mode::kPreview ||
                 (documents->mode() == OpenDocumentsEvent::Mode::kDropped && ReadPreviewBeforeRenaming());
  if (preview) {
    PreviewItems(items);
  } else {
    WindowRuns().HandleOpenDocuments(items, options);
  }
  return true;
}

void PreviewItems(const DocumentList& items) {
  if (PreviewOpen()) {
    g_waiting.push_back({items, OpenDocumentsEvent::Mode::kPreview, {}});
    return;
  }
  g_previewing = true;
  g_items = items;
  g_rows = TakeSetAside();
  g_summary.Clear();
  g_shown.clear();
  g_leftOutFolders.clear();
  RunOptions options;
  options.dryRun = true;
  QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(items, OpenDocumentsEvent::Mode::kRun, options));
}

bool Previewing() { return g_previewing; }

void PreviewNoteRunBegan() {
  if (!g_waiting.empty()) QTimer::singleShot(0, qApp, HandWaitingOn);
}

void PreviewFileDone(const FilePath& file, const FileReport& report) {
  g_summary.Add(report);
  g_rows.push_back(PreviewRowOf(file, report, g_items));
  if (report.outcome == FileOutcome::kRenamed) g_shown[file] = {LastComponent(report.newPath), report.recognition.identity};
}

void PreviewRunEnded(bool stopped) {
  g_previewing = false;
  if (stopped) {
    // A part of a plan is no plan: nothing to rename from.
    g_rows.clear();
    g_shown.clear();
    SayInSummaryLine(Wording::User().translate("StatusLine", "Preview stopped: nothing was renamed."));
    QTimer::singleShot(0, qApp, HandWaitingOn);
    return;
  }
  if (g_rows.size() > kLongList) {
    SayInSummaryLine(Wording::User().translate("RunSummaryView", "Preparing the list…"));
    if (MainWindow()) MainWindow()->repaint();
  }
  ShowPreview();
}

QDialog* PreviewWindow() { return g_window; }

}  // namespace namorex
