#pragma once
// Whether a file may be loaded as a list of payees (a payee backup, a batch list or a
// comma-separated import): its first line's flag is a number no greater than 1 and its
// second field is not a date in any form a register record stores, so a register backup is
// turned away whatever its first line (a deposit "D01" and a withdrawal "C07" read as 0).
#include "core/app/locale.h"
#include "core/payees/payee_record.h"

#include <vector>

namespace qm::payees {

bool acceptedAsPayeeList(const std::vector<PayeeRecord> &records, const app::Locale &locale);

} // namespace qm::payees
