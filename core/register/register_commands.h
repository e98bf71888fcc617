#pragma once
// The register window's commands, as its toolbar and record menu give them, and when each
// may run: a backup shown read-only never changes the register or the balance, and while a
// stub or a report prints the register must not change under the job.
#include <cstddef>

namespace qm::reg {

enum class RegisterCommand {
  Close,
  Add,
  Paste,
  Stub,
  Void,
  Delete,
  Deposit,
  Balance,
  Search,
  Backup,
  Print,
  View,
  Calculate
};

// Commands that change the register or the balance, with Search and Backup, which work on
// the account's own register rather than the backup shown: never in a backup's window.
bool changesRegister(RegisterCommand command);

// Commands held back while a stub or a report prints: the register must not change under
// the job, and the cheque in progress is the stub's until it is given back.
bool heldWhilePrinting(RegisterCommand command);

// Whether `command` may run in a window that shows a backup (`readOnly`) or prints (`busy`).
inline bool commandAllowed(RegisterCommand command, bool readOnly, bool busy) {
  return !(readOnly && changesRegister(command)) && !(busy && heldWhilePrinting(command));
}

// The Delete key acts on the selected row only when the list holds two rows or more, as the
// list's own keys do; the menu and the button delete a single row too.
inline bool deleteKeyActs(bool rowSelected, std::size_t rows) {
  return rowSelected && rows >= 2;
}

} // namespace qm::reg
