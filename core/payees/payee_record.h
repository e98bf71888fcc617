#pragma once
// A payee as both payee files hold it: the editor file (FPayee<n>.dat) starts a line with
// the shown flag, the drop-down file (CPayee<n>.dat) with a label that is never read back.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm::payees {

struct PayeeRecord {
  std::string shownField; // as stored: "1" shown, "0" not
  std::string payee;
  std::string memo;
  std::string amount; // currency mark, a blank and the amount ("$ 100.00")

  // The stored flag read as a number is 1.
  bool shown() const;
  bool operator==(const PayeeRecord &) const = default;
};

// The records of a payee file in file order (blank lines hold none); the first field of a
// drop-down line lands in `shownField`. Read by the tolerant list reader (list_file.h), so a
// file saved by a spreadsheet loads too. Nothing when the file cannot be read.
std::optional<std::vector<PayeeRecord>> readPayeeFile(const std::filesystem::path &path);

// One line of either file: the first field, then payee, memo and amount.
std::string payeeLine(std::string_view first, const PayeeRecord &record);

} // namespace qm::payees
