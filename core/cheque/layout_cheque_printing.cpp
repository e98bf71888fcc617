/*
 * Prints and redraws the cheque in progress through a ChequeRenderer built over the account's
 * layout, its settings and the shared ChequeEntry. The printer state is made on first need, and
 * each print builds a PrintJobContext from it through job(). Before drawing, placeAddress gives
 * the renderer the payee's address. The renderer's sampleView flag chooses between the sample
 * texts and the cheque's, so each entry point sets it first.
 */
#include "core/cheque/layout_cheque_printing.h"

#include "core/app/messages.h"
#include "core/cheque/cheque_address.h"
#include "core/layout/layout_settings.h"

namespace qm::cheque {

// renderer_ is given renderSettings_, which is built first only because members initialise in
// declaration order.
LayoutChequePrinting::LayoutChequePrinting(Parts parts)
    : p_(parts), renderSettings_(layout::renderSettingsFrom(parts.values, parts.decimalSeparator)),
      renderer_(parts.record, parts.entry.face, renderSettings_, parts.pagePreview,
                parts.chequePicture, parts.prompter) {}

layout::PrintState &LayoutChequePrinting::state() const {
  // Only the first call lists the installed printers. It takes the first choice among them, which
  // the settings' printer mode may then replace.
  if (!state_) {
    const auto installed = p_.printers.printers();
    state_.emplace();
    state_->current = layout::firstChoice(installed);
    layout::applyPrinterMode(*state_, layout::printerModeFrom(p_.values), p_.values.printerName(),
                             installed);
  }
  return *state_;
}

layout::PrintJobContext LayoutChequePrinting::job(std::string chequeNumber) {
  return {renderer_,
          p_.record,
          p_.printers,
          state(),
          layout::printerOptionsFrom(p_.values),
          p_.account.dataFolder,
          p_.account.files.layout,
          p_.prompter,
          std::move(chequeNumber),
          {}};
}

bool LayoutChequePrinting::choosePrinter() {
  return choosePrinterFor(0);
}

bool LayoutChequePrinting::choosePrinterFor(int copies) {
  if (fixedPrinter_) {
    state().current = *fixedPrinter_;
    return true;
  }
  // skipDialog is cleared so that a single print does not inherit a run's earlier choice. A cancel
  // is reset so the next call starts clean.
  state().skipDialog = false;
  auto context = job(p_.entry.nextNumber);
  layout::loadPrinterDialog(context, layout::printerModeFrom(p_.values),
                            p_.values.printsCarbonCopy(), copies);
  if (state().dialogCancelled) {
    state().dialogCancelled = false;
    return false;
  }
  return true;
}

bool LayoutChequePrinting::chooseRunPrinter() {
  if (fixedPrinter_) {
    state().current = *fixedPrinter_;
    return true;
  }
  int copies = 0;
  auto context = job(p_.entry.nextNumber);
  layout::loadPrinterDialog(context, layout::printerModeFrom(p_.values),
                            p_.values.printsCarbonCopy(), copies);
  const bool cancelled = state().dialogCancelled;
  state().dialogCancelled = false;
  // This is set even after a cancel. endRun clears it.
  state().skipDialog = true;
  return !cancelled;
}

bool LayoutChequePrinting::printCheque() {
  renderer_.sampleView = false;
  const bool printed = sheetOrigin_
                           ? printSheet({{*sheetOrigin_}, [](std::size_t) {}}, p_.entry.nextNumber)
                           : print(p_.entry.nextNumber);
  // Only a cheque that reached the printer is kept for the archive.
  if (printed)
    notePrinted();
  return printed;
}

bool LayoutChequePrinting::printSheet(const layout::SheetJob &sheet, std::string jobName) {
  renderer_.sampleView = false;
  // Each cheque of the sheet is drawn with its own payee's address.
  const layout::SheetJob addressed{sheet.places, [&](std::size_t i) {
                                     sheet.select(i);
                                     placeAddress(true);
                                   }};
  return print(std::move(jobName), &addressed);
}

bool LayoutChequePrinting::printSample() {
  renderer_.sampleView = true;
  return print("");
}

void LayoutChequePrinting::placeAddress(bool printing) {
  auto address = chequeAddress(p_.account, p_.record, p_.entry.face.payee, renderer_.sampleView,
                               editedAddress_);
  if (printing && !address.error.empty())
    p_.prompter.message(
        {address.error, std::string(app::msg::kAppTitle), app::MsgIcon::Exclamation});
  address_ = std::move(address.block);
  // The renderer points into address_, so the block is held here between drawings. The pointer is
  // null when the payee has none.
  renderer_.address = address_ ? &*address_ : nullptr;
}

bool LayoutChequePrinting::print(std::string chequeNumber, const layout::SheetJob *sheet) {
  // This is cleared first, so a layout that is not ready still leaves the state marked as failed.
  state().bPSuccess = false;
  if (!p_.layoutReady())
    return false;
  placeAddress(true);
  auto context = job(std::move(chequeNumber));
  context.sheet = sheet;
  return layout::actualPrint(context);
}

std::vector<layout::CutField> LayoutChequePrinting::cutFields() {
  if (!p_.layoutReady())
    return {};
  const auto measure = p_.printers.measuringSurface();
  if (!measure)
    return {};
  // Fields are measured with the cheque's own texts, not the sample's, and then the view is
  // restored.
  const bool sample = renderer_.sampleView;
  renderer_.sampleView = false;
  auto cut = renderer_.cutFields(*measure);
  renderer_.sampleView = sample;
  return cut;
}

void LayoutChequePrinting::showSample() {
  renderer_.sampleView = true;
  placeAddress(false);
  renderer_.targetPagePreview();
  renderer_.reloadDoc();
}

void LayoutChequePrinting::redraw(bool sampleView) {
  renderer_.sampleView = sampleView;
  placeAddress(false);
  renderer_.targetPagePreview();
  renderer_.reloadDoc();
}

bool LayoutChequePrinting::printStamp(const layout::EndorseRequest &request) {
  if (!p_.layoutReady())
    return false;
  // A stamp carries no cheque number and gets no payee address.
  auto context = job("");
  return layout::endorsePrint(context, request, p_.decimalSeparator);
}

} // namespace qm::cheque
