// Stand-ins for the manual record, deposit and search windows until they are part of the
// build: each says so, as the main window does for the windows it does not carry yet.
#include "core/app/messages.h"
#include "core/session/account_session.h"
#include "ui/app/messages.h"
#include "ui/register/register_forms.h"

namespace qm::ui {
namespace {

void notYet(session::AccountSession &session, const char *what) {
  session.prompter().message({std::string(what) + std::string(msg::kNotInThisBuild),
                              std::string(app::msg::kAppTitle), app::MsgIcon::Information});
}

} // namespace

void openRecordAdd(session::AccountSession &session, QWidget *) {
  notYet(session, "The manual record window");
}

void openDepositAdd(session::AccountSession &session, QWidget *) {
  notYet(session, "The deposit window");
}

void openRegisterSearch(session::AccountSession &session, QWidget *) {
  notYet(session, "The register search window");
}

} // namespace qm::ui
