// The terminal's status line.
#include "terminal/terminal_status.h"

#include <QList>

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#include "batch/batch_run.h"
#include "platform/system_log.h"
#include "support/wording.h"

namespace namorex {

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
enum { kStatus, kRun, kIdle, kBar, kCounter, kStop };
constexpr auto kRedrawInterval = std::chrono::milliseconds(50);
// Files per second and time left once a folder has taken this long: before,
// the figures jump about and the run is nearly over anyway.
constexpr auto kLongRun = std::chrono::seconds(2);
// The status text keeps at least this much room before a figure is shown.
constexpr int kTextRoom = 12;

int Columns() {
  struct winsize ws;
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) return ws.ws_col;
  return 80;
}

void WriteErr(const QByteArray& bytes) {
  fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

// The widths come from the C library's Unicode tables, which terminals
// follow, under a UTF-8 locale of their own, whatever the user's is: under
// "C" every character outside ASCII would count as unprintable.
int CharacterColumns(char32_t c) {
  static locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
  if (c < 0x7F) return c < 0x20 ? 0 : 1;
  if (utf8) {
    locale_t previous = uselocale(utf8);
    int width = wcwidth(static_cast<wchar_t>(c));
    uselocale(previous);
    return width < 0 ? 1 : width;
  }
  // Without that locale: the wide blocks that names use most.
  bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
              (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
              (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
              (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

QString FormatDuration(double seconds) {
  long s = long(seconds + 0.5);
  if (s >= 3600) return QString::asprintf("%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return QString::asprintf("%ld:%02ld", s / 60, s % 60);
}
}  // namespace

int DisplayColumns(const QString& text) {
  int columns = 0;
  for (uint c : text.toUcs4()) columns += CharacterColumns(c);
  return columns;
}

QString FitColumns(const QString& text, int columns) {
  if (DisplayColumns(text) <= columns) return text;
  const QString cut = QStringLiteral("...");
  int room = columns - int(cut.size());
  if (room < 0) return cut.left(columns < 0 ? 0 : columns);
  QString head;
  int used = 0;
  for (uint c : text.toUcs4()) {
    int w = CharacterColumns(c);
    if (used + w > room) break;
    used += w;
    char32_t one = c;
    head += QString::fromUcs4(&one, 1);
  }
  return head + cut;
}

bool TerminalStatus::CanDrawOn(int fd) {
  if (isatty(fd) != 1) return false;
  const char* term = getenv("TERM");
  return term && term[0] && strcmp(term, "dumb") != 0;
}

TerminalStatus::TerminalStatus(bool isTerminal) : isTerminal_(isTerminal) {
  // The first state matches the window's: idle, nothing running.
  controls_[kStatus] = std::make_unique<TerminalControl>(this, true);
  controls_[kStatus]->text_ = QString::fromLatin1(kIdleText);
  controls_[kRun] = std::make_unique<TerminalControl>(this, false);
  controls_[kIdle] = std::make_unique<TerminalControl>(this, true);
  controls_[kBar] = std::make_unique<TerminalControl>(this, false);
  controls_[kCounter] = std::make_unique<TerminalControl>(this, false);
  controls_[kStop] = std::make_unique<TerminalControl>(this, false);
}

TerminalStatus::~TerminalStatus() = default;

void TerminalStatus::Install() {
  MainWindowControls& c = mainControls_;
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
  SetLogSink(nullptr);
}

void TerminalStatus::RunBegan(const RunStart&) {
  running_ = true;
  folderText_ = false;
  done_ = total_ = 0;
}

void TerminalStatus::ItemBegan(const FilePath&, bool isFolder) {
  // Over files given one by one the status text stays the window's
  // instruction, which says nothing here: the spinner alone shows the run.
  folderText_ = isFolder;
}

void TerminalStatus::FolderBegan(const FilePath&, int32_t files) {
  counterSince_ = Clock::now();
  done_ = 0;
  total_ = files;
}

void TerminalStatus::FileDone(const FilePath&, const FileReport&, int32_t done, int32_t total) {
  if (total <= 0) return;  // a file given by itself, or a folder not read
  done_ = done;
  total_ = total;
}

void TerminalStatus::RunEnded(const RunEnd&) {
  running_ = false;
  folderText_ = false;
}

QString TerminalStatus::Compose(int columns, Clock::time_point now) const {
  const TerminalControl& status = *controls_[kStatus];
  const bool running = running_;
  if (!running && !folderText_) return {};  // nothing to say idle
  QString text = folderText_ ? EscapeControlCharacters(status.text_) : QString();
  int width = columns - 1;
  static const char kSpin[] = {'|', '/', '-', '\\'};
  QString spin = running ? QString(QLatin1Char(kSpin[spinner_ % 4])) + QLatin1Char(' ') : QString();
  if (width < int(spin.size()) + kTextRoom) spin.clear();

  // The folder's figures: its counter as the run shows it, and from the
  // run's events how far through the folder it is.
  QString counter, percent, rate, left, bar;
  const TerminalControl& counterText = *controls_[kCounter];
  const int32_t done = done_, total = total_;
  if (counterText.visible_) {
    counter = counterText.text_;
    if (total > 0) {
      percent = QString::asprintf("%d%%", int(int64_t(done) * 100 / total));
      double seconds = std::chrono::duration<double>(now - counterSince_).count();
      if (now - counterSince_ >= kLongRun && done > 0 && done < total) {
        double perSecond = done / seconds;
        const Wording say = Wording::User();
        //: The status line's rate; %1 is a number of files a second, e.g. "12" or "2.5".
        rate = say.translate("TerminalStatus", "%1 files/s")
                   .arg(QString::number(perSecond, 'f', perSecond >= 10 ? 0 : 1));
        //: The status line's time left in the folder; %1 is e.g. "1:05" or "1:02:03".
        left = say.translate("TerminalStatus", "%1 left").arg(FormatDuration((total - done) / perSecond));
      }
    }
  }
  const TerminalControl& barControl = *controls_[kBar];
  int barWidth = 0;

  // The figures by worth, each taken while the status text keeps its room.
  int used = int(spin.size()) + kTextRoom;
  auto take = [&](QString* part) {
    if (part->isEmpty()) return;
    int w = DisplayColumns(*part) + 1;
    if (used + w <= width) {
      used += w;
    } else {
      part->clear();
    }
  };
  take(&percent);
  take(&left);
  take(&counter);
  take(&rate);
  if (barControl.visible_) {
    // Its width follows the terminal's alone, so that the line does not
    // shift from one file's name to the next.
    barWidth = columns >= 100 ? 20 : 10;
    if (used + barWidth + 3 <= width) {
      int range = barControl.maximum_ - barControl.minimum_;
      int filled = range > 0 ? (barControl.value_ - barControl.minimum_ + 1) * barWidth / (range + 1) : barWidth;
      filled = std::clamp(filled, 0, barWidth);
      bar = QLatin1Char('[') + QString(filled, QLatin1Char('#')) + QString(barWidth - filled, QLatin1Char('-')) +
            QLatin1Char(']');
      used += barWidth + 3;
    }
  }

  QString tail;
  for (const QString* part : {&counter, &percent, &bar, &rate, &left})
    if (!part->isEmpty()) tail += QLatin1Char(' ') + *part;
  int room = width - int(spin.size()) - DisplayColumns(tail);
  QString line = spin + FitColumns(text, room) + tail;
  while (line.endsWith(QLatin1Char(' '))) line.chop(1);
  return line;
}

void TerminalStatus::Draw(bool force) {
  if (!isTerminal_) return;
  auto now = Clock::now();
  if (!force && now - lastDraw_ < kRedrawInterval) return;
  lastDraw_ = now;
  ++spinner_;
  QString line = Compose(Columns(), now);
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
