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
// files", the numbers grouped as the locale groups them.
class CounterTextControl : public WidgetControl {
 public:
  explicit CounterTextControl(QWidget* label) : WidgetControl(label) {}
  void SetText(const QString& text) override;
  static QString Shown(const QString& counter);
};

// The run indicator, which also tells the window when a run begins (shown)
// and ends (hidden).
class RunIndicatorControl : public WidgetControl {
 public:
  RunIndicatorControl(QWidget* widget, std::function<void(bool shown)> onChange)
      : WidgetControl(widget), onChange_(std::move(onChange)) {}
  void Show() override;
  void Hide() override;

 private:
  std::function<void(bool)> onChange_;
};

}  // namespace namorex
