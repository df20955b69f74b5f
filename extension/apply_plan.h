// A file's plan carried out at its turn: the check, the journal line, the rename.
#pragma once

#include <string>
#include <unordered_set>

#include "extension/file_outcome.h"
#include "extension/file_plan.h"
#include "journal/journal_writer.h"
#include "platform/file_ref.h"
#include "platform/file_system.h"
#include "settings/run_settings.h"

namespace namorex {

// The names that a dry run's own renames would have taken and freed, folder
// by folder, so that each later file's new name is probed as the real run
// would find its folder: a name an earlier rename took is taken, one that an
// earlier rename freed is free. A dry run keeps one for its whole length.
class DryRunNames {
 public:
  // `disk`, what the file system answers for `name` beside `file` now (0,
  // EEXIST, ...), as this dry run's earlier renames would have left it.
  int Probe(const FileEntry& file, const std::string& name, int disk) const;
  // `file` would be renamed to `newName`.
  void Renamed(const FileEntry& file, const std::string& newName);

 private:
  static std::string Key(const FileEntry& file, const std::string& name);
  std::unordered_set<std::string> taken_, freed_;
};

// What carrying out a plan goes by besides the file and its plan: the run's
// settings and options, the journal its renames are announced in, the file
// system they are made on, and, in a dry run, the names its renames would
// have taken and freed. None is owned; each outlives the run.
struct RunTools {
  const RunSettings& settings;
  const RunOptions& options;
  RunJournal& journal;
  FileSystem& fs;
  DryRunNames* dryRunNames = nullptr;
};

// Carries out `plan` for `file`, in this order, and nothing more: a name
// that already carries the extension is kept (the file must still be
// there); a run carrying out a preview makes only the renames it showed,
// each to the name it showed, of the file it read; in a dry run the new
// name is only probed (a name taken, one too long) and nothing changes;
// else the file is checked to be still the one that was read (device,
// inode, size and modification time; not again when the plan's look was
// checked just now), the rename is announced in the run's journal (its line
// taken from those written ahead when the plan has one), and renameat2 gives
// the file its new name without ever replacing another item. True when the
// file ends up renamed (to its new name, or to its own); then `newRef`
// holds it. On false the file keeps its name. `report`, when given,
// receives the outcome and the new path.
bool ApplyPlan(const FileEntry& file, const FilePlan& plan, const RunTools& tools, FileEntry* newRef,
               FileReport* report);

}  // namespace namorex
