/*
 * Sorts register commands into two sets that commandAllowed combines: changesRegister ones are
 * refused in a read-only backup window, and heldWhilePrinting ones while a job prints.
 */
#include "core/register/register_commands.h"

namespace qm::reg {

bool changesRegister(RegisterCommand command) {
  switch (command) {
  case RegisterCommand::Add:
  case RegisterCommand::Void:
  case RegisterCommand::Delete:
  case RegisterCommand::Deposit:
  case RegisterCommand::Balance:
  case RegisterCommand::Search:
  case RegisterCommand::Backup:
    return true;
  // Any command not listed, Close included, is allowed in a backup's window.
  default:
    return false;
  }
}

bool heldWhilePrinting(RegisterCommand command) {
  switch (command) {
  case RegisterCommand::Paste:
  case RegisterCommand::Stub:
  case RegisterCommand::Void:
  case RegisterCommand::Delete:
  case RegisterCommand::Backup:
  case RegisterCommand::Print:
    return true;
  default:
    return false;
  }
}

} // namespace qm::reg
