#pragma once
// frmAccounts: the list of accounts; OK (or a double-click) opens the selected one, Add
// makes a new one, Delete removes one and restarts the program.
#include "core/accounts/account_creation.h"
#include "core/app/prompter.h"

#include <QDialog>
#include <filesystem>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace qm::ui {

struct AccountsWindowHooks {
  // Opens the account listed as `selectedText` (" name "); false when it was not opened.
  std::function<bool(const std::string &selectedText)> openAccount;
  // After Add made an account: its settings are chosen (the settings window, owned by
  // `addWindow`).
  std::function<void(const accounts::NewAccount &request, const accounts::AddResult &result,
                     QWidget *addWindow)>
      accountAdded;
  // Ends this copy of the program (killMe); after a delete the program is started again
  // first.
  std::function<void()> killMe;
  std::function<bool()> restartProgram;
  // The register of the account this copy has open and holds (empty when none): deleting
  // that account needs no lock of its own.
  std::function<std::filesystem::path()> heldRegister;
};

class AccountsWindow : public QDialog {
  Q_OBJECT
public:
  AccountsWindow(std::filesystem::path dataFolder, app::Prompter &prompter,
                 AccountsWindowHooks hooks, QWidget *parent);

  // pReloadData: the list from Accounts.dat, the first entry selected.
  void pReloadData();
  // OK: opens the selected account (or, with an empty list, offers to create one).
  bool cmdOK();
  void cmdAdd();
  void cmdDelete();

  void setAskTicked(bool ticked);
  std::string selectedText() const;
  int entryCount() const;

private:
  void showTitle();

  std::filesystem::path dataFolder_;
  app::Prompter &prompter_;
  AccountsWindowHooks hooks_;
  QListWidget *list_;
  QCheckBox *chkAsk4Acc_;
  QPushButton *cmdDelete_;
  QLabel *firstAccount_; // shown while no account is listed
};

} // namespace qm::ui
