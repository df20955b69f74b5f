// The window's own look for the status line, the counter and the run indicator.
#include "window/window_controls.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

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

QString CounterTextControl::Shown(const QString& counter) {
  static const QRegularExpression pattern(QStringLiteral("^\\((\\d+) of (\\d+)\\)$"));
  QRegularExpressionMatch m = pattern.match(counter);
  if (!m.hasMatch()) return counter;
  QLocale locale;
  qlonglong done = m.captured(1).toLongLong(), total = m.captured(2).toLongLong();
  return QStringLiteral("%1 of %2 %3")
      .arg(locale.toString(done), locale.toString(total), total == 1 ? QStringLiteral("file") : QStringLiteral("files"));
}

void CounterTextControl::SetText(const QString& text) {
  if (!widget()) return;
  widget()->setProperty("controlText", text);
  WidgetControl::SetText(Shown(text));
}

void RunIndicatorControl::Show() {
  WidgetControl::Show();
  if (onChange_) onChange_(true);
}

void RunIndicatorControl::Hide() {
  WidgetControl::Hide();
  if (onChange_) onChange_(false);
}

}  // namespace namorex
