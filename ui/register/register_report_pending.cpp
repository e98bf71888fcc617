// Stands in for the printed register report until it is built: says so, as the main window
// does for every command of a later version.
#include "ui/register/register_forms.h"

#include "core/app/messages.h"
#include "core/session/account_session.h"
#include "ui/app/messages.h"

namespace qm::ui {

void printRegisterReport(session::AccountSession &session,
                         const std::vector<reg::RegisterRow> & /*rows*/,
                         const std::string & /*paymentsTotal*/, QWidget * /*owner*/) {
  session.prompter().message({"Print register" + std::string(msg::kNotInThisBuild),
                              std::string(app::msg::kAppTitle), app::MsgIcon::Information});
}

} // namespace qm::ui
