#pragma once
// Quillmark: the main window, drawn like a cheque. It shows the open account's session (the
// cheque in progress, its words and number) and hands every event of its fields to it; it
// carries the toolbar, the Alt keys, the pop-up menu and the windows of the start-up.
#include "core/accounts/account_creation.h"
#include "core/session/account_session.h"
#include "ui/app/desktop_services.h"
#include "ui/main/cheque_face.h"
#include "ui/main/command_table.h"
#include "ui/main/field_binding.h"
#include "ui/main/layout_windows.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class QMenu;
class QSystemTrayIcon;
class QToolBar;

namespace qm::ui {

class AccountsWindow;
class InstanceServer;
class QmpWatchTimer;
class SheetPlacePicker;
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
  using Command = MainCommand;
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
  void entryChanged() override;
  void dropDownChanged() override;
  void faceChanged() override;
  void qmpWatchChanged() override;
  void layoutChanged() override;

  void setVisible(bool visible) override;

protected:
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  bool loadWindow(); // formLoad without its error trap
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
  const app::AccountContext &account_ = session_.account();
  std::unique_ptr<settings::SettingsStore> newAccountStore_;
  bool killed_ = false;
  bool busy_ = false;

  ChequeFaceWidgets face_;
  LayoutWindows layouts_{session_, services_.shell, services_.supportAddress, *this};
  FieldBinding *fields_ = nullptr;
  RegisterWindow *register_ = nullptr; // made at the first use, kept for the run
  QToolBar *toolbar_ = nullptr;
  SheetPlacePicker *sheetPlace_ = nullptr;
  QMenu *start_ = nullptr;
  std::optional<session::MainFace> shownFace_; // the face as last drawn
  AccountsWindow *accounts_ = nullptr;
  InstanceServer *instances_ = nullptr;
  InstanceServer *accountCopies_ = nullptr; // serves the open account (accountCopyName)
  QSystemTrayIcon *tray_ = nullptr;
  QmpWatchTimer *qmpWatch_ = nullptr;
};

} // namespace qm::ui
