#pragma once
// frmAccAdd: the name and cheque size of a new account; OK makes its files from the
// templates and leads on to its settings.
#include "core/accounts/account_creation.h"
#include "core/app/prompter.h"

#include <QDialog>
#include <filesystem>
#include <functional>

class QLineEdit;
class QRadioButton;

namespace qm::ui {

class AccountAddWindow : public QDialog {
  Q_OBJECT
public:
  using Added = std::function<void(const accounts::NewAccount &, const accounts::AddResult &,
                                   QWidget *addWindow)>;
  AccountAddWindow(std::filesystem::path dataFolder, app::Prompter &prompter, Added added,
                   QWidget *parent);

  accounts::NewAccount request() const;
  void cmdOK();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void addAccount();

  std::filesystem::path dataFolder_;
  app::Prompter &prompter_;
  Added added_;
  QLineEdit *txtAName_;
  QRadioButton *options_[3];
  QLineEdit *txtCSizeL_;
  QLineEdit *txtCSizeH_;
};

} // namespace qm::ui
