#include "core/register/register_settings.h"

#include "core/app/plain_text.h"
#include "core/security/cipher.h"

namespace qm::reg {

RegisterOptions registerOptionsFrom(const settings::SettingsStore &store,
                                    const app::Locale &locale) {
  RegisterOptions options;
  options.locale = locale;
  options.currencyMark = store.currencyMark;
  switch (store.index("Option2")) {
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
  options.hideColorBars = store.check("Check10") == 1;
  return options;
}

BalanceOptions balanceOptionsFrom(const settings::SettingsStore &store, const app::Locale &locale) {
  BalanceOptions options;
  options.locale = locale;
  options.currencyMark = store.currencyMark;
  options.documentWord = store.documentWord;
  options.accountName = app::trimBlanks(store.text("AccountName"));
  options.askAtStart = store.check("Check3") == 1;
  if (store.idKeyKnown) {
    const std::string key = store.text("txtIDKey");
    options.encode = [key](std::string_view text) { return security::encodeText(text, key); };
    options.decode = [key](std::string_view text) { return security::decodeText(text, key); };
  }
  return options;
}

} // namespace qm::reg
