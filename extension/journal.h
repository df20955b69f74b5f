// The journal of a run's renames, and undoing a run from it.
#pragma once

#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_ref.h"
#include "platform/image_recogniser.h"

namespace namorex {

// A name or path for JSON: a string when it is UTF-8, else {"bytes": base64}.
QJsonValue JsonName(const std::string& bytes);

// ${XDG_STATE_HOME:-$HOME/.local/state}/namorex/journal
std::string JournalFolder();

// One file per run that renames something, one JSON line per rename written
// as it happens: the folder, the old and the new name (a name that is not
// UTF-8 as {"bytes": base64}), and the renamed file's device, inode, size and
// modification time. Runs that rename nothing leave no file.
class RunJournal {
 public:
  ~RunJournal() { EndRun(); }
  void BeginRun();
  // `identity` is the file's as it was read; a rename keeps all of it.
  void Record(const FileRef& oldPath, const FileRef& newPath, const FileIdentity& identity);
  // Closes the run's file and removes journals older than 90 days or beyond
  // the newest 50.
  void EndRun();
  const std::string& path() const { return path_; }

 private:
  bool Open();
  bool Reserve(size_t bytes);
  void Append(const std::string& line);
  int fd_ = -1;
  // The file is written through a shared mapping: a line is in the page
  // cache, and so in the file, the moment it is copied, without a system
  // call per rename. The file is cut to its length at the end of the run;
  // after a crash it ends in zero bytes, which the reader passes over.
  // Only a window of the file is mapped, so memory stays small however many
  // files a run renames.
  char* map_ = nullptr;
  size_t mapOffset_ = 0;  // where the window starts in the file
  size_t mapSize_ = 0;
  size_t used_ = 0;       // bytes written to the file
  bool failed_ = false;
  std::string path_;
};

RunJournal& Journal();

struct UndoResult {
  std::string journal;              // the journal read ("" when there was none)
  int undone = 0;
  std::vector<std::string> problems;  // "PATH: why", one per rename not undone
};

// The newest journal not yet undone, or "".
std::string LatestJournal();

// Renames each file of the journal back, newest rename first, when it is
// still at its new name with the same device, inode and size and its old
// name is free; never replaces anything. A journal fully undone is kept as
// "<name>.undone" so that the next undo takes the run before it.
UndoResult UndoJournal(const std::string& journalPath);

// "Undid 3 renames." or with the problems counted.
QString UndoSummary(const UndoResult& result);

}  // namespace namorex
