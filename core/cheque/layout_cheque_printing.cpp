#include "core/cheque/layout_cheque_printing.h"

#include "core/layout/layout_file.h"
#include "core/layout/layout_settings.h"
#include "core/settings/settings_file.h"

namespace qm::cheque {

LayoutChequePrinting::LayoutChequePrinting(Parts parts)
    : p_(parts), renderSettings_(layout::renderSettingsFrom(parts.store, parts.decimalSeparator)),
      renderer_(record_, parts.entry.face, renderSettings_, parts.pagePreview, parts.chequePicture,
                parts.prompter) {
  record_.setDefaultFonts();
  const auto installed = p_.printers.printers();
  state_.current = layout::defaultPrinter(installed);
  layout::applyPrinterMode(state_, layout::printerModeFrom(p_.store), p_.store.text("cboPrinters"),
                           installed);
}

layout::PrintJobContext LayoutChequePrinting::job() {
  return {renderer_,
          record_,
          p_.printers,
          state_,
          layout::printerOptionsFrom(p_.store),
          p_.account.dataFolder,
          p_.account.files.layout,
          p_.prompter,
          p_.entry.nextNumber,
          {}};
}

bool LayoutChequePrinting::choosePrinter() {
  if (fixedPrinter_) {
    state_.current = *fixedPrinter_;
    return true;
  }
  state_.skipDialog = false;
  int copies = 0;
  auto context = job();
  layout::loadPrinterDialog(context, layout::printerModeFrom(p_.store),
                            p_.store.check("chk2copies") == 1, copies);
  if (state_.dialogCancelled) {
    state_.dialogCancelled = false;
    return false;
  }
  return true;
}

bool LayoutChequePrinting::loadLayout() {
  auto &store = p_.store;
  const auto &account = p_.account;
  std::string chequeSize = store.text("txtChkSize");
  layout::LayoutFiles files{account.dataFolder,
                            account.dataFolder / "drives",
                            account.files.layout,
                            account.files.fonts,
                            account.files.settings,
                            p_.decimalSeparator,
                            &p_.prompter,
                            &chequeSize,
                            [&] {
                              store.setText("txtChkSize", chequeSize);
                              settings::saveData(store, account.dataFolder, account.files.settings);
                            }};
  return layout::loadLayout(record_, files, false, false) != layout::LoadResult::Failed;
}

bool LayoutChequePrinting::printCheque() {
  renderer_.sampleView = false;
  state_.bPSuccess = false;
  if (!loadLayout())
    return false;
  auto context = job();
  return layout::actualPrint(context);
}

void LayoutChequePrinting::showSample() {
  renderer_.sampleView = true;
  renderer_.targetPagePreview();
  renderer_.reloadDoc();
}

} // namespace qm::cheque
