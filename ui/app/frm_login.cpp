/*
 * Builds the locked-account password dialog and runs it through ask(). The constructor puts the
 * prompt and a masked password box in a Security frame, with OK as the default and Cancel not
 * auto-default. ask() sets the title and an optional prompt, runs the dialog modally and returns
 * the typed text only when OK is pressed.
 */
#include "ui/app/frm_login.h"

#include "core/security/messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

FrmLogin::FrmLogin(QWidget *parent)
    // No control box: the window is left through OK or Cancel only.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      prompt_(new QLabel(QString::fromUtf8(security::msg::kLocked.data()))),
      password_(new QLineEdit) {
  setObjectName("frmLogin");
  prompt_->setObjectName("lblLabels(0)");
  prompt_->setWordWrap(true);
  auto *passwordLabel = new QLabel("&Password:");
  passwordLabel->setObjectName("lblLabels(1)");
  passwordLabel->setBuddy(password_);
  password_->setObjectName("txtPassword");
  password_->setEchoMode(QLineEdit::Password);
  auto *ok = new QPushButton("O&K");
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  auto *cancel = new QPushButton("Cancel");
  cancel->setObjectName("cmdCancel");
  cancel->setAutoDefault(false);

  auto *frame = new QGroupBox("Security");
  auto *inFrame = new QVBoxLayout(frame);
  inFrame->addWidget(prompt_);
  auto *entry = new QHBoxLayout;
  entry->addWidget(passwordLabel);
  entry->addWidget(password_, 1);
  inFrame->addLayout(entry);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  setFixedSize(340, 150);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> FrmLogin::ask(const QString &title, const QString &prompt) {
  setWindowTitle(title);
  // An empty prompt keeps the text shown last, which at first is the locked message.
  if (!prompt.isEmpty())
    prompt_->setText(prompt);
  password_->selectAll();
  password_->setFocus();
  const bool confirmed = exec() == QDialog::Accepted;
  // The text is selected again after exec, so on the next use of the hidden window it shows
  // selected and the first keystroke replaces it.
  password_->selectAll();
  if (!confirmed)
    return std::nullopt;
  return password_->text().toStdString();
}

} // namespace qm::ui
