// The file chooser behind File > Add Extensions to Files…, Add Extensions in Folder… and the previews.
#include "window/open_items.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QPointer>

#include "window/drop_target.h"
#include "window/open_documents_event.h"
#include "window/window_front_end.h"
#include "support/wording.h"

namespace namorex {

namespace {
QPointer<QFileDialog> g_chooser;

void Open(const QStringList& chosen, bool preview) {
  std::vector<FilePath> items;
  for (const QString& path : chosen) items.push_back(QFile::encodeName(path).toStdString());
  if (preview) {
    QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(items, OpenDocumentsEvent::Mode::kPreview));
  } else {
    SendOpenDocumentsToSelf(items);
  }
}
}  // namespace

void ChooseItemsToOpen(bool folder, bool preview) {
  // A fresh chooser each time, so that no name typed for files is left in a
  // folder chooser; it opens where the user chose last.
  static QString lastFolder = QDir::homePath();
  if (g_chooser) g_chooser->close();
  // Named for what the choice does: adding extensions renames at once, so
  // neither the title nor the button says "Open".
  const Wording say = Wording::User();
  QString title = preview ? (folder ? say.translate("OpenChooser", "Preview Folder") : say.translate("OpenChooser", "Preview Files"))
                          : (folder ? say.translate("OpenChooser", "Add Extensions in Folder")
                                    : say.translate("OpenChooser", "Add Extensions to Files"));
  g_chooser = new QFileDialog(MainWindow(), title, lastFolder);
  g_chooser->setObjectName(QStringLiteral("openChooser"));
  g_chooser->setAttribute(Qt::WA_DeleteOnClose);
  g_chooser->setWindowModality(Qt::WindowModal);
  g_chooser->setFileMode(folder ? QFileDialog::Directory : QFileDialog::ExistingFiles);
  g_chooser->setOption(QFileDialog::ShowDirsOnly, folder);
  g_chooser->setLabelText(QFileDialog::Accept, preview ? say.translate("OpenChooser", "Preview") : say.translate("OpenChooser", "Add Extensions"));
  QObject::connect(g_chooser, &QFileDialog::filesSelected, g_chooser, [preview](const QStringList& chosen) {
    if (g_chooser) lastFolder = g_chooser->directory().absolutePath();
    Open(chosen, preview);
  });
  g_chooser->open();
}

QFileDialog* OpenChooser() { return g_chooser; }

}  // namespace namorex
