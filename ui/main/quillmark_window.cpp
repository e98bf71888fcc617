/*
 * Builds the cheque-shaped main window around an AccountSession and routes everything through it.
 * The toolbar, Alt keys and pop-up menu all end in runCommand, which commits the focused field
 * first, and the session's listener calls redraw the face, fields and sheet place. formLoad checks
 * the data folder, opens the first account, claims the instance names and passes the password gate
 * before showing the window or its tray icon. busy_, held by BusyGuard while printing, shuts
 * commands out. killMe runs once: it releases the account, closes each owned window newest first
 * and ends the program.
 */
#include "ui/main/quillmark_window.h"

#include "core/accounts/messages.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/twips.h"
#include "core/cheque/messages.h"
#include "core/security/registry_file.h"
#include "core/session/register_actions.h"
#include "core/session/start_up.h"
#include "platform/calculator.h"
#include "platform/qt_printers.h"
#include "ui/accounts/accounts_window.h"
#include "ui/app/cheque_canvas.h"
#include "ui/app/help_window.h"
#include "ui/app/instance_server.h"
#include "ui/app/messages.h"
#include "ui/app/qt_text.h"
#include "ui/app/theme_icons.h"
#include "ui/batch/batch_window.h"
#include "ui/main/qmp_watch_timer.h"
#include "ui/main/sheet_place_picker.h"
#include "ui/payees/payee_editor_window.h"
#include "ui/register/register_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>

namespace qm::ui {
namespace fs = std::filesystem;
using app::MsgIcon;

namespace {

// What a copy serves, beside its title, for the account it has open: the account's register,
// wherever the data folder is reached from. A copy that cannot take an account's lock asks
// the one serving this to quit.
QString accountCopyName(const fs::path &registerFile) {
  // On a path error the register path is used as given; otherwise two spellings of one file give
  // the same name.
  std::error_code ec;
  const auto file = fs::weakly_canonical(registerFile, ec);
  return "account " + qs((ec ? registerFile : file).string());
}

} // namespace

Quillmark::Quillmark(DesktopServices services)
    : services_(std::move(services)), prompter_(*services_.prompter),
      session_({services_.dataFolder, services_.locale, services_.clock.get(), services_.prompter,
                services_.registryFile, services_.shell, services_.printers,
                [](const fs::path &file) { return platform::loadPicture(file); },
                [this](const fs::path &registerFile) {
                  // accountCopies_ is made only in the constructor body, so this hook can work
                  // only after construction.
                  accountCopies_->killOtherInstances(accountCopyName(registerFile));
                }}) {
  setObjectName("Quillmark");
  setWindowTitle(qs(std::string(app::msg::kAppTitle)));
  setWindowIcon(applicationIcon());
  session_.addListener(this);
  face_ = buildChequeFace(this);
  setCentralWidget(face_.canvas);
  // FieldBinding binds to face_'s widgets, so the face is built and set first.
  fields_ = new FieldBinding(session_, face_, *this, [this] { focusNextChild(); });
  const RunCommand run = [this](Command command) { runCommand(command); };
  toolbar_ = addCommandToolbar(*this, run);
  fields_->watchToolbar(toolbar_);
  sheetPlace_ = new SheetPlacePicker(session_, *this);
  addCommandKeys(*this, run);
  // The menu opens the register and the layout editor without holding the main window.
  start_ = buildStartMenu(*this, [this](Command command) {
    if (command == Command::Register) {
      openRegister(msg::kRegisterDatNotFound, false);
    } else if (command == Command::Layout) {
      // The same guards as runCommand: no editor while printing or while the focused field refuses
      // its value.
      if (!busy_ && fields_->commitFocusedField())
        layouts_.openEditor(false);
    } else {
      runCommand(command);
    }
  });
  addHelpKey(this, "printing.html");
  // Both servers end the program when asked. One serves the window title and the other the open
  // account's register name.
  instances_ = new InstanceServer([this] { killMe(); }, this);
  accountCopies_ = new InstanceServer([this] { killMe(); }, this);
  // The watch reads busy_ live. It lists the printers anew on each call, or returns none when no
  // printer service was given.
  qmpWatch_ = new QmpWatchTimer({session_, this, [this] { return busy_; },
                                 [this] {
                                   return services_.printers ? services_.printers()->printers()
                                                             : std::vector<app::PrinterInfo>{};
                                 }});
  accounts_ = new AccountsWindow(
      services_.dataFolder, prompter_,
      {[this](const std::string &text) { return checkMe(text); },
       [this](const accounts::NewAccount &request, const accounts::AddResult &result,
              QWidget *owner) { newAccountSettings(request, result, owner); },
       [this] { killMe(); }, services_.restartProgram, [this] { return session_.heldRegister(); }},
      this);
}

Quillmark::~Quillmark() {
  // The windows kept for this one (the settings window) work on its store: they go while
  // the store is still there.
  qDeleteAll(findChildren<QDialog *>(Qt::FindDirectChildrenOnly));
  session_.removeListener(this);
}

// The labels and pictures let a right click through to the window, which opens the menu.
void Quillmark::contextMenuEvent(QContextMenuEvent *event) {
  if (!busy_)
    start_->popup(event->globalPos());
}

// Tying setBusy(false) to scope exit frees the window even when printing leaves by an exception.
Quillmark::BusyGuard::BusyGuard(Quillmark &window) : window_(window) {
  window_.setBusy(true);
}

Quillmark::BusyGuard::~BusyGuard() {
  window_.setBusy(false);
}

void Quillmark::setBusy(bool busy) {
  busy_ = busy;
  toolbar_->setEnabled(!busy);
  face_.canvas->setEnabled(!busy);
  // The window's own actions are switched along with the toolbar and the canvas.
  for (QAction *action : actions())
    action->setEnabled(!busy);
  if (!busy) {
    activateWindow();
    face_.payTo->setFocus();
  }
}

// ---------------------------------------------------------------- commands

void Quillmark::notAvailable(const QString &what) {
  prompter_.message({ss(what) + std::string(msg::kNotInThisBuild), std::string(app::msg::kAppTitle),
                     MsgIcon::Information});
}

void Quillmark::runCommand(Command command) {
  if (busy_)
    return;
  // A field that refuses its typed value stops every command but Quit, so the program can still be
  // closed with a bad entry.
  if (!fields_->commitFocusedField() && command != Command::Quit)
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
    // The payee editor is made for each opening and destroyed when exec returns.
    PayeeEditorWindow editor(session_, this);
    editor.exec();
    break;
  }
  case Command::Layout:
    layouts_.openEditor(true);
    break;
  case Command::Endorse:
    layouts_.openEndorse();
    break;
  case Command::Calculator:
    platform::runCalculator(account_.dataFolder, prompter_);
    break;
  }
}

