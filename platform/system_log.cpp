// The system log: syslog plus a plain copy on standard error.
#include "platform/system_log.h"

#include <sys/stat.h>
#include <syslog.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>

namespace namorex {

namespace {
LogSink g_sink;
bool g_toStandardError = true;
QByteArray g_pending;
// The lines of a run may come from the threads that rename folders side by
// side as well as from the run's own: one at a time into the batch.
std::recursive_mutex g_pendingMutex;
constexpr qsizetype kBatchSize = 16 * 1024;
struct FlushAtExit {
  FlushAtExit() { atexit([] { FlushLog(); }); }
} g_flushAtExit;

// True when a log daemon's socket is there. Without one, glibc's syslog()
// opens and fails to connect a socket for every line, so the lines are not
// sent; the socket is looked for again at most once a second.
bool SyslogAvailable() {
  static bool opened = false;
  static bool available = false;
  static time_t checked = 0;
  time_t now = time(nullptr);
  if (now != checked) {
    checked = now;
    struct stat st;
    available = stat("/dev/log", &st) == 0 && S_ISSOCK(st.st_mode);
    if (available && !opened) {
      openlog("Namorex", LOG_PID | LOG_NDELAY, LOG_USER);
      opened = true;
    }
  }
  return available;
}

// syslog(3) sends to the log daemon's socket and waits while the daemon is
// behind (journald rate-limits a busy sender): a rename must never wait for
// it. Lines go to a thread of their own through a bounded queue, which is
// handed over at the yields; what does not fit is dropped and counted, and
// the count is logged once there is room again.
class SyslogQueue {
 public:
  void Push(int priority, QByteArray line) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
    if (lines_.size() >= kMaxLines) {
      ++dropped_;
      return;
    }
    lines_.emplace_back(priority, std::move(line));
    if (lines_.size() == kMaxLines / 4) wake_.notify_one();
  }
  void Wake() { wake_.notify_one(); }
  // Waits at most `limit` for what is queued to be sent.
  void Drain(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!thread_.joinable()) return;
    wake_.notify_one();
    drained_.wait_for(lock, limit, [this] { return lines_.empty() && !sending_; });
  }

 private:
  static constexpr size_t kMaxLines = 4096;
  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !lines_.empty(); });
      std::deque<std::pair<int, QByteArray>> batch;
      batch.swap(lines_);
      size_t dropped = dropped_;
      dropped_ = 0;
      sending_ = true;
      lock.unlock();
      for (const auto& [priority, line] : batch) syslog(priority, "%s", line.constData());
      if (dropped)
        syslog(LOG_WARNING, "%zu log lines were dropped: the system log did not keep up", dropped);
      lock.lock();
      sending_ = false;
      drained_.notify_all();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_, drained_;
  std::deque<std::pair<int, QByteArray>> lines_;
  size_t dropped_ = 0;
  bool sending_ = false;
  std::thread thread_;
};

// Never destroyed: the last lines are drained at exit, after the statics
// may be gone, and the thread ends with the process.
SyslogQueue& Syslog() {
  static SyslogQueue* queue = new SyslogQueue;
  return *queue;
}

// A terminal acts on C0 and C1 controls (U+009B is CSI, as ESC [ is),
// breaks the line at the line and paragraph separators (U+2028, U+2029) and
// shows text after a bidirectional override in another order, so a name
// could move the cursor, recolour the screen or pass for another name. The
// backslash is escaped too: else a name holding "\n" as two characters
// would read as one holding a new line.
bool IsTerminalControl(char16_t u) {
  return u < 0x20 || u == '\\' || (u >= 0x7F && u <= 0x9F) || (u >= 0x2028 && u <= 0x202E) ||
         (u >= 0x2066 && u <= 0x2069);
}

