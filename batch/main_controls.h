// The six main-window controls as the run sees them, and the status helpers.
#pragma once

#include <QString>
#include <cstdint>

namespace namorex {

// One control of the main window. The window, the terminal and the tests
// each implement it; the run never touches widgets or prints.
class Control {
 public:
  virtual ~Control() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void SetText(const QString& text) = 0;
  virtual void SetMinimum(int16_t value) = 0;
  virtual void SetMaximum(int16_t value) = 0;
  virtual void SetValue(int16_t value) = 0;
  // Draws the control at once rather than at the next update.
  virtual void Draw() = 0;
};

// Found by control ID at start-up: 1, 2, 4, 5, 6, 7. A missing one is null.
struct MainWindowControls {
  Control* statusText = nullptr;     // 1: status line 1
  Control* runIndicator = nullptr;   // 2
  Control* idleIndicator = nullptr;  // 4
  Control* progressBar = nullptr;    // 5
  Control* counterText = nullptr;    // 6: status line 2
  Control* stopButton = nullptr;     // 7: sends 'not!'
};

// A control shown, hidden, enabled or disabled, where there is one.
inline void ShowControl(Control* c) { if (c) c->Show(); }
inline void HideControl(Control* c) { if (c) c->Hide(); }
inline void EnableControl(Control* c) { if (c) c->Enable(); }
inline void DisableControl(Control* c) { if (c) c->Disable(); }

constexpr int16_t kParamErr = -50;

// Sets a control's text; -50 when there is no control. Draws at once when
// `redraw`.
int16_t SetControlCFString(Control* control, const QString& text, bool redraw);
// The same, only when the text converts to at most 255 Mac OS Roman bytes,
// as the preferences hold it; else the control keeps its text.
void SetControlCFStringAsPString(Control* control, const QString& text, bool redraw);

}  // namespace namorex
