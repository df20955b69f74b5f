// Helpers shared by the tests: temporary folders, files, captured log lines.
#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/main_controls.h"
#include "batch/run_events.h"
#include "batch/run_queue.h"
#include "batch/shell.h"
#include "extension/file_outcome.h"
#include "platform/file_system.h"
#include "settings/run_settings.h"
#include "platform/preferences_domain.h"

// GoogleTest shows a QString as its text, not as its UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace namorex::testing {

// A fresh folder under $TMPDIR, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
void MakeDir(const std::string& path);
// The names in `folder`, sorted.
std::vector<std::string> Names(const std::string& folder);
bool Exists(const std::string& path);

// The bytes of a file the tests need from the checkout; a missing one throws
// std::runtime_error naming it, which fails the test with that one line.
std::string ReadFixture(const std::string& path);
// A fixture file of the corpus (tests/corpus) by its stored name (r0001...).
std::string CorpusFile(const std::string& name);
// The corpus's stored names, in the manifest's order.
std::vector<std::string> CorpusNames();
// The sample folder's files (resources/samples) by name: "holiday", ...
std::string SampleBytes(const std::string& kind);

// Log lines written while it lives, the per-file ones too (it makes
// `settings` verbose meanwhile), as standard error would get them.
class LogCapture {
 public:
  explicit LogCapture(RunSettings& settings);
  LogCapture() : LogCapture(quiet_) {}  // no run of its own: the log's lines alone
  ~LogCapture();
  const QStringList& lines() const { return lines_; }

 private:
  RunSettings quiet_;
  RunSettings& settings_;
  bool wasVerbose_;
  QStringList lines_;
};

// The observers a test has attached, each told of every event in order.
class ObserverList : public RunObserver {
 public:
  void Attach(RunObserver* o) { list_.push_back(o); }
  void Detach(RunObserver* o) { list_.erase(std::remove(list_.begin(), list_.end(), o), list_.end()); }
  void RunBegan(const RunStart& s) override { for (RunObserver* o : list_) o->RunBegan(s); }
  bool WantsRunTotal() const override {
    for (RunObserver* o : list_)
      if (o->WantsRunTotal()) return true;
    return false;
  }
  void RunTotal(int64_t n) override { for (RunObserver* o : list_) o->RunTotal(n); }
  void ItemBegan(const FilePath& i, bool f) override { for (RunObserver* o : list_) o->ItemBegan(i, f); }
  void FolderBegan(const FilePath& f, int32_t n) override { for (RunObserver* o : list_) o->FolderBegan(f, n); }
  void FileDone(const FilePath& f, const FileReport& r, int32_t d, int32_t t) override {
    for (RunObserver* o : list_) o->FileDone(f, r, d, t);
  }
  void RunEnded(const RunEnd& e) override { for (RunObserver* o : list_) o->RunEnded(e); }
  void UndoStep(int64_t d, int64_t t) override { for (RunObserver* o : list_) o->UndoStep(d, t); }

 private:
  std::vector<RunObserver*> list_;
};

// Told of every file a run is done with while it lives, attached to `list`.
class FileDoneRecorder : public RunObserver {
 public:
  FileDoneRecorder(ObserverList& list, std::function<void(const FilePath&, const FileReport&)> onFile);
  ~FileDoneRecorder() override;
  void FileDone(const FilePath& file, const FileReport& report, int32_t, int32_t) override { onFile_(file, report); }

 private:
  ObserverList& list_;
  std::function<void(const FilePath&, const FileReport&)> onFile_;
};

// The real file system, with a test's own step run just before each rename
// (after the check and the journal line), so that a race happens there.
class HookedFileSystem : public FileSystem {
 public:
  int Rename(int folder, const char* from, const char* to, unsigned flags) override {
    if (beforeRename) beforeRename(folder, from);
    return FileSystem::Rename(folder, from, to, flags);
  }
  std::function<void(int folder, const char* name)> beforeRename;
};

// What became of one file handed to ProcessFile or ApplyPlan by its path.
struct PathRun {
  bool ok = false;  // renamed, to a new name or its own
  FilePath newPath;
  FileReport report;
};
// ProcessFile over the file at `path`, through the folder that holds it,
// with no journal, as `options` say, on `fs`.
PathRun ProcessPath(const std::string& path, const RunSettings& settings, const RunOptions& options = {},
                    FileSystem& fs = RealFileSystem());
// The plan of appending `extension` to the name of the file at `path` (its
// name's own extension judged as a run judges it), carried out by ApplyPlan
// with no journal, on `fs`.
PathRun RenamePath(const std::string& path, const char* extension, const RunSettings& settings,
                   FileSystem& fs = RealFileSystem());

