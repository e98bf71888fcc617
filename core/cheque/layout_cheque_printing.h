#pragma once
// The printing side of the cheque flow over the account's layout: the print dialog rules,
// loading the layout and the print job, and the redraw of the layout views.
#include "core/app/account_context.h"
#include "core/app/prompter.h"
#include "core/cheque/cheque_archive.h"
#include "core/cheque/print_flow.h"
#include "core/layout/cheque_renderer.h"
#include "core/layout/layout_record.h"
#include "core/layout/print_job.h"
#include "core/settings/account_settings.h"

#include <functional>
#include <optional>

namespace qm::cheque {

class LayoutChequePrinting final : public ChequePrinting {
public:
  struct Parts {
    const settings::AccountSettings &values;
    const app::AccountContext &account;
    char decimalSeparator;
    app::Prompter &prompter;
    app::PrinterList &printers;
    const ChequeEntry &entry;
    app::Surface &pagePreview;
    app::Surface &chequePicture;
    // The account's layout, and what makes it ready before a cheque is printed (false when
    // it cannot be read: nothing is printed then).
    layout::LayoutRecord &record;
    std::function<bool()> layoutReady;
  };
  explicit LayoutChequePrinting(Parts parts);

  // A printer named on the command line: taken without the print dialog.
  void usePrinter(const app::PrinterInfo &printer) { fixedPrinter_ = printer; }

  bool choosePrinter() override;
  // The captured run's printer: the dialog for its first cheque only, the same printer for
  // the rest; false when the dialog was cancelled. endRun() lets the next print ask again.
  bool chooseRunPrinter();
  void endRun() { state().skipDialog = false; }
  bool printCheque() override;
  // Three cheques a sheet: the cheque in progress prints alone at `origin` (twips) on the
  // upright page; none: where the layout places it.
  void placeOnSheet(std::optional<layout::Point> origin) { sheetOrigin_ = origin; }
  // The cheques of one sheet as one document (a PDF job named `jobName`); false when nothing
  // was printed.
  bool printSheet(const layout::SheetJob &sheet, std::string jobName);
  // The print-sample window's Print: the printer for one copy as the print dialog rules give
  // it (false when the dialog was cancelled), then the page with the sample texts and the
  // cheque outline (false when nothing was printed). The sample view stays on.
  bool chooseSamplePrinter() { return choosePrinterFor(1); }
  bool printSample();
  void showSample() override;
  // The layout views drawn again, with the sample texts and outline or with the cheque's.
  void redraw(bool sampleView);
  // The endorsement window's Endorse: the printer for `copies` stamps as the print dialog
  // rules give it (false when the dialog was cancelled); then each stamp as a document of its
  // own (false when it was not handed to the printer).
  bool chooseStampPrinter(int copies) { return choosePrinterFor(copies); }
  bool printStamp(const layout::EndorseRequest &request);
  std::string deviceName() const override { return state().current.deviceName; }
  std::vector<layout::CutField> cutFields() override;

  // The printer the settings' printer mode chooses, chosen the first time it is needed:
  // choosing it lists the installed printers, which drawing the layout views does not need.
  layout::PrintState &state() const;
  // The layout editor's address placement, drawn in the views until it is saved (none).
  void previewAddressPlacement(std::optional<layout::AddressPlacement> placement) {
    editedAddress_ = std::move(placement);
  }
  // The cheque printed last, for its copy in the archive once it is booked.
  ArchiveRun &archiveRun() { return archiveRun_; }
  // The cheque in progress went to the printer: the archive keeps it once it is booked.
  void notePrinted() {
    archiveRun_.printed = {p_.entry.face, p_.entry.nextNumber, p_.entry.dateFields.checkDateText};
  }
  // The indicator under block dates, which the account keeps beside its settings.
  void setDateIndicator(const layout::DateIndicator &indicator) {
    renderSettings_.dateIndicator = indicator;
  }

private:
  // The payee's address for the next drawing; a print tells when the address file is bad.
  void placeAddress(bool printing);
  layout::PrintJobContext job(std::string chequeNumber);
  bool choosePrinterFor(int copies);
  bool print(std::string chequeNumber, const layout::SheetJob *sheet = nullptr);

  Parts p_;
  layout::RenderSettings renderSettings_;
  layout::ChequeRenderer renderer_;
  mutable std::optional<layout::PrintState> state_;
  std::optional<app::PrinterInfo> fixedPrinter_;
  std::optional<layout::AddressBlock> address_;
  std::optional<layout::AddressPlacement> editedAddress_;
  std::optional<layout::Point> sheetOrigin_;
  ArchiveRun archiveRun_;
};

} // namespace qm::cheque
