// What happened to one file: the values a run's outcome is made of.
#pragma once

#include <string>

#include "platform/file_ref.h"
#include "recogniser/image_recogniser.h"
#include "support/fixed_string.h"

namespace namorex {

enum class FileOutcome {
  kRenamed,         // the extension was appended
  kAlreadyCarries,  // the name's extension already is the chosen one
  kNotAnImage,      // the recogniser knows no image format in it
  kNoExtension,     // no MIME type of its format resolved to an extension
  kGone,            // moved, removed or changed by someone else before its turn
  kNameTaken,       // another item already bears the new name
  kNameTooLong,     // the new name does not fit the file system
  kRefused,         // the extension holds a character a name cannot take
  kJournalFailed,   // the rename's journal line could not be written: no rename
  kError,           // the file could not be read, or the rename failed otherwise
  kFolderNotRead,   // a folder whose files the run could not reach (its path is the folder's)
  kNotAsPreviewed,  // a run carrying out a preview found it other than the preview showed
};

enum class ExtensionSource { kNone, kCache, kImageTypeTable, kMappingTable };

struct FileReport {
  FileOutcome outcome = FileOutcome::kError;
  Recognition recognition;
  FixedString extension;  // the chosen one, with its dot
  ExtensionSource source = ExtensionSource::kNone;
  FilePath newPath;        // set when the file ends up with a new name
  std::string error;      // the reason, for kError and the rename failures
  int renameError = 0;    // the errno of the rename when it was refused (EROFS, EACCES...), else 0
};

const char* OutcomeName(FileOutcome outcome);

// What an errno from the file system makes of a file that keeps its name: a
// taken name, a name too long, a file gone (ENOENT), or an error.
FileOutcome OutcomeOfErrno(int error);

}  // namespace namorex
