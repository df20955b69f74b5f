// The plan of one file: the extension its format calls for, and the name that makes.
#include "extension/file_plan.h"

#include <QtGlobal>

#include <QStringDecoder>
#include <cstring>

#include "extension/extension_lookup.h"
#include "extension/extension_synonyms.h"

namespace namorex {

namespace {

// The extension as the system's text, or nothing when its bytes are not valid
// UTF-8 (a mime.types file in another encoding).
std::optional<QString> ExtensionText(const FixedString& extension) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder.decode(QByteArrayView(extension.c_str(), qsizetype(extension.length())));
  if (decoder.hasError()) return std::nullopt;
  return text;
}

bool IsAscii(const FixedString& text) {
  for (const char* c = text.c_str(); *c; ++c)
    if (static_cast<unsigned char>(*c) >= 0x80) return false;
  return true;
}

// What a file that was not read, or is no image, comes to.
FileOutcome OutcomeOfLook(const FileLook& look) {
  if (look.recognition) return FileOutcome::kNoExtension;
  switch (look.look) {
    case LookResult::kGone: return FileOutcome::kGone;
    case LookResult::kUnreadable: return FileOutcome::kError;
    default: return FileOutcome::kNotAnImage;  // a FIFO, a device, a link that leads nowhere or is not followed
  }
}

}  // namespace

RenamePlan PlanRename(const std::string& name, const FixedString& extension,
                      const std::optional<QString>& existingExtension) {
  RenamePlan plan;
  if (name.empty()) {
    plan.why = QT_TRANSLATE_NOOP("FileReason", "no file");
    return plan;
  }
  // A "/" would make the name a path into another folder: never applied.
  if (strchr(extension.c_str(), '/')) {
    plan.outcome = FileOutcome::kRefused;
    plan.why = QT_TRANSLATE_NOOP("FileReason", "the extension holds a \"/\"");
    return plan;
  }
  plan.newName = name;
  // A name without an extension takes any extension that is text; only
  // one with an extension needs the comparison.
  if (!existingExtension) {
    if (IsAscii(extension) || ExtensionText(extension)) plan.newName.append(extension.c_str());
  } else if (std::optional<QString> text = ExtensionText(extension)) {
    QString bare = *text;
    if (bare.startsWith(QLatin1Char('.'))) bare.remove(0, 1);
    if (existingExtension->compare(bare, Qt::CaseInsensitive) != 0) plan.newName.append(extension.c_str());
  }
  plan.outcome = plan.newName == name ? FileOutcome::kAlreadyCarries : FileOutcome::kRenamed;
  return plan;
}

FilePlan PlanFile(const FileEntry& file, const FileLook& look, const RunSettings& settings, ExtensionMemo* memo) {
  FilePlan plan;
  plan.made = true;
  plan.look = look;
  plan.settingsGeneration = settings.PlanGeneration();
  plan.rename.outcome = OutcomeOfLook(look);
  plan.rename.why = look.error;
  const ImageFormat* format = look.recognition.format;
  if (!format) return plan;
  for (const char* const* mime = format->mimeTypes; *mime && plan.foundCount < FilePlan::kMaxFound; ++mime) {
    ExtensionSource source = ExtensionSource::kNone;
    std::optional<FixedString> extension = memo ? memo->Find(FixedString(*mime), settings.ignore, &source)
                                                : FindExtensionForMimeType(FixedString(*mime), settings.ignore, &source);
    if (!extension) continue;
    plan.AddFound(*mime, std::string_view(extension->c_str(), extension->length()), source);
  }
  const FilePlan::Found* chosen = plan.chosen();
  if (!chosen) return plan;
  FixedString extension(std::string(plan.Extension(*chosen)).c_str());
  plan.rename = PlanRename(file.name, extension,
                           ExtensionAsJudged(PathExtension(file.name), extension, format, settings.AcceptSynonyms()));
  return plan;
}

void FilePlan::AddFound(const char* mimeType, std::string_view extension, ExtensionSource source) {
  if (foundCount >= kMaxFound) return;
  found[foundCount++] = {mimeType, uint16_t(foundText.size()), uint16_t(extension.size()), source};
  foundText.append(extension);
}

bool PlanHolds(const FilePlan& plan, const RunSettings& settings) {
  return plan.made && plan.settingsGeneration == settings.PlanGeneration();
}

}  // namespace namorex
