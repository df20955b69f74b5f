// ProcessFile and the choice of an extension through the three sources.
#pragma once

#include <QString>
#include <optional>

#include "extension/file_outcome.h"
#include "platform/file_ref.h"
#include "recogniser/file_look.h"
#include "support/fixed_string.h"
#include "support/string_dictionary.h"

namespace namorex {

// The per-file operation: logs the Finding line, resolves every MIME type of
// the file's format (logging a Found line for each that yields an extension)
// and gives the file the extension found for the earliest one. True when the
// file was renamed (to a new name or its own); `newRef` then holds its path.
bool ProcessFile(const FileEntry& file, FileEntry* newRef, FileReport* report = nullptr);
// The same with the file's look already made (ahead of its turn, and found
// still to hold): what the recogniser said of it is taken from `look`.
bool ProcessFile(const FileEntry& file, const FileLook& look, FileEntry* newRef,
                 FileReport* report = nullptr);
// The same for a path, through the folder that holds it.
bool ProcessFile(const FileRef& file, FileRef* newRef, FileReport* report = nullptr);

// The new name that ProcessFile would give the file with this look, as
// things stand now; nothing when it would rename nothing. Decided without a
// log line, a look at the folder or a change to the ExtensionCache, so that
// it can be asked ahead of the file's turn (for the journal's lines ahead).
std::optional<std::string> ExpectedNewName(const FileEntry& file, const FileLook& look);

// The ExtensionCache first, then the image type table (whose answer is
// cached), then the mapping table (not cached). `source` says which answered.
// With `remember` false the cache is only read: an answer of the table does
// not enter it.
std::optional<FixedString> FindExtensionForMimeType(const FixedString& mimeType,
                                                    ExtensionSource* source = nullptr,
                                                    bool remember = true);

// The first mapping entry for `mimeType` whose extension makes a plain name
// (no "/", NUL or control character, more than dots, UTF-8) and that
// IgnoreList does not hold.
std::optional<FixedString> FindMappedExtension(const FixedString& mimeType);

// The name of the file, the last component of its path as text; nothing for
// an empty reference.
std::optional<QString> CopyFileName(const FileRef& file);

// The process-wide cache from MIME type to the image type table's extension.
// It is emptied whenever LoadIgnoreList has rebuilt the IgnoreList since the
// last call, so that its answers always passed the current list.
StringDictionary& ExtensionCache();

// The text after the last "." of `name`; a dot that starts the name (a
// hidden file) does not start an extension.
std::optional<QString> PathExtension(const std::string& name);

}  // namespace namorex
