// The synonyms of a format's extension, from the image type table and the mapping table.
#include "extension/extension_synonyms.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "extension/exporter_table.h"
#include "internetconfig/internet_config.h"
#include "settings/preferences_store.h"

namespace namorex {

namespace {
constexpr uint32_t kCreator = 'Q' << 24 | 'z' << 16 | 'v' << 8 | 'd';

QString WithoutDot(const char* extension) {
  QString text = QString::fromUtf8(extension);
  if (text.startsWith(QLatin1Char('.'))) text.remove(0, 1);
  return text;
}

// The mapping table's extensions by MIME type, made once per table (a new
// object whenever a mapping file changes): a walk copies every entry, and a
// folder of misnamed files would walk it once per file.
struct MappedSynonyms {
  bool made = false;
  std::shared_ptr<const MappingTable> table;
  std::unordered_map<std::string, std::vector<QString>> byMimeType;
};

const std::unordered_map<std::string, std::vector<QString>>& MappedByMimeType() {
  static MappedSynonyms memo;
  std::shared_ptr<const MappingTable> table = ReadMappingTable();
  if (memo.made && memo.table == table) return memo.byMimeType;
  memo.made = true;
  memo.table = table;
  memo.byMimeType.clear();
  CInternetConfig config(kCreator);
  config.Start();
  config.BeginMapping();
  MapEntry entry;
  while (config.NextMapEntry(entry)) {
    FixedString extension, type;
    extension.AssignPascal(entry.extension);
    type.AssignPascal(entry.mimeType);
    memo.byMimeType[type.c_str()].push_back(WithoutDot(extension.c_str()));
  }
  config.EndMapping();
  config.Stop();
  return memo.byMimeType;
}
}  // namespace

bool IsSynonymExtension(const QString& extension, const ImageFormat& format) {
  if (extension.isEmpty()) return false;
  const ExporterTable& table = Exporters();
  const auto& mapped = MappedByMimeType();
  for (const char* const* mime = format.mimeTypes; *mime; ++mime) {
    auto records = table.recordsByMimeType.find(*mime);
    if (records != table.recordsByMimeType.end()) {
      for (int16_t index : records->second)
        if (extension.compare(table.exporters[size_t(index)].extensionString, Qt::CaseInsensitive) == 0)
          return true;
    }
    auto entries = mapped.find(*mime);
    if (entries == mapped.end()) continue;
    for (const QString& candidate : entries->second)
      if (extension.compare(candidate, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

std::optional<QString> ExtensionAsJudged(const std::optional<QString>& existing,
                                         const FixedString& chosen, const ImageFormat* format) {
  if (!AcceptSynonyms() || !existing || !format || !IsSynonymExtension(*existing, *format)) return existing;
  return WithoutDot(chosen.c_str());
}

}  // namespace namorex
