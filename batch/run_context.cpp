// The status lines of a run's controls.
#include "batch/run_context.h"

namespace namorex {

void RunContext::SetStatusLine(const QString& text, int line) const {
  Control* control = line == 1 ? controls.statusText : line == 2 ? controls.counterText : nullptr;
  // left() hands a shorter text back as it is.
  if (control) SetControlCFString(control, text.left(255), true);
  shell.Yield();
}

}  // namespace namorex
