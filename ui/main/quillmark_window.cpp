#include "ui/main/quillmark_window.h"

#include "core/accounts/messages.h"
#include "core/app/accounts_file.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/twips.h"
#include "core/cheque/messages.h"
#include "core/security/registry_file.h"
#include "core/session/register_actions.h"
#include "core/settings/settings_file.h"
#include "platform/calculator.h"
#include "platform/qt_printers.h"
#include "ui/accounts/accounts_window.h"
#include "ui/app/calendar_window.h"
#include "ui/app/cheque_canvas.h"
#include "ui/app/help_window.h"
#include "ui/app/instance_server.h"
#include "ui/app/key_filter.h"
#include "ui/app/messages.h"
#include "ui/app/qt_text.h"
#include "ui/app/stored_colour.h"
#include "ui/app/theme_icons.h"
#include "ui/batch/batch_window.h"
#include "ui/payees/payee_editor_window.h"
#include "ui/register/register_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace qm::ui {
namespace fs = std::filesystem;
using app::MsgIcon;

namespace {

void setTextKeepingCaret(QLineEdit *box, const std::string &text) {
  const QString wanted = qs(text);
  if (box->text() != wanted)
    box->setText(wanted);
}

// The cheque-number font "Checkbook" when installed; otherwise a monospaced face that
// reads like the coded line of a cheque.
QFont codedLineFont() {
  QFont font;
  font.setFamilies({"Checkbook", "MICR E13B", "GnuMICR", "DejaVu Sans Mono", "Liberation Mono"});
  font.setPointSize(10);
  font.setBold(true);
  return font;
}

// Each command's picture, by its freedesktop names (theme_icons.h), the same on the toolbar,
// its Print menu and the pop-up menu.
QIcon commandIcon(Quillmark::Command command) {
  using Command = Quillmark::Command;
  switch (command) {
  case Command::Quit:
    return themeIcon({"application-exit"});
  case Command::Print:
    return themeIcon({"document-print"});
  case Command::Batch:
    return themeIcon({"document-multiple", "emblem-documents"});
  case Command::Accounts:
    return themeIcon({"x-office-address-book"});
  case Command::Register:
    return themeIcon({"x-office-spreadsheet"});
  case Command::Payees:
    return themeIcon({"system-users"});
  case Command::Layout:
    return themeIcon({"document-page-setup"});
  case Command::Settings:
    return themeIcon({"preferences-system"});
  case Command::Endorse:
    return themeIcon({"document-sign", "document-edit", "mail-signed"});
  case Command::Calculator:
    break;
  }
  return themeIcon({"accessories-calculator"});
}

} // namespace

Quillmark::Quillmark(DesktopServices services)
    : services_(std::move(services)), prompter_(*services_.prompter),
      session_({services_.dataFolder, services_.locale, services_.clock.get(), services_.prompter,
                services_.registryFile, services_.shell, services_.printers,
                [](const fs::path &file) { return platform::loadPicture(file); }}) {
  setObjectName("Quillmark");
  setWindowTitle(qs(std::string(app::msg::kAppTitle)));
  setWindowIcon(applicationIcon());
  session_.addListener(this);
  buildFace();
  buildToolbar();
  buildKeysAndMenu();
  addHelpKey(this, "printing.html");
  calendar_ = new CalendarWindow(this);
  calendar_->dayTaken = [this](app::CivilDate day) {
    session_.pickDay(day);
    payTo_->setFocus();
  };
  instances_ = new InstanceServer([this] { killMe(); }, this);
  accounts_ = new AccountsWindow(
      services_.dataFolder, prompter_,
      {[this](const std::string &text) { return checkMe(text); },
       [this](const accounts::NewAccount &request, const accounts::AddResult &result,
              QWidget *owner) { newAccountSettings(request, result, owner); },
       [this] { killMe(); }, services_.restartProgram},
      this);
}

Quillmark::~Quillmark() {
  // The windows kept for this one (the settings window) work on its store: they go while
  // the store is still there.
  qDeleteAll(findChildren<QDialog *>(Qt::FindDirectChildrenOnly));
  session_.removeListener(this);
}

