#pragma once
#include "cli/cli_context.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace qm::cli {

// Writes what the window would have shown to stderr and answers its questions: from
// --answer when it was given, without waiting; else from the person at the terminal, asked
// until they give one of the offered answers (Enter or the end of input takes the usual
// answer); else, with no one to ask, with the usual answer, said on stderr. The usual answer
// is what --answer yes gives, or the box's default button for a question that asks for it
// (defaultWhenUnattended); a question that would repeat on the same answer (Retry) is
// answered Cancel then, so that nothing loops. An error report is shown as a plain
// "quillmark: ..." line.
class AnswerPrompter final : public app::Prompter {
public:
  // `terminal`: standard input when it is a terminal, else nothing.
  AnswerPrompter(std::optional<Answer> answer, std::istream *terminal, std::ostream &err)
      : answer_(answer), terminal_(terminal), err_(err) {}
  app::MsgAnswer message(const app::MessageRequest &request) override;
  std::string askInput(const app::InputRequest &request) override;
  app::PrintDialogAnswer printDialog(const app::PrintDialogRequest &request) override;

private:
  // The next line typed, without its line end; nothing at the end of input.
  std::optional<std::string> typedLine();

  std::optional<Answer> answer_;
  std::istream *terminal_;
  std::ostream &err_;
};

} // namespace qm::cli
