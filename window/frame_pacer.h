// Frames for the window during a run: what the run sets is shown at most
// about 60 times a second, and always as it stands when a frame is drawn.
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "batch/main_controls.h"

namespace namorex {

class PacedControl;

// The window's frame clock. A run sets its controls and yields for every
// file, tens of thousands of times a second; the screen shows 60 frames.
class FramePacer {
 public:
  static constexpr std::chrono::milliseconds kFrame{16};
  static FramePacer& Get();
  // True when a frame is due: the last one is a frame's time ago.
  bool Due() const { return std::chrono::steady_clock::now() - last_ >= kFrame; }
  // Hands every paced control's latest state to its widget, and starts the
  // next frame's time.
  void Present();
  void Add(PacedControl* control) { controls_.push_back(control); }
  void Remove(PacedControl* control);

 private:
  std::chrono::steady_clock::time_point last_{};
  std::vector<PacedControl*> controls_;
};

// A control whose texts and values wait for the next frame during a run;
// outside a run, and for showing, hiding, enabling and the bar's range, it
// passes everything on at once.
class PacedControl : public Control {
 public:
  explicit PacedControl(Control* inner);  // not owned
  ~PacedControl() override;
  void Show() override;
  void Hide() override;
  void Enable() override;
  void Disable() override;
  void SetText(const QString& text) override;
  void SetMinimum(int16_t value) override;
  void SetMaximum(int16_t value) override;
  void SetValue(int16_t value) override;
  void Draw() override;
  // Passes on the text and the value that are waiting, if any.
  void Apply();

 private:
  void Changed();
  Control* inner_;
  std::optional<QString> text_;
  std::optional<int16_t> value_;
};

}  // namespace namorex
