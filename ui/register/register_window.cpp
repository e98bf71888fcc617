/*
 * Shows an account's register, or a backup file opened from it, as a sortable list with a toolbar,
 * a clickable strip, a record menu and three status panels. Every button, menu entry, double click
 * and Delete key ends in command(), which checks reg::commandAllowed before it acts. Enabled state
 * has two layers: wanted_ holds what the selected record and row count call for, and applyStates
 * combines it with commandAllowed for the read-only and busy flags. The live register window
 * listens to the session and refills itself on every registerChanged. Backup windows hold their
 * own list and open from View.
 */
#include "ui/register/register_window.h"

#include "core/app/messages.h"
#include "core/app/twips.h"
#include "core/register/messages.h"
#include "core/register/positive_pay_messages.h"
#include "core/register/register_report.h"
#include "core/register/register_settings.h"
#include "core/session/register_actions.h"
#include "platform/calculator.h"
#include "ui/app/help_window.h"
#include "ui/app/qt_text.h"
#include "ui/app/stored_colour.h"
#include "ui/app/theme_icons.h"
#include "ui/app/wait_notice.h"
#include "ui/register/archive_entry.h"
#include "ui/register/positive_pay_window.h"
#include "ui/register/register_forms.h"
#include "ui/register/register_model.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::ui {
namespace {

using app::pixelsOf;

// Shown in panel 0 at construction and whenever the mouse enters the window or the strip.
constexpr const char *kWindowHint = " F1  Help,  ALT-R Menu ";
// Shown while the mouse is over the list's viewport.
constexpr const char *kListHint = " Double click to paste selected record,  Right click for menu ";

// The toolbar, in order; a separator follows Close, Delete, Balance and View. "%w" stands
// for the document word.
using Command = RegisterWindow::Command;

// `hint` goes to panel 0 when the mouse enters the button's widget.
struct ToolButton {
  Command command;
  const char *key; // its caption, and its object name after "tb"
  std::initializer_list<const char *> icon;
  const char *hint;
  bool separatorAfter;
};
// Each entry becomes one action, in this order, that calls command() with its Command.
const ToolButton kToolButtons[] = {
    {Command::Close, "Close", {"window-close"}, " Close ", true},
    {Command::Add,
     "Add",
     {"document-new"},
     " Add a record for hand written %w or an ATM withdrawal to the register ",
     false},
    {Command::Paste,
     "Paste",
     {"edit-paste"},
     " Paste selected record data into the Main dialog. ",
     false},
    {Command::Stub,
     "Stub",
     {"document-print-preview"},
     " Print a Stub for the selected record ",
     false},
    {Command::Void, "Void", {"process-stop"}, " Void selected record ", false},
    {Command::Delete, "Delete", {"edit-delete"}, " Remove a void record ", true},
    {Command::Deposit, "Deposit", {"list-add"}, " Enter a deposit made to this account ", false},
    {Command::Balance, "Balance", {"wallet-open"}, " Enter / edit current balance ", true},
    {Command::Search, "Search", {"edit-find"}, " Search the register", false},
    {Command::Backup, "Backup", {"document-save-as"}, " Backup the register ", false},
    {Command::Print, "Print", {"document-print"}, " Print register ", false},
    {Command::View, "View", {"document-open"}, " View register backups ", true},
    {Command::Calculate, "Calculate", {"accessories-calculator"}, " Start Calculator ", false},
};

// The record menu `start` ("&Record"); an empty name is a separator.
struct MenuEntry {
  // The action's object name; an empty name together with no command makes a separator.
  const char *name;
  const char *caption;
  std::optional<Command> command; // nothing for Cancel
};
// rCancel has no command, so it only closes the menu; its action carries no data, and applyStates
// leaves it alone.
const MenuEntry kMenuEntries[] = {
    {"rPaste", "Make a check  (paste)", Command::Paste},
    {"rStub", "Print stub", Command::Stub},
    {"", "", std::nullopt},
    {"rAdd", "Add a record", Command::Add},
    {"rVoid", "Void", Command::Void},
    {"rDelete", "Delete                        Del", Command::Delete},
    {"", "", std::nullopt},
    {"rDeposit", "Add a deposit", Command::Deposit},
    {"rBalance", "Balance", Command::Balance},
    {"", "", std::nullopt},
    {"rSearch", "Search", Command::Search},
    {"", "", std::nullopt},
    {"rBackup", "Backup register", Command::Backup},
    {"rPrint", "Print register", Command::Print},
    {"rView", "View backups", Command::View},
    {"", "", std::nullopt},
    {"rCancel", "Cancel", std::nullopt},
    {"rClose", "Close ", Command::Close},
};

// The command an action of the toolbar or the record menu runs, kept in its data.
void bind(QAction *action, Command command) {
  // Stored as an int in the QVariant; commandOf casts it back.
  action->setData(static_cast<int>(command));
}
std::optional<Command> commandOf(const QAction *action) {
  // Actions that were never bound, such as Cancel, Positive Pay and the archive entry, have no
  // data and so have no command.
  if (!action->data().isValid())
    return std::nullopt;
  return static_cast<Command>(action->data().toInt());
}

} // namespace

