/*
 * Points the layout loader and saver at the open account's files. loadAccountLayout also hands
 * loadLayout the cheque size from the settings store and a callback that writes a changed size
 * back to the account's settings file.
 */
#include "core/layout/account_layout.h"

#include "core/app/data_folder.h"
#include "core/app/error_report.h"
#include "core/layout/messages.h"
#include "core/settings/settings_file.h"

namespace qm::layout {

LayoutFiles accountLayoutFiles(const app::AccountContext &account, char decimalSeparator,
                               app::Prompter &prompter) {
  LayoutFiles files;
  files.dataFolder = account.dataFolder;
  files.drivesFolder = app::drivesFolder(account.dataFolder);
  files.layoutFile = account.files.layout;
  files.fontsFile = account.files.fonts;
  files.settingsFile = account.files.settings;
  files.decimalSeparator = decimalSeparator;
  files.prompter = &prompter;
  return files;
}

LoadResult loadAccountLayout(LayoutRecord &record, settings::SettingsStore &store,
                             const app::AccountContext &account, char decimalSeparator,
                             app::Prompter &prompter, bool mayAskSize, LayoutCopy copy) {
  std::string chequeSize = store.chequeSizeText();
  auto files = accountLayoutFiles(account, decimalSeparator, prompter);
  // Null when asking is not allowed; otherwise the loader gets this local copy of the store's size
  // text to change.
  files.chequeSize = mayAskSize ? &chequeSize : nullptr;
  // The callback holds chequeSize, store and account by reference, so it may only run while
  // loadLayout below runs. A failed save is reported through the prompter, not returned.
  files.saveSettings = [&] {
    store.setText(settings::kChequeSizeControl, chequeSize);
    std::string error;
    if (!settings::saveData(store, account.dataFolder, account.files.settings, &error))
      app::reportError(prompter, error, msg::kProcLoad);
  };
  return loadLayout(record, files, copy);
}

bool saveAccountLayout(LayoutRecord &record, const app::AccountContext &account,
                       char decimalSeparator, app::Prompter &prompter, LayoutCopy copy) {
  return saveLayout(record, accountLayoutFiles(account, decimalSeparator, prompter), copy);
}

} // namespace qm::layout
