/*
 * Runs the payee editor window: a tickable list of the editor's entries, a toolbar, a record menu
 * and a status bar, all driving one PayeeEditing object. Toolbar, menu, key and mouse commands
 * call into editing_ or into session functions. showList then reloads the model from the entries
 * and restores the selection, and updateControls enables the toolbar and menu from the editing
 * state. The showing_ flag keeps selection changes made while the list is refilled from being
 * passed back as user choices. Closing by any route passes through done, which tells the session
 * once that the editor closed and whether a cheque was filled.
 */
#include "ui/payees/payee_editor_window.h"

#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/twips.h"
#include "core/payees/messages.h"
#include "core/session/payee_editor_session.h"
#include "ui/app/help_window.h"
#include "ui/app/qt_text.h"
#include "ui/app/theme_icons.h"
#include "ui/app/wait_notice.h"
#include "ui/payees/payee_dialog.h"
#include "ui/payees/payee_list_model.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm::ui {
namespace msg = payees::msg;
using app::pixelsOf;

// Picture1: the "Records" caption above the toolbar; a click opens the record menu, and the
// caption is shown highlighted while the menu is open.
class RecordsStrip : public QWidget {
public:
  explicit RecordsStrip(QWidget *parent) : QWidget(parent) {
    setObjectName("Picture1");
    setFixedHeight(pixelsOf(375));
    setCursor(Qt::PointingHandCursor);
  }
  std::function<void()> clicked;
  void setHighlighted(bool on) {
    highlighted_ = on;
    // repaint draws at once rather than waiting for the event loop, so the highlight appears
    // before the menu's blocking exec and disappears as soon as exec returns.
    repaint();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    // The highlight rectangle is drawn only while highlighted, and the text switches to the
    // highlighted-text colour so it stays readable on it.
    if (highlighted_)
      painter.fillRect(
          QRect(QPoint(pixelsOf(50), pixelsOf(50)), QPoint(pixelsOf(900), pixelsOf(300))),
          palette().highlight());
    painter.setPen(highlighted_ ? palette().highlightedText().color() : palette().text().color());
    painter.drawText(QRect(pixelsOf(100), pixelsOf(75), width(), pixelsOf(225)),
                     Qt::AlignLeft | Qt::AlignVCenter, "Records");
  }
  void mousePressEvent(QMouseEvent *) override {
    // clicked may be empty; the editor window sets it to open the record menu.
    if (clicked)
      clicked();
  }

private:
  bool highlighted_ = false;
};

PayeeEditorWindow::PayeeEditorWindow(session::AccountSession &session, QWidget *parent)
    : QDialog(parent), session_(session), editing_(session.payeeEditor()),
      strip_(new RecordsStrip(this)), toolbar_(new QToolBar(this)),
      model_(new PayeeListModel(editing_, this)), list_(new QTableView(this)),
      tipPanel_(new QLabel(this)), countPanel_(new QLabel(this)) {
  setObjectName("frmFPayees");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // All building and the first fill of the list run inside app::trapErrors, with the prompter and
  // the load procedure's message.
  app::trapErrors(session_.prompter(), msg::kFormLoadProcedure, [this] {
    buildToolbar();
    buildMenu();
    list_->setObjectName("ListView1");
    setUpTickListView(list_, model_);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->horizontalHeader()->setHighlightSections(false);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setContextMenuPolicy(Qt::NoContextMenu);
    list_->setWordWrap(false);
    // Both the view and its viewport are filtered: eventFilter takes key presses from the view and
    // enter, leave and mouse presses from the viewport, telling them apart by the watched object.
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    list_->viewport()->setMouseTracking(true);
    connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
      // Only the payee column's header sorts; clicks on the other headers do nothing.
      if (column == TickListModel::kPayee)
        sortByPayee();
    });
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
              // While showList sets the current index, the change comes from the program and is
              // not passed to editing_. An invalid index, as after a cleared selection, is ignored
              // as well.
              if (showing_ || !current.isValid())
                return;
              editing_.select(static_cast<std::size_t>(current.row()));
              updateControls();
            });
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { makeACheck(); });

    auto *status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    status->setSizeGripEnabled(false);
    tipPanel_->setObjectName("Panel1");
    countPanel_->setObjectName("Panel2");
    status->addWidget(tipPanel_, 1);
    status->addPermanentWidget(countPanel_);

    // A click on the strip and Alt+R open the same menu.
    strip_->clicked = [this] { openRecordMenu(); };
    // Command1 "Alt-&R": a hidden button whose only work is its key.
    auto *altR = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
    connect(altR, &QShortcut::activated, this, [this] { openRecordMenu(); });
    addHelpKey(this, "payees.html");

    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(toolbar_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(pixelsOf(80), 0, pixelsOf(80), 0);
    layout->setSpacing(pixelsOf(60));
    layout->addWidget(strip_);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addWidget(status);
    resize(pixelsOf(8300), pixelsOf(6285));

    // The session opens the editor and editing_ reloads its entries before showList runs, because
    // showList reads those entries.
    session::openPayeeEditor(session_);
    editing_.listReloaded();
    setWindowTitle(qs(payees::PayeeEditorList::windowTitle(session_.store().accountName())));
    showList();
    showTip(msg::kHintWindow);
  });
}

