#pragma once
// The remembered notes (Notes<n>.dat): "1" when the three notes below it are enciphered
// with the ID key, "0" otherwise, then the three notes lines.
#include "core/cheque/cheque_entry.h"
#include "core/settings/account_settings.h"

#include <filesystem>
#include <string>

namespace qm::cheque {

// Loads the notes into the entry when "Remember notes" and "Print notes" are both ticked
// and the file exists; lines a short file lacks leave their notes empty. Enciphered notes
// are read with the ID key of txtIDKey while the key is known.
void loadAddInfo(ChequeEntry &entry, const settings::AccountSettings &values,
                 const std::filesystem::path &notesFile);

// Writes the file whole when both settings are ticked; enciphered while security is on and
// the ID key is known. False, with `error` set, when it could not be written.
[[nodiscard]] bool saveNotes(const ChequeEntry &entry, const settings::AccountSettings &values,
                             const std::filesystem::path &notesFile, std::string *error = nullptr);

} // namespace qm::cheque
