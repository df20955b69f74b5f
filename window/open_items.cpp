// The file chooser behind File > Open… and Open Folder….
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
// Turns null by itself when the dialog is deleted, so a closed chooser leaves no dangling pointer
// here.
QPointer<QFileDialog> g_chooser;

void Open(const QStringList& chosen, bool preview) {
  std::vector<FilePath> items;
  // Paths travel on as the bytes the file system uses for names, not as QString's UTF-16.
  for (const QString& path : chosen) items.push_back(QFile::encodeName(path).toStdString());
  if (preview) {
    // postEvent takes ownership of the event, so it must be on the heap and is not deleted here;
    // it is delivered once control is back in the event loop.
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
  // At most one chooser stays up: WA_DeleteOnClose, set below, disposes of the earlier one.
  if (g_chooser) g_chooser->close();
  QString title = preview ? (folder ? Wording::User().translate("OpenChooser", "Preview Folder") : Wording::User().translate("OpenChooser", "Preview Files"))
                          : (folder ? Wording::User().translate("OpenChooser", "Open Folder") : Wording::User().translate("OpenChooser", "Open Files"));
  g_chooser = new QFileDialog(MainWindow(), title, lastFolder);
  g_chooser->setObjectName(QStringLiteral("openChooser"));
  g_chooser->setAttribute(Qt::WA_DeleteOnClose);
  g_chooser->setWindowModality(Qt::WindowModal);
  g_chooser->setFileMode(folder ? QFileDialog::Directory : QFileDialog::ExistingFiles);
  g_chooser->setOption(QFileDialog::ShowDirsOnly, folder);
  g_chooser->setLabelText(QFileDialog::Accept, preview ? Wording::User().translate("OpenChooser", "Preview") : Wording::User().translate("OpenChooser", "Open"));
  // The choice comes after this function has returned, so preview is captured by value; lastFolder
  // is static and needs no capture.
  QObject::connect(g_chooser, &QFileDialog::filesSelected, g_chooser, [preview](const QStringList& chosen) {
    // Only an accepted choice moves the starting folder; cancelling leaves it as it was.
    if (g_chooser) lastFolder = g_chooser->directory().absolutePath();
    Open(chosen, preview);
  });
  g_chooser->open();
}

// Null again once a closed chooser has been deleted.
QFileDialog* OpenChooser() { return g_chooser; }

}  // namespace namorex
