// Undo from the terminal: `namorex --undo [--dry-run] [JOURNAL]` and `namorex --undo --list`.
#pragma once

#include <string>

#include "journal/journal_reader.h"

namespace namorex {

struct TerminalOptions;

// How every undo message names a run: "the run of 2026-12-18 19:26:22 in
// \"/home/u/Photos\"", "the run of DATE" when it renamed nothing, or the
// journal's path in quotes when its name gives no date; escaped for a
// terminal.
QString RunName(const JournalDescription& run, const std::string& journal);

// The journal that --undo's JOURNAL names: the path as given, or, for a
// bare name that is no file here, the journal of that name in the journal
// folder (the name --undo --list and the completions give).
std::string ResolveJournal(const std::string& given);

// Renames back the files of the run `options` names (the newest with
// something left to undo by default), or, with dryRun, prints NEW -> OLD
// on standard output (names escaped on a terminal, raw bytes to a pipe);
// every message names the run. Returns the exit status.
int UndoFromTerminal(const TerminalOptions& options);

// Prints every run of the journal folder on standard output, newest first,
// one line each: when, where, how many renames it made, and whether it is
// undone, or can be undone and with which command. Returns the exit status.
int ListRunsFromTerminal();

}  // namespace namorex
