#pragma once
// A Prompter for tests: answers from queues, records everything it was shown.
#include "core/app/prompter.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qm::test {

class ScriptedPrompter : public app::Prompter {
public:
  std::deque<app::MsgAnswer> answers; // when empty: Ok/Yes, whichever the box offers first
  std::deque<std::string> inputs;     // when empty: the default text
  std::vector<app::MessageRequest> messages;
  std::vector<app::InputRequest> inputRequests;
  std::deque<std::string> folders; // answers of the folder picker; when empty: none chosen
  std::vector<std::string> folderTitles;
  std::deque<std::string> files; // answers of the file dialog; when empty: cancelled
  std::vector<std::string> fileFilters;
  std::deque<std::string> saveFiles;      // answers of the save dialog; when empty: cancelled
  std::vector<std::string> saveProposals; // the name each save dialog started from
  int beeps = 0;
  std::deque<app::PrintDialogAnswer> printDialogAnswers; // when empty: the preset printer
  std::vector<app::PrintDialogRequest> printDialogs;
  std::deque<std::optional<std::string>> passwords; // when empty: Cancel
  std::vector<app::InputRequest> passwordRequests;
  // Runs while a message box is up (after it was recorded): what a user could do meanwhile.
  std::function<void(const app::MessageRequest &)> onMessage;
  // The same while an input box is up.
  std::function<void(const app::InputRequest &)> onInput;

  app::MsgAnswer message(const app::MessageRequest &request) override;
  std::string askInput(const app::InputRequest &request) override;
  void beep() override { ++beeps; }
  app::PrintDialogAnswer printDialog(const app::PrintDialogRequest &request) override;
  std::optional<std::string> askPassword(const app::InputRequest &request) override;
  std::string browseForFolder(const std::string &title) override;
  std::string chooseFile(const std::string &title, const std::string &filter,
                         const std::string &startFolder) override;
  std::string chooseSaveFile(const std::string &title, const std::string &filter,
                             const std::string &proposed) override;

  // Text of the last message shown, or "" when none was.
  std::string lastText() const { return messages.empty() ? "" : messages.back().text; }
};

} // namespace qm::test
