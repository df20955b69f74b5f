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

std::string RunSummary::FailureReason(const FileReport& r) { return FailureReason(r, Wording::Log()).toStdString(); }

QString RunSummary::OutcomeText(FileOutcome outcome, const Wording& say) {
  switch (outcome) {
    case FileOutcome::kRenamed: return say.translate("FileOutcome", "renamed");
    //: The file's name already ends in the extension its content calls for.
    case FileOutcome::kAlreadyCarries: return say.translate("FileOutcome", "already carries it");
    case FileOutcome::kNotAnImage: return say.translate("FileOutcome", "not an image");
    case FileOutcome::kNoExtension: return say.translate("FileOutcome", "no extension found");
    //: Moved, removed or changed by someone else before its turn.
    case FileOutcome::kGone: return say.translate("FileOutcome", "gone");
    //: Another file already bears the new name.
    case FileOutcome::kNameTaken: return say.translate("FileOutcome", "name taken");
    //: The new name does not fit the file system.
    case FileOutcome::kNameTooLong: return say.translate("FileOutcome", "name too long");
    //: The extension holds a character a file name cannot take.
    case FileOutcome::kRefused: return say.translate("FileOutcome", "refused");
    //: The undo journal's line could not be written, so the file was not renamed.
    case FileOutcome::kJournalFailed: return say.translate("FileOutcome", "journal not written");
    case FileOutcome::kError: return say.translate("FileOutcome", "error");
    case FileOutcome::kFolderNotRead: return say.translate("FileOutcome", "folder not read");
    //: A run carrying out a preview found the file other than the preview showed.
    case FileOutcome::kNotAsPreviewed: return say.translate("FileOutcome", "not as previewed");
    //: Named by the user, but left out by the run's scope (--exclude, --skip-hidden or the same preferences).
    case FileOutcome::kLeftOut: return say.translate("FileOutcome", "left out");
  }
  return say.translate("FileOutcome", "error");
}

QString RunSummary::LeftOutReason(const FileReport& r, const Wording& say) {
  if (r.error.empty())
    //: Why a file or folder named by the user was not done. --skip-hidden is the option's name: keep it as it is.
    return say.translate("FileOutcome", "left out by --skip-hidden");
  //: Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option's name: keep it as it is.
  return say.translate("FileOutcome", "left out by --exclude '%1'").arg(QString::fromStdString(r.error));
}

QString RunSummary::FailureReason(const FileReport& r, const Wording& say) {
  if (r.outcome == FileOutcome::kLeftOut) return LeftOutReason(r, say);
  // A rename that the file system or the folder refuses is refused for
  // every file there alike: said as what the place is, in plain words.
  if (r.outcome == FileOutcome::kError && r.renameError == EROFS)
    //: Why files kept their names: the disk they are on is mounted read-only.
    return say.translate("FileOutcome", "mounted read-only");
  if (r.outcome == FileOutcome::kError && r.renameError == EACCES)
    return say.translate("FileOutcome", "the folder is read-only");
  if (r.outcome == FileOutcome::kNotAsPreviewed && r.error == kLeftOutOfPreview)
    //: A file the user left out of a preview: its Rename kept its name.
    return say.translate("FileOutcome", "left out by you");
  if (r.outcome == FileOutcome::kError && !r.error.empty())
    //: %1 is the system's own description of the error, e.g. "Input/output error".
    return say.translate("FileOutcome", "error: %1").arg(QString::fromStdString(r.error));
  return OutcomeText(r.outcome, say);
}

QString RunSummary::RowText(const FileReport& r, const Wording& say, bool dryRun) {
  switch (r.outcome) {
    case FileOutcome::kRenamed:
      //: A file of a preview (a list of files): it would get a new name.
      return dryRun ? say.translate("RunSummary", "would be renamed") : OutcomeText(r.outcome, say);
    //: A file of a list whose name already had the right extension.
    case FileOutcome::kAlreadyCarries: return say.translate("RunSummary", "already right");
    case FileOutcome::kNotAnImage:
    case FileOutcome::kNoExtension:
    case FileOutcome::kGone:
    case FileOutcome::kFolderNotRead:
      return OutcomeText(r.outcome, say);
    // Left out by the scope, as the summary counts it: no problem of the file.
    case FileOutcome::kLeftOut: return LeftOutReason(r, say);
    default:
      break;
  }
  return dryRun
             //: A file of a preview that would keep its name; %1 is why, e.g. "name taken".
             ? say.translate("RunSummary", "would be left as it was: %1").arg(FailureReason(r, say))
             //: A file of a list that kept its name; %1 is why, e.g. "name taken".
             : say.translate("RunSummary", "left as it was: %1").arg(FailureReason(r, say));
}

void RunSummary::Add(const FileReport& r) {
  ++counts_[r.outcome];
  // A folder left out is no file, and has a part of its own.
  if (r.outcome == FileOutcome::kFolderNotRead) {
    failed_ = true;
    return;
  }
  ++total_;
  if (IsFailure(r.outcome)) {
    Failure& failure = failures_[FailureReason(r)];
    if (failure.count++ == 0) failure.example = r;
  }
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
  return Text(groupDigits ? Wording::User() : Wording::UserPlainNumbers(), dryRun);
}

QString RunSummary::Text(const Wording& say, bool dryRun) const {
  QStringList parts;
  if (int n = Count(FileOutcome::kRenamed)) {
    //: A part of the run's summary: how many files got a new name.
    parts << (dryRun ? say.translate("RunSummary", "%n would be renamed", nullptr, n)
                     : say.translate("RunSummary", "%n renamed", nullptr, n));
  }
  //: A part of the run's summary: files whose name already had the right extension.
  if (int n = Count(FileOutcome::kAlreadyCarries)) parts << say.translate("RunSummary", "%n already right", nullptr, n);
  if (int n = Count(FileOutcome::kNotAnImage)) parts << say.translate("RunSummary", "%n not an image", nullptr, n);
  if (int n = Count(FileOutcome::kNoExtension))
    parts << say.translate("RunSummary", "%n with no extension found", nullptr, n);
  // Moved, removed or changed by someone else before its turn: not this run's failure.
  //: Files moved, removed or changed by someone else before the run reached them.
  if (int n = Count(FileOutcome::kGone)) parts << say.translate("RunSummary", "%n gone", nullptr, n);
  //: Files or folders named by the user that the run's scope (--exclude, --skip-hidden) leaves out.
  if (int n = Count(FileOutcome::kLeftOut)) parts << say.translate("RunSummary", "%n left out", nullptr, n);
  for (const auto& [english, failure] : failures_) {
    const QString why = FailureReason(failure.example, say);
    if (dryRun) {
      //: A part of a dry run's (a preview's) summary; %1 is why the files would keep their names,
      //: e.g. "name taken" (from the FileOutcome context).
      parts << say.translate("RunSummary", "%n would be left as it was: %1", nullptr, failure.count).arg(why);
      continue;
    }
    //: %1 is why the files kept their names, e.g. "name taken" (from the FileOutcome context).
    parts << say.translate("RunSummary", "%n left as it was: %1", nullptr, failure.count).arg(why);
  }
  if (int n = Count(FileOutcome::kFolderNotRead))
    parts << say.translate("RunSummary", "%n folder could not be read", nullptr, n);
  //: The run's summary when it met no file at all.
  if (parts.isEmpty()) return say.translate("RunSummary", "no files");
  //: What goes between the parts of the run's summary ("3 renamed, 2 gone").
  return parts.join(say.translate("RunSummary", ", "));
}

}  // namespace namorex