// ---------------------------------------------------------------- the face

QLabel *Quillmark::addLabel(const char *name, const QString &text, int x, int y, int w, int h) {
  auto *label = new QLabel(text, canvas_);
  label->setObjectName(name);
  label->setGeometry(x, y, w, h);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

QLineEdit *Quillmark::addField(const char *name, int x, int y, int w, int h) {
  auto *field = new QLineEdit(canvas_);
  field->setObjectName(name);
  field->setGeometry(x, y, w, h);
  field->installEventFilter(this);
  return field;
}

void Quillmark::buildFace() {
  canvas_ = new ChequeCanvas(this);
  setCentralWidget(canvas_);
  const int m = face::kMargin;
  QFont bold = font();
  bold.setBold(true);
  QFont caption = font();
  caption.setPointSizeF(7);
  QFont owner = bold;
  owner.setPointSizeF(owner.pointSizeF() + 1.5);

  addLabel("Label11", "", m, 16, 230, 20)->setFont(owner);
  addLabel("Label1", "", m, 36, 230, 16);
  addLabel("Label2", "", m, 52, 230, 16);
  addLabel("Label7", "Bank name", 260, 16, 200, 20)->setFont(bold);
  addLabel("Label3", "Address 1", 260, 36, 200, 16);
  addLabel("Label6", "Address 2", 260, 52, 200, 16);

  chkNo_ = addLabel("ChkNo", "", 520, 14, 120, 24);
  QFont number = owner;
  number.setPointSizeF(owner.pointSizeF() + 1);
  chkNo_->setFont(number);
  chkNo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  chkNo_->setToolTip("Click to edit next check #");
  chkNo_->setCursor(Qt::PointingHandCursor);
  chkNo_->installEventFilter(this);

  addLabel("DateLabel", "DATE", 410, 78, 40, 20)->setFont(caption);
  chkDate_ = addField("ChkDate", 446, 74, 108, 24);
  chkDate_->setAlignment(Qt::AlignCenter);
  label4_ = addLabel("Label4", "??", 520, 74, 30, 24);
  label4_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label4_->hide();
  text4_ = addField("Text4", 550, 74, 26, 24);
  text4_->setMaxLength(2);
  text4_->setFrame(false);
  text4_->setText("00");
  text4_->hide();
  cmdCal_ = new QPushButton("+", canvas_);
  cmdCal_->setObjectName("cmdCal");
  cmdCal_->setGeometry(600, 74, 24, 24);
  cmdCal_->setToolTip("Calendar");
  connect(cmdCal_, &QPushButton::clicked, this, &Quillmark::openCalendar);

  auto *payToLabel =
      addLabel("PayToLabel", "PAY TO THE\nORDER OF", m, face::kPayLineY - 26, 90, 26);
  payToLabel->setFont(caption);
  payTo_ = new QComboBox(canvas_);
  payTo_->setObjectName("PayTo");
  payTo_->setEditable(true);
  payTo_->setInsertPolicy(QComboBox::NoInsert);
  payTo_->setCompleter(nullptr); // completion follows the program's own rule
  payTo_->setGeometry(m + 90, face::kPayLineY - 26, 410, 24);
  payTo_->installEventFilter(this);
  payTo_->lineEdit()->installEventFilter(this);
  connect(payTo_, &QComboBox::textActivated, this, &Quillmark::payeePicked);
  connect(payTo_->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString &text) { session_.typed(&layout::ChequeFace::payee, ss(text)); });

  addLabel("lblCurrMark", "$", 528, face::kPayLineY - 26, 14, 24)->setFont(owner);
  amount_ = addField("Amount", 544, face::kPayLineY - 28, 96, 26);
  amount_->setAlignment(Qt::AlignCenter);
  amount_->setFont(owner);
  amount_->setText("0.00");
  connect(amount_, &QLineEdit::textEdited, this,
          [this](const QString &text) { session_.setAmount(ss(text)); });

  amountWord_ = addLabel("AmountWord", cheque::kInitialWords, m, face::kWordsLineY - 22, 560, 20);
  amountWord_->setWordWrap(false);
  QFont words = font();
  words.setItalic(true);
  amountWord_->setFont(words);
  addLabel("lblDollars", "Dollars", 584, face::kWordsLineY - 22, 60, 20)->setFont(bold);
  amountWord2_ = addLabel("AmountWord2", "", m, face::kWordsLineY + 2, 560, 20);
  amountWord2_->setFont(words);
  amountWord2_->hide();

  const char *tips[] = {" Additional info (i.e. phone#) ", " Additional  info (i.e. DL#) ",
                        " Additional info (i.e. SS#) "};
  for (int i = 0; i < 3; ++i) {
    notes_[i] = addField(i == 0   ? "Text1"
                         : i == 1 ? "Text2"
                                  : "Text3",
                         m, face::kNotesTop + i * face::kNotesStep, 240, 22);
    notes_[i]->setToolTip(tips[i]);
    notes_[i]->setPlaceholderText(i == 0 ? "Notes" : "");
    notes_[i]->hide();
    connect(notes_[i], &QLineEdit::textEdited, this,
            [this, i](const QString &text) { session_.typedNote(i, ss(text)); });
  }

  addLabel("ForLabel", "MEMO", m, face::kMemoLineY - 20, 44, 20)->setFont(caption);
  forAcc_ = addField("forAcc", m + 46, face::kMemoLineY - 24, 266, 22);
  forAcc_->setToolTip(" Optional Memo or the Account# for this payee ");
  connect(forAcc_, &QLineEdit::textEdited, this,
          [this](const QString &text) { session_.typed(&layout::ChequeFace::memo, ss(text)); });
  connect(chkDate_, &QLineEdit::textEdited, this,
          [this](const QString &text) { session_.typed(&layout::ChequeFace::dateText, ss(text)); });
  connect(text4_, &QLineEdit::textEdited, this, [this](const QString &text) {
    session_.typed(&layout::ChequeFace::partialYear, ss(text));
  });

  auto *image1 = addLabel("Image1", "", face::kSignatureLeft, face::kSignatureLineY - 52, 240, 50);
  image1->hide(); // the canvas draws the signature over the line
  addLabel("Image2", "", 0, 0, 0, 0)->hide();
  addLabel("Picture1", "", 0, 0, 0, 0)->hide();

  const QFont coded = codedLineFont();
  for (const auto &[name, x, w] :
       {std::tuple{"RoutingNo", 60, 200}, std::tuple{"CheckingNo", 270, 210},
        std::tuple{"Label9", 490, 140}}) {
    QLabel *line = addLabel(name, "", x, face::kCodedLineY, w, 22);
    line->setFont(coded);
  }
  label9_ = canvas_->findChild<QLabel *>("Label9");

  setTabOrder(payTo_, amount_);
  setTabOrder(amount_, chkDate_);
  setTabOrder(chkDate_, forAcc_);
  setTabOrder(forAcc_, notes_[0]);
  setTabOrder(notes_[0], notes_[1]);
  setTabOrder(notes_[1], notes_[2]);
}

