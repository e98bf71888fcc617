/*
 * Builds the register's and the balance's option sets from the account settings and the locale.
 * Sorting method 1 becomes ascending, 2 descending, and any other value keeps the index order. The
 * balance options get an encode and decode pair bound to the ID key only while that key is known.
 */
#include "core/register/register_settings.h"

#include "core/app/plain_text.h"
#include "core/security/cipher.h"

namespace qm::reg {

RegisterOptions registerOptionsFrom(const settings::AccountSettings &values,
                                    const app::Locale &locale) {
  RegisterOptions options;
  options.locale = locale;
  options.currencyMark = values.currencyMark;
  switch (values.sortingMethod()) {
  case 1:
    options.sorting = SortSetting::Ascending;
    break;
  case 2:
    options.sorting = SortSetting::Descending;
    break;
  default:
    options.sorting = SortSetting::Index;
    break;
  }
  options.hideColorBars = values.hidesColorBars();
  return options;
}

BalanceOptions balanceOptionsFrom(const settings::AccountSettings &values,
                                  const app::Locale &locale) {
  BalanceOptions options;
  options.locale = locale;
  options.currencyMark = values.currencyMark;
  options.documentWord = values.documentWord;
  options.accountName = app::trimBlanks(values.accountName());
  options.askAtStart = values.asksForBalance();
  // Both lambdas capture their own copy of the key; without a known key, encode and decode keep
  // BalanceOptions' defaults.
  if (values.idKeyKnown) {
    const std::string key = values.idKey();
    options.encode = [key](std::string_view text) { return security::encodeText(text, key); };
    options.decode = [key](std::string_view text) { return security::decodeText(text, key); };
  }
  return options;
}

} // namespace qm::reg
