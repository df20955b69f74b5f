// Other extensions of the same format: whether a name like a.jpeg already
// counts as right for a JPEG when the user accepts them.
#pragma once

#include <QString>
#include <optional>

#include "recogniser/image_formats.h"
#include "support/fixed_string.h"

namespace namorex {

// True when `extension` (without its dot) equals, letter case aside, an
// extension that the image type table or the mapping table gives for one of
// `format`'s MIME types. The IgnoreList plays no part: it says what never to
// add, not which names are right.
bool IsSynonymExtension(const QString& extension, const ImageFormat& format);

// The existing extension as the rename should judge it: `existing`
// unchanged, or, when synonyms are accepted and `existing` is a synonym for
// `format`, the chosen extension without its dot, so that the name counts
// as carrying it and keeps its name.
std::optional<QString> ExtensionAsJudged(const std::optional<QString>& existing, const FixedString& chosen,
                                         const ImageFormat* format, bool acceptSynonyms);

}  // namespace namorex