void Quillmark::openRegister(std::string_view notFound, bool modal) {
  // The caller's notFound text goes to registerFileMissing; when the file is missing, nothing
  // opens.
  if (session::registerFileMissing(session_, notFound))
    return;
  // Made once and kept; a visible register is brought forward rather than opened again.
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
  // The false marks the open account rather than a new one, and the empty item stands where a new
  // account passes its size text.
  services_.settingsWindow({store_,
                            account_.files.settings,
                            false,
                            account_.name,
                            {},
                            this,
                            [this](QWidget *owner) { layouts_.openPrinterInfo(owner); },
                            account_.files.extras});
}

// The new account's settings start from the template with its name and size. They are
// kept in a store of their own, so that the account that is open keeps its settings.
void Quillmark::newAccountSettings(const accounts::NewAccount &request,
                                   const accounts::AddResult &result, QWidget *owner) {
  // A fresh store for each request, so an earlier new account's values never carry over. It takes
  // the open account's printer list.
  newAccountStore_ =
      std::make_unique<settings::SettingsStore>(prompter_, services_.locale.currencySymbol);
  newAccountStore_->setPrinterList(store_.printerList());
  newAccountStore_->setPictureLoader(platform::loadPicture);
  const security::RegistryFile registry(services_.registryFile);
  // Without a settings window the template settings are saved at once. A failure with no error
  // text returns quietly. A failure with text is reported, and then, as after a success, the
  // missing window is announced.
  if (!services_.settingsWindow) {
    std::string error;
    if (!accounts::saveNewAccountSettings(*newAccountStore_, registry, account_.dataFolder, result,
                                          request.name, &error)) {
      if (error.empty()) // the preset was refused, and said why
        return;
      app::reportError(prompter_, error, accounts::msg::kAddProcedure);
    }
    notAvailable(msg::kSettingsWindowName);
    return;
  }
  // With a settings window, it opens only when the preset succeeds, as a new-account window over
  // the given owner.
  if (accounts::presetNewAccountSettings(*newAccountStore_, registry, account_.dataFolder, result,
                                         request.name))
    services_.settingsWindow(
        {*newAccountStore_, result.files.settings, true, request.name, result.sizeText, owner,
         [this](QWidget *settingsWindow) { layouts_.openPrinterInfo(settingsWindow); },
         result.files.extras});
}

void Quillmark::openAccountsWindow() {
  // Read before the dialog, since checkMe may open another account while it runs.
  const std::string before = session_.store().accountName();
  accounts_->pReloadData();
  accounts_->setModal(true);
  accounts_->exec();
  session_.accountSwitched(before);
}

// ---------------------------------------------------------------- start and accounts

bool Quillmark::formLoad() {
  bool running = false;
  // trapErrors returns true when no error escaped, and loadWindow's result then stands. After a
  // trapped error the amount is reset, every override cursor is popped and the program ends.
  if (app::trapErrors(prompter_, msg::kFormLoadProcedure, [&] { running = loadWindow(); }))
    return running;
  session_.setAmount("0.00");
  // Override cursors stack, so restore repeats until none is left.
  while (QApplication::overrideCursor() != nullptr)
    QApplication::restoreOverrideCursor();
  killMe();
  return false;
}

