#include "core/app/error_report.h"

#include "core/app/messages.h"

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

void reportError(Prompter &prompter, std::string_view description, std::string_view procedure) {
  prompter.message({errorReportText(description, procedure), std::string(msg::kAppTitle),
                    MsgIcon::Exclamation, MsgButtons::Ok, 0});
}

} // namespace qm::app
