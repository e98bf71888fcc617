/*
 * Carries out the core Prompter with Qt dialogs: core icons and button sets become QMessageBox
 * ones, and passwords, typed input, print confirmation and file or folder choices go to the
 * program's own windows or to QFileDialog. Every dialog is made with owner_ as its parent, except
 * the login window, which takes the owner it had at its first use and is then kept.
 */
#include "ui/app/qt_prompter.h"

#include "ui/app/confirm_window.h"
#include "ui/app/file_filter.h"
#include "ui/app/frm_login.h"
#include "ui/app/input_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qm::ui {
using app::MsgAnswer;
using app::MsgButtons;

namespace {

// MsgIcon::None, and any value not listed, shows no icon.
QMessageBox::Icon iconOf(app::MsgIcon icon) {
  switch (icon) {
  case app::MsgIcon::Critical:
    return QMessageBox::Critical;
  case app::MsgIcon::Question:
    return QMessageBox::Question;
  case app::MsgIcon::Exclamation:
    return QMessageBox::Warning;
  case app::MsgIcon::Information:
    return QMessageBox::Information;
  case app::MsgIcon::None:
    break;
  }
  return QMessageBox::NoIcon;
}

// The buttons of each set, in the order the original box showed them.
std::vector<std::pair<QMessageBox::StandardButton, MsgAnswer>> buttonsOf(MsgButtons buttons) {
  using B = QMessageBox;
  // The order of each list matters: message() picks the default button by its index here and
  // answers with the last entry when the box closes without a click.
  switch (buttons) {
  case MsgButtons::Ok:
    return {{B::Ok, MsgAnswer::Ok}};
  case MsgButtons::OkCancel:
    return {{B::Ok, MsgAnswer::Ok}, {B::Cancel, MsgAnswer::Cancel}};
  case MsgButtons::AbortRetryIgnore:
    return {
        {B::Abort, MsgAnswer::Abort}, {B::Retry, MsgAnswer::Retry}, {B::Ignore, MsgAnswer::Ignore}};
  case MsgButtons::YesNoCancel:
    return {{B::Yes, MsgAnswer::Yes}, {B::No, MsgAnswer::No}, {B::Cancel, MsgAnswer::Cancel}};
  case MsgButtons::YesNo:
    return {{B::Yes, MsgAnswer::Yes}, {B::No, MsgAnswer::No}};
  case MsgButtons::RetryCancel:
    return {{B::Retry, MsgAnswer::Retry}, {B::Cancel, MsgAnswer::Cancel}};
  }
  // A value outside the enum falls back to a lone OK button.
  return {{B::Ok, MsgAnswer::Ok}};
}

} // namespace

QtPrompter::QtPrompter(QWidget *owner) : owner_(owner) {}

QtPrompter::~QtPrompter() = default;

std::optional<std::string> QtPrompter::askPassword(const app::InputRequest &request) {
  // Made at the first password question, then reused for every later one.
  if (!login_)
    login_ = std::make_unique<FrmLogin>(owner_);
  return login_->ask(QString::fromStdString(request.title), QString::fromStdString(request.prompt));
}

MsgAnswer QtPrompter::message(const app::MessageRequest &request) {
  QMessageBox box(iconOf(request.icon), QString::fromStdString(request.title),
                  QString::fromStdString(request.text).replace("\r\n", "\n"), QMessageBox::NoButton,
                  owner_);
  const auto buttons = buttonsOf(request.buttons);
  for (const auto &[button, answer] : buttons)
    box.addButton(button);
  // The requested index is clamped into the list: for YesNoCancel, 5 gives min(5, 2) = 2 (Cancel),
  // and -1 gives 0 (Yes).
  const auto defaultIndex = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(request.defaultButton, 0)), buttons.size() - 1);
  box.setDefaultButton(buttons[defaultIndex].first);
  // With standard buttons only, exec() returns the standard button that was clicked, so it can be
  // matched against the list.
  const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const auto &[button, answer] : buttons)
    if (button == clicked)
      return answer;
  // Closed with Escape or the close box: the box's cancelling answer.
  return buttons.size() == 1 ? buttons[0].second : buttons.back().second;
}

std::string QtPrompter::askInput(const app::InputRequest &request) {
  InputBox box(owner_);
  return box.ask(request);
}

void QtPrompter::beep() {
  QApplication::beep();
}

// Lets pending paint and input events run while core work is still under way.
void QtPrompter::processEvents() {
  QApplication::processEvents();
}

std::string QtPrompter::chooseFile(const std::string &title, const std::string &filter,
                                   const std::string &startFolder) {
  // A cancelled dialog gives an empty string.
  return QFileDialog::getOpenFileName(owner_, QString::fromStdString(title),
                                      QString::fromStdString(startFolder), qtFilter(filter))
      .toStdString();
}

std::string QtPrompter::chooseSaveFile(const std::string &title, const std::string &filter,
                                       const std::string &proposed) {
  // The dialog itself asks nothing when the chosen file already exists.
  return QFileDialog::getSaveFileName(owner_, QString::fromStdString(title),
                                      QString::fromStdString(proposed), qtFilter(filter), nullptr,
                                      QFileDialog::DontConfirmOverwrite)
      .toStdString();
}

app::MsgAnswer QtPrompter::confirmPrint(const app::ConfirmPrintRequest &request) {
  ConfirmWindow confirm(request, owner_);
  // The answer is read from the window after exec() returns, so it reflects how the window was
  // closed.
  confirm.exec();
  return confirm.answer();
}

std::string QtPrompter::browseForFolder(const std::string &title) {
  // No start folder is given, and a cancelled dialog gives an empty string.
  return QFileDialog::getExistingDirectory(owner_, QString::fromStdString(title), QString(),
                                           QFileDialog::ShowDirsOnly)
      .toStdString();
}

} // namespace qm::ui
