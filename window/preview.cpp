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
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "window/open_documents_event.h"
#include "window/run_details.h"
#include "window/run_summary_view.h"
#include "window/window_front_end.h"
#include "batch/run_queue.h"
#include "batch/main_controls.h"
#include "settings/preferences_store.h"
#include "support/wording.h"

namespace namorex {

namespace {

bool g_previewing = false;
DocumentList g_items;
std::vector<RunRow> g_rows;
PreviewedRenames g_shown;     // what the preview showed renamed, for its Rename
QPointer<QDialog> g_window;

void Say(const QString& text) { SetControlCFString(WindowControls().statusText, text, true); }

void Rename() {
  // Exactly what was shown: each file checked again at its turn. The run
  // takes the list over; the next preview starts a list of its own.
  RunOptions options;
  options.previewed = std::make_shared<const PreviewedRenames>(std::move(g_shown));
  g_shown.clear();
  QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(g_items, OpenDocumentsEvent::Mode::kRun, options));
}

void ShowPreview() {
  delete g_window;
  auto* dialog = new QDialog(MainWindow());
  g_window = dialog;
  dialog->setObjectName(QStringLiteral("previewWindow"));
  dialog->setWindowTitle(Wording::User().translate("Preview", "Preview"));
  auto* layout = new QVBoxLayout(dialog);
  size_t renamed = size_t(std::count_if(g_rows.begin(), g_rows.end(), [](const RunRow& r) { return r.renamed; }));
  const Wording say = Wording::User();
  const size_t kept = g_rows.size() - renamed;
  //: The Preview window's heading: how many files a run would rename.
  QString renames = say.translate("Preview", "%n file(s) would be renamed", nullptr, PluralCount(qint64(renamed)));
  //: The Preview window's heading: how many files would keep their names.
  QString keeps = say.translate("Preview", "%n would keep its name", nullptr, PluralCount(qint64(kept)));
  //: The Preview window's heading: %1 and %2 are the two texts above; "Rename" is the window's button.
  QString text = say.translate("Preview", "%1, %2. Nothing is renamed until you choose Rename.").arg(renames, keeps);
  auto* heading = new QLabel(text, dialog);
  heading->setObjectName(QStringLiteral("previewHeading"));
  heading->setWordWrap(true);
  layout->addWidget(heading);
  auto* model = new RunRowsModel(dialog);
  model->SetRows(std::move(g_rows));  // the preview's list is the model's now
  g_rows.clear();
  layout->addWidget(MakeRunFilesView(dialog, model), 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
  QPushButton* rename = buttons->addButton(Wording::User().translate("Preview", "&Rename"), QDialogButtonBox::AcceptRole);
  rename->setObjectName(QStringLiteral("renameButton"));
  rename->setEnabled(renamed > 0);
  rename->setAccessibleDescription(Wording::User().translate("Preview", "Makes the renames shown here, each file checked again first"));
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("cancelPreviewButton"));
  cancel->setAccessibleDescription(Wording::User().translate("Preview", "Closes the preview, renaming nothing"));
  // A whole run of renames is not what Enter does by itself.
  cancel->setDefault(true);
  rename->setAutoDefault(false);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(rename, &QPushButton::clicked, dialog, [dialog] {
    dialog->accept();
    Rename();
  });
  layout->addWidget(buttons);
  QRect screen = (MainWindow() && MainWindow()->screen() ? MainWindow()->screen() : QApplication::primaryScreen())
                     ->availableGeometry();
  dialog->resize(std::min(760, screen.width() * 9 / 10), std::min(440, screen.height() * 8 / 10));
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace

bool OpenDocumentsHandler::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != OpenDocumentsEvent::EventType()) return QObject::eventFilter(watched, event);
  auto* documents = static_cast<OpenDocumentsEvent*>(event);
  if (!WindowScopeKnown()) return true;  // it says why
  DocumentList items = SetAsideUnreadable(documents->items());
  // A drop renames at once, as the droplet does, unless the user asked to
  // see every run first.
  bool preview = documents->mode() == OpenDocumentsEvent::Mode::kPreview ||
                 (documents->mode() == OpenDocumentsEvent::Mode::kDropped && ReadPreviewBeforeRenaming());
  if (preview) {
    PreviewItems(items);
  } else {
    WindowRuns().HandleOpenDocuments(items, documents->options());
  }
  return true;
}

void PreviewItems(const DocumentList& items) {
  if (g_previewing) return;  // the one under way is shown first
  g_previewing = true;
  g_items = items;
  g_rows.clear();
  g_shown.clear();
  RunOptions options;
  options.dryRun = true;
  Say(Wording::User().translate("StatusLine", "Previewing: nothing is renamed yet."));
  QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(items, OpenDocumentsEvent::Mode::kRun, options));
}

bool Previewing() { return g_previewing; }

void PreviewFileDone(const FilePath& file, const FileReport& report) {
  if (report.outcome == FileOutcome::kRenamed) {
    std::string newName = LastComponent(report.newPath);
    g_rows.push_back({file, DisplayName(newName), true, {}});
    g_shown[file] = {newName, report.recognition.identity};
  } else if (std::optional<QString> why = WhyKept(file, report)) {
    g_rows.push_back({file, *why, false, {}});
  }
}

void PreviewRunEnded(bool stopped) {
  g_previewing = false;
  if (stopped) {
    Say(Wording::User().translate("StatusLine", "Preview stopped: nothing was renamed."));
    return;
  }
  ShowPreview();
}

QDialog* PreviewWindow() { return g_window; }

}  // namespace namorex
