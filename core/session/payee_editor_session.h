#pragma once
// The payee editor's work on the open account: opening and closing it (the list saved,
// the main window's drop-down refreshed), putting a payee into the cheque in progress,
// sorting, printing, backing the list up and restoring it.
#include "core/payees/payee_backup.h"
#include "core/payees/payee_editing.h"
#include "core/session/account_session.h"

#include <functional>

namespace qm::session {

// Loads the editor's list from the payee editor file, with the payees' addresses, and marks
// the editor open.
void openPayeeEditor(AccountSession &session);

// How the editor was closed: `save` when the program closed it (Close, Make a check) or the
// user used the window's close box; `pasted` after Make a check, whose payee the drop-down
// must not replace. False when a payee file or the address file could not be written (said
// so).
[[nodiscard]] bool closePayeeEditor(AccountSession &session, bool save, bool pasted);

// Make a check: the entry's payee, memo and amount (less blanks and currency mark) become
// the cheque in progress; the amount goes through the amount box's change rules.
void pasteIntoCheque(AccountSession &session, const payees::PayeeEntry &entry);

// The "Payee " header: the list sorted by payee as text, ascending or descending.
void sortByPayee(AccountSession &session, payees::PayeeEditing &editing, bool ascending);

// Print list: the print dialog (as for a cheque), then `printingNotice` (the wait window),
// then the list on the chosen printer in portrait. False when the dialog was cancelled or
// the printer did not take the job (said so).
bool printPayeeList(AccountSession &session, const std::function<void()> &printingNotice);

// Backup with the save dialog; a cancelled dialog does nothing.
payees::BackupOutcome backupPayeeList(AccountSession &session);
// Restore with the open dialog; a cancelled dialog keeps the list.
payees::RestoreOutcome restorePayeeList(AccountSession &session);

} // namespace qm::session
