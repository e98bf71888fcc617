#pragma once
// frmDepositAdd: a deposit entered in the register, numbered "D" and its number ("D05").
#include "core/register/record_fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm::reg {

// The source list in its order; the document word ("Check", "Cheque") is one of them.
std::vector<std::string> depositSources(std::string_view documentWord);

// The number proposed after maxDepNo: its leading zeros and its value plus one ("05" gives
// "06", "09" gives "010", nothing yet gives "1").
std::string nextDepositNumber(std::string_view maxDepNo);

// The number as it is stored after "D": a single digit gets a "0" in front ("5" gives
// "05"); other numbers keep their leading zeros and lose anything after the number.
std::string normalDepositNumber(std::string_view typed);

struct DepositForm {
  std::string number; // Text1, at most kDepositNumberLength characters
  std::string date;   // Text2
  std::string source; // Text3
  std::string remark; // Text4
  std::string amount = "0.00";
  bool addToBalance = true; // Check1 "Add to balance"
  bool tooHigh = false;     // istooHigh
};
inline constexpr int kDepositNumberLength = 6;

DepositForm openDeposit(std::string_view maxDepNo, const RecordContext &context);

void leaveAmount(DepositForm &form, const app::Locale &locale);

// "OK": checks the boxes against the register, then books the deposit and adds it to the
// balance. Each refusal is told through the prompter and names the box to go back to.
AddResult AddDeposit(DepositForm &form, RegisterList &list, CurrentBalance &balance,
                     const RecordContext &context, app::Prompter &prompter);

} // namespace qm::reg
