/*
 * Judges a loaded file by its first record alone: an empty file, an empty flag field, a flag above
 * 1 or a record date in the payee field refuses it.
 */
#include "core/payees/list_acceptance.h"

#include "core/app/numbers.h"
#include "core/text/check_date.h"

namespace qm::payees {

bool acceptedAsPayeeList(const std::vector<PayeeRecord> &records, const app::Locale &locale) {
  if (records.empty())
    return false;
  const auto &first = records.front();
  if (first.shownField.empty())
    return false;
  const auto flag = app::readsAsNumber(first.shownField);
  if (!flag.negative && flag.toCents() > 100)
    return false;
  return !text::isAnyRecordDate(first.payee, locale);
}

} // namespace qm::payees
