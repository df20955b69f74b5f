// The choice of an extension for a MIME type through the three sources.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "extension/file_outcome.h"
#include "platform/file_ref.h"
#include "settings/preferences_store.h"
#include "support/fixed_string.h"
#include "support/string_dictionary.h"

namespace namorex {

// The ExtensionCache first, then the image type table (whose answer is
// cached), then the mapping table (not cached), passing over what `ignore`
// holds. `source` says which answered.
std::optional<FixedString> FindExtensionForMimeType(const FixedString& mimeType, const IgnoreList& ignore,
                                                    ExtensionSource* source = nullptr);

// FindExtensionForMimeType for one thread among others (the threads that
// rename folders side by side): each MIME type is asked once, under a lock
// that every memo shares, and its answer kept here for as long as the memo
// lives (a run's folders) and the ignore list reads the same. The answers
// are said to come from where FindExtensionForMimeType would say on a
// second asking: the image type table's from its cache.
class ExtensionMemo {
 public:
  std::optional<FixedString> Find(const FixedString& mimeType, const IgnoreList& ignore,
                                  ExtensionSource* source = nullptr);

 private:
  struct Answer {
    std::string mimeType;
    std::optional<FixedString> extension;
    ExtensionSource source;
  };
  std::vector<Answer> answers_;
  uint64_t generation_ = 0;
  const IgnoreList* ignore_ = nullptr;
};

// The first mapping entry for `mimeType` whose extension makes a plain name
// (no "/", NUL or control character, more than dots, UTF-8) and that
// `ignore` does not hold.
std::optional<FixedString> FindMappedExtension(const FixedString& mimeType, const IgnoreList& ignore);

// The name of the file, the last component of its path as text; nothing for
// an empty reference.
std::optional<QString> CopyFileName(const FilePath& file);

// The process-wide cache from MIME type to the image type table's extension,
// for answers that passed `ignore`: it is emptied whenever it is asked under
// another reading of the ignore list than its answers passed.
StringDictionary& ExtensionCache(const IgnoreList& ignore);

// The text after the last "." of `name`; a dot that starts the name (a
// hidden file) does not start an extension.
std::optional<QString> PathExtension(const std::string& name);

}  // namespace namorex
