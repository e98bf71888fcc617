/*
 * Builds and runs the print-confirmation dialog from a ConfirmPrintRequest. The question sits on
 * top, with the payee and number in bold beside their captions, and Yes, No and Cancel buttons
 * below; Yes is the default. Each button stores its answer and closes the dialog, and reject()
 * turns Escape into Cancel, so the caller reads answer() once exec returns.
 */
#include "ui/app/confirm_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace qm::ui {

ConfirmWindow::ConfirmWindow(const app::ConfirmPrintRequest &request, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
  setObjectName("frmConfirm");
  setWindowTitle(QString::fromStdString(request.title));
  auto *payeeCaption = new QLabel("Payee:", this);
  auto *label2 = new QLabel(QString::fromStdString(request.payee), this);
  label2->setObjectName("Label2");
  QFont bold = label2->font();
  bold.setBold(true);
  label2->setFont(bold);
  auto *label3 = new QLabel(QString::fromStdString(request.question), this);
  label3->setObjectName("Label3");
  auto *label4 = new QLabel(QString::fromStdString(request.number), this);
  label4->setObjectName("Label4");
  label4->setFont(bold);

  auto *cmdYes = new QPushButton("&Yes", this);
  cmdYes->setObjectName("cmdYes");
  cmdYes->setDefault(true);
  auto *cmdNo = new QPushButton("&No", this);
  cmdNo->setObjectName("cmdNo");
  auto *cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  // All three buttons close through accept(), even No and Cancel, so exec's result tells nothing
  // and the stored answer is what counts.
  auto answerWith = [this](app::MsgAnswer answer) {
    answer_ = answer;
    accept();
  };
  connect(cmdYes, &QPushButton::clicked, this, [=] { answerWith(app::MsgAnswer::Yes); });
  connect(cmdNo, &QPushButton::clicked, this, [=] { answerWith(app::MsgAnswer::No); });
  connect(cmdCancel, &QPushButton::clicked, this, [=] { answerWith(app::MsgAnswer::Cancel); });

  auto *grid = new QGridLayout;
  grid->addWidget(payeeCaption, 0, 0);
  grid->addWidget(label2, 0, 1);
  grid->addWidget(new QLabel("Number:", this), 1, 0);
  grid->addWidget(label4, 1, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdYes);
  buttons->addWidget(cmdNo);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(label3);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  adjustSize();

  // Over a shown, unminimised main window the dialog is centred across it, with its top a third of
  // the way down. For example, a frame at x 100 and 600 wide with a dialog 300 wide gives x 250.
  if (mainWindow != nullptr && mainWindow->isVisible() && !mainWindow->isMinimized()) {
    const QRect over = mainWindow->frameGeometry();
    move(over.x() + (over.width() - width()) / 2, over.y() + over.height() / 3);
  } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move((area.width() - width()) / 2, area.height() / 2 + 60); // 900 twips below the centre
  }
}

// Escape and closing the window both come here and answer Cancel before the dialog is rejected.
void ConfirmWindow::reject() {
  answer_ = app::MsgAnswer::Cancel;
  QDialog::reject();
}

} // namespace qm::ui
