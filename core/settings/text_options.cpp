/*
 * Copies the account's word-amount and date choices into the option structs of the text code. Tick
 * boxes are read by their control names, and the language, style, currency and fraction names come
 * from the settings' own fields.
 */
#include "core/settings/text_options.h"

namespace qm::settings {

text::WordsOptions wordsOptionsFrom(const AccountSettings &values) {
  text::WordsOptions o;
  // Any wordLanguage other than 1 or 2 leaves the language that WordsOptions starts with.
  if (values.wordLanguage == 1)
    o.language = text::WordLanguage::Spanish;
  else if (values.wordLanguage == 2)
    o.language = text::WordLanguage::French;
  o.international = values.internationalStyle != 0;
  o.fillers = values.ticked("Check1");
  o.hyphen = values.ticked("Check19");
  o.adjustCase = values.ticked("chkACaseWA");
  o.twoLines = values.ticked("chk2Lines");
  o.noFraction = values.ticked("chkNoFrac");
  o.separator = values.text("txtUnd");
  o.noAnd = values.ticked("chkNoAnd");
  o.spellFraction = values.ticked("chkSpellFract");
  o.omitCurrencySuffix = values.ticked("chkCurrSuff");
  o.omitFractionSuffix = values.ticked("chkFraSuff");
  o.currencyName = values.currencyName;
  o.fractionName = values.fractionName;
  return o;
}

text::DateOptions dateOptionsFrom(const AccountSettings &values) {
  // The braces fill DateOptions in the order of its members, so this order has to match that
  // struct.
  return {values.dateFormatIndex, values.ticked("chkLZero"), values.ticked("chkPartialDate"),
          values.ticked("chkPartialYear")};
}

} // namespace qm::settings
