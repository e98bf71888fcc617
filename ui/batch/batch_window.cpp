/*
 * Builds the batch dialog: a toolbar whose buttons map to Command values, and a table view over
 * BatchListModel, which reads list_ directly. Each toolbar command and each header click first
 * changes list_; showList then redraws the bars, reloads the model and selects the first row.
 * printMarked sets printing_, so toolbarClicked ignores buttons and done turns a close into
 * stopRequested_, which the callback handed to session::printMarked returns; once the run is over,
 * the close is carried out. Closing goes through list_.mayClose and formUnload.
 */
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
#include "ui/app/theme_icons.h"
#include "ui/batch/batch_list_model.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::ui {
namespace msg = batch::msg;

namespace {

// The context is built from the session at the moment the list is constructed.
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

// list_ is declared before model_, so the model is given a list that has already been constructed.
BatchWindow::BatchWindow(session::AccountSession &session, QWidget *parent)
    : QDialog(parent), session_(session), list_(contextOf(session), session.prompter()),
      toolbar_(new QToolBar(this)), model_(new BatchListModel(list_, this)),
      listView_(new QTableView(this)) {
  // These object names make up the procedure that TrappingApplication reports, for example
  // "frmBatch.ListView1".
  setObjectName("frmBatch");
  setWindowTitle(qs(msg::kWindowTitle));
  setModal(true);
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  listView_->setObjectName("ListView1");

  // Buttons in toolbar order; each lists theme icon names that are handed to themeIcon.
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
    // The trimmed caption also serves as the action's object name, so an error report names the
    // button by its caption.
    const QString caption = qs(button.caption).trimmed();
    auto *action = toolbar_->addAction(themeIcon(button.icons), caption);
    action->setObjectName(caption);
    // The command is captured by value for each button.
    connect(action, &QAction::triggered, this,
            [this, command = button.command] { toolbarClicked(command); });
  }

  setUpTickListView(listView_, model_);
  listView_->horizontalHeader()->setStretchLastSection(false);
  listView_->horizontalHeader()->setSectionsClickable(true);
  // The memo and the amount are edited in place; the payee is the list's own.
  listView_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
  // A header click sorts list_ by the clicked column, and the reload then shows the new order.
  connect(listView_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    list_.sortByColumn(column);
    showList();
  });
  // Routes the view's key presses through eventFilter for the F2 handling.
  listView_->installEventFilter(this);
  fitHeaderTexts(listView_->horizontalHeader());
  addHelpKey(this, "batch.html");

  auto *layout = new QVBoxLayout(this);
  // Margins and spacing are given in twips and converted to pixels.
  layout->setContentsMargins(app::pixelsOf(60), 0, app::pixelsOf(60), app::pixelsOf(60));
  layout->setSpacing(app::pixelsOf(90));
  layout->setMenuBar(toolbar_);
  layout->addWidget(listView_);
  // The width adds the twip figures, converts the sum once and then adds 24 pixels; the height is
  // in pixels.
  resize(app::pixelsOf(320 + 3500 + 2400 + 1465 + 240) + 24, 420);

  // A false result makes run close the window at once.
  loaded_ = list_.formLoad();
  showList();
}

void BatchWindow::run(session::AccountSession &session, QWidget *parent) {
  BatchWindow window(session, parent);
  // Rejecting through done still passes through mayClose and formUnload.
  if (window.loaded())
    window.exec();
  else
    window.done(QDialog::Rejected);
}

void BatchWindow::showList() {
  // The bars are set from the store's settings before the model reloads.
  showTickListBars(listView_, session_.store());
  model_->reload();
  // An empty list leaves no row selected.
  if (!list_.entries.empty()) {
    listView_->selectRow(0);
    listView_->scrollToTop();
  }
}

// F2 on the payee or the mark edits the entry's amount, the cell most often changed.
bool BatchWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == listView_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_F2) {
    const QModelIndex current = listView_->currentIndex();
    // Editable cells keep the view's own F2 editing. On a cell that is not editable, for example
    // the payee in row 3, the amount cell of row 3 becomes current and opens.
    if (current.isValid() && !(model_->flags(current) & Qt::ItemIsEditable)) {
      const QModelIndex amount = model_->index(current.row(), TickListModel::kAmount);
      listView_->setCurrentIndex(amount);
      listView_->edit(amount);
      // Returning true keeps the view from handling this F2 as well.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void BatchWindow::toolbarClicked(Command command) {
  // toolbarClicked is public, so this guard holds even when it is called directly rather than
  // through the buttons disabled during a run.
  if (printing_)
    return;
  switch (command) {
  case Command::Close:
    // Close returns before showList, because the list is unchanged.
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
  // Each remaining command reloads the view, whatever its outcome.
  showList();
}

// The list cannot change under a run: the toolbar and the list wait until it ends, and the
// window does not close meanwhile.
void BatchWindow::printMarked() {
  printing_ = true;
  toolbar_->setEnabled(false);
  listView_->setEnabled(false);
  stopRequested_ = false;
  // A copy of the entries, so the run works on its own list.
  const auto entries = list_.entries;
  (void)session::printMarked(session_, entries, {}, true, [this] { return stopRequested_; });
  listView_->setEnabled(true);
  toolbar_->setEnabled(true);
  printing_ = false;
  // The close asked for during the run is carried out now that printing_ is false.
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
  // mayClose can refuse, which leaves the window open.
  if (!list_.mayClose())
    return;
  std::string error;
  // An unload error is reported, but the window still closes.
  if (!list_.formUnload(&error))
    app::reportError(session_.prompter(), error, msg::kUnloadProcedure);
  QDialog::done(result);
}

} // namespace qm::ui
