// ProcessFile and the choice of an extension through the three sources.
#pragma once

#include <QString>
#include <optional>

#include "extension/file_outcome.h"
#include "extension/file_plan.h"
#include "platform/file_ref.h"
#include "recogniser/file_look.h"
#include "settings/run_settings.h"
#include "support/fixed_string.h"
#include "support/string_dictionary.h"

namespace namorex {

// The per-file operation, under `settings`: logs the Finding line, plans the
// file (its look made here), logs a Found line for each of its format's MIME
// types that yields an extension, and carries the plan out: the file gets
// the extension found for the earliest one (RenameWithExtension's Appending
// line, the check, the journal line, the rename). True when the file was
// renamed (to a new name or its own); `newRef` then holds it.
bool ProcessFile(const FileEntry& file, FileEntry* newRef, FileReport* report = nullptr,
                 const RunSettings& settings = DefaultRunSettings());
// The same with a plan made before the file's turn (from a look made ahead
// and found still to hold, under the ignore list of now): it is carried out
// as it was made, not decided again. A plan that no longer holds is made
// again here, from its look.
bool ProcessFile(const FileEntry& file, const FilePlan& plan, FileEntry* newRef, FileReport* report,
                 const RunSettings& settings);
// The same for a path, through the folder that holds it.
bool ProcessFile(const FileRef& file, FileRef* newRef, FileReport* report = nullptr,
                 const RunSettings& settings = DefaultRunSettings());

// The ExtensionCache first, then the image type table (whose answer is
// cached), then the mapping table (not cached), passing over what `ignore`
// holds. `source` says which answered.
std::optional<FixedString> FindExtensionForMimeType(const FixedString& mimeType, const IgnoreList& ignore,
                                                    ExtensionSource* source = nullptr);

// The first mapping entry for `mimeType` whose extension makes a plain name
// (no "/", NUL or control character, more than dots, UTF-8) and that
// `ignore` does not hold.
std::optional<FixedString> FindMappedExtension(const FixedString& mimeType, const IgnoreList& ignore);

// The name of the file, the last component of its path as text; nothing for
// an empty reference.
std::optional<QString> CopyFileName(const FileRef& file);

// The process-wide cache from MIME type to the image type table's extension,
// for answers that passed `ignore`: it is emptied whenever it is asked under
// another reading of the ignore list than its answers passed.
StringDictionary& ExtensionCache(const IgnoreList& ignore);

// The text after the last "." of `name`; a dot that starts the name (a
// hidden file) does not start an extension.
std::optional<QString> PathExtension(const std::string& name);

}  // namespace namorex
