// The image type table over the recogniser's format table.
#include "extension/exporter_table.h"

#include <cstdio>
#include <cstring>
#include <limits>

#include "recogniser/image_formats.h"
#include "settings/preferences_store.h"
#include "support/four_char_code.h"

namespace namorex {

namespace {
ExporterTable g_table;

// At most 256 bytes of `text`, the size of a record's field; null is empty.
std::string Field(const char* text) { return text ? std::string(text, strnlen(text, 256)) : std::string(); }
}  // namespace

const ExporterTable& Exporters() { return g_table; }

std::vector<ExportFormat> RecogniserExportFormats() {
  std::vector<ExportFormat> formats;
  const ImageFormat* table = ImageFormats();
  for (size_t i = 0; i < ImageFormatCount(); ++i) {
    ExportFormat f;
    memcpy(f.typeCode, table[i].typeCode, 4);
    f.description = table[i].description;
    f.extension = table[i].extension;
    f.mimeType = table[i].mimeTypes[0];
    formats.push_back(f);
  }
  return formats;
}

void LoadExporterTable(FILE* console) { LoadExporterTable(RecogniserExportFormats(), console); }

void LoadExporterTable(const std::vector<ExportFormat>& formats, FILE* console) {
  // The count is a signed 16-bit value; formats beyond it are not loaded.
  size_t count = std::min<size_t>(formats.size(), std::numeric_limits<int16_t>::max());
  g_table.exporterCount = static_cast<int16_t>(count);
  g_table.exporters.clear();
  g_table.recordsByMimeType.clear();
  if (count == 0) return;
  g_table.exporters.resize(count);
  FILE* out = console;
  if (out) fprintf(out, "Namorex: Loading %d Quicktime exporters", int(count));
  for (size_t i = 0; i < count; ++i) {
    if (out) fputc('.', out);
    const ExportFormat& f = formats[i];
    ExporterRecord& r = g_table.exporters[i];
    r.typeCode = FourCharCode(std::string_view(f.typeCode, 4));
    r.description = Field(f.description);
    r.extension = Field(f.extension);
    r.mimeType = Field(f.mimeType);
    g_table.recordsByMimeType[r.mimeType].push_back(static_cast<int16_t>(i));
  }
  if (!out) return;
  fputs("\nNamorex: Quicktime exporters successfully loaded.\n", out);
  fflush(out);
}

std::optional<FixedString> FindExporterExtension(const FixedString& mimeType, const IgnoreList& ignore) {
  auto records = g_table.recordsByMimeType.find(mimeType.c_str());
  if (records == g_table.recordsByMimeType.end()) return std::nullopt;
  // The records listed under the MIME type's bytes are exactly those whose
  // MIME type equals it byte for byte.
  for (int16_t index : records->second) {
    const ExporterRecord& r = g_table.exporters[size_t(index)];
    FixedString candidate(".");
    candidate.Append(r.extension.c_str());
    if (ignore.Contains(candidate.c_str())) continue;
    return candidate;
  }
  return std::nullopt;
}

}  // namespace namorex
