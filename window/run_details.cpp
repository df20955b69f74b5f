// The Details window: a run's files as a table, filtered, sorted, copied.
#include "window/run_details.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "window/commands.h"
#include "platform/system_log.h"
#include "support/wording.h"

namespace namorex {

namespace {

bool OpenInFileManager(const QString& folder) { return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }
FolderOpener g_openFolder = OpenInFileManager;
QPointer<QDialog> g_details;

// The rows shown: all of them, or the renamed, the kept or the problems
// alone, and those whose name or folder holds the filter's text.
class RowFilter : public QSortFilterProxyModel {
 public:
  enum Show { kEverything, kRenamed, kKept, kProblems };
  using QSortFilterProxyModel::QSortFilterProxyModel;
  void SetShow(Show show) {
    show_ = show;
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    QModelIndex name = sourceModel()->index(row, RunRowsModel::kName, parent);
    auto kind = RunRow::Kind(name.data(RunRowsModel::kKindRole).toInt());
    if ((show_ == kRenamed && kind != RunRow::Kind::kRenamed) || (show_ == kKept && kind == RunRow::Kind::kRenamed) ||
        (show_ == kProblems && kind != RunRow::Kind::kProblem))
      return false;
    const QRegularExpression& re = filterRegularExpression();
    if (re.pattern().isEmpty()) return true;
    return name.data().toString().contains(re) ||
           sourceModel()->index(row, RunRowsModel::kFolder, parent).data().toString().contains(re);
  }

 private:
  Show show_ = kEverything;
};

// The warning icon of the desktop's theme, the style's own without one.
QIcon WarningIcon() {
  return QIcon::fromTheme(QStringLiteral("dialog-warning"),
                          QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
}

// A conflict's text: a warm colour dark on a light list and light on a dark
// one, so that it reads on either palette.
QColor WarningColour() {
  const QColor base = QApplication::palette().color(QPalette::Base);
  return base.lightnessF() > 0.5 ? QColor(0xa6, 0x40, 0x00) : QColor(0xff, 0xb0, 0x60);
}

bool InFolder(const FilePath& path, const FilePath& folder) {
  return path == folder ||
         (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
          (folder.back() == '/' || path[folder.size()] == '/'));
}

}  // namespace

QString ShownName(const QString& name) { return Wording::User().Name(EscapeControlCharacters(name)); }

QString PathInDrop(const FilePath& path, const FilePath& base) {
  if (base.empty() || !InFolder(path, base) || base == "/") return DisplayName(path);
  return DisplayName(LastComponent(base) + path.substr(base.size()));
}

QString FolderInDrop(const FilePath& path, const FilePath& base) {
  // A file dropped by itself has no folder dropped: its own folder, whole.
  return path == base ? DisplayName(ParentPath(path)) : PathInDrop(ParentPath(path), base);
}

void RunRowsModel::SetRows(std::vector<RunRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void RunRowsModel::LeaveOutFolder(const FilePath& folder, bool leftOut) {
  for (size_t i = 0; i < rows_.size(); ++i) {
    RunRow& r = rows_[i];
    if (r.kind != RunRow::Kind::kRenamed || r.leftOut == leftOut || !InFolder(r.path, folder)) continue;
    r.leftOut = leftOut;
    Q_EMIT dataChanged(index(int(i), 0), index(int(i), kColumns - 1));
  }
}

int RunRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int RunRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

Qt::ItemFlags RunRowsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (leaveOut_ && index.isValid() && index.column() == kName && rows_[size_t(index.row())].kind == RunRow::Kind::kRenamed)
    f |= Qt::ItemIsUserCheckable;
  return f;
}

bool RunRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) return false;
  rows_[size_t(index.row())].leftOut = value.toInt() != Qt::Checked;
  Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumns - 1));
  return true;
}

