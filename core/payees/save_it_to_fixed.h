#pragma once
// Adding the payee of a printed cheque to the payee lists.
#include "core/app/prompter.h"
#include "core/payees/payee_editor_list.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qm::payees {

struct AddPayeeOptions {
  std::string currencyMark = "$";
  bool qmpWindowOpen = false;
  bool addQmpPayees = false;   // cbAddQPayee "Add QMP payees to Payee List"
  bool addTypedPayees = false; // Check13 "Add typed payees to Payee List"
};

struct PayeeFiles {
  std::filesystem::path editorFile;   // FPayee<n>.dat
  std::filesystem::path dropDownFile; // CPayee<n>.dat
};

// When the setting for this kind of cheque asks for it and no payee of the editor file
// equals `payee` exactly, appends it (shown) and rebuilds the drop-down file from the
// shown payees; then reloads `editor`. A double quote in any text becomes two apostrophes.
// A failed write is reported; the printed cheque is not affected. True when added.
[[nodiscard]] bool saveItToFixed(std::string_view payee, std::string_view memo,
                                 std::string_view amount, const AddPayeeOptions &options,
                                 const PayeeFiles &files, PayeeEditorList &editor,
                                 app::Prompter &prompter);

} // namespace qm::payees
