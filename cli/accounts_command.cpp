/*
 * Runs the `accounts` command: with no arguments it lists the accounts, `add` creates one and then
 * writes its settings, and `delete` removes one when --yes confirms it. runAccounts picks the
 * subcommand from the first argument and passes it the rest. Each subcommand turns the core
 * outcome into an exit code: kExitDone on success, kExitIo on failure, and a refusal when the
 * request is turned down.
 */
#include "cli/commands.h"
#include "cli/settings_loader.h"

#include "core/accounts/account_creation.h"
#include "core/accounts/account_deletion.h"
#include "core/app/account_lock.h"
#include "core/app/accounts_file.h"
#include "core/app/numbers.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_store.h"

#include <ostream>

namespace qm::cli {
namespace {

int listAccounts(CliContext &context) {
  // Prints the number and name of each entry that shownAccounts keeps, separated by a tab, one per
  // line.
  const auto entries = app::readAccountsFile(context.account.dataFolder / app::kAccountsFileName);
  for (const auto &entry : app::shownAccounts(entries))
    *context.out << *entry.accountNumber() << '\t' << entry.name << '\n';
  return kExitDone;
}

// --size wallet | business | LxH (a custom length by height in inches).
bool parseSize(const std::string &text, accounts::NewAccount &request) {
  if (text == "wallet") {
    request.size = accounts::ChequeSize::Wallet;
    return true;
  }
  if (text == "business") {
    request.size = accounts::ChequeSize::Business;
    return true;
  }
  const auto x = text.find('x');
  // The 'x' needs text on both sides, so "x5" and "8x" fail and leave request.size unchanged.
  if (x == std::string::npos || x == 0 || x + 1 == text.size())
    return false;
  request.size = accounts::ChequeSize::Custom;
  const app::Locale plain = app::Locale::enUS();
  // Both sides are written with the Fixed2 pattern in the enUS locale, so the stored size does not
  // depend on the user's locale.
  auto twoDecimals = [&](const std::string &part) {
    return app::formatNumber(app::readsAsNumber(part), app::NumberPattern::Fixed2, plain);
  };
  request.customLength = twoDecimals(text.substr(0, x));
  request.customHeight = twoDecimals(text.substr(x + 1));
  return true;
}

int addAccount(CliContext &context, const std::vector<std::string> &args) {
  accounts::NewAccount request;
  if (args.empty())
    return usageError(context, "accounts add needs a NAME");
  request.name = args[0];
  // Every argument after NAME must be a `--size VALUE` pair. Any other argument, or a size that
  // does not parse, is a usage error. A repeated --size overwrites the earlier one.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--size" && i + 1 < args.size() && parseSize(args[i + 1], request))
      ++i;
    else
      return usageError(context, "accounts add NAME [--size wallet|business|LxH]");
  }
  const auto &folder = context.account.dataFolder;
  const auto result = accounts::addAccount(folder, request, *context.prompter);
  // Failed maps to kExitIo, and any other status that is not Added maps to kExitRefused.
  if (result.status != accounts::AddStatus::Added)
    return result.status == accounts::AddStatus::Failed ? kExitIo : kExitRefused;
  // The window would now open the settings for the new account; here they are saved as
  // the template has them, with the account's name and size.
  auto store = commandStore(context);
  const security::RegistryFile registry(registryFileForUser());
  std::string error;
  // If this step fails, the account already exists, so the refusal says it was added.
  if (!accounts::saveNewAccountSettings(store, registry, folder, result, result.name, &error))
    return refuse(context,
                  "The account was added, but its settings could not be written. " + error);
  *context.out << result.number << '\t' << result.name << '\n';
  return kExitDone;
}

int deleteAccount(CliContext &context, const std::vector<std::string> &args) {
  // Only `NAME` or `NAME --yes` is accepted.
  if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "--yes"))
    return usageError(context, "accounts delete NAME --yes");
  // The window asks for YES to be typed; here --yes is that answer.
  struct Confirmer final : app::Prompter {
    app::Prompter &inner;
    bool yes;
    Confirmer(app::Prompter &p, bool y) : inner(p), yes(y) {}
    app::MsgAnswer message(const app::MessageRequest &r) override { return inner.message(r); }
    std::string askInput(const app::InputRequest &) override { return yes ? "YES" : ""; }
  } confirmer(*context.prompter, args.size() == 2);
  // The name is passed with one space on each side.
  const auto status = accounts::deleteAccount(context.account.dataFolder, " " + args[0] + " ",
                                              confirmer, {app::kCommandPatience, {}});
  // Only NotConfirmed gets an explanation here. LastAccount and InUse exit as refused with no text
  // of their own.
  switch (status) {
  case accounts::DeleteStatus::Deleted:
    return kExitDone;
  case accounts::DeleteStatus::NotConfirmed:
    return refuse(context, "Nothing deleted: confirm with --yes.");
  case accounts::DeleteStatus::LastAccount:
  case accounts::DeleteStatus::InUse:
    return kExitRefused;
  case accounts::DeleteStatus::Failed:
    break;
  }
  // Reached for Failed and for any status the switch does not list.
  return kExitIo;
}

} // namespace

int runAccounts(CliContext &context, const std::vector<std::string> &args) {
  if (args.empty())
    return listAccounts(context);
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "add")
    return addAccount(context, rest);
  if (args[0] == "delete")
    return deleteAccount(context, rest);
  // Any other first word is a usage error, as is running an unknown subcommand.
  return usageError(context,
                    "accounts [add NAME [--size wallet|business|LxH] | delete NAME --yes]");
}

} // namespace qm::cli
