#include "core/settings/text_options.h"

namespace qm::settings {
namespace {

// A grey check box is clear here too, as everywhere (and as the settings file keeps it).
bool isSet(const AccountSettings &values, ControlName control) {
  return values.ticked(control);
}

} // namespace

text::WordsOptions wordsOptionsFrom(const AccountSettings &values) {
  text::WordsOptions o;
  if (values.wordLanguage == 1)
    o.language = text::WordLanguage::Spanish;
  else if (values.wordLanguage == 2)
    o.language = text::WordLanguage::French;
  o.international = values.internationalStyle != 0;
  o.fillers = isSet(values, "Check1");
  o.hyphen = isSet(values, "Check19");
  o.adjustCase = isSet(values, "chkACaseWA");
  o.twoLines = isSet(values, "chk2Lines");
  o.noFraction = isSet(values, "chkNoFrac");
  o.separator = values.text("txtUnd");
  o.noAnd = isSet(values, "chkNoAnd");
  o.spellFraction = isSet(values, "chkSpellFract");
  o.omitCurrencySuffix = isSet(values, "chkCurrSuff");
  o.omitFractionSuffix = isSet(values, "chkFraSuff");
  o.currencyName = values.currencyName;
  o.fractionName = values.fractionName;
  return o;
}

text::DateOptions dateOptionsFrom(const AccountSettings &values) {
  return {values.dateFormatIndex, isSet(values, "chkLZero"), isSet(values, "chkPartialDate"),
          isSet(values, "chkPartialYear")};
}

} // namespace qm::settings
