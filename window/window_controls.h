// The main window's controls as the window shows them: the run's texts stay
// what the run set (the "controlText" property holds them), while the labels
// show them the way a desktop reader expects.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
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
// The whole run's progress, which the window shows beside the per-folder
// counter: "12,034 of 100,880 files · 0:12 left" once the run's total is
// known, and the bar following it; when the folder at hand is the whole
// run, only "0:12 left". The window's listener tells it.
class OverallProgress {
 public:
  using Clock = std::chrono::steady_clock;
  void Begin(int64_t total, Clock::time_point now);
  void FileDone() { ++done_; }
  void End() { total_ = 0; }
  bool active() const { return total_ > 0; }
  int64_t done() const { return done_; }
  int64_t total() const { return total_; }
  // The text at `now`; the time left comes once the run has gone on long
  // enough (two seconds) for its pace to mean something.
  QString Text(Clock::time_point now) const;
  // Only the time left ("0:12 left"), or nothing while it is not known.
  QString TimeLeft(Clock::time_point now) const;

 private:
  QString Left(Clock::time_point now) const;  // "0:12", or empty
  int64_t done_ = 0, total_ = 0;
  Clock::time_point since_{};
};

class CounterTextControl : public WidgetControl {
 public:
  explicit CounterTextControl(QWidget* label) : WidgetControl(label) {}
  void SetText(const QString& text) override;
  void Show() override;
  void Hide() override;
  // The whole run's progress and where it is shown, with the counter.
  void ShowOverall(const OverallProgress* overall, QLabel* label) {
    overall_ = overall;
    overallLabel_ = label;
  }
  // The file just done is the `done`-th of `total`: the next text set is
  // its counter.
  void Count(int64_t done, int64_t total) {
    done_ = done;
    total_ = total;
  }
  static QString Shown(int64_t done, int64_t total);

 private:
  int64_t done_ = -1, total_ = -1;
  const OverallProgress* overall_ = nullptr;
  QPointer<QLabel> overallLabel_;
};

// The progress bar: the run's folder while the whole run's total is not
// known, else the whole run, whatever range and value the run gives it for
// its folder. Its value still changes once a frame, when the run's does.
class RunBarControl : public WidgetControl {
 public:
  RunBarControl(QWidget* bar, const OverallProgress* overall) : WidgetControl(bar), overall_(overall) {}
  void SetMinimum(int16_t value) override;
  void SetMaximum(int16_t value) override;
  void SetValue(int16_t value) override;

 private:
  const OverallProgress* overall_;
};

}  // namespace namorex
