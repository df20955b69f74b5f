// Why an undo did not do all it was asked, in the words of both front ends.
#pragma once

#include <QString>

#include "journal/journal_reader.h"
#include "support/wording.h"

namespace namorex {

// Why a journal is not undone at all ("others may write it").
QString UndoRefusalText(const UndoProblem& problem, const Wording& say);

// Why the renames back are done and the journal still not marked undone;
// `quotedPath` is the problem's path as the front end quotes a name.
QString UndoNotMarkedText(const UndoProblem& problem, const Wording& say, const QString& quotedPath);

}  // namespace namorex
