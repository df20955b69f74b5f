// The files of a collected folder, handed to the run's loop ready: looked at, checked, planned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/folder_expansion.h"
#include "batch/read_ahead.h"
#include "extension/apply_plan.h"
#include "extension/file_plan.h"
#include "platform/file_ref.h"

namespace namorex {

// One file at its turn, as the feed hands it over.
struct ReadyFile {
  int32_t index = 0;         // its slot in the collected files
  bool reached = false;      // false: its folder could not be opened (openError)
  int openError = 0;
  std::string folderPath;    // of its folder, when it was not reached
  FileEntry entry;           // the file, in its folder held open, when reached
  // Its plan: made ahead (from a look found still to hold now, under the
  // settings of now, its journal line written ahead) or, when not made,
  // holding the look taken at its turn for ProcessFile to plan from.
  FilePlan plan;
  bool isLink = false;       // a symbolic link, whose text is below
  std::string linkText;      // read before its turn, which may rename the link
};

// Hands out the files of a collected folder in walk order, each once:
// looked at a little ahead on worker threads (ReadAhead), the window of
// files ahead refilled as the run goes, each look checked at the file's turn
// to still hold (else made again there), and, where the journal takes lines
// ahead, the plans of the file at its turn and of the next ones looked at
// made once and their journal lines written in one write. Everything that can
// be seen (texts, log lines, renames) is left to the loop that takes them,
// on its own thread.
class FileFeed {
 public:
  // `depth` as the medium of the folder suggests; `room`, the descriptors
  // there are for the files ahead and the workers. `files` and `tools`
  // outlive the feed.
  FileFeed(FileRefArray& files, ReadAhead::Depth depth, size_t room, const RunTools& tools);
  // The files of one folder alone, already open: the slots `slots` (in walk
  // order) of `files`, whose folder is `folder` (null: it could not be
  // opened, `openError`) at `path` with identity `id`. The feed touches the
  // folders' tree no more, and writes no journal lines ahead: a feed of this
  // kind runs beside others, on a thread of its own.
  struct OneFolder {
    const std::vector<int32_t>* slots = nullptr;
    SharedDescriptor folder;
    int openError = 0;
    FolderPath path;
    ObjectId id;
  };
  FileFeed(FileRefArray& files, OneFolder one, ReadAhead::Depth depth, size_t room, const RunTools& tools);
  int32_t size() const { return total_; }
  // The name of the file whose turn is next, before it is taken.
  std::string_view NextName() const { return files_.Get(SlotAt(next_)).name; }
  // The next file, ready. Only while files are left (size() of them).
  ReadyFile Next();

 private:
  int32_t SlotAt(int32_t place) const { return one_.slots ? (*one_.slots)[size_t(place)] : place; }
  FolderPath PathOf(int32_t folder) { return one_.slots ? one_.path : tree_.SharedPath(folder); }
  ObjectId IdOf(int32_t folder) const { return one_.slots ? one_.id : tree_.Id(folder); }
  void Refill();
  void PlanAhead(ReadAhead::Task& current);

  FileRefArray& files_;
  FolderTree& tree_;
  const OneFolder one_;
  const RunTools& tools_;
  const int32_t total_;
  const ReadAhead::Depth depth_;  // as the folder and the room bound it
  const size_t room_;
  ReadAhead ahead_;
  int32_t next_ = 0;       // the place (in the slots fed) of the next file handed out
  int32_t submitted_ = 0;  // the places handed to the workers so far
  const std::vector<int32_t>& links_;
  size_t nextLink_ = 0;
};

}  // namespace namorex
