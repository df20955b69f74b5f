// BusyIndicator: an arc in the highlight colour that turns while it is shown.
#include "window/busy_indicator.h"

#include <QPainter>
#include <QTimerEvent>

namespace namorex {

namespace {
constexpr int kFrameMs = 40;
// 192 sixteenths is 12 degrees, so a full turn takes 30 frames, about 1.2 seconds at 40 ms each.
constexpr int kStep = 16 * 12;  // degrees per frame, in sixteenths
}  // namespace

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// The box is inset by half the pen so the stroke stays inside the widget: at 32 by 32 the pen is
// about 3.6 and the box 28.4 wide. Qt counts angles counter-clockwise, so the negated start turns
// the arc clockwise.
void BusyIndicator::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  int side = qMin(width(), height());
  qreal pen = qMax(2.0, side / 9.0);
  QRectF box((width() - side) / 2.0 + pen / 2, (height() - side) / 2.0 + pen / 2, side - pen, side - pen);
  QColor track = palette().color(QPalette::WindowText);
  track.setAlphaF(0.15);
  p.setPen(QPen(track, pen));
  p.drawEllipse(box);
  p.setPen(QPen(palette().color(QPalette::Highlight), pen, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(box, -angle_, 16 * 100);
}

void BusyIndicator::showEvent(QShowEvent*) { timer_.start(kFrameMs, this); }

// angle_ is kept, so the next show resumes where the arc stopped.
void BusyIndicator::hideEvent(QHideEvent*) { timer_.stop(); }

// The modulo wraps 5568 + 192 to 0, keeping angle_ below 5760.
void BusyIndicator::timerEvent(QTimerEvent* event) {
  if (event->timerId() != timer_.timerId()) return QWidget::timerEvent(event);
  angle_ = (angle_ + kStep) % (16 * 360);
  update();
}

}  // namespace namorex