bool Quillmark::loadWindow() {
  // restoreOverrideCursor does nothing when no cursor is set, so stop serves both before and after
  // the wait cursor.
  auto stop = [&] {
    QApplication::restoreOverrideCursor();
    killMe();
    return false;
  };
  if (!session_.checkDataFolder())
    return stop();
  session_.listPrintersWhenNeeded();

  // The hooks open a listed account through checkMe, press OK in the accounts window with its ask
  // box ticked, run that window modally, and report killed_.
  const bool opened =
      session::openFirstAccount(session_, services_.startAccount,
                                {[this](const std::string &listed) { return checkMe(listed); },
                                 [this] {
                                   accounts_->setAskTicked(true);
                                   accounts_->cmdOK();
                                 },
                                 [this] {
                                   accounts_->pReloadData();
                                   prompter_.processEvents();
                                   accounts_->setModal(true);
                                   return accounts_->exec() == QDialog::Accepted;
                                 },
                                 [this] { return killed_; }});
  // A failed open ends the program, unless killMe already ran.
  if (!opened && !killed_)
    killMe();
  if (killed_)
    return false;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!session_.prepareFirstAccount())
    return stop();
  const QString title = windowTitle();
  // The title is swapped for a placeholder while other copies under the real title are asked to
  // quit. It is then restored, and this copy starts serving it.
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
  fields_->setToday(services_.clock->today());
  session_.loadBalanceAndNotes();
  // False when anything during showing or loading called killMe.
  return !killed_;
}

bool Quillmark::checkMe(const std::string &selectedText) {
  bool opened = false;
  if (app::trapErrors(prompter_, msg::kCheckMeProcedure, [&] {
        const auto outcome = session_.open(selectedText);
        // Fatal ends the program. Only Opened counts as success, and every other outcome returns
        // false.
        if (outcome == session::OpenOutcome::Fatal)
          killMe();
        opened = outcome == session::OpenOutcome::Opened;
      })) {
    // The newly opened account is served under its register's name. The title is served here only
    // once the window is shown, because before that loadWindow serves it.
    if (opened)
      accountCopies_->listen(
          accountCopyName(session_.account().pathOf(session_.account().files.registerFile)));
    if (opened && isVisible())
      instances_->listen(windowTitle());
    return opened;
  }
  // A trapped error while opening ends the program.
  killMe();
  return false;
}

void Quillmark::entryChanged() {
  fields_->showEntry();
  // sheetPlace_ may still be null if the session reports a change before the constructor has made
  // the picker.
  if (sheetPlace_)
    sheetPlace_->showPlace();
}

void Quillmark::layoutChanged() {
  if (sheetPlace_)
    sheetPlace_->showPlace();
}

void Quillmark::dropDownChanged() {
  fields_->showDropDown();
}

void Quillmark::qmpWatchChanged() {
  qmpWatch_->watchChanged();
}

void Quillmark::DoPrint() {
  // DoPrint is public, so it checks busy_ itself as well as through runCommand.
  if (busy_)
    return;
  // What was typed last counts, also when the field has not been left yet.
  fields_->takeTypedPayee();
  // While the job runs and the confirmation waits, nothing else can start a second flow.
  const BusyGuard busy(*this);
  session_.print();
}

void Quillmark::showOrTray() {
  if (!store_.trayMode) {
    show();
    return;
  }
  // The tray icon is made once. A click or a context request on it brings the window back.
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
  // In tray mode, minimizing hides the window. The hide is posted so it runs after Qt has finished
  // the state change.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && store_.trayMode && tray_)
    QTimer::singleShot(0, this, &QWidget::hide);
}

void Quillmark::closeEvent(QCloseEvent *event) {
  // The close always goes ahead; the first one also runs killMe.
  event->accept();
  if (!killed_)
    killMe();
}

void Quillmark::killMe() {
  // killMe can be reached from closeEvent, formLoad, checkMe and both instance servers; killed_
  // makes it run once.
  if (killed_)
    return;
  killed_ = true;
  session_.releaseAccount();
  hide();
  // Every window of this one goes, the last opened first; each runs its own closing checks.
  const auto windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it != this && isAncestorOf(*it) && (*it)->isVisible()) {
      (*it)->close();
      // Events are processed after each close so that its closing work finishes before the next
      // window closes.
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
  // The session gets the resulting visibility after every show or hide, including those from tray
  // mode and killMe.
  session_.setMainWindowShown(isVisible());
}

void Quillmark::faceChanged() {
  const auto &face = session_.face();
  setWindowTitle(qs(face.title.empty() ? std::string(app::msg::kAppTitle) : face.title));
  // drawFace also gets the face last drawn, or null on the first draw.
  drawFace(face_, face, shownFace_ ? &*shownFace_ : nullptr);
  shownFace_ = face;
}

} // namespace qm::ui