void PayeeEditorWindow::buildToolbar() {
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolbar_->setIconSize(QSize(20, 20));
  // In this table a null caption marks a separator and a null command means Close.
  struct Button {
    const char *caption;
    std::initializer_list<const char *> icon;
    QStyle::StandardPixmap fallback; // when neither the theme nor the program has the icon
    const char *tip;
    void (PayeeEditorWindow::*command)();
  };
  using S = QStyle;
  const Button buttons[] = {
      {"Close", {"application-exit"}, S::SP_DialogCloseButton, " Close & save changes ", nullptr},
      {nullptr, {}, S::SP_CustomBase, nullptr, nullptr},
      {"New", {"list-add"}, S::SP_FileIcon, " Add new payee ", &PayeeEditorWindow::addPayee},
      {"Paste",
       {"edit-paste"},
       S::SP_DialogApplyButton,
       " Paste selected record data into the Main dialog. ",
       &PayeeEditorWindow::makeACheck},
      {"Edit",
       {"document-edit", "document-properties"},
       S::SP_FileDialogDetailedView,
       " Edit selected  ",
       &PayeeEditorWindow::editPayee},
      {"Delete",
       {"edit-delete", "list-remove"},
       S::SP_TrashIcon,
       " Delete selected record ",
       &PayeeEditorWindow::deletePayee},
      {nullptr, {}, S::SP_CustomBase, nullptr, nullptr},
      {"Up", {"go-up"}, S::SP_ArrowUp, " Move selected Up ", &PayeeEditorWindow::moveUp},
      {"Down", {"go-down"}, S::SP_ArrowDown, " Move selected Down ", &PayeeEditorWindow::moveDown},
      {nullptr, {}, S::SP_CustomBase, nullptr, nullptr},
      {"Print",
       {"document-print"},
       S::SP_FileIcon,
       " Print payee data ",
       &PayeeEditorWindow::printList},
      {"Backup",
       {"document-save-as", "document-save"},
       S::SP_DialogSaveButton,
       " Backup payee data ",
       &PayeeEditorWindow::backupList},
      {" Restore ",
       {"document-open", "document-revert"},
       S::SP_DialogOpenButton,
       " Restore payee data ",
       &PayeeEditorWindow::restoreList},
  };
  for (const auto &button : buttons) {
    if (!button.caption) {
      toolbar_->addSeparator();
      continue;
    }
    const QString caption = button.caption;
    QIcon icon = themeIcon(button.icon);
    // When the theme gives no icon, the style's standard pixmap stands in.
    if (icon.isNull())
      icon = style()->standardIcon(button.fallback);
    QAction *action = toolbar_->addAction(icon, caption);
    // The object name drops the caption's padding: " Restore " becomes "tbRestore".
    action->setObjectName("tb" + caption.trimmed());
    const std::string tip = button.tip;
    connect(action, &QAction::hovered, this, [this, tip] { showTip(tip); });
    const auto command = button.command;
    connect(action, &QAction::triggered, this, [this, command] {
      if (command)
        (this->*command)();
      else
        close();
    });
    // buttons_ is keyed by the caption as written, spaces included. updateControls looks the
    // buttons up by "Up", "Paste" and the like, so those captions must match exactly; " Restore "
    // is never looked up.
    buttons_[caption] = action;
  }
}

