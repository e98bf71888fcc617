/*
 * Builds or reuses an FrmSettings for each request, fills in its context, clock, printers and
 * reader, refreshes it and opens it modally. The open account's window stays in kept_, parented to
 * the owner. A new account's window is owned here and deleted once openModal returns.
 */
#include "ui/main/settings_window_opener.h"

#include "core/app/error_report.h"
#include "core/settings/messages.h"
#include "core/settings/settings_store.h"
#include "ui/settings/frm_settings.h"

namespace qm::ui {

SettingsWindowOpener::SettingsWindowOpener(SettingsWindowParts parts)
    : parts_(std::move(parts)), registry_(parts_.registryFile) {}

void SettingsWindowOpener::show(const SettingsWindowRequest &request) {
  auto &store = request.store;
  std::unique_ptr<FrmSettings> newAccountWindow;
  // On a trapped construction error nothing is shown.
  const bool built = app::trapErrors(store.prompter(), settings::msg::kFormLoadProcedure, [&] {
    if (request.newAccount)
      newAccountWindow =
          std::make_unique<FrmSettings>(store, parts_.shell, parts_.locale, request.owner);
    else if (kept_.isNull())
      kept_ = new FrmSettings(store, parts_.shell, parts_.locale, request.owner);
  });
  if (!built)
    return;
  FrmSettings *window = request.newAccount ? newAccountWindow.get() : kept_.data();
  window->setContext({parts_.dataFolder, request.settingsFile, &registry_, request.extrasFile});
  window->setClock(parts_.clock);
  window->setInstalledPrinters(parts_.printers);
  window->setPrinterReader(readPrinters_);
  // The report hook is bound to this window so the report opens over it; without a hook the window
  // gets an empty function.
  window->setPrinterInfo(
      request.printerInfo
          ? std::function<void()>([window, show = request.printerInfo] { show(window); })
          : std::function<void()>());
  window->refresh();
  const std::string name = request.newAccount ? request.accountName : store.accountName();
  window->setWindowTitle(
      QString::fromStdString(std::string(settings::msg::kSettingsTitle) + " - " + name));
  // A new account's window opens at the owner's corner; the kept one is centred over its owner.
  if (request.owner != nullptr)
    window->move(request.newAccount ? request.owner->pos()
                                    : request.owner->geometry().center() - window->rect().center());
  window->openModal(!request.newAccount);
  newAccountWindow.reset();
}

} // namespace qm::ui
