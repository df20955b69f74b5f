// What a run did, file by file, as a table: the Details window and the preview.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_ref.h"

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QWidget;

namespace namorex {

// One file a run looked at (or an item given that could not be read, or a
// folder whose files it could not reach), with its outcome in the summary's
// words.
struct RunRow {
  enum class Kind {
    kRenamed,  // renamed, or in a preview to be renamed
    kKept,     // kept its name and nothing is wrong: already right, not an image...
    kProblem,  // kept its name although it needed another: name taken, read-only...
  };
  FilePath path;
  Kind kind = Kind::kKept;
  QString outcome;  // "renamed", "already right", "left as it was: name taken"
  QString newName;  // the name it got, or would have got; empty when none
  QString format;   // the format found, e.g. "JPEG image"; empty when none
  QString why;      // the whole reason, when the outcome's words are short of it
  FilePath base;     // the dropped item it was found in; its folder is shown from there
  bool leftOut = false;  // a preview's row the user left out: it keeps its name
};

// The rows as a table for a view: Name, Outcome, New name, Format, Folder.
// Names and folders are shown with control and direction characters written
// out, whole in their tips. Sorted and filtered by a proxy; the rows are kept
// once, so a run of 100,000 files costs no widget per row. With `leaveOut`,
// the rows to be renamed carry a check box: unchecked, the row is left out.
class RunRowsModel : public QAbstractTableModel {
 public:
  enum Column { kName, kOutcome, kNewName, kFormat, kFolder, kColumns };
  static constexpr int kKindRole = Qt::UserRole + 1;     // the row's RunRow::Kind, as an int
  static constexpr int kRenamedRole = Qt::UserRole + 2;  // true for a renamed row

  explicit RunRowsModel(QObject* parent = nullptr, bool leaveOut = false)
      : QAbstractTableModel(parent), leaveOut_(leaveOut) {}
  void SetRows(std::vector<RunRow> rows);
  const std::vector<RunRow>& rows() const { return rows_; }
  // Leaves every row to be renamed whose file is `folder` or lies in it out
  // (or takes them back in with `leftOut` false).
  void LeaveOutFolder(const FilePath& folder, bool leftOut);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<RunRow> rows_;
  bool leaveOut_ = false;
};

// A name or path as every list and message of the window shows it: control
// and direction characters written out as the terminal writes them
// ("new\nline", "\u202e"), and its own direction kept inside a sentence.
QString ShownName(const QString& name);
// Where `path` is, from the dropped item `base` ("Photos/2019" for
// /home/u/Photos/2019/scan dropped as /home/u/Photos); the whole folder when
// it lies outside `base` or there is none.
QString FolderInDrop(const FilePath& path, const FilePath& base);
// `path` itself from the dropped item `base` ("Photos/2019").
QString PathInDrop(const FilePath& path, const FilePath& base);

// How a folder is shown in the desktop's file manager (through the portal or
// xdg-open, as Qt finds them); false when nothing could show it. Tests put a
// recorder in its place.
using FolderOpener = std::function<bool(const QString& folder)>;
void SetFolderOpener(FolderOpener opener);

// The list of a Details or preview window: a heading that the window sets,
// a line that says how many rows the choice and filter show, the choice
// ("showFiles") of which rows (the texts of `shows`, every row first, then
// the renamed, the kept, the problems), the filter ("filterFiles") and the
// view ("runFiles").
struct RunFilesPanel {
  QLabel* heading = nullptr;
  QLabel* shown = nullptr;
  QComboBox* show = nullptr;
  QLineEdit* filter = nullptr;
  QTreeView* view = nullptr;
  RunRowsModel* model = nullptr;
};
RunFilesPanel MakeRunFilesPanel(QDialog* dialog, RunRowsModel* model, const QStringList& shows);
// Once `panel`'s rows and `dialog`'s buttons are in: each column as wide as
// its contents and its heading (a name or a folder a third of the screen at
// most), and `dialog` wide enough to show them all on the screen `near` is
// on, 900 pixels at least and nine tenths of the screen at most; the last
// column stretches to the edge.
void FitRunFilesWindow(QDialog* dialog, const RunFilesPanel& panel, const QWidget* near);
// The rows on the clipboard as text, a header line first, then the selected
// rows in the order shown, or every row shown when none is selected.
void CopyShownRows(const RunFilesPanel& panel);
// The Copy button of a list of `panel`'s rows, added to `buttons`: it does
// CopyShownRows while `dialog` lives.
QPushButton* AddCopyButton(QDialogButtonBox* buttons, QDialog* dialog, const RunFilesPanel& panel);

// The last run's Details: every file it looked at with its outcome, in one
// list that a choice narrows (everything, renamed, kept, left as they were)
// and a text filters, sortable by any column. Open Folder shows the selected
// file's folder (or the run's), Copy puts rows on the clipboard as text,
// Undo This Run asks to undo the run of `journal` (none: the button is not
// there). `heading` is the run's summary, the same words as the main
// window's; `notListed` files of a run larger than the window keeps are
// counted there and not listed.
void ShowRunDetails(QWidget* parent, std::vector<RunRow> rows, const QString& heading, size_t notListed,
                    const std::string& journal);
QDialog* RunDetailsWindow();
// The view of the Details window (or of a preview), for whoever reads it.
QTreeView* RunFilesView(QDialog* window);

}  // namespace namorex
