// The window's frames: controls that pass their texts on once a frame.
#include "window/window_front_end.h"
#include "batch/run_queue.h"
#include "window/frame_pacer.h"

#include <algorithm>

#include "batch/batch_run.h"

namespace namorex {

// Never destroyed: the window's controls, statics too, leave it at exit in
// whatever order the statics go.
FramePacer& FramePacer::Get() {
  static FramePacer* pacer = new FramePacer;
  return *pacer;
}

void FramePacer::Present() {
  last_ = std::chrono::steady_clock::now();
  for (PacedControl* c : controls_) c->Apply();
}

void FramePacer::Remove(PacedControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

PacedControl::PacedControl(Control* inner) : inner_(inner) { FramePacer::Get().Add(this); }

PacedControl::~PacedControl() { FramePacer::Get().Remove(this); }

void PacedControl::Apply() {
  if (text_) {
    inner_->SetText(*text_);
    text_.reset();
  }
  if (value_) {
    inner_->SetValue(*value_);
    value_.reset();
  }
}

// Outside a run, or when a frame is due, what waits is shown now.
void PacedControl::Changed() {
  if (!WindowRuns().running() || FramePacer::Get().Due()) FramePacer::Get().Present();
}

void PacedControl::Show() {
  Apply();
  inner_->Show();
}
void PacedControl::Hide() {
  Apply();
  inner_->Hide();
}
void PacedControl::Enable() { inner_->Enable(); }
void PacedControl::Disable() { inner_->Disable(); }

void PacedControl::SetText(const QString& text) {
  text_ = text;
  Changed();
}

void PacedControl::SetMinimum(int16_t value) { inner_->SetMinimum(value); }
void PacedControl::SetMaximum(int16_t value) { inner_->SetMaximum(value); }

void PacedControl::SetValue(int16_t value) {
  value_ = value;
  Changed();
}

// A redraw asked for between two frames waits for the next one, which draws
// the texts as they stand then.
void PacedControl::Draw() {
  if (WindowRuns().running() && !FramePacer::Get().Due()) return;
  FramePacer::Get().Present();
  inner_->Draw();
}

}  // namespace namorex
