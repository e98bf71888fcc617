#pragma once
// The estimated amount of a payee: stored as the currency mark, a blank and the amount as
// typed ("$ 100.00"); shown in the amount boxes without the mark.
#include <string>
#include <string_view>

namespace qm::payees {

// The stored form of an amount typed into the payee dialog or the main window.
std::string storedAmount(std::string_view mark, std::string_view typed);

// The stored amount less the currency mark where it starts the text ("$ 100.00" gives
// " 100.00"). An amount written without the mark ("250.00") keeps every character, and an
// empty mark removes nothing.
std::string withoutCurrencyMark(std::string_view stored, std::string_view mark);

// The amount as the main window's amount box takes it from a payee: every blank removed,
// then the leading mark ("$ 1,250.00" gives "1,250.00").
std::string amountForCheque(std::string_view stored, std::string_view mark);

// The amount as the payee dialog edits it: every blank and every currency mark removed.
std::string amountForEditing(std::string_view stored, std::string_view mark);

} // namespace qm::payees
