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
inline const QString kAcceptSynonymsKey = QStringLiteral("AcceptSynonyms");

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

// The IgnoreExtensions text as the sheet stores it: every token that lacks
// its leading dot gains one ("png" is taken as ".png"); spaces stay as typed.
// Nothing, with `problem` saying why in a sentence for the user, when the
// text would not ignore what it seems to: a character outside Mac OS Roman,
// more than 255 bytes, extensions separated otherwise than by spaces, or a
// dot alone.
std::optional<QString> CheckIgnoreText(const QString& text, QString* problem);

// Changes each time LoadIgnoreList rebuilds the list, so an answer that
// depends on the list can be kept until then.
uint64_t IgnoreListGeneration();

// True only when QuitWhenDone holds a stored boolean true; read afresh each time.
bool ReadQuitWhenDone();

// True only when AcceptSynonyms holds a stored boolean true; read afresh.
bool ReadAcceptSynonyms();
// What runs go by: whether a name whose extension is another of its format's
// own (a.jpeg for a JPEG) counts as right. LoadAcceptSynonyms takes the
// stored value (false at first); SetAcceptSynonyms stands for the sheet's
// box and --accept-synonyms. Read for every file, so it is a plain value.
bool AcceptSynonyms();
void LoadAcceptSynonyms();
void SetAcceptSynonyms(bool accept);

}  // namespace namorex
