#include "ui/batch/batch_window.h"

#include "core/app/error_report.h"
#include "core/app/twips.h"
#include "core/batch/messages.h"
#include "core/payees/messages.h"
#include "core/session/account_session.h"
#include "core/session/batch_print.h"
#include "ui/app/header_fit.h"
#include "ui/app/help_window.h"
#include "ui/app/qt_text.h"
#include "ui/app/stored_colour.h"
#include "ui/app/theme_icons.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::ui {
namespace msg = batch::msg;

namespace {

batch::BatchListContext contextOf(session::AccountSession &session) {
  const auto &account = session.account();
  return {account.dataFolder,
          account.number,
          account.pathOf(account.files.payeeEditor),
          session.locale(),
          session.dateContext().today,
          session.amountSettings().words.international,
          session.store().currencyMark};
}

} // namespace

BatchWindow::BatchWindow(session::AccountSession &session, QWidget *parent)
    : QDialog(parent), session_(session), list_(contextOf(session), session.prompter()),
      toolbar_(new QToolBar(this)), listView_(new QTableWidget(this)) {
  setObjectName("frmBatch");
  setWindowTitle(qs(msg::kWindowTitle));
  setModal(true);
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  listView_->setObjectName("ListView1");

  struct Button {
    Command command;
    std::string_view caption;
    std::initializer_list<const char *> icons;
  };
  const Button buttons[] = {
      {Command::Close, msg::kClose, {"window-close", "application-exit"}},
      {Command::ClearList, msg::kClearList, {"edit-clear", "edit-delete"}},
      {Command::PrintMarked, msg::kPrintMarked, {"document-print"}},
      {Command::SaveBatch, msg::kSaveBatch, {"document-save"}},
      {Command::LoadBatch, msg::kLoadBatch, {"document-open"}},
      {Command::ImportCsv, msg::kImportCsv, {"document-import", "x-office-spreadsheet"}}};
  for (const auto &button : buttons) {
    // Separators before Clear, Save and Import.
    if (button.command == Command::ClearList || button.command == Command::SaveBatch ||
        button.command == Command::ImportCsv)
      toolbar_->addSeparator();
    const QString caption = qs(button.caption).trimmed();
    auto *action = toolbar_->addAction(themeIcon(button.icons), caption);
    action->setObjectName(caption);
    connect(action, &QAction::triggered, this,
            [this, command = button.command] { toolbarClicked(command); });
  }

  listView_->setColumnCount(4);
  listView_->setHorizontalHeaderLabels({"", qs(msg::kPayeeColumn), qs(payees::msg::kMemoCaption),
                                        qs(payees::msg::kEstAmountCaption)});
  listView_->horizontalHeaderItem(3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (const auto &[column, twips] : {std::pair{0, 320}, {1, 3500}, {2, 2400}, {3, 1465}})
    listView_->setColumnWidth(column, app::pixelsOf(twips));
  listView_->horizontalHeader()->setStretchLastSection(false);
  listView_->horizontalHeader()->setSectionsClickable(true);
  listView_->verticalHeader()->hide();
  listView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  listView_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The memo and the amount are edited in place; the payee is the list's own.
  listView_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
  listView_->verticalHeader()->setDefaultSectionSize(listView_->fontMetrics().height() + 6);
  connect(listView_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    list_.sortByColumn(column);
    showList();
  });
  connect(listView_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
    if (!filling_)
      itemEdited(item);
  });
  listView_->installEventFilter(this);
  fitHeaderTexts(listView_->horizontalHeader());
  addHelpKey(this, "batch.html");

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(app::pixelsOf(60), 0, app::pixelsOf(60), app::pixelsOf(60));
  layout->setSpacing(app::pixelsOf(90));
  layout->setMenuBar(toolbar_);
  layout->addWidget(listView_);
  resize(app::pixelsOf(320 + 3500 + 2400 + 1465 + 240) + 24, 420);

  loaded_ = list_.formLoad();
  showList();
}

