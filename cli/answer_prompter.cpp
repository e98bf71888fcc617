#include "cli/answer_prompter.h"

#include <ostream>

namespace qm::cli {
using app::MsgAnswer;
using app::MsgButtons;

namespace {
// Line breaks of a message box become plain new lines on the terminal.
std::string forTerminal(const std::string &text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      continue;
    out += text[i];
  }
  return out;
}
} // namespace

MsgAnswer AnswerPrompter::message(const app::MessageRequest &request) {
  err_ << forTerminal(request.text) << '\n';
  const bool yes = answer_ == Answer::Yes;
  switch (request.buttons) {
  case MsgButtons::Ok:
    return MsgAnswer::Ok;
  case MsgButtons::OkCancel:
    return yes ? MsgAnswer::Ok : MsgAnswer::Cancel;
  case MsgButtons::YesNo:
    return yes ? MsgAnswer::Yes : MsgAnswer::No;
  case MsgButtons::YesNoCancel:
    return yes ? MsgAnswer::Yes : answer_ == Answer::No ? MsgAnswer::No : MsgAnswer::Cancel;
  case MsgButtons::RetryCancel:
    return MsgAnswer::Cancel;
  case MsgButtons::AbortRetryIgnore:
    return MsgAnswer::Abort;
  }
  return MsgAnswer::Cancel;
}

std::string AnswerPrompter::askInput(const app::InputRequest &request) {
  err_ << forTerminal(request.prompt) << '\n';
  return answer_ == Answer::Yes ? request.defaultText : std::string();
}

// The preset printer is chosen; --answer cancel cancels the dialog.
app::PrintDialogAnswer AnswerPrompter::printDialog(const app::PrintDialogRequest &request) {
  return {answer_ == Answer::Cancel, request.deviceName};
}

} // namespace qm::cli
