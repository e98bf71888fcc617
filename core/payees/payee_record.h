#pragma once
// A payee as both payee files hold it: the editor file (FPayee<n>.dat) starts a line with
// the shown flag, the drop-down file (CPayee<n>.dat) with a label that is never read back.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

// The records of one of the program's own payee files in file order (blank lines hold
// none), read as the program writes them (its data files' form, commas), so saving gives back
// what was read; the first field of a drop-down line lands in `shownField`. Nothing when the
// file cannot be read.
std::optional<std::vector<PayeeRecord>> readPayeeFile(const std::filesystem::path &path);

// The same from a list brought from elsewhere (a backup to restore, a spreadsheet's file),
// read by the tolerant list reader (list_file.h): UTF-8 or Windows-1252, ";" or ",".
std::optional<std::vector<PayeeRecord>> readPayeeList(const std::filesystem::path &path);
std::vector<PayeeRecord> readPayeeListBytes(std::string_view bytes);

// One line of either file: the first field, then payee, memo and amount.
std::string payeeLine(std::string_view first, const PayeeRecord &record);

} // namespace qm::payees
