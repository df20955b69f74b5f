// Reading a run's journal: opened once and checked, described, undone step by step.
#pragma once

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/descriptor.h"
#include "platform/file_system.h"
#include "platform/folder_tree.h"
#include "recogniser/image_recogniser.h"

namespace namorex {

// A journal's lines as undo takes them: the folders, and the renames that
// were made (lines marked unmade dropped), in the order they were written.
struct ParsedJournal {
  struct Folder {
    std::string path;
    bool hasId = false;  // the first versions' lines named no folder's identity
    ObjectId id;
  };
  struct Rename {
    size_t folder;  // in folders
    std::string oldName, newName;
    FileIdentity id;
  };
  std::vector<Folder> folders;
  std::vector<Rename> renames;
  // The number of the first line that is not one a run writes (then
  // `folders` and `renames` are empty), or 0. A last line without its end
  // is a write cut short by a kill, and is no fault.
  int64_t faultLine = 0;
};
ParsedJournal ParseJournal(std::string_view text);

// What stood in an undo's way, as a value: the front ends say it in the
// user's language.
struct UndoProblem {
  enum class Reason {
    // The journal itself, at `path`: nothing is undone from it.
    kCannotOpen,       // `error`
    kCannotRead,       // `error`
    kNotAPlainFile,
    kALink,            // a symbolic link at the journal's own name
    kAnotherUsersOwn,  // `number` is the owner's uid
    kOthersMayWrite,
    kNotARunsLine,     // `number` is the line's
    // One rename back, `path` the file at its new name: that file stays.
    kFolderGone,
    kCannotOpenFolder, // `error`: the folder may be there, but could not be opened
    kNotTheFolder,     // the folder's path leads to another folder now
    kFileGone,
    kNotTheFile,       // another file is at the new name
    kOldNameTaken,     // `name` is the old name
    kCannotRename,     // `error`
    // After the renames back: the journal is not marked undone.
    kCannotSync,       // `path` a folder renamed in, `error`
    kCannotMark,       // `path` the journal, `error`
    kJournalMoved,     // `path`: another file is at the journal's name now
  };
  Reason reason = Reason::kCannotOpen;
  std::string path;
  std::string name;
  int error = 0;
  int64_t number = 0;
};

// What a journal's run did, for a question before undoing it.
struct JournalDescription {
  QDateTime started;    // in UTC, from the journal's name; invalid when the name gives none
  std::string folder;   // the folder that holds every folder it renamed in
  int folders = 0;      // how many folders it renamed in
  int renames = 0;      // how many renames it made
};

// A journal opened once, by its path, never through a link at its last
// name; checked on that descriptor (a plain file of the user's own that no
// one else may write), locked and read. What a question describes from it
// is what the undo of it then renames back from, whatever the path leads
// to meanwhile. Held locked for as long as it lives, and marked as an
// undo's (a shared lock on one byte far past its end, which no run takes),
// so that a second undo of it tells that undo from a run that still writes
// it, and refuses it either way. Moved, never copied.
struct LoadedJournal {
  std::string path;
  bool locked = false;                 // another holds it: read as far as written, and not undone
  bool beingUndone = false;            // with locked: the holder is another undo, not a run
  std::optional<UndoProblem> refused;  // not opened, not read or not trusted: nothing in it is undone
  ParsedJournal parsed;                // empty when refused
  JournalDescription description;
  Descriptor folder;  // the folder it is in
  std::string name;   // its name there
  Descriptor file;
  ObjectId id;        // the file's, as opened
};
LoadedJournal LoadJournal(const std::string& path);

// The description of the journal at `path`, loaded for it alone.
JournalDescription DescribeJournal(const std::string& path);

// One step of an undo: the rename back of `rename`, made in `folder`, from
// its new name to its old one, when the file at the new name is still the
// file the run renamed.
struct RenameBack {
  const ParsedJournal::Folder* folder;
  const ParsedJournal::Rename* rename;
};
// The steps of undoing `parsed`, newest rename first. Touches no disk; the
// steps point into `parsed`.
std::vector<RenameBack> PlanUndo(const ParsedJournal& parsed);

struct UndoResult {
  std::string journal;                // the journal's path ("" when there was none)
  int undone = 0;
  std::vector<UndoProblem> problems;  // one per rename not undone
  bool locked = false;                // a run still writes it, or another undo does it: nothing was undone
  bool beingUndone = false;           // with locked: it is another undo that holds it
  std::optional<UndoProblem> refused; // the journal is not trusted: nothing was undone
  // Every rename back was made, but the journal is not marked undone
  // (a sync or the mark failed): the next undo looks at this run again.
  std::optional<UndoProblem> notMarked;
  bool empty = false;                 // it records no rename that was made
  bool stopped = false;               // asked to stop before its last rename: the rest stay
  bool preview = false;               // nothing was renamed: `planned` says what would be
  std::vector<std::pair<std::string, std::string>> planned;  // NEW path, OLD path
};

// `progress`, when given, is told before each rename back how many are done
// of how many, and what came of them so far: a window shows it and answers
// its events there; false stops the undo before that rename (`stopped`),
// and the journal is not marked undone, so that the next undo does the rest.
using UndoProgress = std::function<bool(int64_t done, int64_t total, const UndoResult& sofar)>;

// Carries out PlanUndo's steps on `fs`: renames each file back when it is
// still at its new name, in the same folder, with the same inode, size and
// modification time (to the nanosecond), and its old name is free; never
// replaces anything. Each folder is reached one name at a time from the
// deepest of its ancestors held open, so a path of any length is reached.
// The folder is the run's when its device and inode are the journal's; a
// folder with the journal's inode on another device is taken for the same
// disk come back under another device number (a card or a stick plugged in
// again, an image on another loop device), and then each file must still
// bear its inode, size and time on that device. A
// rename that was never made (marked unmade, or the file still at its old
// name, or its two names one file) is passed over, and is no problem. A
// journal that a run still holds is not undone (`locked`), nor one that was
// refused. With `preview`, every check is made and nothing is renamed:
// `planned` lists the renames back that would be made, and `undone` counts
// them. A journal whose every rename was undone or passed over is marked
// undone, renamed to "<name>.undone" without replacing anything, once the
// file systems renamed in are synced to their disks; so the next undo takes
// the run before it.
//
// With `side.folders` above 1 (and no preview), that many folders are
// renamed back side by side, each by a thread of its own in the order one
// thread would take its files; `progress` is then told every few
// milliseconds, on the caller's thread, and each thread asks
// `side.stopped` (when given) before each rename back: once it or
// `progress` says stop, no rename back begins. The problems come in the
// order one thread would have found them.
struct UndoSideBySide {
  int folders = 1;
  std::function<bool()> stopped;  // safe to call from any thread
};
UndoResult UndoJournal(LoadedJournal& journal, bool preview = false, const UndoProgress& progress = {},
                       FileSystem& fs = RealFileSystem(), const UndoSideBySide& side = {});
// The same for the journal at `path`, loaded for it.
UndoResult UndoJournal(const std::string& path, bool preview = false, const UndoProgress& progress = {},
                       FileSystem& fs = RealFileSystem());

// The newest journal of the journal folder that has something left to undo
// (or that a run still writes), or "" when there is none; "newest" by the
// start its name gives. When the journal folder is there but cannot be read
// (a link, another user's, not a folder), `folderError`, when given, says
// why; it stays empty when there is only no folder yet.
std::string LatestJournal(std::string* folderError = nullptr);

// One run of the journal folder as a list of the runs shows it: what it
// did, and whether and how much of it an undo would put back now.
struct RunListing {
  enum class State {
    kUndoable,      // `undoable` of its renames can be put back
    kUndone,        // undone already (its journal is kept as ".undone")
    kNothingLeft,   // no rename of it is left to put back (none made, or all put back)
    kNotUndoable,   // its renames are left, but none can be put back now (`problems` of them)
    kBeingWritten,  // a run still writes it
    kBeingUndone,   // another undo is putting it back now
    kRefused,       // undo will not read it (`refused` says why)
  };
  std::string journal;  // its path
  JournalDescription run;
  State state = State::kNothingLeft;
  int undoable = 0;
  int problems = 0;
  std::optional<UndoProblem> refused;
};

// Every run of the journal folder, undone ones too, newest first; each
// journal not undone is looked at as --undo --dry-run would look at it.
// `folderError` as for LatestJournal.
std::vector<RunListing> ListRuns(std::string* folderError = nullptr);

}  // namespace namorex
