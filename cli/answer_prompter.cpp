/*
 * Turns the app's dialogs into terminal exchanges on stderr. message reports an error as a plain
 * program line. Otherwise it shows the text and works out the usual answer. It returns that answer
 * at once when --answer was given, when the box has a single button, or when there is no terminal;
 * in every other case it asks until a recognised reply comes. askInput follows the same order for
 * a line of text, and printDialog never waits. The helpers map each button set to its typed words
 * and a first-letter prompt.
 */
#include "cli/answer_prompter.h"

#include "cli/messages.h"
#include "core/app/ascii_case.h"
#include "core/app/plain_text.h"

#include <istream>
#include <ostream>
#include <vector>

namespace qm::cli {
using app::MsgAnswer;
using app::MsgButtons;

namespace {
// Line breaks of a message box become plain new lines on the terminal.
std::string forTerminal(const std::string &text) {
  // Drops each '\r' that comes right before '\n', so "a\r\nb" becomes "a\nb". A lone '\r' is kept.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      continue;
    out += text[i];
  }
  return out;
}

// The buttons of a box as the words a person types (or their first letters).
struct Choice {
  MsgAnswer answer;
  std::string_view word;
};

std::vector<Choice> choicesOf(MsgButtons buttons) {
  switch (buttons) {
  case MsgButtons::Ok:
    return {{MsgAnswer::Ok, "ok"}};
  case MsgButtons::OkCancel:
    return {{MsgAnswer::Ok, "ok"}, {MsgAnswer::Cancel, "cancel"}};
  case MsgButtons::YesNo:
    return {{MsgAnswer::Yes, "yes"}, {MsgAnswer::No, "no"}};
  case MsgButtons::YesNoCancel:
    return {{MsgAnswer::Yes, "yes"}, {MsgAnswer::No, "no"}, {MsgAnswer::Cancel, "cancel"}};
  case MsgButtons::RetryCancel:
    return {{MsgAnswer::Retry, "retry"}, {MsgAnswer::Cancel, "cancel"}};
  case MsgButtons::AbortRetryIgnore:
    return {
        {MsgAnswer::Abort, "abort"}, {MsgAnswer::Retry, "retry"}, {MsgAnswer::Ignore, "ignore"}};
  }
  // Reached only for a value the switch does not list.
  return {{MsgAnswer::Ok, "ok"}};
}

MsgAnswer answerFor(Answer answer, MsgButtons buttons) {
  // RetryCancel always gives Cancel and AbortRetryIgnore always gives Abort, whatever the answer,
  // so a repeating question ends. On YesNoCancel, any answer other than Yes or No gives Cancel.
  const bool yes = answer == Answer::Yes;
  switch (buttons) {
  case MsgButtons::Ok:
    return MsgAnswer::Ok;
  case MsgButtons::OkCancel:
    return yes ? MsgAnswer::Ok : MsgAnswer::Cancel;
  case MsgButtons::YesNo:
    return yes ? MsgAnswer::Yes : MsgAnswer::No;
  case MsgButtons::YesNoCancel:
    return yes ? MsgAnswer::Yes : answer == Answer::No ? MsgAnswer::No : MsgAnswer::Cancel;
  case MsgButtons::RetryCancel:
    return MsgAnswer::Cancel;
  case MsgButtons::AbortRetryIgnore:
    return MsgAnswer::Abort;
  }
  return MsgAnswer::Cancel;
}

std::string_view wordOf(const std::vector<Choice> &choices, MsgAnswer answer) {
  for (const auto &choice : choices)
    if (choice.answer == answer)
      return choice.word;
  // Falls back to the first word when the answer is not one of the choices.
  return choices.front().word;
}

// "[Y/n/c]": the first letters of the answers, the usual one in capitals.
std::string offered(const std::vector<Choice> &choices, MsgAnswer usual) {
  // For example, YesNoCancel with No as the usual answer gives "[y/N/c] ".
  std::string text = "[";
  for (const auto &choice : choices) {
    if (text.size() > 1)
      text += '/';
    const char letter = choice.word.front();
    text += choice.answer == usual ? app::upperAscii(letter) : letter;
  }
  return text + "] ";
}

// The answer a typed line names: the whole word or its first letter, in any case.
std::optional<MsgAnswer> named(const std::vector<Choice> &choices, const std::string &typed) {
  // Within each list from choicesOf the first letters differ, so one letter names only one answer.
  // For example, " Y " and "yes" both give Yes. An empty line matches nothing.
  const std::string word = app::lowerAscii(app::trimBlanks(typed));
  for (const auto &choice : choices)
    if (word == choice.word || (word.size() == 1 && word.front() == choice.word.front()))
      return choice.answer;
  return std::nullopt;
}

// A reported error reads as the program's own line: "quillmark: cannot write ...".
std::string plainError(std::string description) {
  const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
  // Lowers the first letter only when the second letter is not a capital, so "Cannot write"
  // becomes "cannot write" while "PDF ..." stays as it is.
  if (description.size() > 1 && capital(description[0]) && !capital(description[1]))
    description[0] = app::lowerAscii(description[0]);
  return std::string(msg::kProgramPrefix) + description;
}

} // namespace

