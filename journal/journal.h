// The journal of a run's renames: its writer, its reader with undo, its files.
#pragma once

#include "journal/journal_files.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
