// The status helpers over the control interface.
#include "batch/main_controls.h"

#include <string>

#include "batch/shell.h"
#include "platform/mac_roman.h"

namespace namorex {

MainWindowControls& MainControls() {
  static MainWindowControls controls;
  return controls;
}

int16_t SetControlCFString(Control* control, const QString& text, bool redraw) {
  if (!control) return kParamErr;
  control->SetText(text);
  if (redraw) control->Draw();
  return 0;
}

void SetControlCFStringAsPString(Control* control, const QString& text, bool redraw) {
  // Shown as the preferences would hold it: composed, as the conversion
  // composes it.
  std::string bytes;
  if (ToMacRoman(text, &bytes, 255))
    SetControlCFString(control, FromMacRoman(bytes.data(), bytes.size()), redraw);
}

void SetStatusLine(const QString& text, int line) {
  Control* control = line == 1   ? MainControls().statusText
                     : line == 2 ? MainControls().counterText
                                 : nullptr;
  if (control) SetControlCFString(control, text.left(255), true);
  CurrentShell().Yield();
}

void SetStatusLine(const char* text, int line) { SetStatusLine(QString::fromUtf8(text), line); }

}  // namespace namorex
