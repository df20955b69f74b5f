// The count of a run's outcomes and the summary line made from it, shared by
// the terminal's report and the window.
#pragma once

#include <QString>
#include <map>
#include <string>

#include "extension/file_outcome.h"
#include "support/wording.h"

namespace namorex {

// The reason a preview's Rename gives a file that the user left out of the
// preview (a kNotAsPreviewed report's `error`); the summary counts it as
// "left out by you".
inline constexpr char kLeftOutOfPreview[] = QT_TRANSLATE_NOOP("FileReason", "you left it out of the preview");

class RunSummary {
 public:
  void Add(const FileReport& report);
  void Clear();

  // "12 renamed, 3 already right, 4 not images, 1 left out, 1 left as it was: name taken",
  // or "no files" for a run that met none. A dry run's is in the
  // conditional, as its rows are: "would be renamed", "would be left as it
  // was: name taken". With `groupDigits` the counts carry the default
  // locale's thousands separators ("15,000 renamed").
  QString Text(bool dryRun, bool groupDigits = false) const;
  // The same in `wording`'s words and numbers (the system log's in English).
  QString Text(const Wording& wording, bool dryRun) const;

  // True when some image that needed a new name did not get it, or a file
  // or a folder could not be read.
  bool SomethingFailed() const { return failed_ || !failures_.empty(); }
  static bool IsFailure(FileOutcome outcome);
  // The reason a failed file is counted under, in the summary's words:
  // "name taken", "mounted read-only" and "the folder is read-only" (a
  // rename refused with EROFS, EACCES), "error: Input/output error".
  static std::string FailureReason(const FileReport& report);
  // The same in `wording`'s words.
  static QString FailureReason(const FileReport& report, const Wording& wording);
  // Why a named file or folder was left out, in the options' words: "left
  // out by --exclude '*.tmp'", "left out by --skip-hidden" (the preferences
  // Exclude and SkipHidden are the same scope).
  static QString LeftOutReason(const FileReport& report, const Wording& wording);
  // An outcome in the user's words ("name taken"); OutcomeName() is the
  // JSON report's and the system log's.
  static QString OutcomeText(FileOutcome outcome, const Wording& wording);
  // One file's outcome in the summary's words, for a list of files:
  // "renamed" ("would be renamed" in a dry run), "already right", "not an
  // image", "left as it was: name taken".
  static QString RowText(const FileReport& report, const Wording& wording, bool dryRun);

  int Count(FileOutcome outcome) const;
  int Total() const { return total_; }
  const std::map<FileOutcome, int>& counts() const { return counts_; }

 private:
  std::map<FileOutcome, int> counts_;
  struct Failure {
    int count = 0;
    FileReport example;  // the reason's words are made from it
  };
  std::map<std::string, Failure> failures_;  // by the reason's English words
  int total_ = 0;
  bool failed_ = false;  // a folder could not be read
};

}  // namespace namorex
