// How runs are carried out: one value, passed down to what decides and renames.
#pragma once

#include <cstdio>
#include <string>
#include <unordered_map>

#include "platform/folder_walker.h"
#include "recogniser/image_recogniser.h"
#include "settings/preferences_store.h"

namespace namorex {

// A rename shown in a preview: the file (by its path) gets `newName`, and
// only while it is still the file that was previewed.
struct PreviewedRename {
  std::string newName;
  FileIdentity identity;
};
using PreviewedRenames = std::unordered_map<std::string, PreviewedRename>;

// Every setting of a run in one value. A front end fills it from its options
// and the preferences, and hands it to the run by reference; the run passes
// it down to what decides and renames, and nothing below the front ends
// keeps a copy or a setter of any of them. The window's sheet changes the
// window's value (the ignore list, AcceptSynonyms), and the very next file
// goes by the change; the scope is read once, when a front end starts, and
// handed to each folder's walk.
struct RunSettings {
  bool dryRun = false;             // plan every rename, make none
  bool journal = true;             // keep a journal; false only on purpose (--no-journal)
  bool verbose = false;            // the per-file log lines and the loading lines
  bool acceptSynonyms = false;     // photo.jpeg counts as right for a JPEG
  IgnoreList ignore;               // extensions never to assign
  // Set for a run that carries out a preview: only the renames it shows are
  // made, each to the name it shows; any other file keeps its name. Not owned.
  const PreviewedRenames* previewed = nullptr;
  WalkScope scope;                 // what of a dropped folder is walked: by default every file at every depth
  bool logToStandardError = true;  // the log's copy on standard error (the front end sets the log up)
  FILE* consoleStream = stdout;    // where the loading lines go

  RunSettings() = default;
  RunSettings(const RunSettings&) = delete;
  RunSettings& operator=(const RunSettings&) = delete;
};

// Settings as a run has them when nobody says otherwise; its ignore list is
// empty.
const RunSettings& DefaultRunSettings();

}  // namespace namorex