void Quillmark::buildToolbar() {
  toolbar_ = addToolBar("Toolbar1");
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolbar_->setIconSize({20, 20});
  toolbar_->installEventFilter(this);
  struct Button {
    const char *caption;
    Command command;
  };
  const Button buttons[] = {
      {"Quit", Command::Quit},
      {nullptr, {}},
      {"Print", Command::Print},
      {" Accounts ", Command::Accounts},
      {"Register", Command::Register},
      {"Payees", Command::Payees},
      {"Layout", Command::Layout},
      {"Settings", Command::Settings},
      {nullptr, {}},
      {"Endorse", Command::Endorse},
      {nullptr, {}},
      {"Calculator", Command::Calculator},
  };
  for (const auto &button : buttons) {
    if (button.caption == nullptr) {
      toolbar_->addSeparator();
      continue;
    }
    const QString caption = button.caption;
    QAction *action = toolbar_->addAction(commandIcon(button.command), caption);
    action->setObjectName("tb" + caption.trimmed());
    connect(action, &QAction::triggered, this,
            [this, command = button.command] { runCommand(command); });
    if (button.command == Command::Print) {
      auto *menu = new QMenu(this);
      menu->addAction(commandIcon(Command::Print), "Single   Alt-P", this,
                      [this] { runCommand(Command::Print); });
      menu->addAction(commandIcon(Command::Batch), "Batch   Alt-B", this,
                      [this] { runCommand(Command::Batch); });
      action->setMenu(menu);
      if (auto *tool = qobject_cast<QToolButton *>(toolbar_->widgetForAction(action)))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
    }
  }
}

