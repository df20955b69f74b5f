// The window's own look for the status line, the counter and the run indicator.
#include "window/window_controls.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <algorithm>

#include "support/wording.h"

namespace namorex {

namespace {
// Whether `text` is one of the status texts that name a file or a folder
// (in the user's language): the part of each before its name.
bool NamesAnItem(const QString& text) {
  const Wording say = Wording::User();
  for (const char* format : {"File: %1", "Counting files in %1...", "Collecting files in %1.."}) {
    QString before = say.translate("StatusLine", format).section(QLatin1String("%1"), 0, 0);
    if (!before.isEmpty() && text.startsWith(before)) return true;
  }
  return false;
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
  const Wording say = Wording::User();
  //: The counter under the status line: %1 files of the %n done so far.
  return say.translate("Counter", "%1 of %n file(s)", nullptr, PluralCount(qint64(total)))
      .arg(say.Number(done));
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
  const Wording say = Wording::User();
  //: The whole run's progress, over every item given: %1 files done of the %n.
  QString text = say.translate("Counter", "%1 of %n file(s) in all", nullptr, PluralCount(qint64(total_)))
                     .arg(say.Number(done_));
  double seconds = std::chrono::duration<double>(now - since_).count();
  if (seconds >= 2 && done_ > 0 && done_ < total_) {
    auto left = int64_t((total_ - done_) * seconds / done_ + 0.5);
    // The digits as the locale writes them, minutes and seconds in two.
    const QString zero = QLocale().zeroDigit();
    auto two = [&](int64_t n) {
      QString digits = say.Number(n);
      return digits.size() < 2 ? zero + digits : digits;
    };
    QString time = left >= 3600 ? say.Number(left / 3600) + QLatin1Char(':') + two(left / 60 % 60) + QLatin1Char(':') +
                                      two(left % 60)
                                : say.Number(left / 60) + QLatin1Char(':') + two(left % 60);
    //: Follows the whole run's progress: %1 is the progress above, %2 the time left ("1:05", "1:02:03").
    text = say.translate("Counter", "%1 · %2 left").arg(text, time);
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
