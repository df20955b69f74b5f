// The system log: every diagnostic line goes to syslog and to standard error.
#pragma once

#include <QString>
#include <functional>

namespace namorex {

// Writes `message` to syslog (ident "Namorex") and, unless quieted, one line
// on standard error: "YYYY-MM-DD HH:MM:SS.mmm Namorex[pid] message". Control
// characters in the message are escaped so that a line stays one line.
void LogLine(const QString& message);

// Writes the lines gathered for standard error. The standard-error copy is
// written in batches: when 16 KiB have gathered, at yields at most every
// 100 ms, and at exit.
void FlushLog();
// FlushLog when the last one is more than 100 ms ago.
void FlushLogIfDue();

// Where the standard-error copy goes instead (the terminal front end clears
// its status line around it; tests capture lines). Null restores the default.
using LogSink = std::function<void(const QString& line)>;
void SetLogSink(LogSink sink);

// Keeps the standard-error copy out (the syslog copy is still written).
void SetLogToStandardError(bool enabled);

// The line as it goes to standard error, without the time stamp prefix.
QString EscapeControlCharacters(const QString& text);

}  // namespace namorex