void BatchWindow::run(session::AccountSession &session, QWidget *parent) {
  BatchWindow window(session, parent);
  if (window.loaded())
    window.exec();
  else
    window.done(QDialog::Rejected);
}

void BatchWindow::showList() {
  const auto &store = session_.store();
  filling_ = true;
  listView_->setShowGrid(!store.ticked("Check7"));
  listView_->setAlternatingRowColors(!store.ticked("Check10"));
  QPalette palette = listView_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, colorOf(store.barColor));
  listView_->setPalette(palette);
  listView_->setRowCount(static_cast<int>(list_.entries.size()));
  int row = 0;
  for (const auto &entry : list_.entries) {
    auto *mark = new QTableWidgetItem;
    mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    mark->setCheckState(entry.marked ? Qt::Checked : Qt::Unchecked);
    listView_->setItem(row, 0, mark);
    const std::string *texts[] = {&entry.payee, &entry.memo, &entry.amount};
    for (int column = 1; column <= 3; ++column) {
      auto *item = new QTableWidgetItem(qs(*texts[column - 1]));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                     (column == 1 ? Qt::NoItemFlags : Qt::ItemIsEditable));
      if (column == 3)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      listView_->setItem(row, column, item);
    }
    ++row;
  }
  if (!list_.entries.empty()) {
    listView_->selectRow(0);
    listView_->scrollToTop();
  }
  filling_ = false;
}

// The list takes an edit only through its rules; the cell then shows what the list holds
// (the amount as stored, or as it was when the edit was refused).
void BatchWindow::itemEdited(QTableWidgetItem *item) {
  const int row = item->row();
  if (row < 0 || row >= static_cast<int>(list_.entries.size()))
    return;
  const auto index = static_cast<std::size_t>(row);
  const auto &entry = list_.entries[index];
  filling_ = true;
  switch (item->column()) {
  case 0:
    list_.setMarked(index, item->checkState() == Qt::Checked);
    break;
  case 2:
    list_.setMemo(index, ss(item->text()));
    item->setText(qs(entry.memo));
    break;
  case 3:
    (void)list_.setAmount(index, ss(item->text()));
    item->setText(qs(entry.amount));
    break;
  default:
    break;
  }
  filling_ = false;
}

// F2 on the payee or the mark edits the entry's amount, the cell most often changed.
bool BatchWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == listView_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_F2) {
    const int row = listView_->currentRow();
    if (row >= 0 && listView_->currentColumn() != 2 && listView_->currentColumn() != 3) {
      listView_->setCurrentCell(row, 3);
      listView_->editItem(listView_->item(row, 3));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void BatchWindow::toolbarClicked(Command command) {
  if (printing_)
    return;
  switch (command) {
  case Command::Close:
    done(QDialog::Accepted);
    return;
  case Command::ClearList:
    list_.clear();
    break;
  case Command::PrintMarked:
    printMarked();
    break;
  case Command::SaveBatch:
    list_.saveBatch();
    break;
  case Command::LoadBatch:
    list_.loadBatch();
    break;
  case Command::ImportCsv:
    list_.importCsv();
    break;
  }
  showList();
}

// The list cannot change under a run: the toolbar and the list wait until it ends, and the
// window does not close meanwhile.
void BatchWindow::printMarked() {
  printing_ = true;
  toolbar_->setEnabled(false);
  listView_->setEnabled(false);
  stopRequested_ = false;
  const auto entries = list_.entries;
  (void)session::printMarked(session_, entries, {}, true, [this] { return stopRequested_; });
  listView_->setEnabled(true);
  toolbar_->setEnabled(true);
  printing_ = false;
  if (stopRequested_)
    done(QDialog::Rejected);
}

// While a run prints, closing (the program ending, Escape) waits for the cheque under way and
// ends the run there; the window closes once the run is over.
void BatchWindow::done(int result) {
  if (printing_) {
    stopRequested_ = true;
    return;
  }
  if (!list_.mayClose())
    return;
  std::string error;
  if (!list_.formUnload(&error))
    app::reportError(session_.prompter(), error, msg::kUnloadProcedure);
  QDialog::done(result);
}

} // namespace qm::ui
