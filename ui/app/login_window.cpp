/*
 * Builds the password dialog: a framed prompt, a masked line edit and OK and Cancel buttons wired
 * to accept and reject; the caller runs the dialog and then reads typed().
 */
#include "ui/app/login_window.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

LoginWindow::LoginWindow(const QString &title, const QString &prompt, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      txtPassword_(new QLineEdit(this)) {
  setObjectName("frmLogin");
  setWindowTitle(title);
  auto *frame = new QGroupBox("Security", this);
  auto *prompt0 = new QLabel(prompt, frame);
  prompt0->setObjectName("lblLabels(0)");
  prompt0->setWordWrap(true);
  auto *prompt1 = new QLabel("&Password:", frame);
  prompt1->setObjectName("lblLabels(1)");
  // The buddy lets Alt+P, from the label's "&Password", move focus into the password box.
  prompt1->setBuddy(txtPassword_);
  txtPassword_->setObjectName("txtPassword");
  txtPassword_->setEchoMode(QLineEdit::Password);
  auto *inner = new QVBoxLayout(frame);
  inner->addWidget(prompt0);
  inner->addWidget(prompt1);
  inner->addWidget(txtPassword_);

  auto *cmdOK = new QPushButton("O&K", this);
  cmdOK->setObjectName("cmdOK");
  // As the default button, OK is the one Enter presses.
  cmdOK->setDefault(true);
  auto *cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  // The size is fixed: at least 340 px wide, as tall as the layout asks, and the user cannot
  // resize it.
  setFixedSize(sizeHint().expandedTo({340, 0}));
}

// Reads the line edit as it stands; nothing here clears it between uses.
QString LoginWindow::typed() const {
  return txtPassword_->text();
}

} // namespace qm::ui
