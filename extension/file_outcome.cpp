// The names of the outcomes, and what an errno makes of a file.
#include "extension/file_outcome.h"

#include <cerrno>

namespace namorex {

// Sorts a file system errno into an outcome and gives each outcome a short English text; both are
// pure mappings without state, and a value neither one singles out comes back as an error.
FileOutcome OutcomeOfErrno(int error) {
  // POSIX lets a rename report a non-empty directory in the way as either EEXIST or ENOTEMPTY, so
  // both mean a taken name. Zero is not treated as success: it falls through to kError.
  return error == EEXIST || error == ENOTEMPTY ? FileOutcome::kNameTaken
         : error == ENAMETOOLONG              ? FileOutcome::kNameTooLong
         : error == ENOENT                    ? FileOutcome::kGone
                                              : FileOutcome::kError;
}

// The texts are string literals, so the caller may keep the pointer and must not free it.
const char* OutcomeName(FileOutcome outcome) {
  switch (outcome) {
    case FileOutcome::kRenamed: return "renamed";
    case FileOutcome::kAlreadyCarries: return "already carries it";
    case FileOutcome::kNotAnImage: return "not an image";
    case FileOutcome::kNoExtension: return "no extension found";
    case FileOutcome::kGone: return "gone";
    case FileOutcome::kNameTaken: return "name taken";
    case FileOutcome::kNameTooLong: return "name too long";
    case FileOutcome::kRefused: return "refused";
    case FileOutcome::kJournalFailed: return "journal not written";
    case FileOutcome::kError: return "error";
    case FileOutcome::kFolderNotRead: return "folder not read";
    case FileOutcome::kNotAsPreviewed: return "not as previewed";
    case FileOutcome::kLeftOut: return "left out";
  }
  // Reached only by a value that matches no case, such as a cast integer; without it the function
  // would end with no return value.
  return "error";
}

}  // namespace namorex