QVariant RunRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || size_t(index.row()) >= rows_.size()) return {};
  const RunRow& r = rows_[size_t(index.row())];
  if (role == kKindRole) return int(r.kind);
  if (role == kRenamedRole) return r.kind == RunRow::Kind::kRenamed;
  if (role == Qt::CheckStateRole && (flags(index) & Qt::ItemIsUserCheckable)) return r.leftOut ? Qt::Unchecked : Qt::Checked;
  if (r.kind == RunRow::Kind::kProblem) {
    if (role == Qt::DecorationRole && index.column() == kName) return WarningIcon();
    if (role == Qt::ForegroundRole && index.column() == kOutcome) return WarningColour();
  }
  if (r.leftOut && role == Qt::ForegroundRole) return QApplication::palette().color(QPalette::PlaceholderText);
  const Wording say = Wording::User();
  if (role == Qt::ToolTipRole) {
    switch (index.column()) {
      case kOutcome: return r.why.isEmpty() ? r.outcome : r.why;
      case kNewName: return r.newName.isEmpty() ? QVariant() : QVariant(EscapeControlCharacters(r.newName));
      case kFormat: return r.format.isEmpty() ? QVariant() : QVariant(r.format);
      default: return EscapeControlCharacters(DisplayName(r.path));
    }
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case kName: return ShownName(DisplayName(LastComponent(r.path)));
    case kOutcome:
      return r.leftOut ? say.translate("FileOutcome", "left out by you") : r.outcome;
    case kNewName: return r.newName.isEmpty() ? QString() : ShownName(r.newName);
    case kFormat: return r.format;
    case kFolder: return ShownName(FolderInDrop(r.path, r.base));
  }
  return {};
}

QVariant RunRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  const Wording say = Wording::User();
  switch (section) {
    case kName: return say.translate("RunDetails", "Name");
    //: The Details column that says what became of each file ("renamed", "not an image").
    case kOutcome: return say.translate("RunDetails", "Outcome");
    //: The Details column with the name a file got, or would have got.
    case kNewName: return say.translate("RunDetails", "New name");
    //: The Details column with the image format found in each file.
    case kFormat: return say.translate("RunDetails", "Format");
    case kFolder: return say.translate("RunDetails", "Folder");
  }
  return {};
}

void SetFolderOpener(FolderOpener opener) { g_openFolder = opener ? std::move(opener) : OpenInFileManager; }

RunFilesPanel MakeRunFilesPanel(QDialog* dialog, RunRowsModel* model, const QStringList& shows) {
  const Wording say = Wording::User();
  RunFilesPanel p;
  p.model = model;
  auto* layout = qobject_cast<QVBoxLayout*>(dialog->layout());
  p.heading = new QLabel(dialog);
  p.heading->setWordWrap(true);
  p.heading->setTextFormat(Qt::PlainText);
  layout->addWidget(p.heading);

  auto* filters = new QHBoxLayout;
  p.show = new QComboBox(dialog);
  p.show->setObjectName(QStringLiteral("showFiles"));
  p.show->addItems(shows);
  p.show->setAccessibleName(say.translate("RunDetails", "Show"));
  p.show->setAccessibleDescription(say.translate("RunDetails", "Which of the run's files the list shows"));
  auto* showLabel = new QLabel(say.translate("RunDetails", "&Show:"), dialog);
  showLabel->setBuddy(p.show);
  p.filter = new QLineEdit(dialog);
  p.filter->setObjectName(QStringLiteral("filterFiles"));
  p.filter->setPlaceholderText(say.translate("RunDetails", "Filter by name or folder"));
  p.filter->setClearButtonEnabled(true);
  p.filter->setAccessibleName(say.translate("RunDetails", "Filter"));
  p.filter->setAccessibleDescription(say.translate("RunDetails", "Lists only the files whose name or folder holds this text"));
  auto* filterLabel = new QLabel(say.translate("RunDetails", "&Filter:"), dialog);
  filterLabel->setBuddy(p.filter);
  filters->addWidget(showLabel);
  filters->addWidget(p.show);
  filters->addSpacing(12);
  filters->addWidget(filterLabel);
  filters->addWidget(p.filter, 1);
  layout->addLayout(filters);

  auto* view = new QTreeView(dialog);
  p.view = view;
  view->setObjectName(QStringLiteral("runFiles"));
  view->setRootIsDecorated(false);
  view->setUniformRowHeights(true);  // 100,000 rows scroll without measuring each
  view->setAlternatingRowColors(true);
  view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view->setSortingEnabled(true);
  // Camera names differ in their ends ("IMG_0001", "IMG_0002"): a long name
  // keeps its end, and its tip gives it whole.
  view->setTextElideMode(Qt::ElideLeft);
  view->setAccessibleName(say.translate("RunDetails", "Files of the run"));
  view->setAccessibleDescription(say.translate("RunDetails", "Each file with what became of it, its new name, its format and its folder"));
  auto* proxy = new RowFilter(view);
  proxy->setSourceModel(model);
  proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
  view->setModel(proxy);
  view->sortByColumn(-1, Qt::AscendingOrder);  // the run's order until a header is clicked
  QHeaderView* header = view->header();
  header->setStretchLastSection(true);
  header->setSectionResizeMode(QHeaderView::Interactive);
  layout->addWidget(view, 1);

  QObject::connect(p.show, qOverload<int>(&QComboBox::currentIndexChanged), proxy,
                   [proxy](int index) { proxy->SetShow(RowFilter::Show(index)); });
  QObject::connect(p.filter, &QLineEdit::textChanged, proxy, [proxy](const QString& text) {
    proxy->setFilterRegularExpression(QRegularExpression(QRegularExpression::escape(text),
                                                         QRegularExpression::CaseInsensitiveOption));
  });
  QLabel* shown = p.shown = new QLabel(dialog);
  shown->setObjectName(QStringLiteral("shownCount"));
  layout->addWidget(shown);
  auto count = [shown, proxy, model] {
    //: Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.
    shown->setText(Wording::User()
                       .translate("RunDetails", "Showing %1 of %n.", nullptr, PluralCount(model->rowCount()))
                       .arg(QLocale().toString(proxy->rowCount())));
  };
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    QObject::connect(proxy, signal, shown, count);
  QObject::connect(proxy, &QAbstractItemModel::modelReset, shown, count);
  QObject::connect(proxy, &QAbstractItemModel::layoutChanged, shown, count);
  count();
  return p;
}

