#include "core/cheque/layout_cheque_printing.h"

#include "core/layout/layout_settings.h"

namespace qm::cheque {

LayoutChequePrinting::LayoutChequePrinting(Parts parts)
    : p_(parts), renderSettings_(layout::renderSettingsFrom(parts.values, parts.decimalSeparator)),
      renderer_(parts.record, parts.entry.face, renderSettings_, parts.pagePreview,
                parts.chequePicture, parts.prompter) {
  const auto installed = p_.printers.printers();
  state_.current = layout::firstChoice(installed);
  layout::applyPrinterMode(state_, layout::printerModeFrom(p_.values), p_.values.printerName(),
                           installed);
}

layout::PrintJobContext LayoutChequePrinting::job(std::string chequeNumber) {
  return {renderer_,
          p_.record,
          p_.printers,
          state_,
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
    state_.current = *fixedPrinter_;
    return true;
  }
  state_.skipDialog = false;
  auto context = job(p_.entry.nextNumber);
  layout::loadPrinterDialog(context, layout::printerModeFrom(p_.values),
                            p_.values.printsCarbonCopy(), copies);
  if (state_.dialogCancelled) {
    state_.dialogCancelled = false;
    return false;
  }
  return true;
}

bool LayoutChequePrinting::chooseRunPrinter() {
  if (fixedPrinter_) {
    state_.current = *fixedPrinter_;
    return true;
  }
  int copies = 0;
  auto context = job(p_.entry.nextNumber);
  layout::loadPrinterDialog(context, layout::printerModeFrom(p_.values),
                            p_.values.printsCarbonCopy(), copies);
  const bool cancelled = state_.dialogCancelled;
  state_.dialogCancelled = false;
  state_.skipDialog = true;
  return !cancelled;
}

bool LayoutChequePrinting::printCheque() {
  renderer_.sampleView = false;
  if (!print(p_.entry.nextNumber))
    return false;
  archiveRun_.printed = {p_.entry.face, p_.entry.nextNumber, p_.entry.dateFields.checkDateText};
  return true;
}

bool LayoutChequePrinting::printSample() {
  renderer_.sampleView = true;
  return print("");
}

bool LayoutChequePrinting::print(std::string chequeNumber) {
  state_.bPSuccess = false;
  if (!p_.layoutReady())
    return false;
  auto context = job(std::move(chequeNumber));
  return layout::actualPrint(context);
}

std::vector<layout::CutField> LayoutChequePrinting::cutFields() {
  if (!p_.layoutReady())
    return {};
  const auto measure = p_.printers.measuringSurface();
  if (!measure)
    return {};
  const bool sample = renderer_.sampleView;
  renderer_.sampleView = false;
  auto cut = renderer_.cutFields(*measure);
  renderer_.sampleView = sample;
  return cut;
}

void LayoutChequePrinting::showSample() {
  renderer_.sampleView = true;
  renderer_.targetPagePreview();
  renderer_.reloadDoc();
}

void LayoutChequePrinting::redraw(bool sampleView) {
  renderer_.sampleView = sampleView;
  renderer_.targetPagePreview();
  renderer_.reloadDoc();
}

bool LayoutChequePrinting::printStamp(const layout::EndorseRequest &request) {
  if (!p_.layoutReady())
    return false;
  auto context = job("");
  return layout::endorsePrint(context, request, p_.decimalSeparator);
}

} // namespace qm::cheque
