// The preferences (IgnoreExtensions, QuitWhenDone, AcceptSynonyms, the scope's three) and the IgnoreList.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/folder_walker.h"
#include "platform/preferences_domain.h"
#include "support/pooled_list.h"

namespace namorex {

inline const QString kIgnoreExtensionsKey = QStringLiteral("IgnoreExtensions");
inline const QString kQuitWhenDoneKey = QStringLiteral("QuitWhenDone");
inline const QString kAcceptSynonymsKey = QStringLiteral("AcceptSynonyms");
inline const QString kPreviewBeforeRenamingKey = QStringLiteral("PreviewBeforeRenaming");
inline const QString kExcludeKey = QStringLiteral("Exclude");
inline const QString kMaxDepthKey = QStringLiteral("MaxDepth");
inline const QString kSkipHiddenKey = QStringLiteral("SkipHidden");

// Extensions never to assign, each as written in the preference (with its
// dot), and which reading of the preference this is. A run's settings hold
// one (RunSettings::ignore), which LoadIgnoreList fills.
class IgnoreList {
 public:
  IgnoreList();
  IgnoreList(const IgnoreList&) = delete;
  IgnoreList& operator=(const IgnoreList&) = delete;
  // True when `extension` is one of them, byte for byte.
  bool Contains(const char* extension) const { return list_.Contains(extension); }
  // A number of its own for every reading of any list, so that an answer
  // worked out past one reading is known to hold for it alone.
  uint64_t generation() const { return generation_; }
  int32_t count() const { return list_.count; }
  // The entries in order, for whoever lists them.
  StringList& entries() const { return list_; }
  // Empties the list; a new reading.
  void Clear();

 private:
  friend void LoadIgnoreList(IgnoreList& list);
  mutable StringList list_;  // its cursor moves as it is searched
  uint64_t generation_;
};

// The IgnoreExtensions text last read by LoadIgnoreList or taken from the
// preferences sheet; nothing when there is none.
std::optional<QString>& IgnoreExtensionsValue();

// The domain the store reads; the application's own unless a caller (a test,
// another front end) installed another. Not owned.
PreferencesDomain& StoreDomain();
void UseStoreDomain(PreferencesDomain* domain);

// Rebuilds `list` from the stored IgnoreExtensions text: split at spaces
// only, taken whole or not at all (at most 255 Mac OS Roman bytes). A missing
// key, a value that is not text, or a text that does not convert leaves the
// list empty. Either way the list is a new reading (a new generation), and
// IgnoreExtensionsValue() holds the text read.
void LoadIgnoreList(IgnoreList& list);

// The IgnoreExtensions text as the sheet stores it: every token that lacks
// its leading dot gains one ("png" is taken as ".png"); spaces stay as typed.
// Nothing, with `problem` saying why in a sentence for the user, when the
// text would not ignore what it seems to: a character outside Mac OS Roman,
// more than 255 bytes, extensions separated otherwise than by spaces, or a
// dot alone.
std::optional<QString> CheckIgnoreText(const QString& text, QString* problem);

// True only when QuitWhenDone holds a stored boolean true; read afresh each time.
bool ReadQuitWhenDone();

// True only when AcceptSynonyms holds a stored boolean true; read afresh.
bool ReadAcceptSynonyms();

// True only when PreviewBeforeRenaming holds a stored boolean true (the
// window then shows every drop's plan before renaming); read afresh.
bool ReadPreviewBeforeRenaming();

// Fills `scope` from the stored scope, read afresh: Exclude an array of
// patterns, each a text that is not empty; MaxDepth a whole number of 1 or
// more; SkipHidden true or false; a key that is absent leaves its part as by
// default (every file at every depth). True when the file is absent or read
// whole and each of the three present has its type. False when one does not
// (refused as the option with that value would be), or when the file is
// there but cannot be read (what the user asked for is then unknown):
// `problem` then names the file and what is wrong in a sentence for the
// user, `scope` is the default, and no run should start with it.
[[nodiscard]] bool LoadScope(WalkScope& scope, QString* problem);

}  // namespace namorex
