// The main window's controls as the window shows them: the run's texts stay
// what the run set (the "controlText" property holds them), while the labels
// show them the way a desktop reader expects.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>

#include "window/widget_control.h"

namespace namorex {

// Status line 1. A text that names a file or a folder ("File: %@", the
// counting and collecting texts) stays on one line with the middle of the
// name elided to the label's width, the whole text in the tooltip; any
// other text wraps.
class StatusTextControl : public QObject, public WidgetControl {
 public:
  explicit StatusTextControl(QLabel* label);  // not null
  void SetText(const QString& text) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();
  QPointer<QLabel> label_;
  QString text_;
};

// Status line 2. The run's counter "(288 of 20000)" reads "288 of 20,000
// files", the numbers grouped as the locale groups them: the numbers come
// from the run's event for the file (Count), never from the text, which is
// kept as the run set it. A text with no count before it reads as it is.
class CounterTextControl : public WidgetControl {
 public:
  explicit CounterTextControl(QWidget* label) : WidgetControl(label) {}
  void SetText(const QString& text) override;
  // The file just done is the `done`-th of `total`: the next text set is
  // its counter.
  void Count(int64_t done, int64_t total) {
    done_ = done;
    total_ = total;
  }
  static QString Shown(int64_t done, int64_t total);

 private:
  int64_t done_ = -1, total_ = -1;
};

}  // namespace namorex
