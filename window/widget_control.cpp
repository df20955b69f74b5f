// WidgetControl: the control interface on QLabel, QAbstractButton and QProgressBar.
#include "window/widget_control.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace namorex {

// Every call is a no-op once Qt has deleted the widget, since the QPointer then reads null and
// qobject_cast of null gives null; a widget of an unsuited type is skipped the same way.
void WidgetControl::Show() { if (widget_) widget_->setVisible(true); }
void WidgetControl::Hide() { if (widget_) widget_->setVisible(false); }
void WidgetControl::Enable() { if (widget_) widget_->setEnabled(true); }
void WidgetControl::Disable() { if (widget_) widget_->setEnabled(false); }

void WidgetControl::SetText(const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget_)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
    button->setText(text);
  } else if (auto* field = qobject_cast<QLineEdit*>(widget_)) {
    field->setText(text);
  }
}

void WidgetControl::SetMinimum(int16_t value) {
  if (auto* bar = qobject_cast<QProgressBar*>(widget_)) bar->setMinimum(value);
}

void WidgetControl::SetMaximum(int16_t value) {
  if (auto* bar = qobject_cast<QProgressBar*>(widget_)) bar->setMaximum(value);
}

// QProgressBar ignores a value outside its range, so the range goes first: with 0 to 100 set, 150
// leaves the bar as it was.
void WidgetControl::SetValue(int16_t value) {
  if (auto* bar = qobject_cast<QProgressBar*>(widget_)) bar->setValue(value);
}

// repaint() paints before it returns, without waiting for the event loop; isVisible() is false
// under a hidden parent too.
void WidgetControl::Draw() {
  if (widget_ && widget_->isVisible()) widget_->repaint();
}

}  // namespace namorex
