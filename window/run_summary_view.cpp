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
#include "support/wording.h"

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

// A name inside a sentence keeps its own direction (a Latin name in an
// Arabic sentence, a Hebrew one in an English sentence).
//: A file or folder name quoted in a sentence (%1): the quotation marks of your language.
QString Quoted(const QString& name) { return Wording::User().translate("Quoted", "“%1”").arg(Wording::User().Name(name)); }

}  // namespace

std::optional<QString> WhyKept(const FilePath& file, const FileReport& r) {
  const Wording say = Wording::User();
  QString name = DisplayName(LastComponent(file));
  QString extension = QString::fromUtf8(r.extension.c_str());
  // The run's own reasons are its English source texts (the report's);
  // the system's (strerror) come in the locale's language already.
  QString error = say.translate("FileReason", r.error.c_str());
  switch (r.outcome) {
    case FileOutcome::kNameTaken:
      //: Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.
      return say.translate("WhyKept", "the name %1 is taken").arg(Quoted(name + extension));
    case FileOutcome::kNameTooLong:
      //: Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.
      return say.translate("WhyKept", "with %1 the name would be too long").arg(Quoted(extension));
    case FileOutcome::kRefused:
      return error;
    case FileOutcome::kError:
      return r.error.empty() ? say.translate("WhyKept", "error") : error;
    case FileOutcome::kNotAsPreviewed:
      return error;
    case FileOutcome::kFolderNotRead:
      //: Why a folder's files are missing from the run; %1 is the system's description of the error.
      return say.translate("WhyKept", "the folder could not be read, so its files were left out: %1")
          .arg(QString::fromLocal8Bit(r.error.c_str()));
    case FileOutcome::kJournalFailed:
      //: Why a file kept its name; %1 is the system's description of the error.
      return say.translate("WhyKept", "the journal could not be written, so it was not renamed: %1")
          .arg(QString::fromLocal8Bit(r.error.c_str()));
    case FileOutcome::kGone:
      //: Why a file kept its name; %1 says what changed or the system's description of the error.
      return say.translate("WhyKept", "it was moved, removed or changed before its turn (%1)")
          .arg(say.translate("FileReason", r.error.c_str()));
    case FileOutcome::kNoExtension:
      //: Why a file kept its name; %1 is the name of its format, e.g. "Radiance HDR image".
      return say.translate("WhyKept", "no extension found for its format (%1)")
          .arg(r.recognition.format ? QString::fromUtf8(r.recognition.format->description)
                                    : say.translate("WhyKept", "unknown"));
    case FileOutcome::kRenamed:
    case FileOutcome::kAlreadyCarries:
    case FileOutcome::kNotAnImage:
      return std::nullopt;
  }
  return std::nullopt;
}

namespace {

void Observe(const FilePath& file, const FileReport& report) {
  g_run.summary.Add(report);
  std::optional<QString> why = WhyKept(file, report);
  bool renamed = report.outcome == FileOutcome::kRenamed;
  if (!why && !renamed) return;
  ++(renamed ? g_run.counts.renamed : g_run.counts.kept);
  if (g_run.rows.size() + g_run.unreadable.size() >= kMaxListed) {
    ++g_run.counts.notListed;
    return;
  }
  if (renamed) g_run.rows.push_back({file, DisplayName(LastComponent(report.newPath)), true, {}});
  else g_run.rows.push_back({file, *why, false, {}});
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
  const Wording say = Wording::User();
  QStringList parts;
  if (g_run.summary.Total() > 0) parts << g_run.summary.Text(false, true);
  size_t unreadable = g_run.unreadable.size();
  if (unreadable == 1 && parts.isEmpty()) {
    const RunRow& item = g_run.unreadable.front();
    //: The run's summary when its one item could not be read: %1 is its quoted name, %2 the system's reason.
    parts << say.translate("RunSummaryView", "%1 could not be read: %2")
                 .arg(Quoted(DisplayName(LastComponent(item.path))), item.why);
  } else if (unreadable > 0) {
    //: A part of the run's summary: items given that could not be read.
    parts << say.translate("RunSummaryView", "%n could not be read", nullptr, PluralCount(qint64(unreadable)));
  }
  if (parts.isEmpty())
    return stopped ? say.translate("RunSummaryView", "Stopped.") : say.translate("RunSummaryView", "No files.");
  QString text = parts.join(say.translate("RunSummary", ", "));
  //: The summary of a run the user stopped; %1 is what it did ("2 renamed, 1 not an image").
  return stopped ? say.translate("RunSummaryView", "Stopped: %1").arg(text) : text;
}

}  // namespace

std::function<void(const FilePath&, const FileReport&)> InstallRunSummary(QWidget* window) {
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
  for (const FilePath& item : items) {
    if (std::optional<QString> why = WhyUnreadable(item)) {
      //: Why an item given to the run is in its Details; %1 is the system's reason.
      g_setAside.push_back({item, Wording::User().translate("WhyKept", "could not be read: %1").arg(*why), false, *why});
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
