// The journal of a run's renames, and undoing a run from it.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_ref.h"
#include "platform/folder_tree.h"
#include "recogniser/image_recogniser.h"

namespace namorex {

// ${XDG_STATE_HOME:-$HOME/.local/state}/namorex/journal
std::string JournalFolder();

// One file per run that renames something, written ahead of the renames: a
// line naming each folder (its path, device and inode) before its first
// rename, then one line per rename, written before the rename is made: the
// old and the new name (a name that is not UTF-8 as {"bytes": base64}) and
// the file's device, inode, size and modification time. So a run killed at
// any moment leaves a line for every rename it made; a line whose rename was
// never made is recognised by undo from the file's identity at its old name.
// The file is appended to with plain writes (O_APPEND), and locked (flock)
// while the run writes it. Runs that rename nothing leave no file.
//
// The lines of several renames to come may share one write, ahead of the
// first of them (Expect, then WriteExpected): each such rename, when it
// comes as it was expected, is then announced without writing again. Any
// other rename, and the end of the run, first writes {"unmade":N}: the N
// rename lines before it were never made. So the lines stay in the order of
// the renames, and undo and the run's description count only renames made.
class RunJournal {
 public:
  ~RunJournal() { EndRun(); }
  // `enabled` false: this run keeps no journal (--no-journal) and every
  // Announce succeeds without writing.
  void BeginRun(bool enabled = true);
  // Writes the line of a rename about to be made (and its folder's line when
  // the folder is new to the journal). False, with `error` saying why, when
  // the journal could not be made or the line could not be written whole;
  // then the rename must not be made, and every later Announce of the run
  // fails too.
  bool Announce(const FileEntry& file, const std::string& newName, const FileIdentity& identity,
                std::string* error);
  // True when lines ahead are wanted: the journal is kept, has not failed,
  // and every line written ahead has been taken.
  bool WantsLinesAhead() const { return enabled_ && !failed_ && aheadTaken_ == ahead_.size(); }
  // Adds the line of a rename expected to come, after those added before.
  void Expect(const FileEntry& file, const std::string& newName, const FileIdentity& identity);
  // Writes the lines added by Expect, in one write. A failure fails the
  // journal as a failed Announce does; the next Announce reports it.
  void WriteExpected();
  // The rename last announced was made. A run none of whose announced
  // renames was made leaves no journal: there is nothing to undo.
  void Made() { ++made_; }
  // Closes the run's file and removes journals older than 90 days or beyond
  // the newest 50 by modification time, passing over any that a run still
  // holds.
  void EndRun();
  const std::string& path() const { return path_; }

 private:
  bool Open(std::string* error);
  // "cannot write the journal WHAT: " and errno `e`'s text; the journal
  // fails for the rest of the run. Always false.
  bool Fail(const std::string& what, int e, std::string* error);
  void ClearAhead();
  void AppendLines(const FileEntry& file, const std::string& newName, const FileIdentity& identity,
                   std::string* out);
  // The lines written ahead that were not taken: never made.
  void AppendUnmade(std::string* out);
  // A rename line written ahead: its folder, and its names in aheadNames_.
  struct Ahead {
    ObjectId folderId;
    uint32_t folder;  // in aheadFolders_
    uint32_t names, oldLength, newLength;
    FileIdentity identity;
  };
  std::vector<Ahead> ahead_;
  size_t aheadTaken_ = 0;  // the first of ahead_ that no Announce has taken yet
  std::vector<std::string> aheadFolders_;
  std::string aheadNames_;
  std::string aheadText_;  // the lines added by Expect, not yet written
  bool enabled_ = true;
  int fd_ = -1;
  uint64_t made_ = 0;
  bool failed_ = false;
  std::string failure_;
  std::string path_;
  // The folder that the last folder line named.
  std::string folderPath_;
  ObjectId folderId_;
  std::string line_;  // reused for every line
};

RunJournal& Journal();

// Whether runs keep a journal (--no-journal turns it off); on by default.
// The front ends set it through RunSettings.
void SetJournalEnabled(bool enabled);
bool JournalEnabled();

struct UndoResult {
  std::string journal;              // the journal read ("" when there was none)
  int undone = 0;
  std::vector<std::string> problems;  // "PATH: why", one per rename not undone
  bool locked = false;              // a run still writes it: nothing was undone
  bool preview = false;             // nothing was renamed: `planned` says what would be
  std::vector<std::pair<std::string, std::string>> planned;  // NEW path, OLD path
};

// The newest journal not yet undone, or "".
std::string LatestJournal();

// Renames each file of the journal back, newest rename first, when it is
// still at its new name, in the same folder, with the same device, inode,
// size and modification time, and its old name is free; never replaces
// anything. A rename that was announced but never made (the file still at
// its old name) is passed over. A journal that a run still holds is refused
// (`locked`). A journal fully undone is kept as "<name>.undone" so that the
// next undo takes the run before it.
// With `preview`, every check is made and nothing is renamed: `planned`
// lists the renames back that would be made, and `undone` counts them.
UndoResult UndoJournal(const std::string& journalPath, bool preview = false);

// What a journal's run did, for a question before undoing it.
struct JournalDescription {
  std::string started;   // "2026-12-18 19:26:22", from the journal's name
  std::string folder;    // the folder that holds every folder it renamed in
  int folders = 0;       // how many folders it renamed in
  int renames = 0;       // how many renames it announced
};
JournalDescription DescribeJournal(const std::string& journalPath);

// "Undid 3 renames." or with the problems counted.
QString UndoSummary(const UndoResult& result);

}  // namespace namorex
