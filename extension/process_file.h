// ProcessFile: the per-file operation of a run.
#pragma once

#include "extension/apply_plan.h"
#include "extension/file_outcome.h"
#include "extension/file_plan.h"
#include "platform/file_ref.h"

namespace namorex {

// The per-file operation: logs the Finding line (with `verbose`), takes the
// file's plan, logs a Found line for each of its format's MIME types that
// yields an extension, and carries the plan out (ApplyPlan, after the
// Appending line): the file gets the extension found for the earliest one.
// A plan made before the file's turn, from a look made ahead and found
// still to hold, is carried out as it was made, while it holds under the
// settings of now (PlanHolds); else the plan is made here, from the plan's
// look or from a look made here. True when the file was renamed (to a new
// name or its own); `newRef` then holds it.
bool ProcessFile(const FileEntry& file, const FilePlan& plan, const RunTools& tools, FileEntry* newRef,
                 FileReport* report);

}  // namespace namorex
