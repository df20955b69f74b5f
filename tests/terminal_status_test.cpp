// The terminal's status line: display columns, cutting, and the line as it
// is composed for a width and a moment.
#include <gtest/gtest.h>

#include <chrono>

#include "terminal/terminal_status.h"
#include "batch/batch_run.h"
#include "batch/main_controls.h"
#include "test_util.h"

namespace namorex {
namespace {

using namespace std::chrono_literals;

// Pins what the status line measures, cuts and says. The first two tests feed plain strings to
// DisplayColumns and FitColumns; the ComposeTest ones go through a TerminalStatus that SetUp
// installs and tells of a run, so a run's events and the window's controls both feed Compose. Time
// is passed to Compose as an argument, counted from shown_, so no test has to wait for a rate to
// build up.
TEST(TerminalStatusTest, DisplayColumns) {
  struct Case {
    const char* what;
    QString text;
    int columns;
  };
  const Case cases[] = {
      {"ASCII", "holiday", 7},
      {"Japanese, two columns each", "写真", 4},
      {"Korean", "사진", 4},
      {"fullwidth Latin", "ＡＢ", 4},
      {"an emoji outside the BMP", "📷", 2},
      {"a combining accent takes none", "e\u0301", 1},
      {"Cyrillic, one column each", "фото", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DisplayColumns(c.text), c.columns);
  }
}

// A cut text ends in dots that count towards the width. For 7 columns the dots leave 4, which is
// two wide characters; for 8 they leave 5, and as a third wide character would need 6, the result
// stays at 7 columns. Hence the check below is "at most", not "equal". Under 3 columns the dots
// themselves are cut.
TEST(TerminalStatusTest, FitColumnsCutsWholeCharacters) {
  struct Case {
    const char* what;
    QString text;
    int columns;
    QString fitted;
  };
  const Case cases[] = {
      {"fits as it is", "abc", 3, "abc"},
      {"ASCII cut", "abcdef", 5, "ab..."},
      {"wide characters by columns", "写真写真写真", 7, "写真..."},
      {"no half of a wide character", "写真写真写真", 8, "写真..."},
      {"no half of a surrogate pair", "📷📷📷📷", 6, "📷..."},
      {"room for the dots only", "abcdef", 3, "..."},
      {"less than the dots", "abcdef", 2, ".."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString fitted = FitColumns(c.text, c.columns);
    EXPECT_EQ(fitted, c.fitted);
    EXPECT_LE(DisplayColumns(fitted), c.columns);
  }
}

// The controls as a run over a folder leaves them between two files.
class ComposeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    status_.Install();
    const MainWindowControls& c = status_.controls();
    c.runIndicator->Show();
    c.idleIndicator->Hide();
    c.progressBar->SetMaximum(1999);
    c.progressBar->SetMinimum(0);
    c.progressBar->Show();
    c.counterText->Show();
    // As the run tells it: a folder of 2000 files under way.
    status_.RunBegan(RunStart{items_, options_});
    status_.ItemBegan("/album", true);
    status_.FolderBegan("/album", 2000);
    shown_ = TerminalStatus::Clock::now();
  }
  void TearDown() override { status_.Uninstall(); }
  // Puts the run at its done-th file, on the controls and in the run's events alike. The bar
  // counts from 0 to 1999, so file 500 sits at 499 and file 2000 at the maximum.
  void At(const QString& text, int done) {
    status_.controls().statusText->SetText(text);
    status_.controls().counterText->SetText(QString::asprintf("(%d of 2000)", done));
    status_.controls().progressBar->SetValue(int16_t(done - 1));
    status_.FileDone("/album/photo", FileReport{}, done, 2000);
  }
  TerminalStatus status_{false};
  // Taken just after the run's opening events, so shown_ plus 10s stands for a run about ten
  // seconds old.
  TerminalStatus::Clock::time_point shown_;
  // Members rather than temporaries, so that what RunStart was given stays alive through SetUp,
  // the test body and TearDown.
  const DocumentList items_{"/album"};
  const RunOptions options_;
};

TEST_F(ComposeTest, TheFiguresThatFitTheWidth) {
  struct Case {
    const char* what;
    QString text;
    int columns;
    std::chrono::seconds elapsed;
    QString line;
  };
  // With 500 of 2000 files done in 10 s the rate is 50 files/s, and the other 1500 take 30 s.
  // After 1500 s the rate is a third of a file per second, shown as 0.3, yet the time left is 4500
  // s, or 1:15:00: it comes from the unrounded rate, as 0.3 would give 5000 s. The narrower the
  // line, the more figures give way, until at 10 columns even the spinner is gone.
  const Case cases[] = {
      {"100 columns, a long run", "File: holiday", 100, 10s,
       "| File: holiday (500 of 2000) 25% [#####---------------] 50 files/s 0:30 left"},
      {"80 columns, a long run", "File: holiday", 80, 10s,
       "| File: holiday (500 of 2000) 25% [##--------] 50 files/s 0:30 left"},
      {"80 columns, a short run has no rate yet", "File: holiday", 80, 1s,
       "| File: holiday (500 of 2000) 25% [##--------]"},
      {"80 columns, over an hour left", "File: holiday", 80, 1500s,
       "| File: holiday (500 of 2000) 25% [##--------] 0.3 files/s 1:15:00 left"},
      {"40 columns: percent, rate and time left", "File: holiday", 40, 10s,
       "| File: hol... 25% 50 files/s 0:30 left"},
      {"40 columns, a short run", "File: holiday", 40, 1s, "| File: holiday (500 of 2000) 25%"},
      {"40 columns, a CJK name", "File: 写真写真写真写真写真写真", 40, 1s, "| File: 写真写真写... (500 of 2000) 25%"},
      {"40 columns, an emoji name", "File: 📷📷📷📷📷📷📷📷📷📷📷📷", 40, 10s, "| File: 📷... 25% 50 files/s 0:30 left"},
      {"20 columns", "File: holiday", 20, 10s, "| File: holiday 25%"},
      {"10 columns: the text alone", "File: holiday", 10, 10s, "File: ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    At(c.text, 500);
    QString line = status_.Compose(c.columns, shown_ + c.elapsed);
    EXPECT_EQ(line, c.line);
    // Strictly less: the last column stays free. The 40-column line with rate and time left is 39
    // columns wide.
    EXPECT_LT(DisplayColumns(line), c.columns);
  }
}

TEST_F(ComposeTest, IdleSaysNothingAndFilesGivenOneByOneShowTheSpinner) {
  // False marks an item that is a single file, so there is no count and no bar to show, and the
  // idle text set below must not appear in the line either.
  status_.ItemBegan("/a photo", false);
  status_.controls().progressBar->Hide();
  status_.controls().counterText->Hide();
  status_.controls().statusText->SetText(QString::fromUtf8(kIdleText));
  EXPECT_EQ(status_.Compose(80, shown_), "|");
  status_.controls().runIndicator->Hide();
  status_.RunEnded(RunEnd{});
  EXPECT_EQ(status_.Compose(80, shown_), "");
}

// Whether a run is under way is the run's events' to say; the run indicator
// is the window's control and may be shown or hidden at any moment.
TEST_F(ComposeTest, TheSpinnerTurnsBetweenTheRunsEventsWhateverTheIndicatorShows) {
  struct Case {
    const char* what;
    bool indicatorShown;
    bool ended;  // RunEnded came after RunBegan
    QString line;
  };
  const Case cases[] = {
      {"under way, the indicator shown", true, false, "|"},
      {"under way, the indicator hidden", false, false, "|"},
      {"ended, the indicator still shown", true, true, ""},
      {"ended, the indicator hidden", false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case begins a run anew, since an earlier case may have ended the one before it.
    status_.RunBegan(RunStart{items_, options_});
    status_.ItemBegan("/a photo", false);
    status_.controls().progressBar->Hide();
    status_.controls().counterText->Hide();
    if (c.indicatorShown) {
      status_.controls().runIndicator->Show();
    } else {
      status_.controls().runIndicator->Hide();
    }
    if (c.ended) status_.RunEnded(RunEnd{});
    EXPECT_EQ(status_.Compose(80, shown_), c.line);
  }
}

TEST_F(ComposeTest, ANameCannotDriveTheTerminal) {
  At("File: a\x1b[2J\u009b2J\u202eb", 500);
  EXPECT_EQ(status_.Compose(80, shown_), "| File: a\\x1b[2J\\u009b2J\\u202eb (500 of 2000) 25% [##--------]");
}

}  // namespace
}  // namespace namorex
