#pragma once
// The two operations that rewrite the register file: voiding a record and deleting a
// voided one. Both replace the file only once the new one is complete, so a failure at
// any step leaves the old register whole.
#include "core/app/clock.h"
#include "core/app/prompter.h"
#include "core/register/current_balance.h"
#include "core/register/register_list.h"

#include <cstddef>
#include <optional>
#include <string>

namespace qm::reg {

struct EditContext {
  RegisterOptions registerOptions;
  BalanceOptions balanceOptions; // also gives the document word for titles and texts
  app::CivilDate today;
};

enum class EditOutcome {
  Nothing,
  Refused,
  Failed,
  Done,
  BalanceNotSaved, // done, but the balance change asked for could not be saved: told
};

// Voids every record whose number equals the selected row's number exactly, once the
// user has typed that number; keeps the old file as register.bak, reloads the list and
// offers to put the amount back into the balance.
EditOutcome VoidRecord(RegisterList &list, std::optional<std::size_t> selected,
                       CurrentBalance &balance, const EditContext &context,
                       app::Prompter &prompter);

// Deletes the selected row when it is a void: that one record leaves the file, whose other
// lines stay as they are, in file order (not in the order the list happens to show).
EditOutcome DeleteRecord(RegisterList &list, std::optional<std::size_t> selected,
                         const EditContext &context, app::Prompter &prompter);

} // namespace qm::reg
