#include "ui/app/settings_window_opener.h"

#include "core/security/registry_file.h"
#include "core/settings/settings_store.h"
#include "ui/settings/frm_settings.h"

namespace qm::ui {

void showSettingsWindow(const SettingsWindowRequest &request, const SettingsWindowParts &parts) {
  auto &store = request.store;
  // While it is open the settings window is what the store changes; it passes the main
  // window's part on (the window makes itself the store's view as it is built).
  settings::SettingsView &mainView = store.view();
  security::RegistryFile registry(parts.registryFile);
  {
    FrmSettings window(store, parts.shell, parts.locale, request.owner);
    window.setContext({parts.dataFolder, request.settingsFile, &registry});
    window.setClock(parts.clock);
    window.setInstalledPrinters(parts.printers);
    window.setMainView(&mainView);
    store.setView(&window);
    window.refresh();
    if (request.newAccount) {
      window.setWindowTitle(QString::fromStdString(" Settings - " + request.accountName));
      if (request.owner != nullptr)
        window.move(request.owner->pos());
    } else if (request.owner != nullptr) {
      window.move(request.owner->geometry().center() - window.rect().center());
    }
    window.openModal(!request.newAccount);
  }
  // The closed window leaves the store without a view; the main window takes it back.
  store.setView(&mainView);
}

} // namespace qm::ui