// An empty backupFile gives the session's live register; otherwise that file is loaded into a list
// the window owns and refilled with options from the session's store and locale.
RegisterWindow::RegisterWindow(session::AccountSession &session, QWidget *parent,
                               std::filesystem::path backupFile)
    : QDialog(parent, Qt::Window), session_(session) {
  setObjectName(backupFile.empty() ? "frmCRegister" : "frmCRegisterBackup");
  setWindowIcon(themeIcon({"x-office-spreadsheet"}));
  if (!backupFile.empty()) {
    backup_ = std::make_unique<reg::RegisterList>(std::move(backupFile));
    auto options = reg::registerOptionsFrom(session_.store(), session_.locale());
    backup_->RefillList(options, session_.prompter());
  }
  // From top to bottom: strip, toolbar, list (which takes the spare height) and status bar.
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildStrip(layout);
  buildToolbar();
  layout->addWidget(toolbar_);
  buildList();
  auto *listBox = new QVBoxLayout;
  listBox->setContentsMargins(pixelsOf(80), pixelsOf(60), pixelsOf(80), pixelsOf(60));
  listBox->addWidget(view_);
  layout->addLayout(listBox, 1);
  auto *status = new QStatusBar(this);
  status->setObjectName("StatusBar1");
  status->setSizeGripEnabled(true);
  // Panel 0 stretches and carries hints, panel 1 the record count, panel 2 the balance.
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    panels_[i] = new QLabel(this);
    panels_[i]->setObjectName(QString("Panel%1").arg(i + 1));
    panels_[i]->setFrameShape(QFrame::StyledPanel);
    panels_[i]->setFrameShadow(QFrame::Sunken);
    if (i == 0)
      status->addWidget(panels_[i], 1);
    else
      status->addPermanentWidget(panels_[i]);
  }
  // A click on the status bar clears the hint (see eventFilter).
  status->installEventFilter(this);
  layout->addWidget(status);
  buildMenu();

  // Alt+R opens the record menu under the strip, at the same place a click on the strip does.
  auto *altR = new QAction(this);
  altR->setObjectName("cmdMenu");
  altR->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
  connect(altR, &QAction::triggered, this,
          [this] { openMenu(strip_->mapToGlobal(QPoint(0, strip_->height()))); });
  addAction(altR);
  addHelpKey(this, "register.html");

  resize(pixelsOf(10720), pixelsOf(8365));
  // Closing a dialog hides it; only a backup's window goes with it (WA_DeleteOnClose), so
  // the register's window, its list and its sort flags live for the run.
  installEventFilter(this);
  // Only the live window listens, and the destructor removes it under the same test; its notices
  // arrive in registerChanged.
  if (!readOnly())
    session_.addListener(this);
  refill();
  setHint(kWindowHint);
}