void PayeeEditorWindow::buildMenu() {
  menu_ = new QMenu(this);
  menu_->setObjectName("start");
  struct Item {
    const char *name;
    const char *caption;
    void (PayeeEditorWindow::*command)();
  };
  const Item items[] = {
      {"pUse", "Make a check  (paste)", &PayeeEditorWindow::makeACheck},
      {"pEdit", "Edit ", &PayeeEditorWindow::editPayee},
      {"pAdd", "Add                         Ins", &PayeeEditorWindow::addPayee},
      {"pDelete", "Delete                     Del", &PayeeEditorWindow::deletePayee},
      {"pUp", "Move up", &PayeeEditorWindow::moveUp},
      {"pDown", "Move down", &PayeeEditorWindow::moveDown},
      {"pPrint", "Print list", &PayeeEditorWindow::printList},
      {"pBackup", "Backup list", &PayeeEditorWindow::backupList},
      {"pRestore", "Restore list", &PayeeEditorWindow::restoreList},
      {"pCancel", "Cancel", nullptr},
      {"pClose", "Close (save)", nullptr},
  };
  for (const auto &item : items) {
    // Separators split the list commands from Print, Backup and Restore, and those from Cancel and
    // Close.
    if (std::string_view(item.name) == "pCancel" || std::string_view(item.name) == "pPrint")
      menu_->addSeparator();
    QAction *action = menu_->addAction(item.caption);
    action->setObjectName(item.name);
    const auto command = item.command;
    // Cancel and Close both have no command; only Close closes the window, while Cancel just lets
    // the menu go away.
    const bool closes = std::string_view(item.name) == "pClose";
    connect(action, &QAction::triggered, this, [this, command, closes] {
      if (command)
        (this->*command)();
      else if (closes)
        close();
    });
    menuItems_[item.name] = action;
  }
}

// ---------------------------------------------------------------- the list

void PayeeEditorWindow::showList() {
  // showing_ stays set while the model reloads and the current index is restored, so the
  // currentRowChanged handler ignores these changes.
  showing_ = true;
  showTickListBars(list_, session_.store());
  model_->reload();
  if (const auto selected = editing_.selected()) {
    const QModelIndex index = model_->index(static_cast<int>(*selected), TickListModel::kPayee);
    list_->setCurrentIndex(index);
    list_->scrollTo(index);
  } else {
    list_->clearSelection();
  }
  showing_ = false;
  // Controls are updated after showing_ is cleared, from the selection editing_ holds.
  updateControls();
}

void PayeeEditorWindow::updateControls() {
  // The toolbar and the menu each take their enabled states from their own state in editing_. New,
  // Restore, Add, Cancel and Close are never disabled here.
  const auto toolbar = editing_.toolbar();
  buttons_["Up"]->setEnabled(toolbar.up);
  buttons_["Down"]->setEnabled(toolbar.down);
  buttons_["Paste"]->setEnabled(toolbar.paste);
  buttons_["Edit"]->setEnabled(toolbar.edit);
  buttons_["Delete"]->setEnabled(toolbar.remove);
  buttons_["Print"]->setEnabled(toolbar.print);
  buttons_["Backup"]->setEnabled(toolbar.backup);
  const auto menu = editing_.menu();
  menuItems_["pUse"]->setEnabled(menu.paste);
  menuItems_["pEdit"]->setEnabled(menu.edit);
  menuItems_["pDelete"]->setEnabled(menu.remove);
  menuItems_["pUp"]->setEnabled(menu.up);
  menuItems_["pDown"]->setEnabled(menu.down);
  menuItems_["pPrint"]->setEnabled(menu.print);
  menuItems_["pBackup"]->setEnabled(menu.backup);
  countPanel_->setText(qs(app::msg::kRecordsHead) + QString::number(editing_.entries().size()));
}

void PayeeEditorWindow::showTip(std::string_view tip) {
  tipPanel_->setText(qs(tip));
}

QString PayeeEditorWindow::statusTip() const {
  return tipPanel_->text();
}

QString PayeeEditorWindow::recordsPanel() const {
  return countPanel_->text();
}

