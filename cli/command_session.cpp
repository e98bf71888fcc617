#include "cli/command_session.h"

#include "cli/settings_loader.h"

namespace qm::cli {

session::SessionServices commandServices(CliContext &context, app::Prompter &prompter,
                                         PrintersFactory printers) {
  session::SessionServices services;
  services.dataFolder = context.account.dataFolder;
  services.locale = context.locale;
  services.clock = context.clock.get();
  services.prompter = &prompter;
  services.registryFile = registryFileForUser();
  services.printers = std::move(printers);
  services.loadPicture = context.print.loadPicture;
  return services;
}

bool loadCommandSettings(CliContext &context, session::AccountSession &session, int &status) {
  session.useAccount(context.account);
  status = kExitDone;
  return loadSettingsForCommand(context, session.store(), status);
}

bool openCommandSession(CliContext &context, session::AccountSession &session, int &status) {
  if (!loadCommandSettings(context, session, status))
    return false;
  if (session.openFiles())
    return true;
  status = kExitIo;
  return false;
}

} // namespace qm::cli