// A control that keeps its state and a history of what was done to it.
class RecordingControl : public Control {
 public:
  explicit RecordingControl(QString name, std::vector<QString>* history = nullptr)
      : name_(std::move(name)), history_(history) {}
  void Show() override { visible = true; Note("show"); }
  void Hide() override { visible = false; Note("hide"); }
  void Enable() override { enabled = true; Note("enable"); }
  void Disable() override { enabled = false; Note("disable"); }
  void SetText(const QString& t) override { text = t; texts.push_back(t); Note("text " + t); }
  void SetMinimum(int16_t v) override { minimum = v; Note(QStringLiteral("min %1").arg(v)); }
  void SetMaximum(int16_t v) override { maximum = v; Note(QStringLiteral("max %1").arg(v)); }
  void SetValue(int16_t v) override { value = v; values.push_back(v); Note(QStringLiteral("value %1").arg(v)); }
  void Draw() override { ++draws; }

  bool visible = false, enabled = false;
  QString text;
  std::vector<QString> texts;
  std::vector<int16_t> values;
  int16_t minimum = 0, maximum = 0, value = 0;
  int draws = 0;

 private:
  void Note(const QString& what) { if (history_) history_->push_back(name_ + ": " + what); }
  QString name_;
  std::vector<QString>* history_;
};

// The six controls, recording what a run does to them; `controls` is
// how a run's context holds them.
class RecordingWindow {
 public:
  RecordingWindow();
  std::vector<QString> history;
  RecordingControl status{"StatusText", &history}, run{"RunIndicator", &history},
      idle{"IdleIndicator", &history}, bar{"ProgressBar", &history},
      counter{"CounterText", &history}, stop{"StopButton", &history};
  MainWindowControls controls;
};

// The real Qt event loop's shell that also lets a test act at each yield and
// wait for the runs to end; it never ends the process.
class TestShell : public Shell {
 public:
  void Yield() override;
  void RunsFinished() override;
  void ExitToShell(int status) override;
  void HideMainWindowWithFade() override { faded = true; }
  // Runs the event loop until the runs finish or the process would end.
  // False when that took longer than `timeoutMs`.
  bool WaitForRuns(int timeoutMs = 20000);

  std::function<void()> onYield;
  std::function<void()> onExit;  // at the moment the process would end
  int yields = 0;
  int runsFinished = 0;
  int exitStatus = -1;
  bool faded = false;

 private:
  bool done_ = false;
};

// A run queue on a context of the test's own, with nothing installed: its
// settings, the observers it attaches, a journal, the real file system
// with a hook before each rename, the recording window and the shell.
struct TestRuns {
  TestRuns(RecordingWindow& window, TestShell& shell)
      : context{settings, observers, shell, window.controls, journal, fs}, queue(context) {}
  RunSettings settings;
  ObserverList observers;
  RunJournal journal;
  HookedFileSystem fs;
  RunContext context;
  RunQueue queue;
};

// Preferences in a temporary folder, used by the store while it lives.
class TempPreferences {
 public:
  TempPreferences();
  ~TempPreferences();
  std::string path() const { return dir_ / "namorex.json"; }
  void Write(const std::string& json);
  PreferencesDomain& domain() { return *domain_; }

 private:
  TempDir dir_;
  std::unique_ptr<PreferencesDomain> domain_;
};

// Sets an environment variable while it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value);
  ~ScopedEnv();

 private:
  std::string name_;
  bool had_;
  std::string old_;
};

// A folder of six files for runs of the binary: holiday, screenshot and
// "bad\xFF name" (a JPEG, a PNG and a GIF, the last with a name that is no
// UTF-8), notes (no image), and taken, a PNG whose new name taken.png is
// taken.
void WriteSixFiles(const std::string& folder);

// What a run of the namorex binary gave.
struct BinaryRun {
  int status = -1;  // the exit status; -1 when it crashed or hung
  QString out;
  QByteArray rawOut;  // standard output as bytes, for names that are no UTF-8
  QString err;
  // The --json report line about `path`; empty when there is none.
  QJsonObject Report(const std::string& path) const;
};

// The environment of a run whose configuration and state are in `home`, with
// no mapping files: HOME, XDG_CONFIG_HOME, XDG_STATE_HOME ("state" in it) and
// NAMOREX_MIME_TYPES.
QProcessEnvironment HomeEnvironment(const TempDir& home);

// Runs the namorex binary with `args` as the tests' own user, with its
// configuration and state in `home` and no mapping files.
BinaryRun RunNamorex(const TempDir& home, const QStringList& args);

// Runs the namorex binary with `args` as an ordinary user, to whom locked
// files and folders are locked: the tests' own user when that is not root,
// else nobody, through setpriv, running a copy of the binary in `home`.
// `home` holds the configuration, the state and no mapping files; `home` and
// every tree in `trees` are first given to that user, keeping their modes.
BinaryRun RunAsOrdinaryUser(const TempDir& home, const std::vector<std::string>& trees,
                            const QStringList& args);

}  // namespace namorex::testing