void Quillmark::buildKeysAndMenu() {
  struct Key {
    const char *name;
    Qt::Key key;
    Command command;
  };
  const Key keys[] = {
      {"C1", Qt::Key_P, Command::Print},    {"C2", Qt::Key_R, Command::Register},
      {"C3", Qt::Key_L, Command::Layout},   {"C4", Qt::Key_X, Command::Quit},
      {"C5", Qt::Key_Q, Command::Quit},     {"C6", Qt::Key_F, Command::Payees},
      {"C7", Qt::Key_S, Command::Settings}, {"C8", Qt::Key_O, Command::Settings},
      {"C9", Qt::Key_A, Command::Accounts}, {"C10", Qt::Key_E, Command::Endorse},
      {"C11", Qt::Key_B, Command::Batch},   {"cmdCalc", Qt::Key_C, Command::Calculator}};
  for (const auto &key : keys) {
    auto *action = new QAction(this);
    action->setObjectName(key.name);
    action->setShortcut(QKeySequence(Qt::ALT | key.key));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this,
            [this, command = key.command] { runCommand(command); });
    addAction(action);
  }

  start_ = new QMenu(this);
  start_->setObjectName("start");
  struct Entry {
    const char *name;
    const char *caption;
    std::optional<Command> command; // none: the entry only closes the menu
    bool separatorAfter;
  };
  const Entry entries[] = {
      {"cprint", "Print  Single    ALT-P", Command::Print, false},
      {"cBatch", "Print Batch           ALT-B", Command::Batch, true},
      {"cAccounts", "Accounts              ALT-A", Command::Accounts, false},
      {"cRegister", "Register               ALT-R", Command::Register, false},
      {"cOptions", "Settings               ALT-S", Command::Settings, false},
      {"cPayee", "Payee editor        ALT-F", Command::Payees, false},
      {"cLayout", "Layout editor       ALT-L", Command::Layout, false},
      {"cEndorse", "Endorse               ALT-E", Command::Endorse, true},
      {"cCalc", "Calculator            ALT-C", Command::Calculator, true},
      {"cmclose", "Cancel", std::nullopt, true},
      {"cquit", "Quit                     ALT-X", Command::Quit, false},
  };
  for (const auto &entry : entries) {
    QAction *action = start_->addAction(entry.caption);
    action->setObjectName(entry.name);
    if (entry.command) {
      action->setIcon(commandIcon(*entry.command));
      connect(action, &QAction::triggered, this, [this, command = *entry.command] {
        // The menu opens the register without holding the main window.
        if (command == Command::Register)
          openRegister(msg::kRegisterDatNotFound, false);
        else
          runCommand(command);
      });
    }
    if (entry.separatorAfter)
      start_->addSeparator();
  }
  start_->setDefaultAction(start_->findChild<QAction *>("cprint"));
}

// The labels and pictures let a right click through to the window, which opens the menu.
void Quillmark::contextMenuEvent(QContextMenuEvent *event) {
  if (!busy_)
    start_->popup(event->globalPos());
}

Quillmark::BusyGuard::BusyGuard(Quillmark &window) : window_(window) {
  window_.setBusy(true);
}

Quillmark::BusyGuard::~BusyGuard() {
  window_.setBusy(false);
}

void Quillmark::setBusy(bool busy) {
  busy_ = busy;
  toolbar_->setEnabled(!busy);
  canvas_->setEnabled(!busy);
  for (QAction *action : actions())
    action->setEnabled(!busy);
  if (!busy) {
    activateWindow();
    payTo_->setFocus();
  }
}

