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
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "window/commands.h"
#include "support/wording.h"

namespace namorex {

namespace {

void OpenInFileManager(const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }
FolderOpener g_openFolder = OpenInFileManager;
QPointer<QDialog> g_details;

// The rows shown: all of them, or the renamed or the kept alone, and those
// whose name or folder holds the filter's text.
class RowFilter : public QSortFilterProxyModel {
 public:
  enum Show { kEverything, kRenamed, kKept };
  using QSortFilterProxyModel::QSortFilterProxyModel;
  void SetShow(Show show) {
    show_ = show;
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    QModelIndex name = sourceModel()->index(row, RunRowsModel::kName, parent);
    bool renamed = name.data(RunRowsModel::kRenamedRole).toBool();
    if ((show_ == kRenamed && !renamed) || (show_ == kKept && renamed)) return false;
    const QRegularExpression& re = filterRegularExpression();
    if (re.pattern().isEmpty()) return true;
    return name.data().toString().contains(re) ||
           sourceModel()->index(row, RunRowsModel::kFolder, parent).data().toString().contains(re);
  }

 private:
  Show show_ = kEverything;
};

// A count as the plural choice takes it.
int Count(size_t n) { return PluralCount(qint64(n)); }

}  // namespace

void RunRowsModel::SetRows(std::vector<RunRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int RunRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int RunRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant RunRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || size_t(index.row()) >= rows_.size()) return {};
  const RunRow& r = rows_[size_t(index.row())];
  if (role == kRenamedRole) return r.renamed;
  if (role == Qt::ToolTipRole) return DisplayName(r.path);
  if (role != Qt::DisplayRole) return {};
  // Names and paths keep their own direction in a right-to-left list.
  const Wording say = Wording::User();
  switch (index.column()) {
    case kName: return say.Name(DisplayName(LastComponent(r.path)));
    case kResult: return r.renamed ? say.Name(r.result) : r.result;
    case kFolder: return say.Name(DisplayName(ParentPath(r.path)));
  }
  return {};
}

QVariant RunRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kName: return Wording::User().translate("RunDetails", "Name");
    case kResult: return Wording::User().translate("RunDetails", "New name, or why it kept its name");
    case kFolder: return Wording::User().translate("RunDetails", "Folder");
  }
  return {};
}

void SetFolderOpener(FolderOpener opener) { g_openFolder = opener ? std::move(opener) : OpenInFileManager; }

QTreeView* MakeRunFilesView(QWidget* parent, RunRowsModel* model) {
  auto* view = new QTreeView(parent);
  view->setObjectName(QStringLiteral("runFiles"));
  view->setRootIsDecorated(false);
  view->setUniformRowHeights(true);  // 100,000 rows scroll without measuring each
  view->setAlternatingRowColors(true);
  view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view->setSortingEnabled(true);
  // A long path keeps its start and its end, where the folder that tells
  // two apart usually is.
  view->setTextElideMode(Qt::ElideMiddle);
  view->setAccessibleName(Wording::User().translate("RunDetails", "Files of the run"));
  view->setAccessibleDescription(Wording::User().translate("RunDetails", "Each file with its new name, or why it kept its name, and its folder"));
  auto* proxy = new RowFilter(view);
  proxy->setSourceModel(model);
  proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
  view->setModel(proxy);
  view->sortByColumn(-1, Qt::AscendingOrder);  // the run's order until a header is clicked
  QHeaderView* header = view->header();
  header->setStretchLastSection(true);
  header->setSectionResizeMode(QHeaderView::Interactive);
  // A name of 250 bytes would take the whole width: the first two columns
  // get a third of it each at most (never less than their headings' own
  // width, which a larger font widens), the folder the rest.
  int room = std::max(720, parent ? parent->width() : 0);
  for (int column : {RunRowsModel::kName, RunRowsModel::kResult}) {
    view->resizeColumnToContents(column);  // from the rows in sight only
    int cap = std::max(room / 3, header->sectionSizeHint(column));
    header->resizeSection(column, std::min(header->sectionSize(column) + 16, cap));
  }
  return view;
}

QTreeView* RunFilesView(QDialog* window) {
  return window ? window->findChild<QTreeView*>(QStringLiteral("runFiles")) : nullptr;
}

