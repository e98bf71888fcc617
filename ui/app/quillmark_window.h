#pragma once
// Quillmark: the main window, drawn like a cheque. It binds its fields to the cheque in
// progress (ChequeEntry) and hands every event to the rules of core/cheque; it also opens
// accounts in their fixed order and carries the toolbar, the Alt keys and the pop-up menu.
#include "core/accounts/account_creation.h"
#include "core/app/account_context.h"
#include "core/cheque/amount_box.h"
#include "core/cheque/cheque_entry.h"
#include "core/cheque/entry_fields.h"
#include "core/layout/layout_record.h"
#include "core/payees/payee_drop_down.h"
#include "core/payees/payee_editor_list.h"
#include "core/register/current_balance.h"
#include "core/register/register_list.h"
#include "core/settings/settings_store.h"
#include "core/settings/settings_view.h"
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

class Quillmark : public QMainWindow, public settings::SettingsView {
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

  // The toolbar's click handler, by caption; the Alt keys and the menu come here too.
  void toolbarClicked(const QString &caption);
  // Prints the cheque of the window and books it.
  void DoPrint();

  const app::AccountContext &account() const { return account_; }
  cheque::ChequeEntry &entry() { return entry_; }
  settings::SettingsStore &store() { return store_; }
  AccountsWindow *accountsWindow() const { return accounts_; }
  reg::CurrentBalance *balance() const { return balance_.get(); }
  const payees::PayeeDropDown &dropDown() const { return dropDown_; }
  bool trayMode() const { return store_.trayMode; }

  // SettingsView: what the settings reader does to this window.
  bool mainWindowVisible() const override { return isVisible(); }
  void setMainLabel(std::string_view label, const std::string &text) override;
  void setAccountTitles(const std::string &accountName) override;
  void setTwoLineAmount(bool twoLines) override;
  void setNotesShown(bool shown) override;
  void colorsChanged() override;
  settings::PictureFit pictureFit(const std::filesystem::path &file) const override;
  settings::PictureFit setPrintSignature(const std::filesystem::path &file) override;
  void clearPrintSignature() override;
  settings::PictureFit setDisplaySignature(const std::filesystem::path &file) override;
  void clearDisplaySignature() override;
  void setBackgroundPicture(const std::filesystem::path &file) override;
  void clearBackgroundPicture() override;
  std::array<std::string, 6> chequeInProgress() const override;
  void setChequeInProgress(const std::array<std::string, 6> &texts) override;
  void renewAmount(const std::string &amount) override;
  void reformatCheckDate() override;
  void reloadAfterSettings() override;
  void startFinancialProgram() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  bool loadWindow();                                 // formLoad without its error trap
  bool openAccount(const std::string &selectedText); // checkMe without its error trap
  void buildFace();
  void buildToolbar();
  void buildKeysAndMenu();
  QLabel *addLabel(const char *name, const QString &text, int x, int y, int w, int h);
  QLineEdit *addField(const char *name, int x, int y, int w, int h);

  // The cheque in progress onto the fields (without running their handlers).
  void showEntry();
  void setAmount(const std::string &text);
  cheque::AmountBoxSettings amountSettings() const;
  cheque::DateFieldContext dateContext() const;
  void setCheckDateToday();
  void setFieldColor();
  void refillCombo();
  void loadAccountLayout();
  void loadAddInfo();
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
  void openRegister(std::string_view notFound);
  void notAvailable(const QString &what);
  void showOrTray();
  void redrawSignature();

  DesktopServices services_;
  app::Prompter &prompter_;
  settings::SettingsStore store_;
  app::AccountContext account_;
  cheque::ChequeEntry entry_;
  std::unique_ptr<reg::RegisterList> register_;
  std::unique_ptr<reg::CurrentBalance> balance_;
  payees::PayeeEditorList payeeEditor_;
  payees::PayeeDropDown dropDown_;
  layout::LayoutRecord layout_;
  std::unique_ptr<settings::SettingsStore> newAccountStore_;
  bool firstStart_ = true;
  bool killed_ = false;
  bool showingEntry_ = false;
  bool busy_ = false;

  ChequeCanvas *canvas_ = nullptr;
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
  QPixmap displaySignature_;
  AccountsWindow *accounts_ = nullptr;
  CalendarWindow *calendar_ = nullptr;
  InstanceServer *instances_ = nullptr;
  QSystemTrayIcon *tray_ = nullptr;
};

} // namespace qm::ui
