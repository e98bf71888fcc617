#pragma once
// The register window's "Open archived cheque": the kept copies of the selected record's
// cheque, handed to the desktop's opener.
#include "core/register/register_record.h"

#include <filesystem>
#include <vector>

namespace qm::session {

class AccountSession;

// The copies of the record's cheque: those of the record's year when its date reads, else
// those of every year.
std::vector<std::filesystem::path> archivedCopies(AccountSession &session,
                                                  const reg::RegisterRecord &record);

// Opens each copy through the session's shell; when there is none, or nothing opens PDF
// files, the person is told why. False then.
bool openArchivedCheque(AccountSession &session, const reg::RegisterRecord &record);

} // namespace qm::session
