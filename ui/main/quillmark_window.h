#pragma once
// Quillmark: the main window, drawn like a cheque. It shows the open account's session (the
// cheque in progress, its words and number) and hands every event of its fields to it; it
// carries the toolbar, the Alt keys, the pop-up menu and the windows of the start-up.
#include "core/accounts/account_creation.h"
#include "core/session/account_session.h"
#include "ui/app/desktop_services.h"

#include <QMainWindow>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QToolBar;

namespace qm::ui {

class AccountsWindow;
class CalendarWindow;
class ChequeCanvas;
class InstanceServer;
class RegisterWindow;

class Quillmark : public QMainWindow, public session::SessionListener {
  Q_OBJECT
public:
  explicit Quillmark(DesktopServices services);
  ~Quillmark() override;

  // The window's Load: checks the data folder, opens an account, shows the window (or the
  // tray icon). False when the program has to end.
  bool formLoad();
  // Opening an account (OK of the accounts window) with its listed text (" name ").
  bool checkMe(const std::string &selectedText);
  // Unloads the window and ends the program.
  void killMe();
  bool killed() const { return killed_; }

  // What the toolbar, the Alt keys and the pop-up menu ask for.
  enum class Command {
    Quit,
    Print,
    Batch,
    Accounts,
    Register,
    Payees,
    Layout,
    Settings,
    Endorse,
    Calculator
  };
  void runCommand(Command command);
  // Prints the cheque of the window and books it.
  void DoPrint();

  session::AccountSession &session() { return session_; }
  const app::AccountContext &account() const { return session_.account(); }
  cheque::ChequeEntry &entry() { return session_.entry(); }
  settings::SettingsStore &store() { return session_.store(); }
  AccountsWindow *accountsWindow() const { return accounts_; }
  reg::CurrentBalance *balance() { return session_.balance(); }
  const payees::PayeeDropDown &dropDown() const { return session_.dropDown(); }
  bool trayMode() const { return session_.store().trayMode; }

  // SessionListener
  void entryChanged() override { showEntry(); }
  void dropDownChanged() override;
  void faceChanged() override;

  void setVisible(bool visible) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  bool loadWindow(); // formLoad without its error trap
  void buildFace();
  void buildToolbar();
  void buildKeysAndMenu();
  QLabel *addLabel(const char *name, const QString &text, int x, int y, int w, int h);
  QLineEdit *addField(const char *name, int x, int y, int w, int h);

  // The cheque in progress onto the fields (without running their handlers).
  void showEntry();
  void setFieldColor();
  bool fieldFocusEvent(QObject *watched, QEvent *event);
  // The leaving rules of one entry field; false when it refused what it holds.
  bool leaveField(QObject *field);
  bool commitFocusedField();
  // The window takes no command and no typing while a cheque prints.
  class BusyGuard {
  public:
    explicit BusyGuard(Quillmark &window);
    ~BusyGuard();
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

  private:
    Quillmark &window_;
  };
  void setBusy(bool busy);
  bool fieldKeyEvent(QObject *watched, QKeyEvent *event);
  void payeePicked(const QString &payee);
  void nextNumberClicked();
  void openCalendar();
  void openSettingsWindow();
  void openAccountsWindow();
  void newAccountSettings(const accounts::NewAccount &request, const accounts::AddResult &result,
                          QWidget *owner);
  // Modal from the toolbar and Alt+R, modeless from the pop-up menu.
  void openRegister(std::string_view notFound, bool modal);
  void notAvailable(const QString &what);
  void showOrTray();

  DesktopServices services_;
  app::Prompter &prompter_;
  session::AccountSession session_;
  // Short names for what the window shows of the session.
  settings::SettingsStore &store_ = session_.store();
  cheque::ChequeEntry &entry_ = session_.entry();
  const app::AccountContext &account_ = session_.account();
  std::unique_ptr<settings::SettingsStore> newAccountStore_;
  bool killed_ = false;
  bool showingEntry_ = false;
  bool busy_ = false;

  ChequeCanvas *canvas_ = nullptr;
  RegisterWindow *register_ = nullptr; // made at the first use, kept for the run
  QToolBar *toolbar_ = nullptr;
  QMenu *start_ = nullptr;
  QComboBox *payTo_ = nullptr;
  QLineEdit *amount_ = nullptr;
  QLineEdit *chkDate_ = nullptr;
  QLineEdit *text4_ = nullptr;
  QLineEdit *forAcc_ = nullptr;
  QLineEdit *notes_[3] = {};
  QLabel *amountWord_ = nullptr;
  QLabel *amountWord2_ = nullptr;
  QLabel *label4_ = nullptr;
  QLabel *chkNo_ = nullptr;
  QLabel *label9_ = nullptr;
  QPushButton *cmdCal_ = nullptr;
  session::MainFace shownFace_; // the face as last drawn: pictures are read only when they change
  AccountsWindow *accounts_ = nullptr;
  CalendarWindow *calendar_ = nullptr;
  InstanceServer *instances_ = nullptr;
  QSystemTrayIcon *tray_ = nullptr;
};

} // namespace qm::ui
