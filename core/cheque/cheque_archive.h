#pragma once
// The archive of printed cheques: when the account keeps one, each cheque that was printed
// and booked (a misprint and a void's stamp too) is drawn once more, through the same
// renderer, onto a PDF in the account's archive (core/app/cheque_archive_files.h). The copy
// is made after the booking, so nothing is kept that the register does not hold, and a copy
// that fails never undoes the booking: it is told, and printing goes on.
#include "core/app/account_context.h"
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/printer.h"
#include "core/app/prompter.h"
#include "core/layout/cheque_face.h"
#include "core/layout/cheque_renderer.h"
#include "core/layout/layout_record.h"
#include "core/settings/settings_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qm::cheque {

// The cheque as it went to the printer: the booking clears the main window right after.
struct PrintedCheque {
  layout::ChequeFace face;
  std::string number;
  std::string recordDate; // the date its register record carries
};

// What the archive keeps from one cheque to the next of a run.
struct ArchiveRun {
  std::optional<PrintedCheque> printed; // the cheque printed last, until it is kept
  bool failureTold = false;             // told once until a copy is kept again
};

struct ArchiveContext {
  const app::AccountContext &account;
  const settings::SettingsStore &store;
  const layout::LayoutRecord &record;
  const app::Locale &locale;
  const app::Clock &clock;
  app::PrinterList &printers;
  app::Prompter &prompter;
};

// After a booking: the cheque printed last is kept in the archive when the account has it
// on. The file written, or nothing.
std::optional<std::filesystem::path> archiveBookedCheque(ArchiveRun &run,
                                                         const ArchiveContext &context);

// Draws the cheque on a PDF at `file`, written under a temporary name and renamed, so that
// no half file carries the name. False with the reason in `error`.
bool writeChequePdf(const PrintedCheque &cheque, const ArchiveContext &context,
                    const std::filesystem::path &file, std::string *error);

} // namespace qm::cheque