RegisterWindow::~RegisterWindow() {
  if (!readOnly())
    session_.removeListener(this);
}

// The backup's own list when there is one; otherwise the session's current list, which may be null
// and is replaced when another account opens.
const reg::RegisterList *RegisterWindow::list() const {
  return backup_ ? backup_.get() : session_.registerList();
}

reg::RegisterList *RegisterWindow::mutableList() {
  return backup_ ? backup_.get() : session_.registerList();
}

// A bold heading band; clicking it opens the record menu through eventFilter.
void RegisterWindow::buildStrip(QVBoxLayout *layout) {
  strip_ = new QLabel("Register", this);
  strip_->setObjectName("Picture1");
  QFont font = strip_->font();
  font.setBold(true);
  strip_->setFont(font);
  strip_->setFixedHeight(pixelsOf(330));
  strip_->setContentsMargins(pixelsOf(100), 0, 0, 0);
  strip_->setAutoFillBackground(true);
  strip_->setBackgroundRole(QPalette::Mid);
  strip_->setForegroundRole(QPalette::BrightText);
  strip_->setCursor(Qt::PointingHandCursor);
  strip_->installEventFilter(this);
  layout->addWidget(strip_);
}

// The buttons come from kToolButtons; each button's widget is watched so that entering it shows
// its hint.
void RegisterWindow::buildToolbar() {
  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolbar_->setIconSize({20, 20});
  // Thirteen captioned buttons have to fit the window's width.
  toolbar_->setStyleSheet("QToolButton { padding: 1px 0px; margin: 0px; }");
  for (const auto &button : kToolButtons) {
    const QString key = button.key;
    QAction *action = toolbar_->addAction(themeIcon(button.icon), key);
    action->setObjectName("tb" + key);
    bind(action, button.command);
    connect(action, &QAction::triggered, this, [this, run = button.command] { command(run); });
    // An action with no widget gets no hint.
    if (QWidget *widget = toolbar_->widgetForAction(action)) {
      hints_[widget] = button.hint;
      widget->installEventFilter(this);
    }
    if (button.separatorAfter)
      toolbar_->addSeparator();
  }
  toolbar_->installEventFilter(this);
}

// The menu items come from kMenuEntries. Positive Pay and the archive entry are added only for the
// live register, and they carry no Command, so applyStates leaves them enabled.
void RegisterWindow::buildMenu() {
  start_ = new QMenu("&Record", this);
  start_->setObjectName("start");
  for (const auto &entry : kMenuEntries) {
    if (!entry.command && QString(entry.name).isEmpty()) {
      start_->addSeparator();
      continue;
    }
    QAction *action = start_->addAction(entry.caption);
    action->setObjectName(entry.name);
    if (entry.command) {
      bind(action, *entry.command);
      connect(action, &QAction::triggered, this, [this, run = *entry.command] { command(run); });
    }
  }
  if (!readOnly()) {
    start_->addSeparator();
    QAction *positivePay = start_->addAction(qs(reg::msg::kPayMenuEntry));
    positivePay->setObjectName("rPositivePay");
    connect(positivePay, &QAction::triggered, this, [this] { openPositivePay(session_, this); });
  }
  // rPaste always comes from kMenuEntries, so findChild finds it; it becomes the bold default
  // entry.
  QAction *paste = start_->findChild<QAction *>("rPaste");
  QFont bold = paste->font();
  bold.setBold(true);
  paste->setFont(bold);
  start_->setDefaultAction(paste);
  // The getter is asked when the entry is used and returns the record selected at that moment, or
  // null.
  if (!readOnly())
    addArchiveEntry(*start_, session_, [this]() -> const reg::RegisterRecord * {
      const auto row = selectedRow();
      const auto *shown = row ? model_->rowAt(static_cast<int>(*row)) : nullptr;
      return shown ? &shown->record : nullptr;
    });
}

