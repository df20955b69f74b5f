// Helpers shared by the tests: temporary folders, files, captured log lines.
#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/main_controls.h"
#include "batch/run_events.h"
#include "batch/shell.h"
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

// Log lines written while it lives, the per-file ones too (it makes the
// current run settings verbose), as standard error would get them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const QStringList& lines() const { return lines_; }

 private:
  bool wasVerbose_;
  QStringList lines_;
};

// Told of every file a run is done with while it lives, as the run's
// observer (the one before it is put back at the end).
class FileDoneRecorder : public RunObserver {
 public:
  explicit FileDoneRecorder(std::function<void(const FileRef&, const FileReport&)> onFile);
  ~FileDoneRecorder() override;
  void FileDone(const FileRef& file, const FileReport& report, int32_t, int32_t) override { onFile_(file, report); }

 private:
  std::function<void(const FileRef&, const FileReport&)> onFile_;
};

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

// The six controls, installed into MainControls() while it lives.
class RecordingWindow {
 public:
  RecordingWindow();
  ~RecordingWindow();
  std::vector<QString> history;
  RecordingControl status{"StatusText", &history}, run{"RunIndicator", &history},
      idle{"IdleIndicator", &history}, bar{"ProgressBar", &history},
      counter{"CounterText", &history}, stop{"StopButton", &history};
};

// The real Qt event loop's shell that also lets a test act at each yield and
// wait for the runs to end; it never ends the process.
class TestShell : public Shell {
 public:
  TestShell();
  ~TestShell() override;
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
