#include "core/layout/account_layout.h"

#include "core/app/data_folder.h"
#include "core/app/error_report.h"
#include "core/layout/messages.h"
#include "core/settings/settings_file.h"

namespace qm::layout {

LoadResult loadAccountLayout(LayoutRecord &record, settings::SettingsStore &store,
                             const app::AccountContext &account, char decimalSeparator,
                             app::Prompter &prompter, bool mayAskSize) {
  std::string chequeSize = store.text("txtChkSize");
  const LayoutFiles files{
      account.dataFolder,
      app::drivesFolder(account.dataFolder),
      account.files.layout,
      account.files.fonts,
      account.files.settings,
      decimalSeparator,
      &prompter,
      mayAskSize ? &chequeSize : nullptr,
      [&] {
        store.setText("txtChkSize", chequeSize);
        std::string error;
        if (!settings::saveData(store, account.dataFolder, account.files.settings, &error))
          app::reportError(prompter, error, msg::kProcLoad);
      }};
  return loadLayout(record, files, LayoutCopy::Live);
}

} // namespace qm::layout
