// The run's summary line.
#include "batch/run_summary.h"

#include <QLocale>
#include <QStringList>

#include <cerrno>

namespace namorex {

bool RunSummary::IsFailure(FileOutcome o) {
  return o == FileOutcome::kNameTaken || o == FileOutcome::kNameTooLong || o == FileOutcome::kRefused ||
         o == FileOutcome::kJournalFailed || o == FileOutcome::kError || o == FileOutcome::kFolderNotRead ||
         o == FileOutcome::kNotAsPreviewed;
}

std::string RunSummary::FailureReason(const FileReport& r) {
  // A rename that the file system or the folder refuses is refused for
  // every file there alike: said as what the place is, in plain words.
  if (r.outcome == FileOutcome::kError && r.renameError == EROFS) return "mounted read-only";
  if (r.outcome == FileOutcome::kError && r.renameError == EACCES) return "the folder is read-only";
  std::string why = OutcomeName(r.outcome);
  if (r.outcome == FileOutcome::kError && !r.error.empty()) why += ": " + r.error;
  return why;
}

void RunSummary::Add(const FileReport& r) {
  ++counts_[r.outcome];
  // A folder left out is no file, and has a part of its own.
  if (r.outcome == FileOutcome::kFolderNotRead) {
    failed_ = true;
    return;
  }
  ++total_;
  if (IsFailure(r.outcome)) ++failures_[FailureReason(r)];
}

void RunSummary::Clear() {
  counts_.clear();
  failures_.clear();
  total_ = 0;
  failed_ = false;
}

int RunSummary::Count(FileOutcome o) const {
  auto it = counts_.find(o);
  return it == counts_.end() ? 0 : it->second;
}

QString RunSummary::Text(bool dryRun, bool groupDigits) const {
  QLocale locale;
  auto number = [&](int n) { return groupDigits ? locale.toString(n) : QString::number(n); };
  QStringList parts;
  if (int n = Count(FileOutcome::kRenamed))
    parts << QStringLiteral("%1 %2").arg(number(n), dryRun ? "would be renamed" : "renamed");
  if (int n = Count(FileOutcome::kAlreadyCarries)) parts << QStringLiteral("%1 already right").arg(number(n));
  if (int n = Count(FileOutcome::kNotAnImage))
    parts << QStringLiteral("%1 %2").arg(number(n), n == 1 ? "not an image" : "not images");
  if (int n = Count(FileOutcome::kNoExtension)) parts << QStringLiteral("%1 with no extension found").arg(number(n));
  // Moved, removed or changed by someone else before its turn: not this run's failure.
  if (int n = Count(FileOutcome::kGone)) parts << QStringLiteral("%1 gone").arg(number(n));
  for (const auto& [why, n] : failures_)
    parts << QStringLiteral("%1 left as %2: %3")
                 .arg(number(n), n == 1 ? "it was" : "they were", QString::fromStdString(why));
  if (int n = Count(FileOutcome::kFolderNotRead))
    parts << QStringLiteral("%1 %2").arg(number(n), n == 1 ? "folder could not be read" : "folders could not be read");
  return parts.isEmpty() ? QStringLiteral("no files") : parts.join(QStringLiteral(", "));
}

}  // namespace namorex
