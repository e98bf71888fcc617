#pragma once
// A booking writes several files one after the other: the register line, the payee files,
// the balance, and last the next number in the settings file. A run cut off after the
// register line (killed, power lost) leaves the next number on a cheque that is already
// booked, and the next cheque would enter the register under the same number. The check
// notices that before anything is printed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm::cheque {

// What to tell the user when the last numbered record of the register (a cheque or a void,
// in file order) carries `nextNumber`; nothing when the two are in step, when the number is
// one that printing does not advance (see nextChequeNumber) or when the register cannot be
// read (its own reader reports that). `documentWord` is "Check" or "Cheque".
std::optional<std::string> bookingCheck(const std::filesystem::path &registerFile,
                                        std::string_view nextNumber, std::string_view documentWord);

} // namespace qm::cheque