// The UTF-8 form of what EscapeControlCharacters escapes: C0, the backslash
// and DEL, C1 (C2 80 to C2 9F), the separators, the bidirectional
// embeddings and overrides (E2 80 A8 to E2 80 AE) and isolates (E2 81 A6 to
// E2 81 A9).
bool HasControlCharacters(const QByteArray& utf8) {
  const qsizetype n = utf8.size();
  for (qsizetype i = 0; i < n; ++i) {
    auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x20 || b == '\\' || b == 0x7F) return true;
    if (b == 0xC2 && i + 1 < n) {
      auto c = static_cast<unsigned char>(utf8[i + 1]);
      if (c >= 0x80 && c <= 0x9F) return true;
    } else if (b == 0xE2 && i + 2 < n) {
      auto c = static_cast<unsigned char>(utf8[i + 1]), d = static_cast<unsigned char>(utf8[i + 2]);
      if ((c == 0x80 && d >= 0xA8 && d <= 0xAE) || (c == 0x81 && d >= 0xA6 && d <= 0xA9)) return true;
    }
  }
  return false;
}
}  // namespace

QString EscapeControlCharacters(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    char16_t u = c.unicode();
    if (!IsTerminalControl(u)) {
      out += c;
      continue;
    }
    switch (u) {
      case '\n': out += QStringLiteral("\\n"); break;
      case '\r': out += QStringLiteral("\\r"); break;
      case '\t': out += QStringLiteral("\\t"); break;
      case '\\': out += QStringLiteral("\\\\"); break;
      default:
        if (u <= 0x7F)
          out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else
          out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
    }
  }
  return out;
}

namespace {
void Write(const QString& logMessage, const QString& message, int priority) {
  std::lock_guard<std::recursive_mutex> lock(g_pendingMutex);
  if (SyslogAvailable()) Syslog().Push(priority, logMessage.toUtf8());
  if (!g_toStandardError) return;
  QByteArray utf8 = message.toUtf8();
  if (HasControlCharacters(utf8)) utf8 = EscapeControlCharacters(message).toUtf8();
  // The line as it is, with no stamp of time or process: a terminal's
  // reader wants the message, and in 40 columns a stamp would take a line
  // of its own; the system log stamps its own copy.
  if (g_sink) {
    g_sink(QString::fromUtf8(utf8));
    return;
  }
  // Lines are gathered and written a batch at a time: at yields at most
  // every 100 ms, when the batch is large, and at exit.
  g_pending.append(utf8);
  g_pending.append('\n');
  if (g_pending.size() >= kBatchSize) FlushLog(false);
}
}  // namespace

void LogLine(const QString& message) { Write(message, message, LOG_NOTICE); }

void LogProblem(const QString& message) { Write(message, message, LOG_WARNING); }

void LogProblem(const QString& logMessage, const QString& userMessage) {
  Write(logMessage, userMessage, LOG_WARNING);
}

void SystemLogOnly(const QString& message) {
  if (SyslogAvailable()) Syslog().Push(LOG_NOTICE, message.toUtf8());
}

void FlushLogIfDue() {
  // A reader following the log sees each line within a tenth of a second.
  static auto last = std::chrono::steady_clock::now();
  auto now = std::chrono::steady_clock::now();
  if (now - last < std::chrono::milliseconds(100)) return;
  last = now;
  Syslog().Wake();
  FlushLog(false);
}

void FlushLog() { FlushLog(true); }

void FlushLog(bool waitForSyslog) {
  // At the end of a run or of the process, what is queued for the system
  // log is given a moment to go out.
  if (waitForSyslog) Syslog().Drain(std::chrono::milliseconds(500));
  std::lock_guard<std::recursive_mutex> lock(g_pendingMutex);
  if (g_pending.isEmpty()) return;
  fwrite(g_pending.constData(), 1, static_cast<size_t>(g_pending.size()), stderr);
  fflush(stderr);
  g_pending.clear();
}

void SetLogSink(LogSink sink) { g_sink = std::move(sink); }

void SetLogToStandardError(bool enabled) { g_toStandardError = enabled; }

}  // namespace namorex
