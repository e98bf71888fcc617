/*
 * Answers each prompt from queues a test fills beforehand, taking the front entry each time. Every
 * request is recorded in order so the test can check what was asked. When a queue is empty, each
 * kind of prompt falls back to a default. A message gets the first button of its set, input gets
 * the request's default text, and a print dialog gets false with the device name. A password gets
 * nullopt, and folders and files get an empty string.
 */
#include "tests/support/scripted_prompter.h"

namespace qm::test {

app::MsgAnswer ScriptedPrompter::message(const app::MessageRequest &request) {
  messages.push_back(request);
  // The hook runs after the request is recorded but before an answer is taken, so it can queue the
  // answer this same call returns.
  if (onMessage)
    onMessage(request);
  if (!answers.empty()) {
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // With no scripted answer, the first button of the set is chosen: Yes, Retry or Abort, and Ok
  // for any other set.
  switch (request.buttons) {
  case app::MsgButtons::YesNo:
  case app::MsgButtons::YesNoCancel:
    return app::MsgAnswer::Yes;
  case app::MsgButtons::RetryCancel:
    return app::MsgAnswer::Retry;
  case app::MsgButtons::AbortRetryIgnore:
    return app::MsgAnswer::Abort;
  default:
    return app::MsgAnswer::Ok;
  }
}

std::string ScriptedPrompter::askInput(const app::InputRequest &request) {
  inputRequests.push_back(request);
  if (onInput)
    onInput(request);
  if (!inputs.empty()) {
    auto text = inputs.front();
    inputs.pop_front();
    return text;
  }
  return request.defaultText;
}

app::PrintDialogAnswer ScriptedPrompter::printDialog(const app::PrintDialogRequest &request) {
  printDialogs.push_back(request);
  if (printDialogAnswers.empty())
    return {false, request.deviceName};
  auto answer = printDialogAnswers.front();
  printDialogAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPrompter::askPassword(const app::InputRequest &request) {
  passwordRequests.push_back(request);
  if (passwords.empty())
    return std::nullopt;
  auto text = passwords.front();
  passwords.pop_front();
  return text;
}

std::string ScriptedPrompter::browseForFolder(const std::string &title) {
  folderTitles.push_back(title);
  if (folders.empty())
    return {};
  auto folder = folders.front();
  folders.pop_front();
  return folder;
}

// Only the filter is recorded; the first and third arguments are ignored.
std::string ScriptedPrompter::chooseFile(const std::string &, const std::string &filter,
                                         const std::string &) {
  fileFilters.push_back(filter);
  if (files.empty())
    return {};
  auto file = files.front();
  files.pop_front();
  return file;
}

std::string ScriptedPrompter::chooseSaveFile(const std::string &, const std::string &filter,
                                             const std::string &proposed) {
  fileFilters.push_back(filter);
  // Records the proposed name even when no save file is queued and the answer is empty.
  saveProposals.push_back(proposed);
  if (saveFiles.empty())
    return {};
  auto file = saveFiles.front();
  saveFiles.pop_front();
  return file;
}

} // namespace qm::test
