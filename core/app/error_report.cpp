#include "core/app/error_report.h"

#include "core/app/messages.h"

#include <exception>

namespace qm::app {

std::string errorReportText(std::string_view description, std::string_view procedure) {
  std::string text(msg::kErrorHead);
  text += procedure;
  text += "     ";
  text += msg::kCrLf;
  text += msg::kErrorDescription;
  text += description;
  text += "  ";
  return text;
}

std::optional<std::string> reportedDescription(std::string_view text) {
  if (!text.starts_with(msg::kErrorHead))
    return std::nullopt;
  const std::string separator = std::string(msg::kCrLf) + std::string(msg::kErrorDescription);
  const auto at = text.find(separator);
  if (at == std::string_view::npos)
    return std::nullopt;
  std::string_view description = text.substr(at + separator.size());
  while (description.ends_with(' '))
    description.remove_suffix(1);
  return std::string(description);
}

void reportError(Prompter &prompter, std::string_view description, std::string_view procedure) {
  prompter.message({errorReportText(description, procedure), std::string(msg::kAppTitle),
                    MsgIcon::Exclamation, MsgButtons::Ok, 0});
}

bool trapErrors(Prompter &prompter, std::string_view procedure, const std::function<void()> &work,
                std::string_view tail) {
  std::string description;
  try {
    work();
    return true;
  } catch (const std::exception &error) {
    description = error.what();
  } catch (...) {
    description = msg::kUnknownError;
  }
  reportError(prompter, description + std::string(tail), procedure);
  return false;
}

} // namespace qm::app
