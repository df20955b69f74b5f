// The status helpers over the control interface.
#include "batch/main_controls.h"

#include <string>

#include "batch/shell.h"
#include "platform/mac_roman.h"

namespace namorex {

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

}  // namespace namorex
