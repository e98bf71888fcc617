#pragma once
// The payee drop-down of the main window (PayTo), filled from the drop-down file, and the
// three main-window fields that filling and picking a payee set.
#include "core/payees/payee_record.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm::payees {

// The main window's payee box, memo field forAcc and amount box.
struct PayeeFields {
  std::string payTo;
  std::string forAcc;
  std::string amount;
};

struct DropDownOptions {
  std::string currencyMark = "$";
  bool startBlank = false; // Check11 "Start with a blank form"
};

// The records of the drop-down file that the drop-down lists, in file order: every one
// with a payee, duplicates kept. None when the file is missing or cannot be read.
std::vector<PayeeRecord> listedRecords(const std::filesystem::path &dropDownFile);

class PayeeDropDown {
public:
  const std::vector<std::string> &entries() const { return entries_; }

  // Refills the entries from the drop-down file (every non-empty payee, duplicates kept)
  // and puts the first record's payee, memo and amount into the fields. A missing or
  // unreadable file leaves the entries and the payee and memo empty.
  void refillCombo(const std::filesystem::path &dropDownFile, PayeeFields &fields,
                   const DropDownOptions &options);

  // A payee typed for a printed cheque stays in the drop-down for the rest of the run.
  void addTypedPayee(std::string_view payee);

private:
  std::vector<std::string> entries_;
};

// Picking a payee: memo and amount of the last record whose payee equals `fields.payTo`
// exactly (case counts). False when none does or the file is missing.
bool lookupPayee(const std::filesystem::path &dropDownFile, PayeeFields &fields,
                 std::string_view currencyMark);

} // namespace qm::payees
