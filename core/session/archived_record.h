#pragma once
// The register window's "Open archived cheque": the kept copies of the selected record's
// cheque, handed to the desktop's opener.
#include "core/register/register_record.h"

namespace qm::session {

class AccountSession;

// Opens each copy of the record's cheque (those of the record's year when its date reads,
// else those of every year) through the session's shell. When there is none, or nothing
// opens PDF files, the person is told why: false then.
bool openArchivedCheque(AccountSession &session, const reg::RegisterRecord &record);

} // namespace qm::session
