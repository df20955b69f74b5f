// The image type table: one ExporterRecord per image format, loaded once.
#pragma once

#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "settings/preferences_store.h"
#include "support/fixed_string.h"

namespace namorex {

// One image format of the table. The texts are bytes, as the format table
// gives them, each cut to its first 256 bytes.
struct ExporterRecord {
  uint32_t typeCode = 0;  // the four-character code, its first byte highest
  std::string description;
  std::string extension;  // without a leading dot
  std::string mimeType;
};

// What one export format brings: the source of the table's records.
struct ExportFormat {
  char typeCode[4];
  const char* description;
  const char* extension;
  const char* mimeType;
};

struct ExporterTable {
  int16_t exporterCount = 0;
  std::vector<ExporterRecord> exporters;  // records numbered from 1 are [0]..
  // The records of each MIME type, in table order: the table never changes
  // after loading, so a lookup visits only the records it could match.
  std::unordered_map<std::string, std::vector<int16_t>> recordsByMimeType;
};

const ExporterTable& Exporters();

// The recogniser's formats in table order, each with its first MIME type.
std::vector<ExportFormat> RecogniserExportFormats();

// Fills the table and prints "Namorex: Loading %d Quicktime exporters", one
// "." per record, then the success line, on `console` (standard output
// unless a front end whose standard output carries a report gives standard
// error; the front ends give none, and nothing is printed, unless asked to
// be verbose). With no formats the table stays empty and nothing is
// printed. Called once at start-up.
void LoadExporterTable(FILE* console = stdout);
void LoadExporterTable(const std::vector<ExportFormat>& formats, FILE* console = stdout);

// ".ext" of the first record whose MIME type equals `mimeType` byte for byte
// and whose candidate `ignore` does not hold; nothing when none.
std::optional<FixedString> FindExporterExtension(const FixedString& mimeType, const IgnoreList& ignore);

}  // namespace namorex
