#pragma once
// The payee editor's list: every payee of the editor file with its tick, in list order.
// Saving writes both payee files from it.
#include "core/app/prompter.h"
#include "core/payees/address_lines.h"
#include "core/payees/payee_record.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qm::payees {

struct PayeeEntry {
  std::string text; // the entry's label: empty, or its position once added or edited
  bool ticked = false;
  std::string payee;
  std::string memo;
  std::string amount;
  AddressLines address{}; // kept in the address file, not in the payee files
  bool operator==(const PayeeEntry &) const = default;
};

class PayeeEditorList {
public:
  std::vector<PayeeEntry> entries;

  // Loads the editor file `theFile`; a missing file is created empty. A file that cannot
  // be read is reported and leaves the list empty.
  void RefillList(const std::filesystem::path &theFile, app::Prompter &prompter);
  // The list made anew from records already read.
  void fill(const std::vector<PayeeRecord> &records);

  // Rewrites the editor file from every entry and the drop-down file from the ticked
  // ones, then says so when entries exist but none is ticked. False, with `error` set,
  // when a file could not be written (the other file may already be new).
  [[nodiscard]] bool saveData(const std::filesystem::path &editorFile,
                              const std::filesystem::path &dropDownFile, app::Prompter &prompter,
                              std::string *error = nullptr);

  static std::string windowTitle(const std::string &accountName);
};

} // namespace qm::payees
