#pragma once
// What the register window does with the open account: void, delete, back up, take a
// record back into the cheque in progress, print a stub of one, and print the register.
// The window and the command line both call these; each tells the session's listeners
// when the register or the balance changed.
#include "core/register/register_backup.h"
#include "core/register/register_edits.h"
#include "core/register/register_list.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::session {

class AccountSession;

// The options, document word and today's date the register's edits read.
reg::EditContext registerEditContext(AccountSession &session);
reg::BackupContext registerBackupContext(AccountSession &session);

reg::EditOutcome voidRecord(AccountSession &session, std::optional<std::size_t> selected);
reg::EditOutcome deleteRecord(AccountSession &session, std::optional<std::size_t> selected);
[[nodiscard]] reg::BackupResult backupRegister(AccountSession &session);

// The payee as it goes back into the payee box: without the QMP and manual markers, trimmed.
std::string pasteablePayee(std::string_view payee);

// PasteRecord: payee, memo and amount value of the row become the cheque in progress, whose
// words are made anew. "" when pasted; otherwise the hint-panel text that says why not.
// `record` is the selected row's (nothing selected: null); it may come from a backup's list.
std::string PasteRecord(AccountSession &session, const reg::RegisterRecord *record);

// PrintStub: one copy of the row's cheque on the chosen printer, with nothing booked and the
// number left alone. `whilePrinting` runs once the printer is chosen (the wait notice). The
// cheque in progress is kept and put back on every way out. "" or the panel text.
std::string PrintStub(AccountSession &session, const reg::RegisterRecord *record,
                      const std::function<void()> &whilePrinting = {});

enum class ReportOutcome { Cancelled, Printed, Failed };

// PrintRegisterReport: the rows, in the order given, on the chosen printer, portrait, under
// a title line with the account, what was `searched` for (a search's result) and today.
// `paymentsTotal` is a number text (the withdrawal total, or a search's total). A report
// printed to a file says where it went.
ReportOutcome PrintRegisterReport(AccountSession &session,
                                  const std::vector<reg::RegisterRow> &rows,
                                  const std::string &paymentsTotal,
                                  const std::function<void()> &whilePrinting = {},
                                  std::string_view searched = {});

// Opening the register window: true, after telling the person `notFound`, when the account's
// register file is missing.
bool registerFileMissing(AccountSession &session, std::string_view notFound);

// The register's withdrawal total as the report takes it ("1,234.50").
std::string withdrawalTotalText(AccountSession &session);

} // namespace qm::session
