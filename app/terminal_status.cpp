// The terminal's status line.
#include "app/terminal_status.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

#include "batch/batch_run.h"
#include "platform/system_log.h"

namespace namorex {

// Draws a run's progress as one line on standard error, rewritten in place. The batch run sets
// texts, values and visibility on controls it reaches through MainControls(); the setters only
// store them, and Draw composes the line from what is stored. Between Install and Uninstall,
// MainControls() and the log sink point into this object, so it must outlive that span. Log lines
// pass through WriteLogLine, which takes the line away and puts it back below.
class TerminalStatus::TerminalControl : public Control {
 public:
  explicit TerminalControl(TerminalStatus* owner, bool visible) : owner_(owner), visible_(visible) {}
  void Show() override { visible_ = true; }
  void Hide() override { visible_ = false; }
  void Enable() override { enabled_ = true; }
  void Disable() override { enabled_ = false; }
  void SetText(const QString& text) override { text_ = text; }
  void SetMinimum(int16_t v) override { minimum_ = v; }
  void SetMaximum(int16_t v) override { maximum_ = v; }
  void SetValue(int16_t v) override { value_ = v; }
  void Draw() override { owner_->Draw(false); }

  TerminalStatus* owner_;
  bool visible_;
  bool enabled_ = false;
  QString text_;
  int16_t minimum_ = 0, maximum_ = 0, value_ = 0;
};

namespace {
// Indexes into controls_, whose size of 6 must grow with this list.
enum { kStatus, kRun, kIdle, kBar, kCounter, kStop };
constexpr auto kRedrawInterval = std::chrono::milliseconds(50);

int Columns() {
  struct winsize ws;
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) return ws.ws_col;
  return 80;
}

void WriteErr(const QByteArray& bytes) {
  fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}
}  // namespace

TerminalStatus::TerminalStatus(bool isTerminal) : isTerminal_(isTerminal) {
  // The first look matches the window's: idle, nothing running.
  controls_[kStatus] = std::make_unique<TerminalControl>(this, true);
  controls_[kStatus]->text_ = QString::fromLatin1(kIdleText);
  controls_[kRun] = std::make_unique<TerminalControl>(this, false);
  controls_[kIdle] = std::make_unique<TerminalControl>(this, true);
  controls_[kBar] = std::make_unique<TerminalControl>(this, false);
  controls_[kCounter] = std::make_unique<TerminalControl>(this, false);
  controls_[kStop] = std::make_unique<TerminalControl>(this, false);
}

// Defined here because the unique_ptrs can delete a TerminalControl only where its class is
// complete.
TerminalStatus::~TerminalStatus() = default;

void TerminalStatus::Install() {
  MainWindowControls& c = MainControls();
  c.statusText = controls_[kStatus].get();
  c.runIndicator = controls_[kRun].get();
  c.idleIndicator = controls_[kIdle].get();
  c.progressBar = controls_[kBar].get();
  c.counterText = controls_[kCounter].get();
  c.stopButton = controls_[kStop].get();
  // Only a terminal has a status line to keep the log lines clear of; a pipe
  // or a file gets the log's own batched writes.
  if (isTerminal_) SetLogSink([this](const QString& line) { WriteLogLine(line); });
}

void TerminalStatus::Uninstall() {
  MainControls() = MainWindowControls();
  SetLogSink(nullptr);
}

QString TerminalStatus::Compose() const {
  const TerminalControl& status = *controls_[kStatus];
  bool running = controls_[kRun]->visible_;
  QString text = EscapeControlCharacters(status.text_);
  // The empty result makes Draw erase the line and leave lineShown_ false, so Finish adds no
  // newline.
  if (!running && status.text_ == QLatin1String(kIdleText)) return {};  // nothing to say idle
  static const char kSpin[] = {'|', '/', '-', '\\'};
  QString line;
  if (running) line += QString(QLatin1Char(kSpin[spinner_ % 4])) + QLatin1Char(' ');
  QString tail;
  if (controls_[kCounter]->visible_) tail += QLatin1Char(' ') + controls_[kCounter]->text_;
  const TerminalControl& bar = *controls_[kBar];
  if (bar.visible_) {
    constexpr int kWidth = 20;
    int range = bar.maximum_ - bar.minimum_;
    // The +1 counts the item at hand: with 0 to 9 and value 4, 5 * 20 / 10 fills 10 cells, and
    // value 9 fills all 20. A single file has range 0 and gets a full bar.
    int filled = range > 0 ? (bar.value_ - bar.minimum_ + 1) * kWidth / (range + 1) : kWidth;
    tail += QStringLiteral(" [") + QString(filled, QLatin1Char('#')) +
            QString(kWidth - filled, QLatin1Char('-')) + QLatin1Char(']');
  }
  // One column stays free so the line does not wrap, since "\r" returns only to the start of the
  // last row. At 80 columns, a 2-character spinner and a 33-character tail leave 44, so longer
  // text keeps 41 characters plus the dots.
  int room = Columns() - 1 - int(line.size()) - int(tail.size());
  if (room < 8) room = 8;
  if (text.size() > room) text = text.left(room - 3) + QStringLiteral("...");
  return line + text + tail;
}

void TerminalStatus::Draw(bool force) {
  if (!isTerminal_) return;
  auto now = std::chrono::steady_clock::now();
  // A skipped draw loses nothing: the controls keep their state and the next draw shows the
  // latest.
  if (!force && now - lastDraw_ < kRedrawInterval) return;
  lastDraw_ = now;
  ++spinner_;
  QString line = Compose();
  // Erasing to the end of the row keeps remains of a longer line from showing behind a shorter
  // one.
  WriteErr(QByteArrayLiteral("\r\x1b[K") + line.toUtf8());
  lineShown_ = !line.isEmpty();
  fflush(stderr);
}

void TerminalStatus::Clear() {
  if (!isTerminal_ || !lineShown_) return;
  WriteErr(QByteArrayLiteral("\r\x1b[K"));
  lineShown_ = false;
}

void TerminalStatus::WriteLogLine(const QString& line) {
  // Noted before Clear resets the flag; the redraw is forced because the rate limit could
  // otherwise leave the line missing.
  bool redraw = lineShown_;
  Clear();
  WriteErr(line.toUtf8() + '\n');
  if (redraw) Draw(true);
}

void TerminalStatus::Finish() {
  if (!isTerminal_) return;
  Draw(true);
  if (lineShown_) WriteErr("\n");
  lineShown_ = false;
  fflush(stderr);
}

}  // namespace namorex