QPushButton* AddCopyButton(QDialogButtonBox* buttons, QDialog* dialog, const RunFilesPanel& panel) {
  const Wording say = Wording::User();
  auto* copy = buttons->addButton(say.translate("RunDetails", "&Copy"), QDialogButtonBox::ActionRole);
  copy->setObjectName(QStringLiteral("copyButton"));
  //: What Details' and the preview's Copy does.
  copy->setAccessibleDescription(say.translate("RunDetails", "Puts the selected rows, or every row shown, on the clipboard as text with a header line"));
  QObject::connect(copy, &QPushButton::clicked, dialog, [panel] { CopyShownRows(panel); });
  return copy;
}

void CopyShownRows(const RunFilesPanel& p) {
  auto* proxy = static_cast<QSortFilterProxyModel*>(p.view->model());
  std::vector<int> rows;
  QModelIndexList selected = p.view->selectionModel()->selectedRows();
  std::sort(selected.begin(), selected.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  for (const QModelIndex& i : selected) rows.push_back(proxy->mapToSource(i).row());
  if (rows.empty())
    for (int i = 0; i < proxy->rowCount(); ++i) rows.push_back(proxy->mapToSource(proxy->index(i, 0)).row());
  // The header line, then the names and folders whole, as a spreadsheet or
  // a script takes them; only a tab or a line break inside one is written
  // out, so that each row stays one line of five fields.
  QStringList header;
  for (int c = 0; c < RunRowsModel::kColumns; ++c) header << p.model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
  auto field = [](QString s) { return s.replace(QLatin1Char('\t'), QLatin1String("\\t")).replace(QLatin1Char('\n'), QLatin1String("\\n")); };
  for (int row : rows) {
    const RunRow& r = p.model->rows()[size_t(row)];
    QString outcome = p.model->index(row, RunRowsModel::kOutcome).data().toString();
    text += field(DisplayName(LastComponent(r.path))) + QLatin1Char('\t') + outcome + QLatin1Char('\t') +
            field(r.newName) + QLatin1Char('\t') + r.format + QLatin1Char('\t') + field(DisplayName(ParentPath(r.path))) +
            QLatin1Char('\n');
  }
  QApplication::clipboard()->setText(text);
}

QTreeView* RunFilesView(QDialog* window) {
  return window ? window->findChild<QTreeView*>(QStringLiteral("runFiles")) : nullptr;
}

void ShowRunDetails(QWidget* parent, std::vector<RunRow> rows, const QString& headingText, size_t notListed,
                    const std::string& journal) {
  delete g_details;  // each run's Details are its own
  auto* dialog = new QDialog(parent);
  g_details = dialog;
  dialog->setObjectName(QStringLiteral("runDetailsWindow"));
  const Wording say = Wording::User();
  dialog->setWindowTitle(say.translate("RunDetails", "What the Run Did"));
  new QVBoxLayout(dialog);
  auto* model = new RunRowsModel(dialog);
  model->SetRows(std::move(rows));
  RunFilesPanel panel = MakeRunFilesPanel(
      dialog, model,
      {say.translate("RunDetails", "Every file"), say.translate("RunDetails", "Renamed"),
       say.translate("RunDetails", "Kept their names"),
       //: The Details' choice of the files that needed a new name and did not get it.
       say.translate("RunDetails", "Left as they were")});
  panel.heading->setObjectName(QStringLiteral("detailsHeading"));
  panel.heading->setText(notListed > 0
                             //: The Details window's heading when the list holds only part of the run: %1 is the
                             //: run's summary, %n the files left out of the list.
                             ? say.translate("RunDetails", "%1 (%n not listed)", nullptr, PluralCount(qint64(notListed)))
                                   .arg(headingText)
                             : headingText);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  auto* open = buttons->addButton(say.translate("RunDetails", "&Open Folder"), QDialogButtonBox::ActionRole);
  open->setObjectName(QStringLiteral("openFolderButton"));
  open->setAccessibleDescription(say.translate("RunDetails", "Shows the selected file's folder in the file manager"));
  AddCopyButton(buttons, dialog, panel);
  if (!journal.empty()) {
    auto* undo = buttons->addButton(say.translate("RunDetails", "&Undo This Run…"), QDialogButtonBox::ActionRole);
    undo->setObjectName(QStringLiteral("undoRunButton"));
    undo->setAccessibleDescription(say.translate("RunDetails", "Asks, then gives every renamed file its old name back"));
    QObject::connect(undo, &QPushButton::clicked, dialog, [dialog, journal] {
      dialog->hide();
      UndoRunAsked(journal);
    });
  }
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setAccessibleDescription(say.translate("RunDetails", "Closes this window"));
  // Enter closes the window; it opens no folder and undoes nothing by itself.
  for (QPushButton* b : buttons->findChildren<QPushButton*>()) b->setAutoDefault(false);
  close->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(open, &QPushButton::clicked, dialog, [panel] {
    QModelIndexList selected = panel.view->selectionModel()->selectedRows();
    auto* proxy = static_cast<QSortFilterProxyModel*>(panel.view->model());
    const std::vector<RunRow>& rows = panel.model->rows();
    if (rows.empty()) return;
    const RunRow& r = selected.isEmpty() ? rows.front() : rows[size_t(proxy->mapToSource(selected.front()).row())];
    QString folder = DisplayName(ParentPath(r.path));
    if (!g_openFolder(folder))
      //: Under the Details list when no file manager answered; %1 is the folder.
      panel.shown->setText(Wording::User().translate("RunDetails", "No file manager could show %1.").arg(ShownName(folder)));
  });
  dialog->layout()->addWidget(buttons);
  FitRunFilesWindow(dialog, panel, parent);
  // The list has the focus: End and Page Down move in it, not in the choice.
  panel.view->setFocus();
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void FitRunFilesWindow(QDialog* dialog, const RunFilesPanel& panel, const QWidget* near) {
  const QRect screen = (near && near->screen() ? near->screen() : QApplication::primaryScreen())->availableGeometry();
  const int most = screen.width() * 9 / 10;
  QHeaderView* header = panel.view->header();
  // Once, not at each scroll: sizeHintForColumn measures at most the
  // header's resizeContentsPrecision() rows, however long the list.
  auto* items = static_cast<QAbstractItemView*>(panel.view);
  int columns = 0;
  for (int column = 0; column < RunRowsModel::kColumns; ++column) {
    const int heading = header->sectionSizeHint(column);
    const int contents = std::max(items->sizeHintForColumn(column), heading) + 16;
    // A name or a folder of 250 bytes would take the whole width: a third
    // of the screen at most (never less than the heading, which a larger
    // font widens). The outcome and the format are short, and never cut.
    const bool path = column == RunRowsModel::kName || column == RunRowsModel::kNewName ||
                      column == RunRowsModel::kFolder;
    const int width = path ? std::min(contents, std::max(most / 3, heading)) : contents;
    header->resizeSection(column, width);
    columns += width;
  }
  const QMargins margins = dialog->layout()->contentsMargins();
  const int around = margins.left() + margins.right() + 2 * panel.view->frameWidth() +
                     panel.view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, panel.view);
  // Wide enough for every column where the screen has the room, and no
  // wider than the screen however long the names.
  dialog->resize(std::clamp(columns + around, std::min(900, most), most), std::min(480, screen.height() * 8 / 10));
}

QDialog* RunDetailsWindow() { return g_details; }

}  // namespace namorex
