/*
 * Builds and runs the program's own input box. The constructor lays out the prompt, one entry
 * field and the OK and Cancel buttons; OK copies the field into strdata_, and Cancel clears it.
 * ask() loads a request, places the box, runs it modally and returns strdata_, then clears the
 * field and strdata_ so the next call starts fresh.
 */
#include "ui/app/input_box.h"

#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/app/twips.h"
#include "ui/app/key_filter.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace qm::ui {

InputBox::InputBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      lblPrompt_(new QLabel(this)), txtField_(new QLineEdit(this)),
      okButton_(new QPushButton("&OK", this)), cancelButton_(new QPushButton("Cancel", this)) {
  setObjectName("frmInputBox");
  lblPrompt_->setObjectName("lblPrompt");
  txtField_->setObjectName("txtField");
  okButton_->setObjectName("OKButton");
  cancelButton_->setObjectName("CancelButton");
  lblPrompt_->setWordWrap(true);
  lblPrompt_->setMinimumWidth(300);

  auto *buttons = new QVBoxLayout;
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  buttons->addStretch();
  auto *top = new QHBoxLayout;
  top->addWidget(lblPrompt_, 1);
  top->addLayout(buttons);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(txtField_);

  txtField_->installEventFilter(this);
  connect(okButton_, &QPushButton::clicked, this, [this] {
    strdata_ = txtField_->text().toStdString();
    accept();
  });
  connect(cancelButton_, &QPushButton::clicked, this, [this] {
    strdata_.clear();
    reject();
  });
  connect(txtField_, &QLineEdit::textChanged, this, &InputBox::chooseDefault);
}

// With cancelWhileEmpty set, Enter presses Cancel while the field is empty and OK once it holds
// text; otherwise OK stays the default. This runs again on every text change.
void InputBox::chooseDefault() {
  const bool cancel = cancelWhileEmpty_ && txtField_->text().isEmpty();
  okButton_->setDefault(!cancel);
  cancelButton_->setDefault(cancel);
}

bool InputBox::eventFilter(QObject *watched, QEvent *event) {
  // Selecting waits for the event loop, so a click that gives the focus has already placed the
  // caret.
  if (watched == txtField_ && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, txtField_, [this] { txtField_->selectAll(); });
  // In numeric mode a refused key is swallowed and never reaches the field.
  if (watched == txtField_ && numeric_ && event->type() == QEvent::KeyPress) {
    if (numericKeyRefused(*static_cast<QKeyEvent *>(event), txtField_->text()))
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

std::string InputBox::ask(const app::InputRequest &request) {
  const std::string title =
      app::trimBlanks(request.title).empty() ? std::string(app::msg::kAppTitle) : request.title;
  setWindowTitle(QString::fromStdString(title));
  lblPrompt_->setText(QString::fromStdString(request.prompt).replace("\r\n", "\n"));
  numeric_ = request.numeric;
  txtField_->setText(QString::fromStdString(request.defaultText));
  cancelWhileEmpty_ = request.cancelWhileEmpty;
  chooseDefault();
  adjustSize();
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // A left or top of 0 centres the box on that axis of the primary screen; any other value is in
    // twips and is divided by kTwipsPerPixel to give pixels.
    const int x = request.left == 0 ? (area.width() - width()) / 2
                                    : static_cast<int>(request.left / app::kTwipsPerPixel);
    const int y = request.top == 0 ? (area.height() - height()) / 2
                                   : static_cast<int>(request.top / app::kTwipsPerPixel);
    move(x, y);
  }
  // strdata_ is cleared before exec, so leaving the box any way other than OK returns an empty
  // string.
  strdata_.clear();
  txtField_->setFocus();
  exec();
  std::string result = strdata_;
  strdata_.clear();
  txtField_->clear();
  return result;
}

} // namespace qm::ui
