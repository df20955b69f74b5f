// A main-window control over a Qt widget.
#pragma once

#include <QPointer>
#include <QWidget>

#include "batch/main_controls.h"

namespace namorex {

// Shows, hides, enables and fills the widget it wraps: a QLabel or a button
// takes text, a QProgressBar its range and value. Draw repaints at once.
class WidgetControl : public Control {
 public:
  explicit WidgetControl(QWidget* widget) : widget_(widget) {}
  void Show() override;
  void Hide() override;
  void Enable() override;
  void Disable() override;
  void SetText(const QString& text) override;
  void SetMinimum(int16_t value) override;
  void SetMaximum(int16_t value) override;
  void SetValue(int16_t value) override;
  void Draw() override;
  QWidget* widget() const { return widget_; }

 private:
  QPointer<QWidget> widget_;
};

}  // namespace namorex
