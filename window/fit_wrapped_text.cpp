// The minimum height that follows the height a layout needs for its width.
#include "window/fit_wrapped_text.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>

namespace namorex {

namespace {
class WrappedTextFit : public QObject {
 public:
  WrappedTextFit(QWidget* window) : QObject(window), floor_(window->minimumHeight()) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show) Fit(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
  }

 private:
  void Fit(QWidget* window) {
    auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* content = main && main->centralWidget() ? main->centralWidget() : window;
    QLayout* layout = content->layout();
    if (!layout || !layout->hasHeightForWidth()) return;
    // A main window's menu bar and frame add to what its content needs.
    int around = window->height() - content->height();
    int height = qMax(floor_, layout->totalHeightForWidth(content->width()) + around);
    if (window->minimumHeight() != height) window->setMinimumHeight(height);
  }
  int floor_;  // the window's own minimum, from its form
};
}  // namespace

void KeepWrappedTextWhole(QWidget* window) {
  if (window) window->installEventFilter(new WrappedTextFit(window));
}

}  // namespace namorex
