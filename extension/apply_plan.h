// A file's plan carried out at its turn: the check, the journal line, the rename.
#pragma once

#include "extension/file_outcome.h"
#include "extension/file_plan.h"
#include "journal/journal_writer.h"
#include "platform/file_ref.h"
#include "platform/file_system.h"
#include "settings/run_settings.h"

namespace namorex {

// What carrying out a plan goes by besides the file and its plan: the run's
// settings and options, the journal its renames are announced in, and the
// file system they are made on. None is owned; each outlives the run.
struct RunTools {
  const RunSettings& settings;
  const RunOptions& options;
  RunJournal& journal;
  FileSystem& fs;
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
