/*
 * Builds the Add account dialog: an account name and one of three cheque sizes, with length and
 * height boxes that only the custom size enables. OK runs addAccount inside app::trapErrors. It
 * reads the form through request(), calls accounts::addAccount, and uses the returned status to
 * choose between sending focus back to the faulty box, handing the result to the added_ callback,
 * or closing. eventFilter selects a box's text on focus, blocks keys that numericKeyRefused
 * rejects in the size boxes, and reformats their numbers on focus-out.
 */
#include "ui/accounts/account_add_window.h"

#include "core/accounts/messages.h"
#include "core/app/error_report.h"
#include "core/app/numbers.h"
#include "ui/app/key_filter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qm::ui {
using accounts::AddStatus;
using accounts::ChequeSize;

AccountAddWindow::AccountAddWindow(std::filesystem::path dataFolder, app::Prompter &prompter,
                                   Added added, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      dataFolder_(std::move(dataFolder)), prompter_(prompter), added_(std::move(added)),
      txtAName_(new QLineEdit("Primary Checking", this)), txtCSizeL_(new QLineEdit("8.25", this)),
      txtCSizeH_(new QLineEdit("3.00", this)) {
  setObjectName("frmAccAdd");
  setWindowTitle(" Add account");
  txtAName_->setObjectName("txtAName");
  // The name is capped at 43 characters as it is typed.
  txtAName_->setMaxLength(43);
  txtCSizeL_->setObjectName("txtCSizeL");
  txtCSizeH_->setObjectName("txtCSizeH");
  const char *captions[] = {"Wallet - 6 x 2.75 in", "Business - 8.25 x 3 in", "Custom size -  L:"};
  auto *sizes = new QGroupBox("Check size", this);
  auto *grid = new QGridLayout(sizes);
  for (int i = 0; i < 3; ++i) {
    options_[i] = new QRadioButton(captions[i], sizes);
    options_[i]->setObjectName(QString("Option1_%1").arg(i));
    grid->addWidget(options_[i], i, 0);
  }
  auto *custom = new QHBoxLayout;
  custom->addWidget(txtCSizeL_);
  custom->addWidget(new QLabel("x H:", sizes));
  custom->addWidget(txtCSizeH_);
  grid->addLayout(custom, 2, 1);
  // Wallet is ticked at the start, so the size boxes start disabled, in line with the loop below.
  options_[0]->setChecked(true);
  for (QLineEdit *box : {txtCSizeL_, txtCSizeH_}) {
    box->setEnabled(false);
    box->setMaximumWidth(60);
    box->installEventFilter(this);
  }
  txtAName_->installEventFilter(this);
  // Only the custom option enables the size boxes; ticking any other option disables them again.
  connect(options_[2], &QRadioButton::toggled, this, [this](bool on) {
    txtCSizeL_->setEnabled(on);
    txtCSizeH_->setEnabled(on);
  });

  auto *note = new QLabel("Once 'OK' is clicked you will be taken to the Settings window. Select "
                          "desired options there.",
                          this);
  note->setWordWrap(true);
  auto *okButton = new QPushButton("O&K", this);
  okButton->setObjectName("cmdOK");
  // Default button, so Enter in a box runs cmdOK.
  okButton->setDefault(true);
  auto *cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  connect(okButton, &QPushButton::clicked, this, &AccountAddWindow::cmdOK);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Account name:", this));
  layout->addWidget(txtAName_);
  layout->addWidget(sizes);
  layout->addWidget(note);
  layout->addLayout(buttons);
  setFixedWidth(360);
}

accounts::NewAccount AccountAddWindow::request() const {
  accounts::NewAccount r;
  r.name = txtAName_->text().toStdString();
  // Wallet is the fallback when neither of the other two options is ticked.
  r.size = options_[1]->isChecked()   ? ChequeSize::Business
           : options_[2]->isChecked() ? ChequeSize::Custom
                                      : ChequeSize::Wallet;
  // The size boxes' text is passed even when the custom size isn't chosen; addAccount receives it
  // either way.
  r.customLength = txtCSizeL_->text().toStdString();
  r.customHeight = txtCSizeH_->text().toStdString();
  return r;
}

// trapErrors returns false when addAccount fails with an error, after reporting it through the
// prompter; the dialog is then rejected.
void AccountAddWindow::cmdOK() {
  // Steps done before a failure stay done; the window closes.
  if (!app::trapErrors(
          prompter_, accounts::msg::kAddProcedure, [this] { addAccount(); },
          accounts::msg::kCannotAdd))
    reject();
}

void AccountAddWindow::addAccount() {
  const auto wanted = request();
  const auto result = accounts::addAccount(dataFolder_, wanted, prompter_);
  auto refocus = [](QLineEdit *box, const char *text) {
    if (text != nullptr)
      box->setText(text);
    box->setFocus();
  };
  switch (result.status) {
  case AddStatus::NameRefused:
    refocus(txtAName_, "???");
    return;
  case AddStatus::NameTaken:
    refocus(txtAName_, nullptr);
    return;
  case AddStatus::HeightRefused:
    refocus(txtCSizeH_, "?");
    return;
  case AddStatus::LengthRefused:
    refocus(txtCSizeL_, "?");
    return;
  // The dialog stays open without moving focus.
  case AddStatus::NoFreeNumber:
    return;
  case AddStatus::Added:
    // The callback runs while this dialog is still open, so a window it opens can use the dialog
    // as its parent before accept() closes it.
    if (added_)
      added_(wanted, result, this);
    accept();
    return;
  case AddStatus::Failed:
    // Failed falls out of the switch and is rejected below.
    break;
  }
  reject();
}

bool AccountAddWindow::eventFilter(QObject *watched, QEvent *event) {
  auto *box = qobject_cast<QLineEdit *>(watched);
  if (box != nullptr && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
  if (box == txtCSizeL_ || box == txtCSizeH_) {
    // Returning true drops the key, so it never reaches the box.
    if (event->type() == QEvent::KeyPress &&
        numericKeyRefused(*static_cast<QKeyEvent *>(event), box->text()))
      return true;
    if (event->type() == QEvent::FocusOut) {
      // On leaving, the text is read as a number and rewritten in the Fixed2 pattern, always in
      // the en-US locale.
      const auto value = app::readsAsNumber(box->text().toStdString());
      box->setText(QString::fromStdString(
          app::formatNumber(value, app::NumberPattern::Fixed2, app::Locale::enUS())));
    }
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace qm::ui
