/*
 * Converts a payee's estimated amount between its stored form, the mark and a blank before the
 * typed text, and the forms that the amount boxes take.
 */
#include "core/payees/payee_amount.h"

#include <algorithm>

namespace qm::payees {
namespace {

std::string withoutBlanks(std::string_view text) {
  std::string out(text);
  // Only spaces are removed; tabs stay.
  std::erase(out, ' ');
  return out;
}

} // namespace

std::string storedAmount(std::string_view mark, std::string_view typed) {
  std::string stored(mark);
  stored += ' ';
  stored += typed;
  return stored;
}

std::string withoutCurrencyMark(std::string_view stored, std::string_view mark) {
  if (!mark.empty() && stored.starts_with(mark))
    stored.remove_prefix(mark.size());
  return std::string(stored);
}

std::string amountForCheque(std::string_view stored, std::string_view mark) {
  return withoutCurrencyMark(withoutBlanks(stored), withoutBlanks(mark));
}

std::string amountForEditing(std::string_view stored, std::string_view mark) {
  std::string text = withoutBlanks(stored);
  const std::string bareMark = withoutBlanks(mark);
  if (bareMark.empty())
    return text;
  // The search restarts where text was erased, so "$1$2" with the mark "$" becomes "12".
  for (auto at = text.find(bareMark); at != std::string::npos; at = text.find(bareMark, at))
    text.erase(at, bareMark.size());
  return text;
}

} // namespace qm::payees
