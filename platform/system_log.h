// The system log: diagnostic lines go to syslog and to standard error.
#pragma once

#include <QString>
#include <functional>

namespace namorex {

// A per-file line ("Finding extension for ..."): writes `message` to syslog
// (ident "Namorex", which stamps it) and, unless quieted, the message as one
// line on standard error, with no stamp and with the characters
// EscapeControlCharacters names escaped, so that a line stays one line and a
// name cannot drive the terminal. Its callers write it only when the run's
// settings say verbose: the system log of a desktop is shared and
// rate-limited, and a run over thousands of files would drown it.
void LogLine(const QString& message);
// A problem (a file that kept its name, a journal that cannot be written):
// the same two copies as LogLine, whether verbose or not.
void LogProblem(const QString& message);
// The same with the system log's copy in the source's English and the
// standard-error copy in the user's language.
void LogProblem(const QString& logMessage, const QString& userMessage);
// The syslog copy alone, for a line that the front end writes on standard
// error in its own form (the run's summary).
void SystemLogOnly(const QString& message);

// Writes the lines gathered for standard error. The standard-error copy is
// written in batches: when 16 KiB have gathered, at yields at most every
// 100 ms, and at exit.
void FlushLog();
// The same; `waitForSyslog` false does not wait for the system log's thread.
void FlushLog(bool waitForSyslog);
// FlushLog when the last one is more than 100 ms ago.
void FlushLogIfDue();

// Where the standard-error copy goes instead (the terminal front end clears
// its status line around it; tests capture lines). Null restores the default.
using LogSink = std::function<void(const QString& line)>;
void SetLogSink(LogSink sink);

// Keeps the standard-error copy out (the syslog copy is still written): how
// the front end sets its log up (--quiet), once, before any run.
void SetLogToStandardError(bool enabled);

// `text` with what a terminal would act on written out: C0 controls and DEL
// ("\n", "\t", "\x1b"), the backslash itself ("\\"), C1 controls, the line
// and paragraph separators and the bidirectional embeddings, overrides and
// isolates (U+2028 to U+202E, U+2066 to U+2069) as "\u009b".
// The log line on standard error is the message so escaped.
QString EscapeControlCharacters(const QString& text);

}  // namespace namorex
