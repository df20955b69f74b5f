// The window's own look for the status line, the counter and the run indicator.
#include "window/window_controls.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <algorithm>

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
  if (overall_ && overallLabel_ && overall_->active()) overallLabel_->setText(overall_->Text(OverallProgress::Clock::now()));
}

void CounterTextControl::Show() {
  WidgetControl::Show();
  if (overallLabel_) overallLabel_->setVisible(overall_ && overall_->active());
}

void CounterTextControl::Hide() {
  WidgetControl::Hide();
  if (overallLabel_) overallLabel_->hide();
}

void OverallProgress::Begin(int64_t total, Clock::time_point now) {
  done_ = 0;
  total_ = total;
  since_ = now;
}

QString OverallProgress::Text(Clock::time_point now) const {
  QLocale locale;
  QString text = QStringLiteral("%1 of %2 files in all")
                     .arg(locale.toString(qlonglong(done_)), locale.toString(qlonglong(total_)));
  double seconds = std::chrono::duration<double>(now - since_).count();
  if (seconds >= 2 && done_ > 0 && done_ < total_) {
    auto left = int64_t((total_ - done_) * seconds / done_ + 0.5);
    QString time = left >= 3600 ? QStringLiteral("%1:%2:%3")
                                      .arg(left / 3600)
                                      .arg(left / 60 % 60, 2, 10, QLatin1Char('0'))
                                      .arg(left % 60, 2, 10, QLatin1Char('0'))
                                : QStringLiteral("%1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0'));
    text += QStringLiteral(" \u00B7 %1 left").arg(time);
  }
  return text;
}

namespace {
constexpr int kOverallSteps = 10000;  // the bar's range for the whole run
}  // namespace

// The run's own range and value stay readable as the widget's properties
// ("controlMinimum", "controlMaximum", "controlValue"), as a label keeps
// the run's text in "controlText".
void RunBarControl::SetMinimum(int16_t value) {
  if (widget()) widget()->setProperty("controlMinimum", int(value));
  WidgetControl::SetMinimum(overall_->active() ? 0 : value);
}

void RunBarControl::SetMaximum(int16_t value) {
  if (widget()) widget()->setProperty("controlMaximum", int(value));
  if (overall_->active()) {
    if (auto* bar = qobject_cast<QProgressBar*>(widget())) bar->setMaximum(kOverallSteps);
    return;
  }
  WidgetControl::SetMaximum(value);
}

void RunBarControl::SetValue(int16_t value) {
  if (widget()) widget()->setProperty("controlValue", int(value));
  if (overall_->active()) {
    if (auto* bar = qobject_cast<QProgressBar*>(widget()))
      bar->setValue(int(overall_->done() * kOverallSteps / std::max<int64_t>(overall_->total(), 1)));
    return;
  }
  WidgetControl::SetValue(value);
}

}  // namespace namorex
