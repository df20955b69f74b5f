// ProcessFile: recognise, resolve each MIME type, rename with the first found.
#include "extension/extension_resolution.h"

#include "extension/exporter_table.h"
#include "extension/extension_synonyms.h"
#include "extension/rename_with_extension.h"
#include "internetconfig/internet_config.h"
#include "platform/image_recogniser.h"
#include "platform/system_log.h"
#include "settings/preferences_store.h"
#include "support/pooled_list.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace namorex {

namespace {
constexpr uint32_t kCreator = 'Q' << 24 | 'z' << 16 | 'v' << 8 | 'd';
}  // namespace

StringDictionary& ExtensionCache() {
  // Made on first use; its destructor at exit gives the nodes back.
  static StringDictionary cache;
  // Each answer was chosen past the IgnoreList of its time, so a new list
  // empties the cache: an extension the user has just asked never to add is
  // not handed out from it.
  static uint64_t generation = IgnoreListGeneration();
  if (generation != IgnoreListGeneration()) {
    cache.Clear();
    generation = IgnoreListGeneration();
  }
  return cache;
}

std::optional<QString> PathExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  return DisplayName(name.substr(dot + 1));
}

std::optional<QString> CopyFileName(const FileRef& file) {
  // A reference is a path: its catalog name is its last component, so no
  // lookup is made (the recogniser's open and the rename find a file that is
  // gone). Only an empty reference has no name.
  if (file.empty()) return std::nullopt;
  return DisplayName(LastComponent(file));
}

namespace {
// The mapping table's answers, kept while neither the table (a new object
// whenever a mapping file changes) nor the IgnoreList changed: the walk
// would give the same answer again, and it copies every entry.
struct MappedAnswers {
  std::shared_ptr<const MappingTable> table;
  uint64_t ignoreGeneration = 0;
  std::unordered_map<std::string, std::optional<FixedString>> answers;
};
MappedAnswers& Memo() {
  static MappedAnswers memo;
  return memo;
}
}  // namespace

std::optional<FixedString> FindMappedExtension(const FixedString& mimeType) {
  MappedAnswers& memo = Memo();
  std::shared_ptr<const MappingTable> table = ReadMappingTable();
  if (memo.table != table || memo.ignoreGeneration != IgnoreListGeneration()) {
    memo.answers.clear();
    memo.table = table;
    memo.ignoreGeneration = IgnoreListGeneration();
  }
  auto known = memo.answers.find(mimeType.c_str());
  if (known != memo.answers.end()) return known->second;
  std::optional<FixedString> answer;
  CInternetConfig config(kCreator);
  config.Start();
  config.BeginMapping();
  MapEntry entry;
  while (config.NextMapEntry(entry)) {
    FixedString extension, type;
    extension.AssignPascal(entry.extension);
    type.AssignPascal(entry.mimeType);
    if (!(type == mimeType)) continue;
    if (IgnoreList().Contains(extension.c_str())) continue;
    answer = extension;
    break;
  }
  config.EndMapping();
  config.Stop();
  memo.answers.emplace(mimeType.c_str(), answer);
  return answer;
}

std::optional<FixedString> FindExtensionForMimeType(const FixedString& mimeType,
                                                    ExtensionSource* source) {
  StringDictionary& cache = ExtensionCache();
  if (DictionaryNode* hit = cache.Find(mimeType)) {
    if (source) *source = ExtensionSource::kCache;
    return hit->value;  // the cache holds only answers given under the current IgnoreList
  }
  if (std::optional<FixedString> candidate = FindExporterExtension(mimeType)) {
    DictionaryNode* node = cache.Insert(mimeType, cache.defaultValue);
    node->value = *candidate;
    if (source) *source = ExtensionSource::kImageTypeTable;
    return candidate;
  }
  std::optional<FixedString> mapped = FindMappedExtension(mimeType);
  if (source) *source = mapped ? ExtensionSource::kMappingTable : ExtensionSource::kNone;
  return mapped;
}

bool ProcessFile(const FileRef& file, FileRef* newRef, FileReport* report) {
  if (file.empty()) return false;
  std::optional<QString> existingExtension = PathExtension(LastComponent(file));
  std::optional<QString> fileName = CopyFileName(file);
  if (!fileName) {
    if (report) report->error = "the file is gone";
    return false;
  }
  StringList found;  // the FoundExtensionList; cleared by its destructor on every path
  // Without file specifications, the second reference is the name read again.
  std::optional<QString> lookupName = CopyFileName(file);
  if (!lookupName) {
    if (report) report->error = "the file is gone";
    return false;
  }
  LogLine(QStringLiteral("Finding extension for \"%1\"").arg(*lookupName));

  std::string error;
  Recognition recognition = RecogniseFile(file.c_str(), &error);
  ExtensionSource firstSource = ExtensionSource::kNone;
  if (recognition) {
    for (const char* const* mime = recognition.format->mimeTypes; *mime; ++mime) {
      FixedString mimeType(*mime);
      ExtensionSource source = ExtensionSource::kNone;
      std::optional<FixedString> extension = FindExtensionForMimeType(mimeType, &source);
      if (!extension) continue;
      LogLine(QStringLiteral("Found extension \"%1\" for mime type \"%2\"")
                  .arg(QString::fromUtf8(extension->c_str()), QString::fromUtf8(mimeType.c_str())));
      if (found.count == 0) firstSource = source;
      found.Append(*extension);
    }
  }
  if (report) {
    report->recognition = recognition;
    report->source = firstSource;
    report->error = error;
    // A file that could not be looked at is an error, not a non-image; a
    // FIFO, a device or a socket is simply no image.
    bool unreadable = !recognition && !error.empty() && error != "not a regular file";
    report->outcome = recognition ? FileOutcome::kNoExtension
                      : unreadable ? FileOutcome::kError
                                   : FileOutcome::kNotAnImage;
  }
  if (found.count == 0) return false;
  FixedString* first = found.First();
  return RenameWithExtension(file, newRef, *first,
                             ExtensionAsJudged(existingExtension, *first, recognition.format), *fileName,
                             report);
}

}  // namespace namorex
