// The log's two copies, what is logged when, and the escaping of what a
// terminal would act on.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "platform/system_log.h"
#include "test_util.h"

namespace namorex {
namespace {

TEST(SystemLogTest, EscapesWhatATerminalWouldActOn) {
  struct Case {
    const char* what;
    QString text;
    QString escaped;
  };
  const Case cases[] = {
      {"plain text", "photo 1.jpg", "photo 1.jpg"},
      {"CJK and emoji stay", "写真 📷", "写真 📷"},
      {"new line, carriage return, tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
      {"ESC of a colour sequence", "\x1b[31mred", "\\x1b[31mred"},
      {"DEL", "a\x7f", "a\\x7f"},
      {"C1 NEL", "a\u0085b", "a\\u0085b"},
      {"C1 CSI, a colour sequence in one character", "\u009b31mred", "\\u009b31mred"},
      {"the last C1 control", "a\u009f", "a\\u009f"},
      {"no-break space after C1 stays", "a\u00a0b", "a\u00a0b"},
      {"left-to-right embedding", "\u202aab", "\\u202aab"},
      {"right-to-left override", "photo\u202egpj.exe", "photo\\u202egpj.exe"},
      {"pop directional formatting", "a\u202cb", "a\\u202cb"},
      {"left-to-right isolate", "\u2066a", "\\u2066a"},
      {"pop directional isolate", "a\u2069", "a\\u2069"},
      {"the character after the isolates stays", "a\u206ab", "a\u206ab"},
      {"line separator", "a\u2028b", "a\\u2028b"},
      {"paragraph separator", "a\u2029b", "a\\u2029b"},
      {"the character before the separators stays", "a\u2027b", "a\u2027b"},
      {"a backslash, so that it never reads as an escape", "a\\nb", "a\\\\nb"},
      {"a backslash before a real new line", "a\\\nb", "a\\\\\\nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EscapeControlCharacters(c.text), c.escaped);
  }
}

TEST(SystemLogTest, TheStandardErrorCopyIsEscaped) {
  testing::LogCapture log;
  LogLine("Finding extension for \"a\u009b2J\u202eb\nc\"");
  LogProblem("Left \"x\u0085y\" as it was: name taken");
  LogProblem("Left \"p\u2028q\\nr\" as it was: name taken");
  EXPECT_EQ(log.lines(), QStringList({"Finding extension for \"a\\u009b2J\\u202eb\\nc\"",
                                      "Left \"x\\u0085y\" as it was: name taken",
                                      "Left \"p\\u2028q\\\\nr\" as it was: name taken"}));
}

// The log writes what it is given; whether a per-file line is given at all
// is the run's settings' to say (the terminal tests run the binary both
// ways). A per-file line and a problem go out alike, in order.
TEST(SystemLogTest, PerFileLinesAndProblemsGoOutInOrder) {
  QStringList lines;
  SetLogSink([&lines](const QString& line) { lines << line; });
  LogLine("Finding extension for \"a\"");
  LogProblem("Left \"a\" as it was: name taken");
  SetLogSink(nullptr);
  EXPECT_EQ(lines, QStringList({"Finding extension for \"a\"", "Left \"a\" as it was: name taken"}));
}

}  // namespace
}  // namespace namorex
