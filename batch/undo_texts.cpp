// The undo's refusals and unmarked journals in the user's words.
#include "batch/undo_texts.h"

#include <cstring>

namespace namorex {

QString UndoRefusalText(const UndoProblem& p, const Wording& say) {
  using Reason = UndoProblem::Reason;
  switch (p.reason) {
    case Reason::kNotAPlainFile:
      return say.translate("JournalRefusal", "it is not a plain file");
    case Reason::kALink:
      return say.translate("JournalRefusal", "it is a symbolic link; only a journal itself is undone, never through a link");
    case Reason::kAnotherUsersOwn:
      //: %1 is the number of the user who owns the journal.
      return say.translate("JournalRefusal", "it belongs to another user (uid %1); only its owner can undo it")
          .arg(QString::number(p.number));
    case Reason::kOthersMayWrite:
      return say.translate("JournalRefusal", "others may write it");
    case Reason::kNotARunsLine:
      //: %1 is the number of a journal's line that no run would have written.
      return say.translate("JournalRefusal", "line %1 is not one that a run writes").arg(QString::number(p.number));
    default:
      return QString::fromLocal8Bit(strerror(p.error));
  }
}

QString UndoNotMarkedText(const UndoProblem& p, const Wording& say, const QString& path) {
  using Reason = UndoProblem::Reason;
  const QString why = QString::fromLocal8Bit(strerror(p.error));
  switch (p.reason) {
    case Reason::kCannotSync:
      //: %1 is a quoted folder, %2 the system's reason.
      return say.translate("UndoNotMarked", "the renames back in %1 could not be written to the disk: %2").arg(path, why);
    case Reason::kJournalMoved:
      //: %1 is the quoted journal's path.
      return say.translate("UndoNotMarked", "another file has taken the journal's name %1").arg(path);
    default:
      //: %1 is the quoted journal's path, %2 the system's reason.
      return say.translate("UndoNotMarked", "its journal %1 could not be renamed: %2").arg(path, why);
  }
}

}  // namespace namorex
