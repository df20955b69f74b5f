// The run's summary line, as the terminal and the window show it.
#include <gtest/gtest.h>

#include <QLocale>

#include <cerrno>

#include "batch/run_summary.h"

namespace namorex {
namespace {

// Only the outcome and the error text are set here. A test that needs `renameError` sets it on the
// report it gets back, as the refused-rename test below does.
FileReport Report(FileOutcome outcome, const char* error = "") {
  FileReport r;
  r.outcome = outcome;
  r.error = error;
  return r;
}

TEST(RunSummaryTest, Texts) {
  // The grouping sign comes from the locale: with US English, 15000 reads "15,000" in the grouped
  // row. Without this line the expected text would depend on the machine that runs the test.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  struct Case {
    const char* name;
    // Each pair is an outcome and how many reports of it to add; an empty list stands for a run
    // that met no files.
    std::vector<std::pair<FileOutcome, int>> outcomes;
    bool dryRun, grouped;
    const char* expected;
  };
  const Case cases[] = {
      {"nothing met", {}, false, false, "no files"},
      {"one of each kind that is no failure",
       {{FileOutcome::kRenamed, 1}, {FileOutcome::kAlreadyCarries, 1}, {FileOutcome::kNotAnImage, 1},
        {FileOutcome::kNoExtension, 1}},
       false, false, "1 renamed, 1 already right, 1 not an image, 1 with no extension found"},
      {"failures by reason, singular and plural",
       {{FileOutcome::kRenamed, 3}, {FileOutcome::kNameTaken, 2}, {FileOutcome::kNameTooLong, 1}},
       false, false, "3 renamed, 2 left as they were: name taken, 1 left as it was: name too long"},
      {"files moved or removed by another before their turn",
       {{FileOutcome::kRenamed, 2}, {FileOutcome::kGone, 3}, {FileOutcome::kNameTaken, 1}}, false, false,
       "2 renamed, 3 gone, 1 left as it was: name taken"},
      {"one gone", {{FileOutcome::kGone, 1}}, false, false, "1 gone"},
      {"named files left out by the scope: no failure",
       {{FileOutcome::kRenamed, 1}, {FileOutcome::kLeftOut, 2}, {FileOutcome::kNameTaken, 1}}, false, false,
       "1 renamed, 2 left out, 1 left as it was: name taken"},
      {"a dry run", {{FileOutcome::kRenamed, 2}}, true, false, "2 would be renamed"},
      {"a dry run's failures in the conditional too",
       {{FileOutcome::kRenamed, 1}, {FileOutcome::kNameTaken, 2}, {FileOutcome::kNameTooLong, 1}}, true, false,
       "1 would be renamed, 2 would be left as they were: name taken, 1 would be left as it was: name too long"},
      {"thousands grouped for the window",
       {{FileOutcome::kRenamed, 15000}, {FileOutcome::kNameTaken, 2}}, false, true,
       "15,000 renamed, 2 left as they were: name taken"},
      {"thousands plain for the terminal", {{FileOutcome::kRenamed, 15000}}, false, false, "15000 renamed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunSummary summary;
    int total = 0;
    for (const auto& [outcome, n] : c.outcomes) {
      // The summary takes one report at a time, so a pair of kRenamed and 15000 means 15000 calls
      // of Add.
      for (int i = 0; i < n; ++i) summary.Add(Report(outcome));
      total += n;
    }
    EXPECT_EQ(summary.Text(c.dryRun, c.grouped).toStdString(), c.expected);
    // The total takes in every report, whatever its outcome: 2 renamed, 3 gone and 1 name taken
    // make 6, and the empty row makes 0.
    EXPECT_EQ(summary.Total(), total);
  }
  // The default locale belongs to the whole process, so it is set to C for the tests that run
  // after this one. A failed EXPECT does not leave the test, so this line is still reached after a
  // mismatch.
  QLocale::setDefault(QLocale::c());
}

// A rename refused for a whole place is counted as what the place is, in
// the plain words of "name taken"; another error by its own text.
TEST(RunSummaryTest, ARefusedRenameIsCountedUnderThePlacesWords) {
  struct Case {
    const char* what;
    // This decides the wording, not the text in `error`. Two rows carry "Permission denied": with
    // EACCES it is counted as a read-only folder, with 0 (no rename was refused) under its own
    // text.
    int renameError;
    const char* error;
    const char* expected;
  };
  const Case cases[] = {
      {"a read-only mount", EROFS, "Read-only file system", "2 left as they were: mounted read-only"},
      {"a folder the user may not write", EACCES, "Permission denied", "2 left as they were: the folder is read-only"},
      {"another refusal", EPERM, "Operation not permitted", "2 left as they were: error: Operation not permitted"},
      {"a file that could not be read", 0, "Permission denied", "2 left as they were: error: Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunSummary summary;
    // Two equal reports show that they are merged into one count: "2 left as they were", where a
    // single one would read "1 left as it was".
    for (int i = 0; i < 2; ++i) {
      FileReport r = Report(FileOutcome::kError, c.error);
      r.renameError = c.renameError;
      summary.Add(r);
    }
    EXPECT_EQ(summary.Text(false).toStdString(), c.expected);
    EXPECT_TRUE(summary.SomethingFailed());
  }
}

TEST(RunSummaryTest, AnErrorIsCountedUnderItsReason) {
  RunSummary summary;
  // Equal texts share one count and a different text gets its own. The "Input/output error" part
  // is expected first although it is added last, so the order of adding does not decide the order
  // of the text.
  summary.Add(Report(FileOutcome::kError, "Permission denied"));
  summary.Add(Report(FileOutcome::kError, "Permission denied"));
  summary.Add(Report(FileOutcome::kError, "Input/output error"));
  EXPECT_TRUE(summary.SomethingFailed());
  EXPECT_EQ(summary.Text(false).toStdString(),
            "1 left as it was: error: Input/output error, 2 left as they were: error: Permission denied");
  // Clear must drop the counts and the failure state together: afterwards the summary reads like
  // one that was never given a report.
  summary.Clear();
  EXPECT_FALSE(summary.SomethingFailed());
  EXPECT_EQ(summary.Text(false).toStdString(), "no files");
}

}  // namespace
}  // namespace namorex
