#pragma once
// The open account of a command: the same session the desktop program opens, with the
// command's prompter and printers.
#include "cli/cli_context.h"
#include "core/session/account_session.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qm::cli {

using PrintersFactory = std::function<std::unique_ptr<app::PrinterList>()>;

// The services of a command's session.
session::SessionServices commandServices(CliContext &context, app::Prompter &prompter,
                                         PrintersFactory printers = {});

// The account's settings, with the one-run overrides, read into the session. False, with
// `status` set, when they cannot be read or the account stays locked.
bool loadCommandSettings(CliContext &context, session::AccountSession &session, int &status);

// The settings, then the register, payee lists, balance and layout. False, with `status`
// set, when any of them cannot be read.
bool openCommandSession(CliContext &context, session::AccountSession &session, int &status);

// For printing cheques: the settings; a refusal when the next number is the cheque booked
// last; the files; then the printer named on the command line (the built-in PDF printer
// with `toPdf`). False, with `status` set and the refusal on stderr, when a step refuses.
bool openForCheques(CliContext &context, session::AccountSession &session, bool toPdf,
                    const std::optional<std::string> &printer, int &status);

// The printer named on the command line (the built-in PDF printer with `toPdf`), taken
// without the print dialog; neither named leaves the settings' choice. False, with `status`
// set and the refusal on stderr, when it is not installed.
bool useNamedPrinter(CliContext &context, session::AccountSession &session, bool toPdf,
                     const std::optional<std::string> &printer, int &status);

// A cheque's outcome as the batch and QMP runs list it: printed, misprinted, skipped.
const char *outcomeWord(cheque::PrintOutcome outcome);

} // namespace qm::cli