void RegisterWindow::buildList() {
  // The model reads through list(), so it shows the backup or the session's current list without
  // being told which.
  model_ = new RegisterModel([this] { return list(); }, this);
  view_ = new QTableView(this);
  view_->setObjectName("ListView1");
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setWordWrap(false);
  view_->setIconSize({16, 16});
  view_->verticalHeader()->hide();
  // Every row is as high as a line: the view never measures 100,000 rows one by one.
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  auto *header = view_->horizontalHeader();
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  // Column 2, the payee, stretches to take the width left over.
  const int widths[] = {1000, 1850, 3400, 2200, 1650};
  for (int column = 0; column < 5; ++column)
    view_->setColumnWidth(column, pixelsOf(widths[column]));
  header->setSectionResizeMode(2, QHeaderView::Stretch);
  // A header click sorts through sortByColumn, which keeps the sort state in sort_.
  connect(header, &QHeaderView::sectionClicked, this, [this](int column) { sortByColumn(column); });
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  // A right click first selects and rates the row under the cursor, so the menu acts on that row;
  // on empty space the menu still opens.
  connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    const QModelIndex index = view_->indexAt(at);
    if (index.isValid()) {
      selectRow(static_cast<std::size_t>(index.row()));
      ShowRecordState(static_cast<std::size_t>(index.row()));
    }
    openMenu(view_->viewport()->mapToGlobal(at));
  });
  // A double click pastes directly through command() rather than through an action.
  connect(view_, &QAbstractItemView::doubleClicked, this, [this] { command(Command::Paste); });
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) {
            if (current.isValid())
              ShowRecordState(static_cast<std::size_t>(current.row()));
          });
  view_->installEventFilter(this);
  view_->viewport()->installEventFilter(this);
}

// The current index must also be selected, so a current row whose selection was cleared counts as
// none.
std::optional<std::size_t> RegisterWindow::selectedRow() const {
  const QModelIndex current = view_->selectionModel()->currentIndex();
  // A row the view still shows after the list was replaced, before the window was told, may
  // be past the new list's end.
  if (!current.isValid() || !view_->selectionModel()->isRowSelected(current.row(), {}) ||
      !model_->rowAt(current.row()))
    return std::nullopt;
  return static_cast<std::size_t>(current.row());
}

// Making the row current and selected keeps the single-row selection that selectedRow() reads.
void RegisterWindow::selectRow(std::size_t row) {
  const QModelIndex index = model_->index(static_cast<int>(row), 0);
  view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
  view_->scrollTo(index);
}

void RegisterWindow::showRows() {
  const auto &store = session_.store();
  model_->show(qs(store.documentWord), !store.hidesColorBars(), colorOf(store.barColor));
}

// Redraws everything from the list and the store. For an empty list, panel 1 ends in "0" and
// Backup, Paste, Stub, Void, Delete, Search and Print are all unwanted. Otherwise row 0 is
// selected and rated.
void RegisterWindow::refill() {
  const auto &store = session_.store();
  showRows();
  const std::size_t rows = list() ? list()->rows().size() : 0;
  setWanted({Command::Backup}, rows > 0);
  panels_[1]->setText(qs(app::msg::kRecordsHead) + QString::number(rows) + " ");
  const QString title = qs(store.documentWord) + qs(reg::msg::kTitleMiddle);
  if (readOnly()) {
    setWindowTitle(title + qs(reg::msg::kBackupTitleHead) +
                   qs(list()->registerFile().filename().string()));
    strip_->setText(qs(reg::msg::kBackupStrip));
    panels_[2]->hide(); // a backup carries no balance
  } else {
    setWindowTitle(title + qs(session_.account().name));
    const auto *balance = session_.balance();
    // With no balance object, panel 2 is left empty.
    panels_[2]->setText(balance ? qs(balance->balanceText(store.currencyMark)) + " " : QString());
  }
  ResetList();
  if (rows > 0)
    ShowRecordState(0);
}

