#include "core/settings/text_options.h"

namespace qm::settings {
namespace {

// A grey check box counts as set, as a ticked one does.
bool isSet(const SettingsStore &store, ControlName control) {
  return store.check(control) != 0;
}

} // namespace

text::WordsOptions wordsOptionsFrom(const SettingsStore &store) {
  text::WordsOptions o;
  if (store.wordLanguage == 1)
    o.language = text::WordLanguage::Spanish;
  else if (store.wordLanguage == 2)
    o.language = text::WordLanguage::French;
  o.international = store.internationalStyle != 0;
  o.fillers = isSet(store, "Check1");
  o.hyphen = isSet(store, "Check19");
  o.adjustCase = isSet(store, "chkACaseWA");
  o.twoLines = isSet(store, "chk2Lines");
  o.noFraction = isSet(store, "chkNoFrac");
  o.separator = store.text("txtUnd");
  o.noAnd = isSet(store, "chkNoAnd");
  o.spellFraction = isSet(store, "chkSpellFract");
  o.omitCurrencySuffix = isSet(store, "chkCurrSuff");
  o.omitFractionSuffix = isSet(store, "chkFraSuff");
  o.currencyName = store.currencyName;
  o.fractionName = store.fractionName;
  return o;
}

text::DateOptions dateOptionsFrom(const SettingsStore &store) {
  return {store.dateFormatIndex, isSet(store, "chkLZero"), isSet(store, "chkPartialDate"),
          isSet(store, "chkPartialYear")};
}

} // namespace qm::settings
