// The journal of a run's renames, written ahead of them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "platform/descriptor.h"
#include "platform/file_ref.h"
#include "platform/folder_tree.h"
#include "recogniser/image_recogniser.h"

namespace namorex {

// One file per run that renames something, written ahead of the renames in
// the format of journal_format.h: a line naming each folder before its
// first rename, then one line per rename, written before the rename is
// made; {"unmade":N} marks the N rename lines just before it as never made.
//
// Every rename announced and then not made (refused, taken first by another
// run, a name too long, a stop) is marked so before the next line, so the
// journal holds exactly the renames the run made; only a kill can leave
// lines of renames never made, which undo knows from the files' identities.
//
// The lines of several renames to come may share one write, ahead of the
// first of them (Expect, then WriteExpected): each such rename, announced
// with the ticket Expect gave it, then writes nothing more.
//
// The file is made locked (flock, held until the run ends) before its name
// appears, appended to with plain writes (O_APPEND), synced to the disk at
// least once a second on a thread of its own and again when the run ends.
// The lines of renames on another file system than the journal's are also
// synced before those renames (once for the lines written ahead together):
// a disk of its own may write its renames out before this one writes the
// lines, and a power cut would then keep renames that no line names. A
// failed sync (EIO, or the ENOSPC or EDQUOT that a network file system
// reports only then) fails the journal as a failed write does.
// Runs that rename nothing leave no file.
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
  // fails too. After true, Made or Unmade must follow before anything else.
  // `ticket` is what Expect gave for the rename's line written ahead, or
  // SIZE_MAX: a rename that comes as the next line ahead writes nothing
  // more; any other first marks the lines ahead not taken as unmade.
  //
  // Safe to call from several threads at once (folders renamed side by
  // side), each rename's Announce, then its Made or Unmade, on one thread;
  // `line`, when given, receives what Unmade needs to know the line by.
  bool Announce(const FileEntry& file, const std::string& newName, const FileIdentity& identity,
                size_t ticket, std::string* error, uint64_t* line = nullptr);
  // The rename last announced was made. A run none of whose announced
  // renames was made leaves no journal: there is nothing to undo.
  void Made();
  // The rename announced was not made: its line (by what Announce gave in
  // `line`; by default the last written), and those written ahead after it,
  // are marked unmade at once. Where other threads' lines came after it,
  // the mark says how many ({"unmade":1,"then":M}). With `count`, the
  // lines from `line` on that one AnnounceAhead wrote, none marked yet.
  static constexpr uint64_t kLastLine = UINT64_MAX;
  void Unmade(uint64_t line = kLastLine, uint64_t count = 1);
  // True when lines ahead are wanted: the journal is kept, has not failed,
  // and every line written ahead has been taken.
  bool WantsLinesAhead() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return enabled_ && !failed_ && aheadTaken_ == aheadEnd_;
  }
  // True when the lines of renames in the folder `folder` (a descriptor),
  // on `device`, are synced before the renames are made: the journal is
  // kept, on another device, and the folder's keeps what it is told past a
  // power cut (a tmpfs keeps nothing, so its renames need no line first).
  bool SyncsBefore(uint64_t device, int folder) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return enabled_ && ElsewhereThanJournal(device, folder);
  }
  // The lines of renames to come, from one thread among others (folders
  // side by side), in one write: each line's number goes to `lines`, for
  // Unmade when its rename is not made, and each rename then writes
  // nothing more; Made follows a rename made. False, with `error` and no
  // line numbers, when the journal is not kept or could not be written.
  struct Ahead {
    const FileEntry* file;
    const std::string* newName;
    FileIdentity identity;
  };
  bool AnnounceAhead(const std::vector<Ahead>& renames, std::vector<uint64_t>* lines, std::string* error);
  // Adds the line of a rename expected to come, after those added before;
  // returns its ticket for Announce (SIZE_MAX when no line is kept).
  size_t Expect(const FileEntry& file, const std::string& newName, const FileIdentity& identity);
  // Writes the lines added by Expect, in one write. A failure fails the
  // journal as a failed Announce does; the next Announce reports it.
  void WriteExpected();
  // Marks what was written ahead and never taken, syncs and closes the
  // run's file, and prunes the journal folder.
  void EndRun();
  const std::string& path() const { return path_; }
  // Why the journal failed in the run begun last ("cannot write the journal
  // WHAT: WHY"), its last sync included; empty while it has not.
  const std::string& failure() const { return failure_; }

 private:
  bool Open(std::string* error);
  // "cannot write the journal WHAT: WHY"; the journal fails for the rest of
  // the run. Always false.
  bool Fail(const std::string& what, const std::string& why, std::string* error);
  void ClearAhead();
  void AppendLines(const FileEntry& file, const std::string& newName, const FileIdentity& identity,
                   std::string* out);
  // Lines written ahead and not yet taken, plus `andLast` lines before them:
  // never made.
  void AppendUnmade(std::string* out, size_t andLast = 0);
  bool Write(const std::string& bytes, std::string* error);
  // fdatasync of the file now; false, failing the journal, when it fails.
  bool SyncNow(std::string* error);
  void WriteExpectedLocked();
  // Before lines are written: the journal made and not failed, the lines
  // ahead written; else false with `error`.
  bool ReadyForLines(std::string* error);
  // Fails the journal when the syncing thread's last sync failed.
  bool SyncsHeld(std::string* error);
  // True when `device` (of the folder `folder`) is another file system's
  // than the journal's, and one whose writes outlive a power cut.
  bool ElsewhereThanJournal(uint64_t device, int folder) const;
  void OpenFolder();
  void StartSyncing();
  void StopSyncing();

  // Held by every call made while a run renames (several threads may).
  mutable std::mutex mutex_;
  // Syncs shared by the threads that wrote lines meanwhile: one thread
  // syncs, those whose lines it covers wait for it, outside mutex_ (taken
  // only briefly, inside groupMutex_, never the other way round).
  bool SyncLinesUpTo(uint64_t lines, std::string* error);
  std::mutex groupMutex_;
  std::condition_variable groupDone_;
  bool groupSyncing_ = false;
  uint64_t syncedLines_ = 0;  // under groupMutex_
  // Every rename line given to the file so far, ahead or not, counted; and
  // those of them since marked unmade one by one (in order): what tells how
  // many lines of other threads follow one not made.
  uint64_t linesWritten_ = 0;
  std::vector<uint64_t> unmadeLines_;
  static constexpr uint64_t kAheadLine = UINT64_MAX - 1;  // a line taken from those written ahead

  // The rename lines written ahead are counted, not kept: each is known by
  // its ticket, which runs on over the whole run so that a ticket of lines
  // since marked unmade is never taken for a later line.
  size_t aheadEnd_ = 0;     // one past the last ticket given
  size_t aheadTaken_ = 0;   // the first ticket that no Announce has taken yet
  bool lastWasAhead_ = false;  // the last Announce took a line written ahead
  std::string aheadText_;  // the lines added by Expect, not yet written
  bool aheadElsewhere_ = false;  // one of them is of a rename on another file system
  dev_t device_ = 0;             // of the journal folder, when known
  bool deviceKnown_ = false;
  mutable std::unordered_map<uint64_t, bool> inMemory_;  // devices whose file system keeps nothing past a power cut
  bool enabled_ = true;
  Descriptor folder_;
  std::string folderError_;  // why the folder could not be opened when the run began
  Descriptor file_;
  std::atomic<uint64_t> made_{0};
  bool failed_ = false;
  std::string failure_;
  std::string path_;
  // The folder that the last folder line named.
  std::string folderPath_;
  ObjectId folderId_;
  std::string line_;  // reused for every line

  // The sync of the file to the disk, off the run's thread.
  std::thread syncer_;
  std::mutex syncMutex_;
  std::condition_variable syncWake_;
  bool syncStop_ = false;
  std::atomic<int> syncError_{0};  // the errno of the syncing thread's failed sync
};

RunJournal& Journal();


}  // namespace namorex
