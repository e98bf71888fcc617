/*
 * Builds the Accounts dialog: a list of the accounts in the data folder's accounts file, with OK,
 * Add and Delete. pReloadData refills the list, keeps the Delete button and first-account note in
 * step with it, and renames the title after the selected row. All work outside the window goes
 * through the hooks_ callbacks: opening an account, finishing an added one, and ending or
 * restarting the program. A missing hook is skipped, and a missing openAccount counts as not
 * opened.
 */
#include "ui/accounts/accounts_window.h"

#include "core/accounts/account_creation.h"
#include "core/accounts/account_deletion.h"
#include "core/accounts/messages.h"
#include "core/app/account_lock.h"
#include "core/app/accounts_file.h"
#include "core/app/messages.h"
#include "ui/accounts/account_add_window.h"
#include "ui/app/help_window.h"
#include "ui/app/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qm::ui {

AccountsWindow::AccountsWindow(std::filesystem::path dataFolder, app::Prompter &prompter,
                               AccountsWindowHooks hooks, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      dataFolder_(std::move(dataFolder)), prompter_(prompter), hooks_(std::move(hooks)),
      list_(new QListWidget(this)),
      chkAsk4Acc_(new QCheckBox("Don't ask for Account on startup", this)),
      cmdDelete_(new QPushButton("D&elete", this)),
      firstAccount_(new QLabel(qs(accounts::msg::kFirstAccount), this)) {
  setObjectName("frmAccounts");
  firstAccount_->setObjectName("lblFirstAccount");
  firstAccount_->setWordWrap(true);
  list_->setObjectName("ListView1");
  chkAsk4Acc_->setObjectName("chkAsk4Acc");
  cmdDelete_->setObjectName("cmdDelete");
  auto *okButton = new QPushButton("O&K", this);
  okButton->setObjectName("cmdOK");
  okButton->setDefault(true);
  auto *cmdAdd = new QPushButton("&Add", this);
  cmdAdd->setObjectName("cmdAdd");

  connect(okButton, &QPushButton::clicked, this, &AccountsWindow::cmdOK);
  connect(cmdAdd, &QPushButton::clicked, this, &AccountsWindow::cmdAdd);
  connect(cmdDelete_, &QPushButton::clicked, this, &AccountsWindow::cmdDelete);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { cmdOK(); });
  // Every change of selection, including the one pReloadData makes, updates the title.
  connect(list_, &QListWidget::currentRowChanged, this, [this] { showTitle(); });

  auto *buttons = new QVBoxLayout;
  buttons->addWidget(okButton);
  buttons->addWidget(cmdAdd);
  buttons->addWidget(cmdDelete_);
  buttons->addStretch();
  auto *top = new QHBoxLayout;
  top->addWidget(list_, 1);
  top->addLayout(buttons);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(firstAccount_);
  layout->addLayout(top);
  layout->addWidget(chkAsk4Acc_);
  resize(380, 240);
  addHelpKey(this, "first-start.html");
  pReloadData();
}

void AccountsWindow::pReloadData() {
  list_->clear();
  // Delete stays disabled unless at least one entry is listed.
  cmdDelete_->setEnabled(false);
  const QIcon one = style()->standardIcon(QStyle::SP_FileIcon);
  for (const auto &entry :
       app::shownAccounts(app::readAccountsFile(dataFolder_ / app::kAccountsFileName))) {
    // Names are padded with one space each side. selectedText() returns that padded form, and
    // openAccount and deleteAccount receive it as is.
    list_->addItem(new QListWidgetItem(one, QString::fromStdString(" " + entry.name + " ")));
    cmdDelete_->setEnabled(true);
  }
  if (list_->count() > 0)
    list_->setCurrentRow(0);
  firstAccount_->setVisible(list_->count() == 0);
  showTitle();
}

void AccountsWindow::showTitle() {
  // For a selected " Household ", the title reads " Accounts - Household "; with nothing selected
  // it ends in "-".
  setWindowTitle(QString::fromStdString(" Accounts -" + selectedText()));
}

std::string AccountsWindow::selectedText() const {
  const QListWidgetItem *item = list_->currentItem();
  return item ? item->text().toStdString() : std::string();
}

int AccountsWindow::entryCount() const {
  return list_->count();
}

void AccountsWindow::setAskTicked(bool ticked) {
  chkAsk4Acc_->setChecked(ticked);
}

bool AccountsWindow::cmdOK() {
  // With no accounts, OK offers to create the first one. On refusal the window hides and the
  // program is ended through killMe. Both ways return false.
  if (list_->count() == 0) {
    if (accounts::addFirstAccountAsked(prompter_)) {
      cmdAdd();
    } else {
      hide();
      if (hooks_.killMe)
        hooks_.killMe();
    }
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The ask-on-startup choice is saved before the account is opened, whatever the result of the
  // opening.
  app::setAskAccountMarker(dataFolder_, chkAsk4Acc_->isChecked());
  const bool opened = hooks_.openAccount && hooks_.openAccount(selectedText());
  QApplication::restoreOverrideCursor();
  // Shown modally, the dialog returns the result of the opening; otherwise it just hides.
  if (isModal() && isVisible())
    opened ? accept() : reject();
  else
    hide();
  return opened;
}

void AccountsWindow::cmdAdd() {
  // Reloaded before the dialog opens, and again after a successful add so the new account appears.
  pReloadData();
  AccountAddWindow add(dataFolder_, prompter_, hooks_.accountAdded, this);
  if (add.exec() == QDialog::Accepted)
    pReloadData();
}

void AccountsWindow::cmdDelete() {
  // An empty path means this copy holds no register.
  const auto held = hooks_.heldRegister ? hooks_.heldRegister() : std::filesystem::path();
  const auto status = accounts::deleteAccount(dataFolder_, selectedText(), prompter_,
                                              {app::kDesktopPatience, held});
  // Any status other than Deleted leaves the list and the program as they were.
  if (status != accounts::DeleteStatus::Deleted)
    return;
  pReloadData();
  // A failed restart is reported, but the window still hides and the program is still ended.
  if (hooks_.restartProgram && !hooks_.restartProgram())
    prompter_.message({std::string(accounts::msg::kRestartFailed), std::string(app::msg::kAppTitle),
                       app::MsgIcon::Exclamation});
  hide();
  if (hooks_.killMe)
    hooks_.killMe();
}

} // namespace qm::ui