// ---------------------------------------------------------------- binding

void Quillmark::showEntry() {
  showingEntry_ = true;
  const auto &f = entry_.face;
  if (payTo_->currentText() != qs(f.payee))
    payTo_->setEditText(qs(f.payee));
  setTextKeepingCaret(amount_, f.amountText);
  setTextKeepingCaret(chkDate_, f.dateText);
  setTextKeepingCaret(text4_, f.partialYear);
  setTextKeepingCaret(forAcc_, f.memo);
  for (int i = 0; i < 3; ++i)
    setTextKeepingCaret(notes_[i], f.notes[i]);
  amountWord_->setText(qs(entry_.amountWord));
  amountWord2_->setText(qs(entry_.amountWord2));
  chkNo_->setText(qs(entry_.nextNumber));
  label9_->setText(qs(entry_.codedNumber));
  const auto &d = entry_.dateFields;
  chkDate_->setFixedWidth(static_cast<int>(d.chkDateWidth / app::kTwipsPerPixel));
  label4_->setVisible(d.label4Visible);
  label4_->setText(qs(d.label4));
  label4_->move(chkDate_->x() + chkDate_->width(), label4_->y());
  text4_->setVisible(d.text4Visible);
  text4_->move(label4_->x() + label4_->width(), text4_->y());
  const QWidget *lastDateField = d.text4Visible    ? static_cast<QWidget *>(text4_)
                                 : d.label4Visible ? static_cast<QWidget *>(label4_)
                                                   : chkDate_;
  cmdCal_->move(lastDateField->x() + lastDateField->width() + 6, cmdCal_->y());
  showingEntry_ = false;
}

bool Quillmark::eventFilter(QObject *watched, QEvent *event) {
  if (watched == toolbar_ && event->type() == QEvent::Enter && !entry_.payeeHasFocus &&
      payTo_->isVisible())
    payTo_->setFocus(); // the field left runs its own Lost-focus handling
  if (watched == chkNo_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    nextNumberClicked();
    return true;
  }
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
    return fieldFocusEvent(watched, event);
  if (event->type() == QEvent::KeyPress)
    return fieldKeyEvent(watched, static_cast<QKeyEvent *>(event));
  return QMainWindow::eventFilter(watched, event);
}

bool Quillmark::fieldFocusEvent(QObject *watched, QEvent *event) {
  const bool in = event->type() == QEvent::FocusIn;
  if (watched == payTo_)
    return false; // its line edit gets the same events
  // A message box or another window coming up does not leave the field, nor does coming
  // back from it enter the field again.
  const auto reason = static_cast<QFocusEvent *>(event)->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
    return false;
  if (auto *box = qobject_cast<QLineEdit *>(watched); box != nullptr && in)
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
  if (!in) {
    leaveField(watched);
  } else if (watched == payTo_->lineEdit()) {
    session_.enterPayee();
  } else if (watched == amount_ && !session_.enterAmount()) {
    QTimer::singleShot(0, payTo_, [this] { payTo_->setFocus(); });
  }
  return false;
}

bool Quillmark::leaveField(QObject *field) {
  if (field == payTo_->lineEdit())
    session_.leavePayee(ss(payTo_->currentText()));
  else if (field == amount_)
    session_.leaveAmount();
  else if (field == forAcc_)
    session_.leaveMemo();
  else if (field == chkDate_)
    return session_.leaveDate();
  else if (field == text4_)
    return session_.leaveYear();
  return true;
}

// A command started by a key leaves the focus where it was, so the field being edited has
// not run its leaving rules yet: they run now, as a click on a button would run them.
bool Quillmark::commitFocusedField() {
  QObject *field = QApplication::focusWidget();
  if (field == nullptr || !canvas_->isAncestorOf(static_cast<QWidget *>(field)))
    return true;
  const bool accepted = leaveField(field);
  // The field still has the focus.
  if (field == payTo_->lineEdit())
    session_.stayInPayee();
  else if (field == amount_)
    session_.stayInAmount();
  return accepted;
}

