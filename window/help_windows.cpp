// The About box, the manual window, and the hand-off to the browser.
#include "window/help_windows.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QIcon>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "window/window_front_end.h"
#include "journal/journal.h"
#include "settings/preferences_store.h"
#include "support/wording.h"

namespace namorex {

namespace {
QPointer<QMessageBox> g_about;
QPointer<QDialog> g_manual;

// A path shown as a link that opens its folder in the file manager.
QString FolderLink(const QString& shown, const QString& folder) {
  return QStringLiteral("<a href=\"%1\">%2</a>")
      .arg(QUrl::fromLocalFile(folder).toString().toHtmlEscaped(), Wording::User().Name(shown).toHtmlEscaped());
}
}  // namespace

void ShowAboutBox() {
  if (!g_about) {
    g_about = new QMessageBox(MainWindow());
    g_about->setObjectName(QStringLiteral("aboutBox"));
    g_about->setWindowTitle(Wording::User().translate("About", "About Namorex"));
    g_about->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    g_about->setStandardButtons(QMessageBox::Close);
    g_about->setTextFormat(Qt::RichText);
    g_about->setTextInteractionFlags(Qt::TextBrowserInteraction);
    g_about->setWindowModality(Qt::NonModal);
  }
  // The paths are read each time: a test or another front end may have
  // moved the preferences.
  QString preferences = QString::fromLocal8Bit(StoreDomain().path().c_str());
  QString journals = QString::fromLocal8Bit(JournalFolder().c_str());
  const Wording say = Wording::User();
  g_about->setText(QStringLiteral("<h3>Namorex %1</h3><p>%2</p><p>%3</p><p>%4<br>%5</p><p><a href=\"%6\">%6</a></p>")
                       .arg(QStringLiteral(NAMOREX_VERSION),
                            say.translate("About", "Gives image files the filename extension their content calls for.")
                                .toHtmlEscaped(),
                            QStringLiteral(NAMOREX_LICENCE).toHtmlEscaped(),
                            //: %1 is the preferences file, a link to its folder.
                            say.translate("About", "Preferences: %1")
                                .arg(FolderLink(preferences, preferences.left(preferences.lastIndexOf(QLatin1Char('/'))))),
                            //: %1 is the folder of the undo journals, a link to it.
                            say.translate("About", "Journals of the runs: %1").arg(FolderLink(journals + QLatin1Char('/'), journals)),
                            QStringLiteral(NAMOREX_WEB_PAGE)));
  g_about->show();
  g_about->raise();
  g_about->activateWindow();
}

QWidget* AboutBox() { return g_about; }

void ShowManual() {
  if (!g_manual) {
    g_manual = new QDialog(MainWindow());
    g_manual->setObjectName(QStringLiteral("manualWindow"));
    g_manual->setWindowTitle(Wording::User().translate("Help", "Namorex Help"));
    g_manual->resize(640, 520);
    auto* layout = new QVBoxLayout(g_manual);
    auto* text = new QTextBrowser(g_manual);
    text->setObjectName(QStringLiteral("manualText"));
    text->setOpenExternalLinks(true);
    // Its own copy, with the links between its sections working.
    text->setSource(QUrl(QStringLiteral("qrc:/manual/manual.html")), QTextDocument::HtmlResource);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, g_manual);
    QObject::connect(buttons, &QDialogButtonBox::rejected, g_manual, &QDialog::reject);
    layout->addWidget(buttons);
  }
  g_manual->show();
  g_manual->raise();
  g_manual->activateWindow();
}

QWidget* ManualWindow() { return g_manual; }

QString ManualFile() {
  // Installed, the window's executable is in PREFIX/libexec and the manual in
  // PREFIX/share/doc/namorex; in a build, the manual is made beside it.
  QString here = QCoreApplication::applicationDirPath();
  for (const QString& candidate : {here + QStringLiteral("/../share/doc/namorex/manual.html"),
                                   here + QStringLiteral("/manual.html")}) {
    QFileInfo file(candidate);
    if (file.isFile()) return file.canonicalFilePath();
  }
  return {};
}

void OpenInBrowser(const QString& address, std::function<void()> onFailure) {
  // xdg-open, rather than QDesktopServices, says when it found nothing to
  // open the page with: its exit status.
  auto* opener = new QProcess(qApp);
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  auto failed = std::make_shared<std::function<void()>>(std::move(onFailure));
  QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    if (*failed) (*failed)();
    opener->deleteLater();
  });
  QObject::connect(opener, &QProcess::finished, opener, [opener, failed](int code, QProcess::ExitStatus status) {
    if ((status != QProcess::NormalExit || code != 0) && *failed) (*failed)();
    opener->deleteLater();
  });
  opener->start(QStringLiteral("xdg-open"), {address});
}

}  // namespace namorex
