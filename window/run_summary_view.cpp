// The summary line under the status text, and the rows of the Details window.
#include "window/run_summary_view.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <cerrno>
#include <cstring>
#include <optional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "batch/run_summary.h"
#include "journal/journal_reader.h"
#include "platform/file_ref.h"
#include "recogniser/image_formats.h"
#include "support/wording.h"

namespace namorex {

namespace {

// A run over millions of files must not keep a line for each: the window
// lists this many (a few tens of megabytes) and counts the rest.
constexpr size_t kMaxListed = 250000;
// A list longer than this takes a moment to build: the status line says so first.
constexpr size_t kLongList = 20000;
// The places a run's summary names, each with what to do; the rest are in Details.
constexpr int kPlacesNamed = 3;

// A folder the run left files in, and why.
struct Place {
  enum Kind { kReadOnly, kMountedReadOnly, kNotRead, kItemNotRead } kind;
  FilePath path, base;
  QString why;
};

struct RunAccount {
  RunSummary summary;
  DocumentList items;
  std::shared_ptr<const std::unordered_set<std::string>> leftOut;
  std::vector<RunRow> unreadable;  // items set aside before the run
  std::vector<RunRow> rows;        // every file of the run, in its order
  size_t notListed = 0;            // files beyond kMaxListed, counted in the summary only
  std::vector<Place> places;       // in the order the run met them
  std::set<std::string> placesSeen;
  std::string journal;  // the run's, when it renamed something
  QString text;         // what the line said at its end
  bool undo = false;    // the account of an undo
};

RunAccount g_run;
std::vector<RunRow> g_setAside;  // for the next run
QPointer<QLabel> g_line;
QPointer<QLabel> g_warning;
QPointer<QPushButton> g_button;
QPointer<QWidget> g_window;

// A name inside a sentence keeps its own direction (a Latin name in an
// Arabic sentence, a Hebrew one in an English sentence).
//: A file or folder name quoted in a sentence (%1): the quotation marks of your language.
QString Quoted(const QString& name) { return Wording::User().translate("Quoted", "“%1”").arg(ShownName(name)); }


FilePath BaseIn(const DocumentList& items, const FilePath& file);
FilePath BaseOf(const FilePath& file) { return BaseIn(g_run.items, file); }

bool LeftOutByUser(const FilePath& file) {
  if (!g_run.leftOut) return false;
  for (FilePath path = file; !path.empty() && path != "/"; path = ParentPath(path))
    if (g_run.leftOut->count(path)) return true;
  return false;
}

QString FormatOf(const FileReport& r, const Wording& say) {
  return r.recognition.format ? say.translate("FormatName", r.recognition.format->description) : QString();
}

FilePath BaseIn(const DocumentList& items, const FilePath& file) {
  for (const FilePath& item : items)
    if (file == item || (file.size() > item.size() && file.compare(0, item.size(), item) == 0 &&
                         (item.back() == '/' || file[item.size()] == '/')))
      return item;
  return {};
}

RunRow RowOf(const FilePath& file, const FileReport& r, bool dryRun, const DocumentList& items) {
  const Wording say = Wording::User();
  RunRow row;
  row.path = file;
  row.base = BaseIn(items, file);
  row.format = FormatOf(r, say);
  row.outcome = RunSummary::RowText(r, say, dryRun);
  row.why = WhyKept(file, r).value_or(QString());
  if (r.outcome == FileOutcome::kFolderNotRead) {
    row.kind = RunRow::Kind::kProblem;
    row.outcome = say.translate("RunDetails", "%1 (%2)").arg(row.outcome, QString::fromLocal8Bit(r.error.c_str()));
  } else if (r.outcome == FileOutcome::kRenamed) {
    row.kind = RunRow::Kind::kRenamed;
    row.newName = DisplayName(LastComponent(r.newPath));
  } else if (RunSummary::IsFailure(r.outcome)) {
    row.kind = RunRow::Kind::kProblem;
    // The name it needed, beside why it did not get it.
    if (!r.extension.empty()) row.newName = DisplayName(LastComponent(file)) + QString::fromUtf8(r.extension.c_str());
    // The summary's words, and what the system or the preview's check said.
    if (r.outcome == FileOutcome::kError && r.renameError != 0)
      row.outcome = say.translate("RunDetails", "%1 (%2)").arg(row.outcome, QString::fromLocal8Bit(strerror(r.renameError)));
    else if (r.outcome == FileOutcome::kNotAsPreviewed && r.error != kLeftOutOfPreview)
      row.outcome = say.translate("RunDetails", "%1 (%2)").arg(row.outcome, row.why);
  }
  return row;
}

void NotePlace(const FilePath& file, const FileReport& r) {
  Place place;
  if (r.outcome == FileOutcome::kFolderNotRead) {
    place = {Place::kNotRead, file, BaseOf(file), QString::fromLocal8Bit(r.error.c_str())};
  } else if (r.outcome == FileOutcome::kError && (r.renameError == EACCES || r.renameError == EROFS)) {
    place = {r.renameError == EACCES ? Place::kReadOnly : Place::kMountedReadOnly, ParentPath(file), BaseOf(file), {}};
  } else {
    return;
  }
  if (g_run.placesSeen.insert(place.path).second) g_run.places.push_back(place);
}

void Observe(const FilePath& file, const FileReport& given) {
  FileReport report = given;
  if (report.outcome == FileOutcome::kNotAsPreviewed && LeftOutByUser(file)) report.error = kLeftOutOfPreview;
  g_run.summary.Add(report);
  NotePlace(file, report);
  if (g_run.rows.size() + g_run.unreadable.size() >= kMaxListed) {
    ++g_run.notListed;
    return;
  }
  g_run.rows.push_back(RowOf(file, report, false, g_run.items));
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

// What to do about one place, in the terminal's words for the window.
QString PlaceText(const Place& p) {
  const Wording say = Wording::User();
  QString where = Quoted(PathInDrop(p.path, p.base));
  switch (p.kind) {
    case Place::kReadOnly:
      //: %1 is the quoted folder. After a run that could not rename there.
      return say.translate("RunSummaryView", "%1 is read-only to this user: permission denied to rename in it; "
                                             "make it writable, then drop it again.").arg(where);
    case Place::kMountedReadOnly:
      //: %1 is the quoted folder. After a run that could not rename there.
      return say.translate("RunSummaryView", "%1 is on a disk mounted read-only: nothing there can be renamed; "
                                             "remount it read-write, then drop it again.").arg(where);
    case Place::kNotRead:
      //: %1 is the quoted folder, %2 the system's reason, e.g. "Permission denied".
      return say.translate("RunSummaryView", "Left out %1: the folder could not be read: %2.").arg(where, p.why);
    case Place::kItemNotRead:
      //: %1 is the quoted item given to the run, %2 the system's reason.
      return say.translate("RunSummaryView", "Left out %1: it could not be read: %2.").arg(where, p.why);
  }
  return {};
}

QString SummaryText(bool stopped) {
  const Wording say = Wording::User();
  QStringList parts;
  if (g_run.summary.Total() > 0 || g_run.summary.SomethingFailed()) parts << g_run.summary.Text(say, false);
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

// The places the run left files in, a sentence each, the first few.
QString PlacesText() {
  QStringList lines;
  std::vector<Place> places = g_run.places;
  // One item that could not be read and nothing else is named by the summary itself.
  bool namedAlready = g_run.unreadable.size() == 1 && g_run.summary.Total() == 0 && !g_run.summary.SomethingFailed();
  for (const RunRow& item : g_run.unreadable)
    if (!namedAlready) places.push_back({Place::kItemNotRead, item.path, {}, item.why});
  for (size_t i = 0; i < places.size() && int(i) < kPlacesNamed; ++i) lines << PlaceText(places[i]);
  if (places.size() > size_t(kPlacesNamed))
    //: After the folders named in a run's summary: how many more there are.
    lines << Wording::User().translate("RunSummaryView", "%n more in Details.", nullptr,
                                      PluralCount(qint64(places.size()) - kPlacesNamed));
  return lines.join(QLatin1Char('\n'));
}

void ShowLine(const QString& text, bool warning, bool button) {
  if (g_line) {
    g_line->setText(Wording::User().Paragraphs(text));
    g_line->show();
  }
  if (g_warning) g_warning->setVisible(warning);
  if (g_button) g_button->setVisible(button);
}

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
    case FileOutcome::kLeftOut:
      return RunSummary::LeftOutReason(r, say);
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
          .arg(r.recognition.format ? FormatOf(r, say) : say.translate("WhyKept", "unknown"));
    case FileOutcome::kRenamed:
    case FileOutcome::kAlreadyCarries:
    case FileOutcome::kNotAnImage:
      return std::nullopt;
  }
  return std::nullopt;
}

RunRow PreviewRowOf(const FilePath& file, const FileReport& report, const DocumentList& items) {
  return RowOf(file, report, true, items);
}

std::vector<RunRow> TakeSetAside() {
  std::vector<RunRow> rows = std::move(g_setAside);
  g_setAside.clear();
  return rows;
}

std::function<void(const FilePath&, const FileReport&)> InstallRunSummary(QWidget* window) {
  g_window = window;
  g_line = window ? window->findChild<QLabel*>(QStringLiteral("summaryText")) : nullptr;
  g_button = window ? window->findChild<QPushButton*>(QStringLiteral("keptFilesButton")) : nullptr;
  if (g_button) QObject::connect(g_button, &QPushButton::clicked, g_button, [] { ShowKeptFiles(); });
  auto* row = window ? window->findChild<QHBoxLayout*>(QStringLiteral("summaryRow")) : nullptr;
  if (row && g_line) {
    auto* icon = new QLabel(g_line->parentWidget());
    icon->setObjectName(QStringLiteral("summaryWarning"));
    const QIcon warning = QIcon::fromTheme(QStringLiteral("dialog-warning"),
                                           QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
    const int size = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon->setPixmap(warning.pixmap(QSize(size, size), icon->devicePixelRatioF()));
    icon->setAccessibleName(Wording::User().translate("RunSummaryView", "Warning"));
    icon->setAccessibleDescription(Wording::User().translate("RunSummaryView", "The last run left files as they were"));
    icon->setAlignment(Qt::AlignTop);
    icon->hide();
    row->insertWidget(0, icon, 0, Qt::AlignTop);
    g_warning = icon;
  }
  return Observe;
}

void NoteRunBegan(const DocumentList& items, const RunOptions& options) {
  if (options.dryRun) {
    // A preview's: the last run's account stays, out of sight.
    //: Under the running preview's status line, while it is built.
    ShowLine(Wording::User().translate("RunSummaryView", "Previewing: nothing is renamed."), false, false);
    return;
  }
  g_run = RunAccount();
  g_run.items = items;
  g_run.leftOut = options.leftOut;
  g_run.unreadable = TakeSetAside();
  HideRunSummary();
}

void HideRunSummary() {
  if (g_line) g_line->hide();
  if (g_warning) g_warning->hide();
  if (g_button) g_button->hide();
}

void SayInSummaryLine(const QString& text, bool warning) { ShowLine(text, warning, false); }

void NoteRunEnded(bool stopped, const std::string& journal) {
  g_run.journal = journal;
  g_run.text = SummaryText(stopped);
  bool warning = g_run.summary.SomethingFailed() || !g_run.unreadable.empty();
  QString places = PlacesText();
  if (!places.isEmpty()) g_run.text += QLatin1Char('\n') + places;
  g_run.text = Wording::User().Paragraphs(g_run.text);  // as the line shows it, for Details' heading
  bool anyListed = !g_run.rows.empty() || !g_run.unreadable.empty() || g_run.notListed > 0;
  ShowLine(g_run.text, warning, anyListed);
  if (RunDetailsWindow() && RunDetailsWindow()->isVisible()) ShowKeptFiles();
}

void NoteUndoBegan() {
  //: Under the status line while an undo runs.
  ShowLine(Wording::User().translate("RunSummaryView", "Undoing: the files get their old names back."), false, false);
}

void NoteUndoEnded(const ParsedJournal& parsed, const UndoResult& result, const QString& text) {
  g_run = RunAccount();
  g_run.undo = true;
  g_run.text = Wording::User().Paragraphs(text);
  const Wording say = Wording::User();
  std::map<std::string, const UndoProblem*> problems;
  for (const UndoProblem& p : result.problems) problems[p.path] = &p;
  for (const ParsedJournal::Rename& r : parsed.renames) {
    if (r.folder >= parsed.folders.size()) continue;
    const std::string& folder = parsed.folders[r.folder].path;
    RunRow row;
    row.path = JoinPath(folder, r.newName);
    row.newName = DisplayName(r.oldName);
    struct stat st;
    auto it = problems.find(row.path);
    if (it != problems.end()) {
      row.kind = RunRow::Kind::kProblem;
      const UndoProblem& p = *it->second;
      using Reason = UndoProblem::Reason;
      //: A file an undo did not rename back; %1 is why.
      QString why = p.reason == Reason::kOldNameTaken   ? say.translate("UndoDetails", "its old name is taken")
                    : p.reason == Reason::kFileGone     ? say.translate("UndoDetails", "it is no longer there")
                    : p.reason == Reason::kNotTheFile   ? say.translate("UndoDetails", "another file has its name now")
                    : p.reason == Reason::kCannotRename ? QString::fromLocal8Bit(strerror(p.error))
                                                        : say.translate("UndoDetails", "its folder is gone or moved");
      row.outcome = say.translate("UndoDetails", "not put back: %1").arg(why);
    } else if (lstat(JoinPath(folder, r.oldName).c_str(), &st) == 0 && lstat(row.path.c_str(), &st) != 0) {
      row.kind = RunRow::Kind::kRenamed;
      //: A file an undo gave its old name back.
      row.outcome = say.translate("UndoDetails", "put back");
    } else {
      row.kind = RunRow::Kind::kKept;
      row.outcome = result.stopped
                        //: A file an undo stopped before it reached.
                        ? say.translate("UndoDetails", "not reached: the undo was stopped")
                        : say.translate("UndoDetails", "left as it is");
    }
    g_run.rows.push_back(std::move(row));
  }
  bool warning = !result.problems.empty() || result.refused || result.notMarked;
  ShowLine(text, warning, !g_run.rows.empty());
}

DocumentList SetAsideUnreadable(const DocumentList& items) {
  DocumentList readable;
  for (const FilePath& item : items) {
    if (std::optional<QString> why = WhyUnreadable(item)) {
      RunRow row;
      row.path = item;
      row.kind = RunRow::Kind::kProblem;
      //: Why an item given to the run is in its Details; %1 is the system's reason.
      row.outcome = Wording::User().translate("WhyKept", "could not be read: %1").arg(*why);
      row.why = *why;
      g_setAside.push_back(std::move(row));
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
  if (rows.size() > kLongList && g_line) {
    //: Under the status line while the Details window's list of a large run is made.
    g_line->setText(Wording::User().translate("RunSummaryView", "Preparing the list…"));
    g_line->repaint();
  }
  ShowRunDetails(g_window, std::move(rows), g_run.text, g_run.notListed, g_run.undo ? std::string() : g_run.journal);
  if (g_line) g_line->setText(g_run.text);
}

}  // namespace namorex
