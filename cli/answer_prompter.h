#pragma once
#include "cli/cli_context.h"

#include <iosfwd>

namespace qm::cli {

// Answers every question from --answer and writes what was asked to stderr, so a script
// sees each message the window would have shown. Questions that would repeat on the same
// answer (Retry) are answered Cancel so that nothing loops.
class AnswerPrompter final : public app::Prompter {
public:
  AnswerPrompter(Answer answer, std::ostream &err) : answer_(answer), err_(err) {}
  app::MsgAnswer message(const app::MessageRequest &request) override;
  std::string askInput(const app::InputRequest &request) override;
  app::PrintDialogAnswer printDialog(const app::PrintDialogRequest &request) override;

private:
  Answer answer_;
  std::ostream &err_;
};

} // namespace qm::cli
