// What a run decides for one file, decided once: its plan.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <QString>
#include <optional>

#include "extension/file_outcome.h"
#include "platform/file_ref.h"
#include "recogniser/file_look.h"
#include "settings/run_settings.h"
#include "support/fixed_string.h"

namespace namorex {

class ExtensionMemo;

// What renaming a file would do, decided before anything is touched.
struct RenamePlan {
  FileOutcome outcome = FileOutcome::kError;  // kRenamed when newName is to be made
  std::string newName;                        // the name it gets (its own when it carries the extension)
  std::string why;                            // the reason for a refusal
};

// The file's current name followed by `extension`, unless `existingExtension`
// already equals the extension without its dot, ignoring case (then the name
// stays, kAlreadyCarries); an extension holding "/" is refused. Decided from
// the names alone.
RenamePlan PlanRename(const std::string& name, const FixedString& extension,
                      const std::optional<QString>& existingExtension);

// A file's look, and everything the run made of it before touching the disk
// again: the extensions its format's MIME types gave (for the log lines at
// its turn), the one chosen and where it came from, the new name with the
// outcome and why, and the generation of the settings it was made under.
struct FilePlan {
  struct Found {
    const char* mimeType = nullptr;  // the format table's own text
    uint16_t at = 0, length = 0;     // its extension (with its dot) in foundText
    ExtensionSource source = ExtensionSource::kNone;
  };
  static constexpr size_t kMaxFound = 9;  // a format names at most nine MIME types

  bool made = false;
  FileLook look;                            // as read, with the file's identity
  std::array<Found, kMaxFound> found{};     // in the order of the format's MIME types
  size_t foundCount = 0;
  std::string foundText;                    // their extensions end to end
  RenamePlan rename;                        // for found[0]'s extension; kNoExtension without one
  uint64_t settingsGeneration = 0;          // RunSettings::PlanGeneration() it was made under
  size_t journalTicket = SIZE_MAX;          // its line among those written ahead, if one was
  // Its line written ahead by a thread of its own (folders side by side),
  // by the number the journal gave it; kNoLine when none was.
  static constexpr uint64_t kNoLine = UINT64_MAX;
  uint64_t journalLine = kNoLine;

  const Found* chosen() const { return foundCount > 0 ? &found[0] : nullptr; }
  std::string_view Extension(const Found& f) const { return std::string_view(foundText).substr(f.at, f.length); }
  void AddFound(const char* mimeType, std::string_view extension, ExtensionSource source);
};

// The plan of `file` from `look` under `settings`: reads the tables (the
// ExtensionCache, the image type table, the mapping table) and nothing
// else; no log line, no look at the disk. The outcome is the file's unless
// the disk says otherwise at its turn (a name taken, the file changed).
// With `memo`, its answers are taken (a thread among others planning).
FilePlan PlanFile(const FileEntry& file, const FileLook& look, const RunSettings& settings,
                  ExtensionMemo* memo = nullptr);

// True while `plan` may still be carried out under `settings`: it was made,
// under the settings' generation of now (the ignore list, AcceptSynonyms). Whether the file is still the one
// that was read is for its turn to find (StillHolds, the check before the
// rename).
bool PlanHolds(const FilePlan& plan, const RunSettings& settings);

}  // namespace namorex
