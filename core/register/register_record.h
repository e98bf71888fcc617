#pragma once
// One line of the register file: five quoted texts. The kind of a record is not stored;
// it is told from markers in the number and the payee.
#include "core/app/locale.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::reg {

struct RegisterRecord {
  std::string number;
  std::string date;
  std::string payee;
  std::string memo;
  std::string amount;
  bool operator==(const RegisterRecord &) const = default;
};

enum class RecordKind { Cheque, Void, Manual, Deposit };

// First rule that holds, case-sensitive: "VOID" in the payee, "D" in the number,
// "(Manual) " in the payee, otherwise a printed cheque (QMP cheques included).
RecordKind kindOf(const RegisterRecord &record);

// "cheque", "void", "manual", "deposit".
std::string_view kindWord(RecordKind kind);

// The amount value: blanks removed, as many leading characters dropped as the currency
// mark has, the rest read as a number of the locale. Nothing when it does not read.
std::optional<std::int64_t> amountCents(std::string_view amountText, std::string_view currencyMark,
                                        const app::Locale &locale);

// The record of one line; a short or damaged line gives the fields that were read.
RegisterRecord parseRegisterLine(std::string_view line);
// A column of the register's list: 1 number, 2 date, 3 payee, 4 memo, 5 amount.
std::string_view columnText(const RegisterRecord &record, int column);
std::string registerLine(const RegisterRecord &record);

// Hands every record of the register file to `take`, in file order (blank lines hold
// none), and returns how many there were; nothing when the file cannot be read.
std::optional<std::size_t>
readRegisterFile(const std::filesystem::path &path,
                 const std::function<void(RegisterRecord &&record)> &take);

} // namespace qm::reg