// With rows, this only turns Search and Print back on and selects row 0; Paste, Stub, Void and
// Delete are left to ShowRecordState.
void RegisterWindow::ResetList() {
  view_->setShowGrid(!session_.store().hidesGridLines());
  const bool rows = list() && !list()->rows().empty();
  if (rows) {
    selectRow(0);
    setWanted({Command::Search, Command::Print}, true);
  } else {
    setWanted({Command::Paste, Command::Stub, Command::Void, Command::Delete, Command::Search,
               Command::Print},
              false);
  }
  applyStates();
}

// For a record whose memo is the void word, Stub, Void and Paste go off and Delete goes on. For
// any other record, those three go on and Delete keeps its last state.
void RegisterWindow::ShowRecordState(std::optional<std::size_t> row) {
  const auto *shown = row ? model_->rowAt(static_cast<int>(*row)) : nullptr;
  if (!shown)
    return;
  const bool isVoid = shown->record.memo == reg::msg::kVoid;
  setWanted({Command::Stub, Command::Void, Command::Paste}, !isVoid);
  if (isVoid)
    setWanted({Command::Delete}, true);
  applyStates();
}

// A command that was never set here counts as wanted in applyStates.
void RegisterWindow::setWanted(std::initializer_list<Command> commands, bool enabled) {
  for (const Command command : commands)
    wanted_[command] = enabled;
}

// An action is enabled only when it is wanted (or unset) and commandAllowed accepts it for the
// current read-only and busy state; this runs on both the toolbar and the menu.
void RegisterWindow::applyStates() {
  auto apply = [this](QAction *action) {
    const auto command = commandOf(action);
    if (!command)
      return;
    const auto wanted = wanted_.find(*command);
    action->setEnabled((wanted == wanted_.end() || wanted->second) &&
                       reg::commandAllowed(*command, readOnly(), busy_));
  };
  for (QAction *action : toolbar_->actions())
    apply(action);
  for (QAction *action : start_->actions())
    apply(action);
}

// The selected record is remembered by its fileIndex, read before the sort moves the rows. If
// nothing was selected, or the record is not found afterwards, ResetList selects row 0.
void RegisterWindow::sortByColumn(int column) {
  auto *rows = mutableList();
  if (!rows || column < 0 || column >= model_->columnCount())
    return;
  const auto selected = selectedRow();
  const std::optional<std::size_t> kept =
      selected ? std::optional(rows->rows()[*selected].fileIndex) : std::nullopt;
  // The wait cursor is set and restored in pairs around the sort and the model reset.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  rows->sortByClick(sort_, column, session_.locale());
  showRows();
  QApplication::restoreOverrideCursor();
  // The record that was selected stays selected where the sort put it.
  for (std::size_t i = 0; kept && i < rows->rows().size(); ++i)
    if (rows->rows()[i].fileIndex == *kept) {
      selectRow(i);
      ShowRecordState(i);
      return;
    }
  ResetList();
}

// The session's notice that the register changed: the whole window is refilled.
void RegisterWindow::registerChanged() {
  refill();
}

void RegisterWindow::setHint(const QString &text) {
  panels_[0]->setText(text);
}

// States are applied first so the menu reflects the current selection and busy flag.
void RegisterWindow::openMenu(const QPoint &at) {
  applyStates();
  start_->exec(at);
}

// busy_ stays true while `work` runs, even if it runs the event loop. Done clears it and reapplies
// the states even if `work` throws.
void RegisterWindow::whilePrinting(const std::function<void()> &work) {
  busy_ = true;
  applyStates();
  struct Done {
    RegisterWindow &window;
    ~Done() {
      window.busy_ = false;
      window.applyStates();
    }
  } done{*this};
  work();
}

