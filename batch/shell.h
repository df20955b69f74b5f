// What the run needs from the application around it: the yield, one-shot
// timers, and the end of the process.
#pragma once

#include <functional>

namespace namorex {

// The base class is the Qt event loop's; a front end derives its own where
// its loop differs.
class Shell {
 public:
  virtual ~Shell() = default;
  // One pass over pending events that does not wait: redraws, Stop, Quit.
  virtual void Yield();
  // Calls `callback` once from the event loop after `seconds`.
  virtual void ArmTimer(double seconds, std::function<void()> callback);
  // The run has come to a rest: whatever it set is to be shown now.
  virtual void Present() {}
  // Fades the main window out and hides it (nothing where there is none).
  virtual void HideMainWindowWithFade() {}
  // Ends the process at once with `status`.
  virtual void ExitToShell(int status);
  // The run and every run held behind it are done, and no quit is armed:
  // a front end that lives for one run ends here.
  virtual void RunsFinished() {}
};

}  // namespace namorex
