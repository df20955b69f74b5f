// The drop target over Qt drag and drop, with its highlight frame.
#include "window/drop_target.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QMainWindow>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <sys/stat.h>

#include "window/open_documents_event.h"

namespace namorex {

namespace {

bool g_dragIsAcceptable = false;

// A frame drawn over the content area while an acceptable drag is over it.
class DropHighlight : public QWidget {
 public:
  explicit DropHighlight(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }
  QRect FrameRect() const { return rect().adjusted(2, 2, -2, -2); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QColor c = palette().color(QPalette::Highlight);
    p.setPen(QPen(c, 2));
    c.setAlpha(32);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(FrameRect()).adjusted(1, 1, -1, -1), 4, 4);
  }
};

QPointer<QWidget> g_window;
QPointer<DropHighlight> g_highlight;

// The drop area's dashed frame, drawn in a colour between the window's text
// and its background: it stands out from the background (3:1 at least) on a
// light palette and a dark one alike, and stays quieter than the text.
class DashedFrame : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* area = qobject_cast<QWidget*>(watched);
    if (area && event->type() == QEvent::Paint) {
      const QPalette& pal = area->palette();
      QColor text = pal.color(QPalette::WindowText), back = pal.color(QPalette::Window);
      auto mix = [](int a, int b) { return int(a * 0.6 + b * 0.4); };
      QColor edge(mix(text.red(), back.red()), mix(text.green(), back.green()), mix(text.blue(), back.blue()));
      QPainter p(area);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(edge, 2, Qt::DashLine));
      p.drawRoundedRect(QRectF(area->rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
    return QObject::eventFilter(watched, event);
  }
};

QWidget* ContentArea() {
  auto* main = qobject_cast<QMainWindow*>(g_window);
  return main && main->centralWidget() ? main->centralWidget() : g_window.data();
}

void ShowHighlight() {
  QWidget* content = ContentArea();
  if (!content) return;
  if (!g_highlight || g_highlight->parent() != content) g_highlight = new DropHighlight(content);
  g_highlight->setGeometry(content->rect());
  g_highlight->raise();
  g_highlight->show();
}

void HideHighlight() {
  if (g_highlight) g_highlight->hide();
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::vector<FilePath> LocalItems(const QMimeData* drag) {
  std::vector<FilePath> items;
  if (!drag || !drag->hasUrls()) return items;
  for (const QUrl& url : drag->urls())
    if (url.isLocalFile()) items.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  return items;
}

// The window's drag events: an acceptable drag is highlighted while it is
// over the window, and its items are handed on when it is dropped.
class DropFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter: {
        auto* e = static_cast<QDragEnterEvent*>(event);
        g_dragIsAcceptable = IsAcceptableDrag(e->mimeData());
        if (!g_dragIsAcceptable) {
          e->ignore();
          return true;
        }
        ShowHighlight();
        e->acceptProposedAction();
        return true;
      }
      case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (g_dragIsAcceptable) e->acceptProposedAction(); else e->ignore();
        return true;
      }
      case QEvent::DragLeave:
        HideHighlight();
        return true;
      case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        HideHighlight();
        if (DragReceiveHandler(e->mimeData()) == 0) e->acceptProposedAction(); else e->ignore();
        return true;
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

int32_t InstallDropTarget(QWidget* window) {
  if (!window) return -50;
  g_window = window;
  window->setAcceptDrops(true);
  window->installEventFilter(new DropFilter(window));
  if (QWidget* area = window->findChild<QWidget*>(QStringLiteral("dropArea"))) area->installEventFilter(new DashedFrame(area));
  return 0;
}

bool IsAcceptableDrag(const QMimeData* drag) {
  bool acceptable = false;
  for (const FilePath& item : LocalItems(drag))
    if (Exists(item)) acceptable = true;  // the loop still goes through every item
  return acceptable;
}

int32_t DragReceiveHandler(const QMimeData* drag) {
  if (!IsAcceptableDrag(drag)) return kDragNotAcceptedErr;
  int32_t status = SendOpenDocumentsToSelf(LocalItems(drag));
  if (status != 0) QApplication::beep();
  return status;
}

int32_t SendOpenDocumentsToSelf(const std::vector<FilePath>& items) {
  if (items.empty()) return -50;
  DocumentList list;
  // An item gone since the drag began is left out; the rest keep their order.
  for (const FilePath& item : items)
    if (Exists(item)) list.push_back(AbsolutePath(item));
  if (list.empty()) return -43;
  QCoreApplication::postEvent(qApp, new OpenDocumentsEvent(std::move(list)));
  return 0;
}

QRect DropHighlightRect() {
  if (!g_highlight || !g_highlight->isVisible()) return {};
  return g_highlight->FrameRect();
}

}  // namespace namorex
