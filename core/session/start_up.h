#pragma once
// Which account the program opens as it starts: the one named on the command line; else,
// with the ask marker set, the first listed; else the one the user picks, asked again until
// an account is open or the user ends the program. The desktop does the steps that need a
// window through the hooks.
#include "core/session/account_session.h"

#include <functional>
#include <optional>
#include <string>

namespace qm::session {

struct StartUpHooks {
  std::function<bool(const std::string &listedText)> openListed;
  std::function<void()> openFirstListed; // the accounts window's OK, "ask" ticked
  std::function<bool()> pickAccount;     // false: closed without opening one
  std::function<bool()> stopped;         // the program is ending
};

// False when no account opened and the program has to end.
bool openFirstAccount(AccountSession &session, std::optional<int> startAccount,
                      const StartUpHooks &hooks);

} // namespace qm::session
