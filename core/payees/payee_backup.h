#pragma once
// Backing up the payee editor's list to a file of its own and restoring it from one. A
// backup never replaces a file; a restore replaces the list only when the file is a list
// of payees and the user agrees.
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/prompter.h"
#include "core/payees/payee_editor_list.h"

#include <filesystem>
#include <string>

namespace qm::payees {

// "PB" and today's date as two-digit month, day and year (day first with the
// international style): the name the save dialog proposes.
std::string defaultBackupName(const app::CivilDate &today, bool international);

enum class BackupOutcome { Saved, Refused, Failed };

// Writes the list as it is shown, in the payee editor file's format (also for a .csv name),
// to a new file at `path`, reads it back and says it is saved only when the copy is whole.
// A name with neither .plb nor .csv and an existing file are refused; a copy that failed is
// removed again and the reason told.
[[nodiscard]] BackupOutcome backupPayeeList(const PayeeEditorList &list,
                                            const std::filesystem::path &path,
                                            app::Prompter &prompter);

enum class RestoreOutcome { Restored, Refused, Kept };

// Loads the list from `path` after the checks: the file exists and is a list of payees, and
// a list that holds entries is replaced only when the user says Yes (Kept otherwise). The
// payee files are written when the editor closes.
[[nodiscard]] RestoreOutcome restorePayeeList(PayeeEditorList &list,
                                              const std::filesystem::path &path,
                                              const app::Locale &locale, app::Prompter &prompter);

} // namespace qm::payees
