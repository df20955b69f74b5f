// Reading a run's journal: undoing the run, and saying what it did.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/folder_tree.h"
#include "recogniser/image_recogniser.h"

namespace namorex {

// A journal's lines as undo takes them: the folders, and the renames that
// were made (lines marked unmade dropped), in the order they were written.
struct ParsedJournal {
  struct Folder {
    std::string path;
    bool hasId = false;  // journals of the first versions named no identity
    ObjectId id;
  };
  struct Rename {
    size_t folder;  // in folders
    std::string oldName, newName;
    FileIdentity id;
    bool hasMtime = false;
  };
  std::vector<Folder> folders;
  std::vector<Rename> renames;
  // Why the text is not a journal as a run writes one ("line 3 is not one
  // that a run writes"); "" when it is. A last line without its end is a
  // write cut short by a kill, and is no fault.
  std::string fault;
};
ParsedJournal ParseJournal(std::string_view text);

struct UndoResult {
  std::string journal;                // the journal read ("" when there was none)
  int undone = 0;
  std::vector<std::string> problems;  // "PATH: why", one per rename not undone
  bool locked = false;                // a run still writes it: nothing was undone
  std::string refused;                // why the journal is not trusted: nothing was undone
  bool empty = false;                 // it records no rename that was made
  bool stopped = false;               // asked to stop before its last rename: the rest stay
  bool preview = false;               // nothing was renamed: `planned` says what would be
  std::vector<std::pair<std::string, std::string>> planned;  // NEW path, OLD path
};

// The newest journal of the journal folder that has something left to undo
// (or that a run still writes), or "" when there is none.
std::string LatestJournal();

// Renames each file of the journal back, newest rename first, when it is
// still at its new name, in the same folder, with the same device, inode,
// size and modification time, and its old name is free; never replaces
// anything. A rename that was never made (marked unmade, or the file still
// at its old name, or its two names one file) is passed over, and is no
// problem. A journal that a run still holds is refused (`locked`). So is
// one that is not the user's own, that others may write, or that holds a
// line of another shape than a run writes (`refused` says why): a journal
// is outside input, and undo renames what it says. A journal whose every
// rename was undone or passed over is kept as "<name>.undone", so that the
// next undo takes the run before it.
// With `preview`, every check is made and nothing is renamed: `planned`
// lists the renames back that would be made, and `undone` counts them.
struct UndoResult;
// `step`, when given, is told before each rename back how many are done of
// how many, and what came of them so far: a window shows it and answers its
// events there; false stops the undo before that rename (`stopped`), and the
// journal is not marked undone, so that the next undo does the rest.
using UndoStep = std::function<bool(int64_t done, int64_t total, const UndoResult& sofar)>;
UndoResult UndoJournal(const std::string& journalPath, bool preview = false, const UndoStep& step = {});

// What a journal's run did, for a question before undoing it.
struct JournalDescription {
  std::string started;   // "2026-12-18 19:26:22", from the journal's name
  std::string folder;    // the folder that holds every folder it renamed in
  int folders = 0;       // how many folders it renamed in
  int renames = 0;       // how many renames it made
};
JournalDescription DescribeJournal(const std::string& journalPath);

// "Undid 3 renames." or with the problems counted; with `runName` ("the run
// of 2026-12-18 19:26:22 in \"/home/u/Photos\"") "Undid 3 renames of the
// run of ...", and "Would undo 3 renames of ..." for a preview.
QString UndoSummary(const UndoResult& result, const QString& runName = QString());

// One run of the journal folder as a list of the runs shows it: what it
// did, and whether and how much of it an undo would put back now.
struct RunListing {
  enum class State {
    kUndoable,      // `undoable` of its renames can be put back
    kUndone,        // undone already (its journal is kept as ".undone")
    kNothingLeft,   // no rename of it is left to put back (none made, or all put back)
    kNotUndoable,   // its renames are left, but none can be put back now (`problems` of them)
    kBeingWritten,  // a run still writes it
    kRefused,       // undo will not read it (`refused` says why)
  };
  std::string journal;  // its path
  JournalDescription run;
  State state = State::kNothingLeft;
  int undoable = 0;
  int problems = 0;
  std::string refused;
};

// Every run of the journal folder, undone ones too, newest first; each
// journal not undone is looked at as --undo --dry-run would look at it.
std::vector<RunListing> ListRuns();

}  // namespace namorex