bool Quillmark::fieldKeyEvent(QObject *watched, QKeyEvent *event) {
  // An Alt key reaches a field when its shortcut did not fire (the window was not active,
  // as right after a modal window closed): it runs its command instead of typing a letter.
  if (event->modifiers() == Qt::AltModifier)
    for (QAction *action : actions())
      if (action->isEnabled() && action->shortcut() == QKeySequence(Qt::ALT | event->key())) {
        action->trigger();
        return true;
      }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool entryField = watched == payTo_->lineEdit() || watched == amount_ ||
                          watched == chkDate_ || watched == forAcc_ || watched == notes_[0] ||
                          watched == notes_[1] || watched == notes_[2];
  if (watched == payTo_->lineEdit() && event->key() == Qt::Key_Down) {
    payTo_->showPopup(); // Down opens the list, as the extended keyboard interface does
    return true;
  }
  if (enter && entryField) {
    focusNextChild(); // Enter moves on as Tab does
    return true;
  }
  if (watched == amount_)
    return numericKeyRefused(*event, amount_->text());
  const auto typed = typedCharacter(*event);
  if (watched == payTo_->lineEdit() && store_.ticked("chkDAComp") && typed) {
    QLineEdit *box = payTo_->lineEdit();
    const int code = *typed;
    const int selStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const auto outcome = cheque::autoCompletePayee(
        code, {ss(box->text()), selStart, static_cast<int>(box->selectedText().size())},
        session_.dropDown().entries());
    if (!outcome.swallowed)
      return false;
    box->setText(qs(outcome.state.text));
    box->setSelection(outcome.state.selStart, outcome.state.selLength);
    if (outcome.state.selLength == 0)
      box->setCursorPosition(outcome.state.selStart);
    session_.typed(&layout::ChequeFace::payee, outcome.state.text);
    return true;
  }
  return false;
}

void Quillmark::payeePicked(const QString &payee) {
  session_.pickPayee(ss(payee));
}

void Quillmark::nextNumberClicked() {
  const QPoint corner = frameGeometry().topLeft();
  session_.editNextNumber(static_cast<int>(corner.x() * app::kTwipsPerPixel) + 2000,
                          static_cast<int>(corner.y() * app::kTwipsPerPixel) + 900);
}

void Quillmark::openCalendar() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QPoint at = chkDate_->mapToGlobal(QPoint(0, 0));
  calendar_->move(at.x() - static_cast<int>(780 / app::kTwipsPerPixel),
                  at.y() + static_cast<int>(730 / app::kTwipsPerPixel));
  QApplication::restoreOverrideCursor();
  calendar_->exec();
}

// ---------------------------------------------------------------- commands

void Quillmark::notAvailable(const QString &what) {
  prompter_.message({ss(what) + std::string(msg::kNotInThisBuild), std::string(app::msg::kAppTitle),
                     MsgIcon::Information});
}

void Quillmark::runCommand(Command command) {
  if (busy_)
    return;
  if (!commitFocusedField() && command != Command::Quit)
    return;
  switch (command) {
  case Command::Quit:
    killMe();
    break;
  case Command::Print:
    DoPrint();
    break;
  case Command::Batch:
    BatchWindow::run(session_, this);
    break;
  case Command::Register:
    openRegister(msg::kRegisterNotFound, true);
    break;
  case Command::Settings:
    openSettingsWindow();
    break;
  case Command::Accounts:
    openAccountsWindow();
    break;
  case Command::Payees: {
    PayeeEditorWindow editor(session_, this);
    editor.exec();
    break;
  }
  case Command::Layout:
    notAvailable(msg::kLayoutEditorName);
    break;
  case Command::Endorse:
    notAvailable(msg::kEndorseWindowName);
    break;
  case Command::Calculator:
    platform::runCalculator(account_.dataFolder, prompter_);
    break;
  }
}

void Quillmark::openRegister(std::string_view notFound, bool modal) {
  if (session::registerFileMissing(session_, notFound))
    return;
  if (!register_)
    register_ = new RegisterWindow(session_, this);
  if (register_->isVisible()) {
    register_->raise();
    register_->activateWindow();
  } else if (modal) {
    register_->exec();
  } else {
    register_->show();
  }
}

