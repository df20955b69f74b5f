// The synonyms of a format's extension, from the image type table and the mapping table.
#include "extension/extension_synonyms.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "extension/exporter_table.h"
#include "platform/mapping_files.h"

namespace namorex {

namespace {
// Matches a name's extension, letter case aside, against the extensions both tables give for a
// format's MIME types, and swaps a match for the chosen extension. PlanRename then finds the two
// equal and leaves the name alone. With "jpeg" existing, ".jpg" chosen and both listed for the
// format, the result is "jpg".
QString WithoutDot(const char* extension) {
  QString text = QString::fromUtf8(extension);
  if (text.startsWith(QLatin1Char('.'))) text.remove(0, 1);
  return text;
}

}  // namespace

bool IsSynonymExtension(const QString& extension, const ImageFormat& format) {
  // An empty extension is no synonym, even of a table entry that is empty once its dot is gone.
  if (extension.isEmpty()) return false;
  const ExporterTable& table = Exporters();
  // The mapping table's index by MIME type answers without a walk.
  std::shared_ptr<const MappingTable> mapped = ReadMappingTable();
  for (const char* const* mime = format.mimeTypes; *mime; ++mime) {
    auto records = table.recordsByMimeType.find(*mime);
    if (records != table.recordsByMimeType.end()) {
      for (int16_t index : records->second)
        if (extension.compare(QString::fromStdString(table.exporters[size_t(index)].extension),
                              Qt::CaseInsensitive) == 0)
          return true;
    }
    // Without a mapping table the image type table alone decides.
    if (!mapped) continue;
    for (size_t position : mapped->PositionsOf(*mime))
      if (extension.compare(WithoutDot(mapped->entries()[position].extension.c_str()), Qt::CaseInsensitive) == 0)
        return true;
  }
  return false;
}

std::optional<QString> ExtensionAsJudged(const std::optional<QString>& existing, const FixedString& chosen,
                                         const ImageFormat* format, bool acceptSynonyms) {
  // The tests for null come first, since the last one dereferences both.
  if (!acceptSynonyms || !existing || !format || !IsSynonymExtension(*existing, *format)) return existing;
  return WithoutDot(chosen.c_str());
}

}  // namespace namorex
