#pragma once
// The register's manual records, deposits and search on the open account: what the three
// windows and the register commands call. Each tells the session's listeners when it changed
// the register, the balance or the next cheque number.
#include "core/register/deposit_record.h"
#include "core/register/manual_record.h"
#include "core/register/register_search.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm::session {

class AccountSession;

// The account's options the manual record and deposit windows read.
reg::RecordContext recordContext(AccountSession &session);

reg::ManualRecordForm startManualRecord(AccountSession &session);
// The payees the manual record window lists: every name of the payee editor file, ticked for
// the drop-down or not, in file order; none when the file is missing or cannot be read.
std::vector<std::string> manualRecordPayees(AccountSession &session);
void chooseManualKind(AccountSession &session, reg::ManualRecordForm &form, reg::ManualKind kind);
// "OK" of the manual record window; a cheque of the next number advances it.
reg::AddResult addManualRecord(AccountSession &session, reg::ManualRecordForm &form);

reg::DepositForm startDeposit(AccountSession &session);
// "OK" of the deposit window.
reg::AddResult addDeposit(AccountSession &session, reg::DepositForm &form);

reg::SearchOptions searchOptions(AccountSession &session, bool depositsOnly);
// "&Search"; the total is kept with the register for its report.
reg::SearchResult searchRegister(AccountSession &session, reg::SearchBy by, std::string_view text,
                                 bool depositsOnly);

} // namespace qm::session
