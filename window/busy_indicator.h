// The run indicator: a turning arc, as the desktops show work whose length
// is not known, so that it never looks like a second progress bar.
#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace namorex {

class BusyIndicator : public QWidget {
 public:
  explicit BusyIndicator(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {32, 32}; }
  // The arc's angle in sixteenths of a degree; it turns only while shown.
  int angle() const { return angle_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  QBasicTimer timer_;
  int angle_ = 0;
};

}  // namespace namorex
