// The window's own look for the status line, the counter and the run indicator.
#include "window/window_controls.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>

namespace namorex {

namespace {
bool NamesAnItem(const QString& text) {
  return text.startsWith(QLatin1String("File: ")) || text.startsWith(QLatin1String("Counting files in ")) ||
         text.startsWith(QLatin1String("Collecting files in "));
}
}  // namespace

StatusTextControl::StatusTextControl(QLabel* label)
    : WidgetControl(label), label_(label) {
  text_ = label->text();
  label->setProperty("controlText", text_);
  label->installEventFilter(this);
}

void StatusTextControl::SetText(const QString& text) {
  text_ = text;
  if (label_) label_->setProperty("controlText", text);
  Fit();
}

bool StatusTextControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label_ && event->type() == QEvent::Resize && NamesAnItem(text_)) Fit();
  return QObject::eventFilter(watched, event);
}

void StatusTextControl::Fit() {
  if (!label_) return;
  if (!NamesAnItem(text_)) {
    label_->setWordWrap(true);
    label_->setText(text_);
    label_->setToolTip(QString());
    return;
  }
  // A name has no place to wrap; one line, cut in its middle, keeps both
  // the start of the text and the name's own extension in sight.
  label_->setWordWrap(false);
  int room = label_->contentsRect().width();
  QString shown = label_->fontMetrics().elidedText(text_, Qt::ElideMiddle, room);
  label_->setText(shown);
  label_->setToolTip(shown == text_ ? QString() : text_);
}

QString CounterTextControl::Shown(int64_t done, int64_t total) {
  QLocale locale;
  return QStringLiteral("%1 of %2 %3")
      .arg(locale.toString(qlonglong(done)), locale.toString(qlonglong(total)),
           total == 1 ? QStringLiteral("file") : QStringLiteral("files"));
}

void CounterTextControl::SetText(const QString& text) {
  if (!widget()) return;
  widget()->setProperty("controlText", text);
  WidgetControl::SetText(done_ >= 0 ? Shown(done_, total_) : text);
  done_ = total_ = -1;
}

}  // namespace namorex
