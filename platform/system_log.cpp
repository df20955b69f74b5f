// The system log: syslog plus a time-stamped copy on standard error.
#include "platform/system_log.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <syslog.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace namorex {

namespace {
LogSink g_sink;
bool g_toStandardError = true;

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

QString Stamp() {
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  struct tm tm;
  localtime_r(&tv.tv_sec, &tm);
  char buf[64];
  size_t n = strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  static const int pid = int(getpid());
  snprintf(buf + n, sizeof buf - n, ".%03d Namorex[%d] ", int(tv.tv_usec / 1000), pid);
  return QString::fromLatin1(buf);
}
}  // namespace

QString EscapeControlCharacters(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    ushort u = c.unicode();
    if (u < 0x20 || u == 0x7F) {
      switch (u) {
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default: out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
      }
    } else {
      out += c;
    }
  }
  return out;
}

void LogLine(const QString& message) {
  if (SyslogAvailable()) syslog(LOG_NOTICE, "%s", message.toUtf8().constData());
  if (!g_toStandardError) return;
  QString line = Stamp() + EscapeControlCharacters(message);
  if (g_sink) {
    g_sink(line);
    return;
  }
  QByteArray bytes = line.toUtf8();
  bytes.append('\n');
  fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

void SetLogSink(LogSink sink) { g_sink = std::move(sink); }

void SetLogToStandardError(bool enabled) { g_toStandardError = enabled; }

}  // namespace namorex
