// The two preferences, IgnoreExtensions and QuitWhenDone, and the IgnoreList.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/preferences_domain.h"
#include "support/pooled_list.h"

namespace namorex {

inline const QString kIgnoreExtensionsKey = QStringLiteral("IgnoreExtensions");
inline const QString kQuitWhenDoneKey = QStringLiteral("QuitWhenDone");

// Extensions never to assign, each as written in the preference (with its dot).
StringList& IgnoreList();

// The IgnoreExtensions text last read by LoadIgnoreList or taken from the
// preferences sheet; nothing when there is none.
std::optional<QString>& IgnoreExtensionsValue();

// The domain the store reads; the application's own unless a caller (a test,
// another front end) installed another. Not owned.
PreferencesDomain& StoreDomain();
void UseStoreDomain(PreferencesDomain* domain);

// Rebuilds IgnoreList from the stored IgnoreExtensions text: split at spaces
// only, taken whole or not at all (at most 255 Mac OS Roman bytes). A missing
// key, a value that is not text, or a text that does not convert leaves the
// list empty.
void LoadIgnoreList();

// True only when QuitWhenDone holds a stored boolean true; read afresh each time.
bool ReadQuitWhenDone();

}  // namespace namorex
