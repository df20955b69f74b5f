// What a run did, file by file, as a table: the Details window and the preview.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_ref.h"

class QDialog;
class QTreeView;
class QWidget;

namespace namorex {

// One file of a run: renamed (or, in a preview, to be renamed) to a new
// name, or kept with the reason why.
struct RunRow {
  FilePath path;
  QString result;  // the new name, or why it kept its name
  bool renamed = false;
  QString why;  // an item that could not be read: the system's reason alone
};

// The rows as a table for a view: Name, New name or why, Folder; each row's
// whole path as its tip. Sorted and filtered by a proxy; the rows are kept
// once, so a run of 100,000 files costs no widget per row.
class RunRowsModel : public QAbstractTableModel {
 public:
  enum Column { kName, kResult, kFolder, kColumns };
  static constexpr int kRenamedRole = Qt::UserRole + 1;  // true for a renamed row

  explicit RunRowsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void SetRows(std::vector<RunRow> rows);
  const std::vector<RunRow>& rows() const { return rows_; }
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<RunRow> rows_;
};

// How a folder is shown in the desktop's file manager (through the portal or
// xdg-open, as Qt finds them). Tests put a recorder in its place.
using FolderOpener = std::function<void(const QString& folder)>;
void SetFolderOpener(FolderOpener opener);

// The last run's Details: what was renamed (old name, new name, folder) and
// what kept its name and why, in one list that a choice narrows (everything,
// renamed, kept) and a text filters, sortable by any column, the folder cut
// in its middle and the name column kept from pushing the others away. Open
// Folder shows the selected file's folder (or the run's), Copy puts the
// selected rows on the clipboard as text, Undo This Run asks to undo the
// run of `journal` (none: the button is not there). The heading gives the
// run's counts, which hold files beyond those listed when a run had more
// than the window keeps (`counts.notListed` of them).
struct RunCounts {
  size_t renamed = 0;
  size_t kept = 0;
  size_t notListed = 0;
};
void ShowRunDetails(QWidget* parent, std::vector<RunRow> rows, const RunCounts& counts, const std::string& journal);
QDialog* RunDetailsWindow();
// The view of the Details window (or of a preview), for whoever reads it.
QTreeView* RunFilesView(QDialog* window);

// Makes the table view of a Details or preview window, set up alike.
QTreeView* MakeRunFilesView(QWidget* parent, RunRowsModel* model);

}  // namespace namorex
