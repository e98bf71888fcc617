#include "core/session/start_up.h"

#include "core/app/accounts_file.h"

namespace qm::session {

bool openFirstAccount(AccountSession &session, std::optional<int> startAccount,
                      const StartUpHooks &hooks) {
  const auto &account = session.account();
  if (startAccount)
    for (const auto &entry :
         app::shownAccounts(app::readAccountsFile(account.pathOf(app::kAccountsFileName))))
      if (entry.accountNumber() == startAccount) {
        hooks.openListed(entry.name);
        break;
      }
  if (account.number == 0 && app::askAccountMarkerExists(account.dataFolder))
    hooks.openFirstListed();
  // No account was opened yet (none listed, or one was just added): the user opens one;
  // closing the window ends the program.
  while (!hooks.stopped() && account.number == 0)
    if (!hooks.pickAccount() && account.number == 0)
      return false;
  return !hooks.stopped();
}

} // namespace qm::session
