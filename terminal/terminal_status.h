// The six controls drawn as one status line on standard error.
#pragma once

#include <QString>
#include <array>
#include <chrono>
#include <memory>

#include "batch/main_controls.h"
#include "batch/run_events.h"

namespace namorex {

// How many terminal columns `text` takes: two for a wide character (CJK,
// most emoji), none for a combining mark or a zero-width one, one otherwise.
int DisplayColumns(const QString& text);
// The longest head of `text` that takes at most `columns` columns, whole
// characters only, with "..." at its end when something was cut.
QString FitColumns(const QString& text, int columns);

// On a terminal, one line redrawn in place: run indicator, status text,
// counter, percent, progress bar and, on a long folder, files per second and
// time left. The line never takes the terminal's last column, so it never
// wraps; the figures that do not fit beside at least 12 columns of status
// text are left out, least worth first (the bar, files per second, the
// counter, time left, percent), and the status text is cut to what remains. Log lines are written above it without
// garbling it. When standard error is not a terminal nothing is drawn at all.
// The controls are drawn as the run sets them; what the run is doing
// (whether one is under way, a folder or files given one by one, how far
// through a folder) it hears from the run's events.
class TerminalStatus : public RunObserver {
 public:
  using Clock = std::chrono::steady_clock;
  // True when `fd` is a terminal that can redraw a line: TERM=dumb (Emacs's
  // shell, some IDE consoles) or no TERM at all gets no status line.
  static bool CanDrawOn(int fd);

  explicit TerminalStatus(bool isTerminal);
  ~TerminalStatus();
  // Installs the log sink; the six controls, for the run's context, are
  // controls().
  void Install();
  void Uninstall();
  const MainWindowControls& controls() const { return mainControls_; }

  // Redraws the line; `force` skips the rate limit (a redraw costs a write).
  void Draw(bool force);
  // Clears the line (before a log line, and at the end).
  void Clear();
  void WriteLogLine(const QString& line);
  // Ends a line left on the screen, so the shell's prompt starts below it.
  void Finish();

  // The line as drawn for a terminal `columns` wide at `now`.
  QString Compose(int columns, Clock::time_point now) const;

  void RunBegan(const RunStart& start) override;
  void ItemBegan(const FilePath& item, bool isFolder) override;
  void FolderBegan(const FilePath& folder, int32_t files) override;
  void FileDone(const FilePath& file, const FileReport& report, int32_t done, int32_t total) override;
  void RunEnded(const RunEnd& end) override;

 private:
  class TerminalControl;

  bool isTerminal_;
  bool lineShown_ = false;
  int spinner_ = 0;
  Clock::time_point lastDraw_{};
  Clock::time_point counterSince_{};  // when the folder's files began
  bool running_ = false;              // between RunBegan and RunEnded: the spinner turns
  bool folderText_ = false;           // the status text is the run's own (a folder is under way)
  int32_t done_ = 0, total_ = 0;      // of the folder's files
  std::array<std::unique_ptr<TerminalControl>, 6> controls_;
  MainWindowControls mainControls_;  // the controls below, as a run sees them
};

}  // namespace namorex
