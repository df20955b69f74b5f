// What a terminal run reports: the per-file lines of --json and --dry-run, the
// summary line, and the exit status by class.
#pragma once

#include <QString>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include "batch/run_events.h"
#include "batch/run_summary.h"
#include "support/wording.h"
#include "extension/file_outcome.h"

namespace namorex {

class RunReport {
 public:
  // `journal`: the run keeps a journal, so that what it renames can be undone.
  RunReport(bool json, bool dryRun, bool journal, FILE* out);
  // Counts the file; one that kept its name for a reason (name taken...)
  // gets a problem line in the log: "Left \"Photos/2019/scan\" as it was:
  // name taken", the path from the dropped item's name down. A rename
  // refused for every file of a place is said once for the place, with what
  // to do: a read-only mount ("\"/media/card\" is mounted read-only: ...")
  // and a folder this user may not rename in; its files are counted under
  // it in the summary, and each still has its line in the JSON report.
  void Add(const FilePath& file, const FileReport& report);
  // The run's dropped items, from which its files' paths are said.
  void RunBegan(const RunStart& start) { items_ = start.items; }
  // How the run ended, for the summary.
  void RunEnded(const RunEnd& end) { end_ = end; }
  // "12 renamed, 3 already right, 4 not images, 1 left as it was: name taken";
  // for a stopped run "Stopped: 10 renamed; 90 files not reached, and 2 more
  // items" (the items: dropped ones never started, whose files were never
  // counted); "..., 2 links lead nowhere now" when links in the dropped
  // folders led to files the run renamed.
  QString Summary(const Wording& wording) const;
  // What to do after a stopped run that left something undone, or "": run
  // the same command again, and `namorex --undo` to put back what it renamed.
  QString NextStep(const Wording& wording) const;
  // The end of the report: a problem line for each link left leading
  // nowhere, the JSON summary line (with --json, the links listed in it) on
  // its stream, then the summary line on standard error and in the system
  // log, and the next step on standard error.
  void Finish() const;
  // True when some image that needed a new name did not get it.
  bool SomethingFailed() const;
  // Called once when the report's stream is found closed by its reader
  // (`namorex --json | head -1`): nobody reads what the run would go on to
  // do, so the front end stops it.
  void OnOutputClosed(std::function<void()> call) { onOutputClosed_ = std::move(call); }

 private:
  bool SaidForItsPlace(const FilePath& file, const FileReport& report);
  // The counts of the summary, the links left leading nowhere among them.
  QString Counts(const Wording& wording) const;
  void WriteJsonLine(const FilePath& file, const FileReport& report) const;
  void Write(const QByteArray& line) const;
  void WriteJsonSummary() const;
  bool json_, dryRun_, journal_;
  FILE* out_;
  bool outIsTerminal_;
  RunSummary summary_;
  RunEnd end_;
  DocumentList items_;
  std::set<uint64_t> readOnlyMounts_;     // said already, by mount number
  std::set<std::string> readOnlyFolders_;  // said already
  std::string lastSaidFolder_;            // the folder of the last file said for its place
  std::function<void()> onOutputClosed_;
  mutable bool closed_ = false;
};

}  // namespace namorex