void Quillmark::openSettingsWindow() {
  if (!services_.settingsWindow) {
    notAvailable(msg::kSettingsWindowName);
    return;
  }
  services_.settingsWindow({store_, account_.files.settings, false, account_.name, {}, this});
}

// The new account's settings start from the template with its name and size. They are
// kept in a store of their own, so that the account that is open keeps its settings.
void Quillmark::newAccountSettings(const accounts::NewAccount &request,
                                   const accounts::AddResult &result, QWidget *owner) {
  newAccountStore_ =
      std::make_unique<settings::SettingsStore>(prompter_, services_.locale.currencySymbol);
  newAccountStore_->setPrinterList(store_.printerList());
  newAccountStore_->setPictureLoader(platform::loadPicture);
  const security::RegistryFile registry(services_.registryFile);
  if (!accounts::presetNewAccountSettings(*newAccountStore_, registry, account_.dataFolder, result,
                                          request.name))
    return;
  if (services_.settingsWindow) {
    services_.settingsWindow(
        {*newAccountStore_, result.files.settings, true, request.name, result.sizeText, owner});
    return;
  }
  std::string error;
  if (!settings::saveData(*newAccountStore_, account_.dataFolder, result.files.settings, &error))
    app::reportError(prompter_, error, accounts::msg::kAddProcedure);
  notAvailable(msg::kSettingsWindowName);
}

void Quillmark::openAccountsWindow() {
  const std::string before = session_.store().text("AccountName");
  accounts_->pReloadData();
  accounts_->setModal(true);
  accounts_->exec();
  session_.accountSwitched(before);
}

// ---------------------------------------------------------------- start and accounts

bool Quillmark::formLoad() {
  bool running = false;
  if (app::trapErrors(prompter_, msg::kFormLoadProcedure, [&] { running = loadWindow(); }))
    return running;
  session_.setAmount("0.00");
  while (QApplication::overrideCursor() != nullptr)
    QApplication::restoreOverrideCursor();
  killMe();
  return false;
}

bool Quillmark::loadWindow() {
  auto stop = [&] {
    QApplication::restoreOverrideCursor();
    killMe();
    return false;
  };
  if (!session_.checkDataFolder())
    return stop();
  session_.readInstalledPrinters();

  // Choosing the account: one named on the command line opens at once, as the marker opens
  // the first listed one.
  const auto &account = session_.account();
  if (services_.startAccount)
    for (const auto &entry :
         app::shownAccounts(app::readAccountsFile(account.pathOf(app::kAccountsFileName))))
      if (entry.accountNumber() == services_.startAccount) {
        checkMe(entry.name);
        break;
      }
  if (account.number == 0 && app::askAccountMarkerExists(account.dataFolder)) {
    accounts_->setAskTicked(true);
    accounts_->cmdOK();
  }
  while (!killed_ && account.number == 0) {
    // No account was opened yet (none listed, or one was just added): the window lets the
    // user open one; closing it ends the program.
    accounts_->pReloadData();
    prompter_.processEvents();
    accounts_->setModal(true);
    if (accounts_->exec() != QDialog::Accepted && account.number == 0 && !killed_)
      killMe();
  }
  if (killed_)
    return false;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!session_.prepareFirstAccount())
    return stop();
  const QString title = windowTitle();
  setWindowTitle("#$#");
  instances_->killOtherInstances(title);
  setWindowTitle(title);
  instances_->listen(title);
  QApplication::restoreOverrideCursor();

  if (!session_.passwordGate()) {
    killMe();
    return false;
  }
  prompter_.processEvents();
  showOrTray();
  calendar_->setToday(services_.clock->today());
  session_.loadBalanceAndNotes();
  return !killed_;
}

bool Quillmark::checkMe(const std::string &selectedText) {
  bool opened = false;
  if (app::trapErrors(prompter_, msg::kCheckMeProcedure, [&] {
        const auto outcome = session_.open(selectedText);
        if (outcome == session::OpenOutcome::Fatal)
          killMe();
        opened = outcome == session::OpenOutcome::Opened;
      })) {
    if (opened && isVisible())
      instances_->listen(windowTitle());
    return opened;
  }
  killMe();
  return false;
}

