// The default shell over the Qt event loop.
#include "batch/shell.h"

#include "platform/system_log.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace namorex {

void Shell::Yield() {
  FlushLogIfDue();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Shell::ArmTimer(double seconds, std::function<void()> callback) {
  QTimer::singleShot(static_cast<int>(seconds * 1000.0 + 0.5), std::move(callback));
}

void Shell::ExitToShell(int status) {
  FlushLog();
  fflush(stdout);
  fflush(stderr);
  // No unwinding back into the event loop: the run is over and so is the process.
  std::_Exit(status);
}

}  // namespace namorex
