// The terminal's one way of saying a line to the user: on standard error.
#pragma once

#include <QString>

namespace namorex {

// Writes `text` (in UTF-8) and a line break to standard error.
void Tell(const QString& text);

}  // namespace namorex
