// Where the journals live, how their folder is opened, and their retention.
#pragma once

#include <string>
#include <vector>

#include "journal/journal_format.h"
#include "platform/descriptor.h"

namespace namorex {

// ${XDG_STATE_HOME:-$HOME/.local/state}/namorex/journal, with the password
// database's home when HOME is not set; "" when there is no home at all.
std::string JournalFolder();

// The journal folder, opened one name at a time below the state folder: the
// state folder as the user's environment gives it, then "namorex" and
// "journal" each with O_NOFOLLOW, made (0700) when `create` and missing.
// Each of the two must be a real folder of the user's own; the journal
// folder is kept at 0700. An invalid descriptor otherwise, with `error`
// saying why, of the journal folder ("it is a symbolic link…", "Not a
// directory") or of the part named ("…/namorex belongs to another user");
// when the folder is only missing and not to be made, `error` stays empty.
Descriptor OpenJournalFolder(bool create, std::string* error);

// The names of the journals in the open folder, oldest first by the start
// their names give (a name in UTC and one in an earlier version's local
// time alike; a name that gives none comes first), names equal in that
// by name. "NAME.jsonl.undone" only with `includeUndone`.
std::vector<std::string> JournalNames(int folderFd, bool includeUndone);

// Removes journals older than 90 days or beyond the newest 50 by
// modification time, from the open folder only, passing over any that a
// run still holds.
void PruneJournals(int folderFd);

}  // namespace namorex
