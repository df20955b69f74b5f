// The summary line under the status text and the window of kept files.
#include "window/run_summary_view.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "batch/run_summary.h"
#include "window/run_details.h"
#include "platform/file_ref.h"
#include "recogniser/image_formats.h"

namespace namorex {

namespace {

// A run over millions of files must not keep a line for each: the window
// lists this many (a few tens of megabytes) and counts the rest.
constexpr size_t kMaxListed = 250000;

struct RunAccount {
  RunSummary summary;
  std::vector<RunRow> unreadable;  // items set aside before the run
  std::vector<RunRow> rows;        // files of the run renamed, or that kept their names
  RunCounts counts;                // every file renamed or kept, listed or not
  std::string journal;             // the run's, when it renamed something
};

RunAccount g_run;
std::vector<RunRow> g_setAside;  // for the next run
QPointer<QLabel> g_line;
QPointer<QPushButton> g_button;
QPointer<QWidget> g_window;

QString Quoted(const QString& name) { return QStringLiteral("“%1”").arg(name); }

}  // namespace

std::optional<QString> WhyKept(const FileRef& file, const FileReport& r) {
  QString name = DisplayName(LastComponent(file));
  QString extension = QString::fromUtf8(r.extension.c_str());
  switch (r.outcome) {
    case FileOutcome::kNameTaken:
      return QStringLiteral("the name %1 is taken").arg(Quoted(name + extension));
    case FileOutcome::kNameTooLong:
      return QStringLiteral("with %1 the name would be too long").arg(Quoted(extension));
    case FileOutcome::kRefused:
      return QString::fromStdString(r.error);
    case FileOutcome::kError:
      return r.error.empty() ? QStringLiteral("error") : QString::fromStdString(r.error);
    case FileOutcome::kNotAsPreviewed:
      return QString::fromStdString(r.error);
    case FileOutcome::kFolderNotRead:
      return QStringLiteral("the folder could not be read, so its files were left out: %1")
          .arg(QString::fromLocal8Bit(r.error.c_str()));
    case FileOutcome::kJournalFailed:
      return QStringLiteral("the journal could not be written, so it was not renamed: %1")
          .arg(QString::fromLocal8Bit(r.error.c_str()));
    case FileOutcome::kGone:
      return QStringLiteral("it was moved, removed or changed before its turn (%1)")
          .arg(QString::fromLocal8Bit(r.error.c_str()));
    case FileOutcome::kNoExtension:
      return QStringLiteral("no extension found for its format (%1)")
          .arg(QString::fromUtf8(r.recognition.format ? r.recognition.format->description : "unknown"));
    case FileOutcome::kRenamed:
    case FileOutcome::kAlreadyCarries:
    case FileOutcome::kNotAnImage:
      return std::nullopt;
  }
  return std::nullopt;
}

namespace {

void Observe(const FileRef& file, const FileReport& report) {
  g_run.summary.Add(report);
  std::optional<QString> why = WhyKept(file, report);
  bool renamed = report.outcome == FileOutcome::kRenamed;
  if (!why && !renamed) return;
  ++(renamed ? g_run.counts.renamed : g_run.counts.kept);
  if (g_run.rows.size() + g_run.unreadable.size() >= kMaxListed) {
    ++g_run.counts.notListed;
    return;
  }
  if (renamed) g_run.rows.push_back({file, DisplayName(LastComponent(report.newPath)), true});
  else g_run.rows.push_back({file, *why, false});
}

std::optional<QString> WhyUnreadable(const std::string& path) {
  // As the terminal asks before it starts: the item must exist, and be
  // readable (a folder also searchable); a link is judged by what it names.
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return QString::fromLocal8Bit(strerror(errno));
  if (stat(path.c_str(), &st) == 0 && access(path.c_str(), S_ISDIR(st.st_mode) ? (R_OK | X_OK) : R_OK) != 0)
    return QString::fromLocal8Bit(strerror(errno));
  return std::nullopt;
}

QString SummaryText(bool stopped) {
  QStringList parts;
  if (g_run.summary.Total() > 0) parts << g_run.summary.Text(false, true);
  size_t unreadable = g_run.unreadable.size();
  if (unreadable == 1 && parts.isEmpty()) {
    const RunRow& item = g_run.unreadable.front();
    parts << Quoted(DisplayName(LastComponent(item.path))) + QLatin1Char(' ') + item.result;
  } else if (unreadable > 0) {
    parts << QStringLiteral("%1 could not be read").arg(QLocale().toString(qulonglong(unreadable)));
  }
  if (parts.isEmpty()) return stopped ? QStringLiteral("Stopped.") : QStringLiteral("No files.");
  QString text = parts.join(QStringLiteral(", "));
  return stopped ? QStringLiteral("Stopped: ") + text : text;
}

}  // namespace

std::function<void(const FileRef&, const FileReport&)> InstallRunSummary(QWidget* window) {
  g_window = window;
  g_line = window ? window->findChild<QLabel*>(QStringLiteral("summaryText")) : nullptr;
  g_button = window ? window->findChild<QPushButton*>(QStringLiteral("keptFilesButton")) : nullptr;
  if (g_button) QObject::connect(g_button, &QPushButton::clicked, g_button, [] { ShowKeptFiles(); });
  return Observe;
}

void NoteRunBegan() {
  g_run = RunAccount();
  g_run.unreadable = std::move(g_setAside);
  g_setAside.clear();
  if (g_line) g_line->hide();
  if (g_button) g_button->hide();
}

void HideRunSummary() {
  if (g_line) g_line->hide();
  if (g_button) g_button->hide();
}

void NoteRunEnded(bool stopped, const std::string& journal) {
  g_run.journal = journal;
  if (g_line) {
    g_line->setText(SummaryText(stopped));
    g_line->show();
  }
  bool anyListed = !g_run.rows.empty() || !g_run.unreadable.empty() || g_run.counts.notListed > 0;
  if (g_button) g_button->setVisible(anyListed);
  if (RunDetailsWindow() && RunDetailsWindow()->isVisible()) ShowKeptFiles();
}

DocumentList SetAsideUnreadable(const DocumentList& items) {
  DocumentList readable;
  for (const FileRef& item : items) {
    if (std::optional<QString> why = WhyUnreadable(item)) {
      g_setAside.push_back({item, QStringLiteral("could not be read: %1").arg(*why), false});
    } else {
      readable.push_back(item);
    }
  }
  return readable;
}

QString RunSummaryText() { return g_line && !g_line->isHidden() ? g_line->text() : QString(); }

QDialog* KeptFilesWindow() { return RunDetailsWindow(); }

void ShowKeptFiles() {
  // The items that could not be read first, then the run's files in its order.
  std::vector<RunRow> rows = g_run.unreadable;
  rows.insert(rows.end(), g_run.rows.begin(), g_run.rows.end());
  RunCounts counts = g_run.counts;
  counts.kept += g_run.unreadable.size();
  ShowRunDetails(g_window, std::move(rows), counts, g_run.journal);
}

}  // namespace namorex
