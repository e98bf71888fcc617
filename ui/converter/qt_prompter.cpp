/*
 * Turns the core prompter's requests into Qt dialogs parented to `parent_`. `message` maps the
 * requested button set and icon onto a `QMessageBox` and translates the pressed standard button
 * back into an answer. `askInput` wraps a one-line text dialog and `browseForFolder` a folder
 * picker. Message and prompt texts pass through `shown` before display; titles do not.
 */
#include "ui/converter/qt_prompter.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace qm::ui {
namespace {

// Each "\r\n" becomes "\n", so texts written with CRLF breaks reach Qt with plain newlines.
QString shown(const std::string &text) {
  QString out = QString::fromStdString(text);
  out.replace("\r\n", "\n");
  return out;
}

} // namespace

app::MsgAnswer QtPrompter::message(const app::MessageRequest &request) {
  using B = QMessageBox::StandardButton;
  struct Choice {
    B button;
    app::MsgAnswer answer;
  };
  // Each choice pairs a Qt standard button with the answer it reports. The order inside each case
  // is the order `defaultButton` indexes, so a `defaultButton` whose value is 1 makes No the
  // default for YesNoCancel.
  std::vector<Choice> choices;
  switch (request.buttons) {
  case app::MsgButtons::Ok:
    choices = {{B::Ok, app::MsgAnswer::Ok}};
    break;
  case app::MsgButtons::OkCancel:
    choices = {{B::Ok, app::MsgAnswer::Ok}, {B::Cancel, app::MsgAnswer::Cancel}};
    break;
  case app::MsgButtons::AbortRetryIgnore:
    choices = {{B::Abort, app::MsgAnswer::Abort},
               {B::Retry, app::MsgAnswer::Retry},
               {B::Ignore, app::MsgAnswer::Ignore}};
    break;
  case app::MsgButtons::YesNoCancel:
    choices = {{B::Yes, app::MsgAnswer::Yes},
               {B::No, app::MsgAnswer::No},
               {B::Cancel, app::MsgAnswer::Cancel}};
    break;
  case app::MsgButtons::YesNo:
    choices = {{B::Yes, app::MsgAnswer::Yes}, {B::No, app::MsgAnswer::No}};
    break;
  case app::MsgButtons::RetryCancel:
    choices = {{B::Retry, app::MsgAnswer::Retry}, {B::Cancel, app::MsgAnswer::Cancel}};
    break;
  }
  QMessageBox box(parent_);
  box.setWindowTitle(QString::fromStdString(request.title));
  box.setText(shown(request.text));
  switch (request.icon) {
  case app::MsgIcon::Critical:
    box.setIcon(QMessageBox::Critical);
    break;
  case app::MsgIcon::Question:
    box.setIcon(QMessageBox::Question);
    break;
  case app::MsgIcon::Exclamation:
    box.setIcon(QMessageBox::Warning);
    break;
  case app::MsgIcon::Information:
    box.setIcon(QMessageBox::Information);
    break;
  case app::MsgIcon::None:
    break;
  }
  for (const auto &choice : choices)
    box.addButton(choice.button);
  // An index past the end falls back to the first choice: index 2 with OkCancel (two choices)
  // makes Ok the default.
  const auto defaultIndex = static_cast<std::size_t>(request.defaultButton);
  box.setDefaultButton(choices[defaultIndex < choices.size() ? defaultIndex : 0].button);
  // With standard buttons added, `exec` returns the pressed `StandardButton` value, so the cast
  // lets it be matched against the choices.
  const auto pressed = static_cast<B>(box.exec());
  for (const auto &choice : choices)
    if (choice.button == pressed)
      return choice.answer;
  return choices.back().answer; // closed with Esc or the title bar
}

std::string QtPrompter::askInput(const app::InputRequest &request) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, QString::fromStdString(request.title), shown(request.prompt),
                            QLineEdit::Normal, QString::fromStdString(request.defaultText), &ok);
  // A cancelled dialog and an accepted empty entry both give an empty string.
  return ok ? text.toStdString() : std::string();
}

std::string QtPrompter::browseForFolder(const std::string &title) {
  // No start folder is given, so the picker opens at Qt's default place; a cancelled picker gives
  // an empty string.
  return QFileDialog::getExistingDirectory(parent_, QString::fromStdString(title), QString(),
                                           QFileDialog::ShowDirsOnly)
      .toStdString();
}

} // namespace qm::ui
