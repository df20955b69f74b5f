// The status helpers over the control interface.
#include "batch/main_controls.h"

#include <cstring>
#include <string>

#include "batch/shell.h"
#include "platform/mac_roman.h"

namespace namorex {

MainWindowControls& MainControls() {
  static MainWindowControls controls;
  return controls;
}

int16_t SetControlPString(Control* control, const unsigned char* text, bool redraw) {
  if (!control) return kParamErr;
  control->SetText(FromMacRoman(reinterpret_cast<const char*>(text + 1), text[0]));
  if (redraw) control->Draw();
  return 0;
}

int16_t SetControlCFString(Control* control, const QString& text, bool redraw) {
  if (!control) return kParamErr;
  control->SetText(text);
  if (redraw) control->Draw();
  return 0;
}

void SetControlCFStringAsPString(Control* control, const QString& text, bool redraw) {
  std::string bytes;
  if (!ToMacRoman(text, &bytes, 255)) return;
  unsigned char pascal[256];
  pascal[0] = static_cast<unsigned char>(bytes.size());
  memcpy(pascal + 1, bytes.data(), bytes.size());
  SetControlPString(control, pascal, redraw);
}

void SetStatusLine(const char* text, int line) {
  unsigned char pascal[256];
  size_t n = strnlen(text, 255);
  pascal[0] = static_cast<unsigned char>(n);
  memcpy(pascal + 1, text, n);
  Control* control = line == 1   ? MainControls().statusText
                     : line == 2 ? MainControls().counterText
                                 : nullptr;
  if (control) SetControlPString(control, pascal, true);
  CurrentShell().Yield();
}

}  // namespace namorex
