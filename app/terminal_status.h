// The six controls drawn as one status line on standard error.
#pragma once

#include <QString>
#include <array>
#include <chrono>
#include <memory>

#include "batch/main_controls.h"

namespace namorex {

// On a terminal, one line redrawn in place: run indicator, status text,
// counter and progress bar. Log lines are written above it without garbling
// it. When standard error is not a terminal nothing is drawn at all.
class TerminalStatus {
 public:
  explicit TerminalStatus(bool isTerminal);
  ~TerminalStatus();
  // Installs the six controls into MainControls() and the log sink.
  void Install();
  void Uninstall();

  // Redraws the line; `force` skips the rate limit (a redraw costs a write).
  void Draw(bool force);
  // Clears the line (before a log line, and at the end).
  void Clear();
  void WriteLogLine(const QString& line);
  // Ends a line left on the screen, so the shell's prompt starts below it.
  void Finish();

 private:
  class TerminalControl;
  QString Compose() const;

  bool isTerminal_;
  bool lineShown_ = false;
  int spinner_ = 0;
  std::chrono::steady_clock::time_point lastDraw_{};
  std::array<std::unique_ptr<TerminalControl>, 6> controls_;
};

}  // namespace namorex