// Checked again because a double click and the Delete key call this without passing through an
// enabled action.
void RegisterWindow::command(Command command) {
  if (!reg::commandAllowed(command, readOnly(), busy_))
    return;
  const auto row = selectedRow();
  switch (command) {
  case Command::Close:
    close();
    break;
  case Command::Add:
    openRecordAdd(session_, this);
    break;
  case Command::Paste:
    pasteRecord();
    break;
  case Command::Stub:
    printStub();
    break;
  case Command::Void:
    // Void needs a selected row; Delete passes the optional row as it is.
    if (row)
      session::voidRecord(session_, row);
    break;
  case Command::Delete:
    session::deleteRecord(session_, row);
    break;
  case Command::Deposit:
    openDepositAdd(session_, this);
    break;
  case Command::Balance:
    session_.askBalance();
    break;
  case Command::Search:
    openRegisterSearch(session_, this);
    break;
  case Command::Backup:
    backupRegister();
    break;
  case Command::Print:
    printReport();
    break;
  case Command::View:
    viewBackup();
    break;
  case Command::Calculate:
    // The calculator is started with the account's data folder.
    platform::runCalculator(session_.account().dataFolder, session_.prompter());
    break;
  }
}

// The selected record, or null, goes to the session. A non-empty return is refusal text shown as a
// hint; on success the window only hides.
void RegisterWindow::pasteRecord() {
  const auto row = selectedRow();
  const auto *shown = row ? model_->rowAt(static_cast<int>(*row)) : nullptr;
  const std::string refused = session::PasteRecord(session_, shown ? &shown->record : nullptr);
  if (!refused.empty()) {
    setHint(qs(refused));
    return;
  }
  hide();
}

// The wait notice and cursor appear only if the session calls back. The cursor is restored after
// busy_ has been cleared.
void RegisterWindow::printStub() {
  const auto row = selectedRow();
  const auto *shown = row ? model_->rowAt(static_cast<int>(*row)) : nullptr;
  const reg::RegisterRecord *record = shown ? &shown->record : nullptr;
  std::string refused;
  bool waiting = false;
  whilePrinting([&] {
    refused = session::PrintStub(session_, record, [&] {
      showWaitNotice(this);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      waiting = true;
    });
  });
  if (waiting)
    QApplication::restoreOverrideCursor();
  if (!refused.empty())
    setHint(qs(refused));
}

// The total is the list's withdrawal total, formatted for the locale; no search text is passed.
void RegisterWindow::printReport() {
  const auto *rows = list();
  if (!rows)
    return;
  const std::string total = reg::reportTotalText(rows->withdrawalTotal, session_.locale());
  whilePrinting([&] { printRegisterReport(session_, rows->rows(), total, this); });
}

// Nothing happens for an empty list; the backup's result is ignored, and afterwards row 0 is
// selected again.
void RegisterWindow::backupRegister() {
  if (!list() || list()->rows().empty())
    return;
  whilePrinting([&] { (void)session::backupRegister(session_); });
  ResetList();
}

// The chosen file opens in a separate, modeless child window that deletes itself on close; an
// empty choice means the user cancelled.
void RegisterWindow::viewBackup() {
  const std::string file = session_.prompter().chooseFile(std::string(reg::msg::kViewBackupTitle),
                                                          std::string(reg::msg::kViewFilter),
                                                          session_.account().dataFolder.string());
  if (file.empty())
    return;
  auto *viewer = new RegisterWindow(session_, this, file);
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->show();
}

bool RegisterWindow::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::Enter:
    if (const auto hint = hints_.find(watched); hint != hints_.end())
      setHint(QString(hint->second).replace("%w", qs(session_.store().documentWord).toLower()));
    else if (watched == view_->viewport())
      setHint(kListHint);
    else if (watched == this || watched == strip_)
      setHint(kWindowHint);
    break;
  case QEvent::MouseButtonPress:
    if (watched == strip_)
      openMenu(strip_->mapToGlobal(QPoint(0, strip_->height())));
    else if (qobject_cast<QStatusBar *>(watched))
      setHint({});
    break;
  case QEvent::KeyPress:
    if (watched == view_ && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
      if (reg::deleteKeyActs(selectedRow().has_value(), list() ? list()->rows().size() : 0))
        command(Command::Delete);
      // Delete on the list is always consumed here, whether or not deleteKeyActs let it act.
      return true;
    }
    break;
  default:
    break;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace qm::ui