bool PayeeEditorWindow::eventFilter(QObject *watched, QEvent *event) {
  // Entering and leaving the list swaps the status tip. A mouse press goes to listMousePressed,
  // whose return decides whether the view still gets the press.
  if (watched == list_->viewport()) {
    if (event->type() == QEvent::Enter)
      showTip(msg::kHintList);
    else if (event->type() == QEvent::Leave)
      showTip(msg::kHintWindow);
    else if (event->type() == QEvent::MouseButtonPress)
      return listMousePressed(static_cast<QMouseEvent *>(event));
  } else if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Insert and Delete run the add and delete commands. Up and Down move the selection through
    // editing_ instead of the view, then showList redraws it; each of these keys is consumed.
    if (key == Qt::Key_Insert) {
      addPayee();
      return true;
    }
    if (key == Qt::Key_Delete) {
      deletePayee();
      return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      if (key == Qt::Key_Up)
        editing_.selectPrevious();
      else
        editing_.selectNext();
      showList();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool PayeeEditorWindow::listMousePressed(QMouseEvent *event) {
  bool handled = false;
  app::trapErrors(session_.prompter(), msg::kMouseDownProcedure, [&] {
    // rowAt gives -1 below the last row, so a press on the blank area counts as not on an entry.
    const int row = list_->rowAt(event->position().toPoint().y());
    const bool onEntry = row >= 0 && row < static_cast<int>(editing_.entries().size());
    // editing_ is told about every press, with the row when it is on an entry and nothing
    // otherwise.
    editing_.pressed(onEntry ? std::optional<std::size_t>(row) : std::nullopt);
    list_->setFocus();
    // A left click on an entry is not consumed: the view selects the row and toggles a clicked
    // tick, and its currentRowChanged handler then calls select.
    if (onEntry && event->button() == Qt::LeftButton) {
      updateControls();
      return; // the view selects the row and toggles a tick clicked on
    }
    // Every other press is consumed. On an entry, showList shows the selection editing_ made; a
    // right button also opens the menu at the cursor with "Make a check" as its default.
    handled = true;
    if (onEntry)
      showList();
    else
      updateControls();
    if (event->button() == Qt::RightButton) {
      menu_->setDefaultAction(menuItems_["pUse"]);
      menu_->exec(event->globalPosition().toPoint());
    }
  });
  return handled;
}

void PayeeEditorWindow::openRecordMenu() {
  // The menu's enabled states are refreshed before it opens, and the strip stays highlighted for
  // as long as the blocking exec lasts.
  updateControls();
  strip_->setHighlighted(true);
  menu_->setDefaultAction(menuItems_["pEdit"]);
  menu_->exec(strip_->mapToGlobal(QPoint(0, strip_->height())));
  strip_->setHighlighted(false);
}

// ---------------------------------------------------------------- commands

void PayeeEditorWindow::openDialog(payees::PayeeDialog dialog) {
  PayeeDialogWindow window(
      {editing_, session_.store().currencyMark, session_.locale(), session_.prompter()},
      std::move(dialog), this);
  // The list is shown again however the dialog closed, since its OK may already have stored an
  // entry.
  window.exec();
  showList();
}

void PayeeEditorWindow::addPayee() {
  openDialog(editing_.startAdd());
}

void PayeeEditorWindow::editPayee() {
  // startEdit takes the currency mark and returns nothing when there is no entry to edit.
  auto dialog = editing_.startEdit(session_.store().currencyMark);
  if (!dialog) {
    showTip(msg::kNothingToEdit);
    return;
  }
  openDialog(std::move(*dialog));
}

void PayeeEditorWindow::deletePayee() {
  if (!editing_.selected()) {
    showTip(msg::kNothingToDelete);
    return;
  }
  // The prompter is passed to removeSelected, and the list is redrawn afterwards.
  editing_.removeSelected(session_.prompter());
  showList();
}

void PayeeEditorWindow::moveUp() {
  editing_.moveUp();
  showList();
}

void PayeeEditorWindow::moveDown() {
  editing_.moveDown();
  showList();
}

void PayeeEditorWindow::makeACheck() {
  const auto selected = editing_.selected();
  if (!selected) {
    showTip(msg::kNothingSelected);
    return;
  }
  // The selected entry goes into the cheque, and pasted_ is set so that done reports it to the
  // session when the window closes.
  session::pasteIntoCheque(session_, editing_.entries()[*selected]);
  pasted_ = true;
  close();
}

void PayeeEditorWindow::sortByPayee() {
  // Each click flips the direction; because sortAscending_ starts false, the first click sorts
  // ascending.
  sortAscending_ = !sortAscending_;
  session::sortByPayee(session_, editing_, sortAscending_);
  showList();
}

void PayeeEditorWindow::printList() {
  // The callback puts up the wait notice and the wait cursor. The cursor is restored afterwards
  // only if one is set, as the callback may not have run.
  session::printPayeeList(session_, [this] {
    showWaitNotice(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  });
  if (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
}

void PayeeEditorWindow::backupList() {
  (void)session::backupPayeeList(session_);
}

void PayeeEditorWindow::restoreList() {
  // The list is reloaded and shown only when the restore actually happened.
  if (session::restorePayeeList(session_) == payees::RestoreOutcome::Restored) {
    editing_.listReloaded();
    showList();
  }
}

void PayeeEditorWindow::done(int result) {
  // The window can be closed by the close box, close() or accept, and closed_ makes
  // closePayeeEditor run only once. pasted_ is cleared after it has been passed on.
  if (!closed_) {
    closed_ = true;
    (void)session::closePayeeEditor(session_, true, pasted_);
    pasted_ = false;
  }
  QDialog::done(result);
}

} // namespace qm::ui