std::optional<std::string> AnswerPrompter::typedLine() {
  std::string line;
  if (!std::getline(*terminal_, line))
    return std::nullopt;
  // Removes the '\r' left by lines that end in CRLF.
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return line;
}

MsgAnswer AnswerPrompter::message(const app::MessageRequest &request) {
  // An error report asks nothing and is answered Ok.
  if (!request.errorDescription.empty()) {
    err_ << plainError(request.errorDescription) << '\n';
    return MsgAnswer::Ok;
  }
  err_ << forTerminal(request.text) << '\n';
  const auto choices = choicesOf(request.buttons);
  // The box's default button is used only when there is no --answer, the request asks for it, and
  // the index is inside the choices. For example, YesNo with defaultButton 1 gives No. Otherwise
  // answerFor maps --answer, or Yes when --answer is absent.
  const auto defaultButton = static_cast<std::size_t>(request.defaultButton);
  const MsgAnswer usual =
      !answer_ && request.defaultWhenUnattended && defaultButton < choices.size()
          ? choices[defaultButton].answer
          : answerFor(answer_.value_or(Answer::Yes), request.buttons);
  if (answer_ || choices.size() == 1)
    return usual;
  if (terminal_ == nullptr) {
    err_ << msg::kNoTerminalAnswered << wordOf(choices, usual) << msg::kNoTerminalTail << '\n';
    return usual;
  }
  // Repeats until a word is recognised, a blank line is typed, or input ends.
  for (;;) {
    err_ << offered(choices, usual) << std::flush;
    const auto typed = typedLine();
    if (!typed) {
      err_ << '\n'
           << msg::kEndOfInputAnswered << wordOf(choices, usual) << msg::kAnsweredTail << '\n';
      return usual;
    }
    if (app::trimBlanks(*typed).empty())
      return usual;
    if (const auto answer = named(choices, *typed))
      return *answer;
    err_ << msg::kAnswerWith;
    // Lists the words as, for example, "yes, no or cancel", or "ok or cancel" for two.
    for (std::size_t i = 0; i < choices.size(); ++i)
      err_ << (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") << choices[i].word;
    err_ << ".\n";
  }
}

std::string AnswerPrompter::askInput(const app::InputRequest &request) {
  err_ << forTerminal(request.prompt) << '\n';
  // The usual text is the proposed defaultText, or empty when --answer is anything other than yes.
  const std::string usual =
      answer_.value_or(Answer::Yes) == Answer::Yes ? request.defaultText : std::string();
  if (answer_)
    return usual;
  if (terminal_ == nullptr) {
    err_ << msg::kNoTerminalAnswered << msg::kProposedText << msg::kNoTerminalTail << '\n';
    return usual;
  }
  err_ << '[' << request.defaultText << "] " << std::flush;
  const auto typed = typedLine();
  if (!typed) {
    err_ << '\n' << msg::kEndOfInputAnswered << msg::kProposedText << msg::kAnsweredTail << '\n';
    return usual;
  }
  // Only a completely empty line takes the usual text. A line of blanks is returned as typed.
  return typed->empty() ? usual : *typed;
}

// The preset printer is chosen; --answer cancel cancels the dialog.
app::PrintDialogAnswer AnswerPrompter::printDialog(const app::PrintDialogRequest &request) {
  // Cancelled only by --answer cancel. The requested device name is kept.
  return {answer_ == Answer::Cancel, request.deviceName};
}

} // namespace qm::cli
