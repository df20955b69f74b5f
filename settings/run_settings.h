// How runs are carried out: one value, passed down to what decides and renames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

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
  bool journal = true;             // keep a journal; false only on purpose (--no-journal)
  bool verbose = false;            // the per-file log lines and the loading lines
  IgnoreList ignore;               // extensions never to assign
  WalkScope scope;                 // what of a dropped folder is walked: by default every file at every depth

  // photo.jpeg counts as right for a JPEG.
  bool AcceptSynonyms() const { return acceptSynonyms_; }
  void SetAcceptSynonyms(bool accept) {
    if (accept != acceptSynonyms_) ++synonymsReadings_;
    acceptSynonyms_ = accept;
  }

  // Changes whenever anything that a file's plan is made from changes: the
  // ignore list (a new reading) or AcceptSynonyms. A plan made under another
  // generation is made again. (The mapping table is the third input; it is
  // held unchanged for the whole of a run, so no plan outlives a change of it.)
  uint64_t PlanGeneration() const { return ignore.generation() + synonymsReadings_; }

  RunSettings() = default;
  RunSettings(const RunSettings&) = delete;
  RunSettings& operator=(const RunSettings&) = delete;

 private:
  bool acceptSynonyms_ = false;
  uint64_t synonymsReadings_ = 0;
};

// What one run goes by beside the settings, given with the list it runs
// over: a dry run plans every rename and makes none; a preview's Rename
// carries out only the renames the preview showed (held until the run ends).
// The files and folders the user left out of that preview are in none of its
// renames, so they keep their names; `leftOut` names them (paths), so that
// their outcome can say the user chose it.
struct RunOptions {
  bool dryRun = false;
  std::shared_ptr<const PreviewedRenames> previewed;
  std::shared_ptr<const std::unordered_set<std::string>> leftOut;
};

}  // namespace namorex
