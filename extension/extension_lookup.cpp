// The extension of a MIME type: the ExtensionCache, the image type table, the mapping table.
#include "extension/extension_lookup.h"

#include "extension/exporter_table.h"
#include "internetconfig/internet_config.h"
#include "settings/preferences_store.h"
#include "support/four_char_code.h"
#include "support/pooled_list.h"

#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

namespace namorex {

namespace {
constexpr uint32_t kCreator = FourCharCode("Qzvd");
}  // namespace

StringDictionary& ExtensionCache(const IgnoreList& ignore) {
  // Made on first use; its destructor at exit gives the nodes back.
  static StringDictionary cache;
  // Each answer was chosen past the ignore list of its time, so another
  // reading empties the cache: an extension the user has just asked never
  // to add is not handed out from it.
  static uint64_t generation = 0;
  if (generation != ignore.generation()) {
    cache.Clear();
    generation = ignore.generation();
  }
  return cache;
}

std::optional<QString> PathExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  return DisplayName(name.substr(dot + 1));
}

std::optional<QString> CopyFileName(const FilePath& file) {
  // A reference is a path, so its name is its last component and no lookup
  // is made (the recogniser's open and the rename find a file that is gone).
  if (file.empty()) return std::nullopt;
  return DisplayName(LastComponent(file));
}

namespace {
// A mapping file may say anything: an entry whose extension, appended, would
// not make a plain file name (a "/" or a NUL, a control character a terminal
// acts on, C0 or C1, a character that turns the text's direction round so
// that the name reads as another, nothing but dots, bytes that are not
// UTF-8) is passed over as if it were not there.
bool IsUsableExtension(std::string_view extension) {
  if (extension.find_first_not_of('.') == std::string_view::npos) return false;
  for (unsigned char c : extension)
    if (c == '/' || c < 0x20 || c == 0x7F) return false;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoding, and so the error, happens at the conversion to a QString.
  QString text = utf8.decode(QByteArrayView(extension.data(), qsizetype(extension.size())));
  if (utf8.hasError()) return false;
  for (QChar c : text) {
    char16_t u = c.unicode();
    bool c1 = u >= 0x80 && u <= 0x9F;
    // The marks and the embeddings, overrides and isolates (U+061C, U+200E,
    // U+200F, U+202A to U+202E, U+2066 to U+2069).
    bool bidi = u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
                (u >= 0x2066 && u <= 0x2069);
    if (c1 || bidi) return false;
  }
  return true;
}
}  // namespace

std::optional<FixedString> FindMappedExtension(const FixedString& mimeType, const IgnoreList& ignore) {
  std::optional<FixedString> answer;
  CInternetConfig config(kCreator);
  config.Start();
  // Only the entries of this MIME type: the walk over the whole table would
  // pass over every other one.
  config.BeginMapping(mimeType.c_str());
  MapEntry entry;
  while (config.NextMapEntry(entry)) {
    FixedString extension;
    extension.AssignPascal(entry.extension);
    if (!IsUsableExtension({reinterpret_cast<const char*>(entry.extension + 1), entry.extension[0]}))
      continue;
    if (ignore.Contains(extension.c_str())) continue;
    answer = extension;
    break;
  }
  config.EndMapping();
  config.Stop();
  return answer;
}

std::optional<FixedString> FindExtensionForMimeType(const FixedString& mimeType, const IgnoreList& ignore,
                                                    ExtensionSource* source) {
  StringDictionary& cache = ExtensionCache(ignore);
  if (DictionaryNode* hit = cache.Find(mimeType)) {
    if (source) *source = ExtensionSource::kCache;
    return hit->value;  // the cache holds only answers given under this ignore list
  }
  if (std::optional<FixedString> candidate = FindExporterExtension(mimeType, ignore)) {
    DictionaryNode* node = cache.Insert(mimeType, cache.defaultValue);
    node->value = *candidate;
    if (source) *source = ExtensionSource::kImageTypeTable;
    return candidate;
  }
  std::optional<FixedString> mapped = FindMappedExtension(mimeType, ignore);
  if (source) *source = mapped ? ExtensionSource::kMappingTable : ExtensionSource::kNone;
  return mapped;
}

std::optional<FixedString> ExtensionMemo::Find(const FixedString& mimeType, const IgnoreList& ignore,
                                               ExtensionSource* source) {
  if (ignore_ != &ignore || generation_ != ignore.generation()) {
    answers_.clear();
    ignore_ = &ignore;
    generation_ = ignore.generation();
  }
  for (const Answer& a : answers_)
    if (a.mimeType == mimeType.c_str()) {
      if (source) *source = a.source;
      return a.extension;
    }
  // The cache, the tables and the mapping files are the process's.
  static std::mutex lookups;
  ExtensionSource found = ExtensionSource::kNone;
  std::optional<FixedString> extension;
  {
    std::lock_guard<std::mutex> lock(lookups);
    extension = FindExtensionForMimeType(mimeType, ignore, &found);
  }
  if (source) *source = found;
  answers_.push_back({mimeType.c_str(), extension, found == ExtensionSource::kImageTypeTable ? ExtensionSource::kCache : found});
  return extension;
}

}  // namespace namorex