void Quillmark::dropDownChanged() {
  payTo_->clear();
  for (const auto &payee : session_.dropDown().entries())
    payTo_->addItem(qs(payee));
  showEntry();
}

void Quillmark::DoPrint() {
  if (busy_)
    return;
  // What was typed last counts, also when the field has not been left yet.
  session_.typed(&layout::ChequeFace::payee, ss(payTo_->currentText()));
  // While the job runs and the confirmation waits, nothing else can start a second flow.
  const BusyGuard busy(*this);
  session_.print();
}

void Quillmark::showOrTray() {
  if (!store_.trayMode) {
    show();
    return;
  }
  if (tray_ == nullptr) {
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setObjectName("trayIcon");
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
              if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::Context) {
                showNormal();
                activateWindow();
              }
            });
  }
  const QString tip = QString(" %1 %2.%3 \n%4")
                          .arg(app::msg::kAppTitle.data())
                          .arg(app::msg::kVersionMajor)
                          .arg(app::msg::kVersionMinor)
                          .arg(msg::kEditionTitle.data());
  tray_->setToolTip(tip.left(63));
  tray_->show();
  hide();
}

void Quillmark::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized() && store_.trayMode && tray_)
    QTimer::singleShot(0, this, &QWidget::hide);
}

void Quillmark::closeEvent(QCloseEvent *event) {
  event->accept();
  if (!killed_)
    killMe();
}

void Quillmark::killMe() {
  if (killed_)
    return;
  killed_ = true;
  hide();
  // Every window of this one goes, the last opened first; each runs its own closing checks.
  const auto windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it != this && isAncestorOf(*it) && (*it)->isVisible()) {
      (*it)->close();
      QApplication::processEvents();
    }
  if (tray_)
    tray_->hide();
  QApplication::restoreOverrideCursor();
  if (services_.exitProgram)
    services_.exitProgram();
}

// ---------------------------------------------------------------- the account's face

void Quillmark::setVisible(bool visible) {
  QMainWindow::setVisible(visible);
  session_.setMainWindowShown(isVisible());
}

void Quillmark::faceChanged() {
  const auto &face = session_.face();
  for (const auto &[label, text] : face.labels)
    if (auto *shown = canvas_->findChild<QLabel *>(qs(label)))
      shown->setText(qs(text));
  setWindowTitle(qs(face.title.empty() ? std::string(app::msg::kAppTitle) : face.title));
  amountWord2_->setVisible(face.twoLineAmount);
  for (QLineEdit *note : notes_)
    note->setVisible(face.notesShown);
  canvas_->setFaceColor(face.mainColor != 0 ? colorOf(face.mainColor)
                                            : palette().color(QPalette::Button));
  setFieldColor();
  if (face.displaySignature != shownFace_.displaySignature)
    canvas_->setSignature(
        face.displaySignature.empty() ? QPixmap() : QPixmap(qs(face.displaySignature.string())));
  if (face.background != shownFace_.background)
    canvas_->setBackgroundPicture(face.background.empty() ? QPixmap()
                                                          : QPixmap(qs(face.background.string())));
  shownFace_ = face;
}

// The entry fields in the field colour, framed lightly so that they sit on the paper like
// the printed boxes of a cheque.
void Quillmark::setFieldColor() {
  const auto fieldColor = session_.face().fieldColor;
  const QColor field = colorOf(fieldColor != 0 ? fieldColor : settings::kWindowBackgroundColor);
  const QColor frame = canvas_->faceColor().darker(170);
  canvas_->setStyleSheet(QString("QLineEdit, QComboBox { background: %1; border: 1px solid %2; "
                                 "border-radius: 3px; padding: 0 3px; }"
                                 "QLineEdit:focus, QComboBox:focus { border: 1px solid %3; }"
                                 "QLineEdit#Text4 { border: none; background: transparent; }")
                             .arg(field.name(), frame.name(), frame.darker(150).name()));
}

} // namespace qm::ui
