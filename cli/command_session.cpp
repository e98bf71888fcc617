/*
 * Opens an account's session for a command in fixed steps. First the account is chosen, then its
 * settings are loaded with the overrides, then the register and other files are opened. Cheque
 * printing adds a booking check between the settings and the files, and a printer choice at the
 * end. Each step sets `status` and stops the chain when it fails.
 */
#include "cli/command_session.h"

#include "cli/print_services.h"
#include "cli/settings_loader.h"
#include "core/cheque/booking_check.h"
#include "core/cheque/print_flow.h"

namespace qm::cli {
namespace {

// The refusal text when the next number is that of the cheque booked last (with the
// command that goes on past it); nothing when printing may go on.
std::optional<std::string> bookingCheck(const CliContext &context,
                                        const settings::AccountSettings &values) {
  const auto &account = context.account;
  auto problem = cheque::bookingCheck(account.pathOf(account.files.registerFile),
                                      values.nextNumberText(), values.documentWord);
  if (!problem)
    return std::nullopt;
  // Carriage returns are dropped from the problem text, so "a\r\nb" prints as "a\nb".
  std::string text; // one line a line on the terminal: without the carriage returns
  for (const char c : *problem)
    if (c != '\r')
      text += c;
  // The hint is added only when nextChequeNumber can work out a number following the current one.
  if (const auto next = cheque::nextChequeNumber(values.nextNumberText()))
    text += "\nTo go on with the number after it: quillmark settings set NextCheck=" + *next;
  return text;
}

// A failure gives status 3 and prints nothing here.
bool filesOpened(session::AccountSession &session, int &status) {
  if (session.openFiles())
    return true;
  status = kExitIo;
  return false;
}

} // namespace

// The session borrows the context's clock and the prompter by pointer, so both must outlive it; an
// empty printers factory is passed on as it is.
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
  // The status is reset first, so a caller sees 0 after a successful load.
  status = kExitDone;
  return loadSettingsForCommand(context, session.store(), status);
}

bool openCommandSession(CliContext &context, session::AccountSession &session, int &status) {
  return loadCommandSettings(context, session, status) && filesOpened(session, status);
}

bool openForCheques(CliContext &context, session::AccountSession &session, bool toPdf,
                    const std::optional<std::string> &printer, int &status) {
  if (!loadCommandSettings(context, session, status))
    return false;
  // This check reads the next number from the loaded settings, so it must come after the load and
  // before any file is opened.
  if (auto problem = bookingCheck(context, session.store())) {
    status = refuse(context, *problem);
    return false;
  }
  return filesOpened(session, status) && useNamedPrinter(context, session, toPdf, printer, status);
}

bool useNamedPrinter(CliContext &context, session::AccountSession &session, bool toPdf,
                     const std::optional<std::string> &printer, int &status) {
  // When neither a printer nor --pdf is named, the settings' printer stays in use and `status` is
  // left untouched.
  if (!toPdf && !printer)
    return true;
  const auto chosen = namedPrinter(context, session.printers().printers(), toPdf, printer);
  if (!chosen) {
    status = kExitRefused;
    return false;
  }
  session.usePrinter(*chosen);
  return true;
}

const char *outcomeWord(cheque::PrintOutcome outcome) {
  switch (outcome) {
  case cheque::PrintOutcome::Printed:
    return "printed";
  case cheque::PrintOutcome::Misprinted:
    return "misprinted";
  // NothingBooked, and any value the switch does not name, leaves the switch and gives "skipped".
  case cheque::PrintOutcome::NothingBooked:
    break;
  }
  return "skipped";
}

} // namespace qm::cli
