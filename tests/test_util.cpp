// Helpers shared by the tests.
#include "test_util.h"

#include "batch/batch_run.h"
#include "extension/apply_plan.h"
#include "extension/extension_lookup.h"
#include "extension/process_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QProcess>
#include <dirent.h>
#include <ftw.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/system_log.h"
#include "settings/preferences_store.h"

namespace namorex::testing {

// mkdtemp writes the chosen name over the six X's in place, so the pattern has to be a string of
// its own that it can change. An empty TMPDIR counts as unset. When the constructor throws, no
// destructor runs, so nothing is ever removed by a path that was not made here.
TempDir::TempDir() {
  const char* base = getenv("TMPDIR");
  std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/namorex-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

// Two walks: the first opens up folder modes, the second deletes. FTW_PHYS keeps both from
// following links, so a link leading out of the folder is itself removed and its target left
// alone.
TempDir::~TempDir() {
  // Give back search and write permission first so tests may lock folders.
  nftw(path_.c_str(), [](const char* p, const struct stat* st, int type, struct FTW*) {
    // A folder that cannot be read comes as FTW_DNR and this walk does not enter it; with its mode
    // restored, the second walk can.
    if (type == FTW_D || type == FTW_DNR) chmod(p, 0700);
    (void)st;
    return 0;
  }, 64, FTW_PHYS);
  // FTW_DEPTH hands over a folder after what it holds, because remove() takes only an empty
  // folder.
  nftw(path_.c_str(), [](const char* p, const struct stat*, int type, struct FTW*) {
    if (type == FTW_DNR) chmod(p, 0700);
    // Zero either way: any other value would end the walk at the first entry that cannot be
    // removed and leave the rest.
    return remove(p) == 0 ? 0 : 0;
  }, 64, FTW_DEPTH | FTW_PHYS);
}

// Replaces what an existing file held, and does not make missing folders. A failed open leaves the
// stream failed, so the check after the write catches that too.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened reads as an empty string, the same as an empty file; ReadFixture is
// the one that throws.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The result is dropped: a folder already there is left as it is, and the parent has to exist.
void MakeDir(const std::string& path) { mkdir(path.c_str(), 0755); }

// One level only, hidden names included. A folder that cannot be opened gives an empty list.
// readdir promises no order, hence the sort.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (struct dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// lstat, so that a link leading nowhere still counts as there.
bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::string ReadFixture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // One line that names the file, in place of a comparison with nothing
  // (or a crash) further on.
  if (!in) throw std::runtime_error("missing test fixture " + path + ": " + strerror(errno));
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string CorpusFile(const std::string& name) {
  return ReadFixture(std::string(NAMOREX_CORPUS_DIR) + "/" + name);
}

std::vector<std::string> CorpusNames() {
  std::stringstream manifest(ReadFixture(std::string(NAMOREX_CORPUS_DIR) + "/manifest.tsv"));
  std::vector<std::string> names;
  std::string line;
  // The manifest's first line is read and dropped; names start at the second, each up to its first
  // tab.
  std::getline(manifest, line);
  while (std::getline(manifest, line))
    if (!line.empty()) names.push_back(line.substr(0, line.find('\t')));
  // A loop over an empty list would pass without having checked anything.
  if (names.empty()) throw std::runtime_error("the corpus manifest lists no files");
  return names;
}

std::string SampleBytes(const std::string& kind) {
  return ReadFixture(std::string(NAMOREX_SAMPLES_DIR) + "/" + kind);
}

// By default `settings` is this object's own quiet_, declared first and so constructed before its
// verbose flag is read here. The sink keeps `this`, so the object must stay where it is.
LogCapture::LogCapture(RunSettings& settings) : settings_(settings), wasVerbose_(settings.verbose) {
  settings_.verbose = true;
  SetLogSink([this](const QString& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
  // Sets no sink rather than an earlier one, so captures should not be nested.
  SetLogSink(nullptr);
  settings_.verbose = wasVerbose_;
}

// The list keeps a bare pointer until the destructor detaches it, so it must outlive the recorder.
FileDoneRecorder::FileDoneRecorder(ObserverList& list, std::function<void(const FilePath&, const FileReport&)> onFile)
    : list_(list), onFile_(std::move(onFile)) {
  list_.Attach(this);
}

FileDoneRecorder::~FileDoneRecorder() { list_.Detach(this); }

namespace {
// Shared by ProcessPath and RenamePath: without a `plan` function the file goes through
// ProcessFile with an empty plan, with one through ApplyPlan.
PathRun Carry(const std::string& path, const RunSettings& settings, const RunOptions& options, FileSystem& fs,
              const std::function<FilePlan(const FileEntry&)>& plan) {
  PathRun r;
  FileEntry entry;
  if (!EntryForPath(path, &entry)) {
    r.report.outcome = OutcomeOfErrno(errno);
    r.report.error = strerror(errno);
    return r;
  }
  RunJournal journal;  // begun nowhere: it writes nothing
  FileEntry renamed;
  const RunTools tools{settings, options, journal, fs};
  r.ok = plan ? ApplyPlan(entry, plan(entry), tools, &renamed, &r.report)
              : ProcessFile(entry, FilePlan{}, tools, &renamed, &r.report);
  if (r.ok) r.newPath = renamed.Path();
  return r;
}
}  // namespace

PathRun ProcessPath(const std::string& path, const RunSettings& settings, const RunOptions& options, FileSystem& fs) {
  return Carry(path, settings, options, fs, nullptr);
}

PathRun RenamePath(const std::string& path, const char* extension, const RunSettings& settings, FileSystem& fs) {
  static const RunOptions kNone;
  // The plan is built from the caller's extension, without a look at the file's bytes.
  return Carry(path, settings, kNone, fs, [&](const FileEntry& entry) {
    FilePlan plan;
    plan.made = true;
    plan.AddFound(nullptr, extension, ExtensionSource::kNone);
    plan.rename = PlanRename(entry.name, FixedString(extension), PathExtension(entry.name));
    return plan;
  });
}

// `controls` points at this object's own members, so a copy would still point at the original's.
RecordingWindow::RecordingWindow() {
  MainWindowControls& c = controls;
  c.statusText = &status;
  c.runIndicator = &run;
  c.idleIndicator = &idle;
  c.progressBar = &bar;
  c.counterText = &counter;
  c.stopButton = &stop;
  // Set directly, not through Show(), so that the history starts empty.
  idle.visible = true;
}



void TestShell::Yield() {
  // Counted before the hook, which therefore sees 1 at the first yield.
  ++yields;
  if (onYield) onYield();
  Shell::Yield();
}

void TestShell::RunsFinished() {
  ++runsFinished;
  done_ = true;
}

// Unlike a real exit, this returns to its caller. The status is stored first so that onExit can
// read it.
void TestShell::ExitToShell(int status) {
  exitStatus = status;
  if (onExit) onExit();
  done_ = true;
}

bool TestShell::WaitForRuns(int timeoutMs) {
  // An end that came before this call is forgotten, so call this before the event loop has
  // delivered it.
  done_ = false;
  QElapsedTimer timer;
  timer.start();
  while (!done_ && timer.elapsed() < timeoutMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  return done_;
}

// dir_ is declared before domain_, so the folder exists when the domain gets its path and goes
// only after the domain is destroyed.
TempPreferences::TempPreferences()
    : domain_(std::make_unique<PreferencesDomain>(dir_ / "namorex.json")) {
  UseStoreDomain(domain_.get());
}

TempPreferences::~TempPreferences() { UseStoreDomain(nullptr); }

void TempPreferences::Write(const std::string& json) { WriteFile(path(), json); }

// Through Qt's own calls, which hold the lock that QtTest's watchdog thread
// takes to read the environment: a bare setenv beside it can crash its getenv.
ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
  // Kept apart from the old value, so that a variable that was set but empty is put back empty,
  // not unset.
  had_ = qEnvironmentVariableIsSet(name);
  if (had_) old_ = qgetenv(name).toStdString();
  qputenv(name, QByteArray::fromStdString(value));
}

ScopedEnv::~ScopedEnv() {
  if (had_) {
    qputenv(name_.c_str(), QByteArray::fromStdString(old_));
  } else {
    qunsetenv(name_.c_str());
  }
}

QJsonObject BinaryRun::Report(const std::string& path) const {
  // A line that is not a JSON object yields an empty one, whose path matches no real path. The
  // first match wins.
  for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
    QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
    if (o.value("path").toString().toStdString() == path) return o;
  }
  return {};
}

void WriteSixFiles(const std::string& folder) {
  WriteFile(folder + "/holiday", SampleBytes("holiday"));
  WriteFile(folder + "/screenshot", SampleBytes("screenshot"));
  WriteFile(folder + "/bad\xFF name", SampleBytes("animation"));
  WriteFile(folder + "/notes", SampleBytes("notes"));
  WriteFile(folder + "/taken", SampleBytes("screenshot"));
  // Text, not an image, so that overwriting it would show.
  WriteFile(folder + "/taken.png", "someone else's");
}

namespace {
// nftw passes its callback no data of the caller's, so the new owner travels in these globals; set
// them before the walk.
uid_t g_owner;
gid_t g_group;
int GiveAway(const char* p, const struct stat*, int, struct FTW*) {
  // lchown changes a link itself, not its target; -1 ends the walk, which RunAsOrdinaryUser turns
  // into an exception.
  return lchown(p, g_owner, g_group) == 0 ? 0 : -1;
}

}  // namespace

QProcessEnvironment HomeEnvironment(const TempDir& home) {
  // Starts from the test process's environment, so a variable set by ScopedEnv beforehand reaches
  // the binary too.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(home.path()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
  env.insert("XDG_STATE_HOME", QString::fromStdString(home / "state"));
  env.insert("NAMOREX_MIME_TYPES", QString::fromStdString(home / "none"));
  return env;
}

namespace {

BinaryRun Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, arguments);
  BinaryRun r;
  // Also false when the program could not start; either way status stays -1 and the outputs stay
  // empty.
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  // Reading drains the pipe's buffer, so the text is decoded from this copy.
  r.rawOut = p.readAllStandardOutput();
  r.out = QString::fromUtf8(r.rawOut);
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}
}  // namespace

BinaryRun RunNamorex(const TempDir& home, const QStringList& args) {
  return Run(QStringLiteral(NAMOREX_BINARY), args, HomeEnvironment(home));
}

BinaryRun RunAsOrdinaryUser(const TempDir& home, const std::vector<std::string>& trees,
                            const QStringList& args) {
  QString program = QStringLiteral(NAMOREX_BINARY);
  QStringList arguments = args;
  if (geteuid() == 0) {
    const struct passwd* nobody = getpwnam("nobody");
    if (!nobody) throw std::runtime_error("no user nobody");
    // The build may lie where nobody cannot reach; a copy in its home it can.
    std::string binary = home / "namorex";
    WriteFile(binary, ReadFile(NAMOREX_BINARY));
    // WriteFile gives no execute permission. The copy is made before the walks below, so it
    // changes owner with the rest of `home`.
    chmod(binary.c_str(), 0755);
    g_owner = nobody->pw_uid;
    g_group = nobody->pw_gid;
    std::vector<std::string> all = trees;
    all.push_back(home.path());
    for (const std::string& tree : all)
      if (nftw(tree.c_str(), GiveAway, 64, FTW_PHYS) != 0)
        throw std::runtime_error("cannot give " + tree + " to nobody");
    program = "setpriv";
    arguments = QStringList{"--reuid=" + QString::number(nobody->pw_uid),
                            "--regid=" + QString::number(nobody->pw_gid), "--clear-groups",
                            QString::fromStdString(binary)} +
                args;
  }
  return Run(program, arguments, HomeEnvironment(home));
}

}  // namespace namorex::testing