void ShowRunDetails(QWidget* parent, std::vector<RunRow> rows, const RunCounts& counts, const std::string& journal) {
  delete g_details;  // each run's Details are its own
  auto* dialog = new QDialog(parent);
  g_details = dialog;
  dialog->setObjectName(QStringLiteral("runDetailsWindow"));
  dialog->setWindowTitle(Wording::User().translate("RunDetails", "What the Run Did"));
  auto* layout = new QVBoxLayout(dialog);
  auto* heading = new QLabel(dialog);
  heading->setObjectName(QStringLiteral("detailsHeading"));
  const Wording say = Wording::User();
  //: The Details window's heading: how many of the run's files got a new name.
  QString renamed = say.translate("RunDetails", "%n file(s) renamed", nullptr, Count(counts.renamed));
  //: The Details window's heading: how many of the run's files kept their names.
  QString kept = say.translate("RunDetails", "%n kept its name", nullptr, Count(counts.kept));
  QString text = counts.notListed > 0
                     //: The Details window's heading when the list holds only part of the run: %1 renamed,
                     //: %2 kept (the two texts above), %n the files left out of the list.
                     ? say.translate("RunDetails", "%1, %2 (%n not listed).", nullptr, Count(counts.notListed))
                           .arg(renamed, kept)
                     //: The Details window's heading: %1 renamed, %2 kept (the two texts above).
                     : say.translate("RunDetails", "%1, %2.").arg(renamed, kept);
  heading->setText(text);
  heading->setWordWrap(true);
  layout->addWidget(heading);

  auto* filters = new QHBoxLayout;
  auto* show = new QComboBox(dialog);
  show->setObjectName(QStringLiteral("showFiles"));
  show->addItems({Wording::User().translate("RunDetails", "Every file"), Wording::User().translate("RunDetails", "Renamed"), Wording::User().translate("RunDetails", "Kept their names")});
  show->setAccessibleName(Wording::User().translate("RunDetails", "Show"));
  show->setAccessibleDescription(Wording::User().translate("RunDetails", "Which of the run's files the list shows"));
  auto* showLabel = new QLabel(Wording::User().translate("RunDetails", "&Show:"), dialog);
  showLabel->setBuddy(show);
  auto* filter = new QLineEdit(dialog);
  filter->setObjectName(QStringLiteral("filterFiles"));
  filter->setPlaceholderText(Wording::User().translate("RunDetails", "Filter by name or folder"));
  filter->setClearButtonEnabled(true);
  filter->setAccessibleName(Wording::User().translate("RunDetails", "Filter"));
  filter->setAccessibleDescription(Wording::User().translate("RunDetails", "Lists only the files whose name or folder holds this text"));
  auto* filterLabel = new QLabel(Wording::User().translate("RunDetails", "&Filter:"), dialog);
  filterLabel->setBuddy(filter);
  filters->addWidget(showLabel);
  filters->addWidget(show);
  filters->addSpacing(12);
  filters->addWidget(filterLabel);
  filters->addWidget(filter, 1);
  layout->addLayout(filters);

  auto* model = new RunRowsModel(dialog);
  model->SetRows(std::move(rows));
  QTreeView* view = MakeRunFilesView(dialog, model);
  layout->addWidget(view, 1);
  auto* proxy = static_cast<RowFilter*>(view->model());
  QObject::connect(show, qOverload<int>(&QComboBox::currentIndexChanged), proxy,
                   [proxy](int index) { proxy->SetShow(RowFilter::Show(index)); });
  QObject::connect(filter, &QLineEdit::textChanged, proxy, [proxy](const QString& text) {
    proxy->setFilterRegularExpression(QRegularExpression(QRegularExpression::escape(text),
                                                         QRegularExpression::CaseInsensitiveOption));
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  auto* open = buttons->addButton(Wording::User().translate("RunDetails", "&Open Folder"), QDialogButtonBox::ActionRole);
  open->setObjectName(QStringLiteral("openFolderButton"));
  open->setAccessibleDescription(Wording::User().translate("RunDetails", "Shows the selected file's folder in the file manager"));
  auto* copy = buttons->addButton(Wording::User().translate("RunDetails", "&Copy"), QDialogButtonBox::ActionRole);
  copy->setObjectName(QStringLiteral("copyButton"));
  copy->setAccessibleDescription(Wording::User().translate("RunDetails", "Puts the selected rows on the clipboard as text"));
  if (!journal.empty()) {
    auto* undo = buttons->addButton(Wording::User().translate("RunDetails", "&Undo This Run…"), QDialogButtonBox::ActionRole);
    undo->setObjectName(QStringLiteral("undoRunButton"));
    undo->setAccessibleDescription(Wording::User().translate("RunDetails", "Asks, then gives every renamed file its old name back"));
    QObject::connect(undo, &QPushButton::clicked, dialog, [dialog, journal] {
      dialog->hide();
      UndoRunAsked(journal);
    });
  }
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setAccessibleDescription(Wording::User().translate("RunDetails", "Closes this window"));
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  // The selected rows, in the order shown; none selected: every row shown.
  auto shownRows = [view, proxy, model]() {
    std::vector<int> out;
    QModelIndexList selected = view->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& i : selected) out.push_back(proxy->mapToSource(i).row());
    return out;
  };
  QObject::connect(open, &QPushButton::clicked, dialog, [shownRows, model] {
    std::vector<int> rowsShown = shownRows();
    if (!rowsShown.empty()) {
      g_openFolder(DisplayName(ParentPath(model->rows()[size_t(rowsShown.front())].path)));
    } else if (!model->rows().empty()) {
      g_openFolder(DisplayName(ParentPath(model->rows().front().path)));
    }
  });
  QObject::connect(copy, &QPushButton::clicked, dialog, [shownRows, model] {
    QString text;
    for (int row : shownRows()) {
      const RunRow& r = model->rows()[size_t(row)];
      text += DisplayName(LastComponent(r.path)) + QLatin1Char('\t') + r.result + QLatin1Char('\t') +
              DisplayName(ParentPath(r.path)) + QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text);
  });
  layout->addWidget(buttons);
  // No wider than the screen it opens on, however long the names.
  QRect screen = (parent && parent->screen() ? parent->screen() : QApplication::primaryScreen())->availableGeometry();
  dialog->resize(std::min(760, screen.width() * 9 / 10), std::min(440, screen.height() * 8 / 10));
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

QDialog* RunDetailsWindow() { return g_details; }

}  // namespace namorex
