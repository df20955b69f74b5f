// The status helpers over the six controls.
#include <gtest/gtest.h>

#include <string>

#include "batch/main_controls.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::RecordingControl;
using testing::RecordingWindow;
using testing::TestShell;

// Checks what the status helpers leave in recording controls: the text held, how often it was
// drawn and how often the shell yielded. The status tests go through the run context's
// SetStatusLine, which picks a control by line number, while the last test calls
// SetControlCFStringAsPString on a single field. Each case builds fresh recorders, so the counts
// belong to one call.
TEST(MainControlsTest, SetStatusLineSetsLineOneOrTwoAndYieldsOnceEachTime) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    QString status, counter;
  };
  // 300 characters are past the limit of 255, and the status line keeps the first 255. The field
  // test below differs: there a text of 256 is refused whole.
  const std::string long300(300, 'x');
  const Case cases[] = {
      {"line 1 is the status text", "Bye.", 1, "Bye.", ""},
      {"line 2 is the counter", "(3 of 12)", 2, "", "(3 of 12)"},
      {"line 3 sets nothing", "nowhere", 3, "", ""},
      {"line 0 sets nothing", "nowhere", 0, "", ""},
      {"the first 255 characters are kept", long300, 1, QString(255, 'x'), ""},
      {"UTF-8 text", "caf\xC3\xA9", 2, "", QString::fromUtf8("caf\xC3\xA9")},
      {"an empty text", "", 1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingWindow window;
    TestShell shell;
    testing::TestRuns runs(window, shell);
    runs.context.SetStatusLine(QString::fromStdString(c.text), c.line);
    EXPECT_EQ(window.status.text, c.status);
    EXPECT_EQ(window.counter.text, c.counter);
    // Set and drawn at once, or not touched at all.
    EXPECT_EQ(window.status.draws + window.counter.draws, c.line == 1 || c.line == 2 ? 1 : 0);
    EXPECT_EQ(window.status.texts.size() + window.counter.texts.size(), c.line == 1 || c.line == 2 ? 1u : 0u);
    EXPECT_EQ(shell.yields, 1);
  }
}

TEST(MainControlsTest, StatusLinesWithoutTheirControlStillYield) {
  TestShell shell;
  RecordingWindow window;
  window.controls = MainWindowControls();
  testing::TestRuns runs(window, shell);
  runs.context.SetStatusLine(QStringLiteral("nobody sees this"), 1);
  EXPECT_EQ(shell.yields, 1);
  EXPECT_EQ(SetControlCFString(nullptr, QStringLiteral("x"), true), kParamErr);
}

TEST(MainControlsTest, ATextGoesIntoTheFieldOnlyAsThePreferencesCouldHoldIt) {
  struct Case {
    const char* what;
    QString text;
    QString shown;  // what the field shows after; "kept" when unchanged
  };
  // An e followed by a combining acute accent is two UTF-16 units. Mac OS Roman has no combining
  // accent, so the pair fits only as the single letter U+00E9.
  const QString decomposed = QStringLiteral("e") + QChar(0x0301);
  const Case cases[] = {
      {"ASCII", ".tif .tiff", ".tif .tiff"},
      {"Mac OS Roman beyond ASCII", QString::fromUtf8(".\xC3\xA9t\xC3\xA9"), QString::fromUtf8(".\xC3\xA9t\xC3\xA9")},
      {"a decomposed accent is shown composed", "." + decomposed, QString::fromUtf8(".\xC3\xA9")},
      {"255 characters", QString(255, 'a'), QString(255, 'a')},
      {"256 characters do not fit", QString(256, 'a'), "kept"},
      {"a character outside Mac OS Roman", QString::fromUtf8(".jpg .\xE4\xB8\xAD"), "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingControl field("Field");
    // The starting text doubles as the mark of a refusal: a text that does not fit must leave it
    // in place, with no draw.
    field.text = "kept";
    SetControlCFStringAsPString(&field, c.text, true);
    EXPECT_EQ(field.text, c.shown);
    EXPECT_EQ(field.draws, c.shown == "kept" ? 0 : 1);
  }
}

}  // namespace
}  // namespace namorex
