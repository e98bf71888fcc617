#pragma once
// What the amount words read from the account's settings, gathered by the caller so the
// words do not depend on where the settings are kept.
#include <string>

namespace qm::text {

enum class WordLanguage { English = 0, Spanish = 1, French = 2 };

struct WordsOptions {
  WordLanguage language = WordLanguage::English;
  bool international = false;      // custom currency, or an automatic non-dollar one
  bool fillers = false;            // "Enable fillers": asterisks instead of blanks
  bool hyphen = false;             // "Enable hyphen": "-" between tens and units
  bool adjustCase = false;         // "Adjust case": every word capitalised
  bool twoLines = false;           // "Two-line print"
  bool noFraction = false;         // "No fraction div (/100)"
  std::string separator;           // "Separator" between the whole part and the fraction
  bool noAnd = false;              // "Disable 'and' " after "hundred"
  bool spellFraction = false;      // "Spell Fractions"
  bool omitCurrencySuffix = false; // "Omit Currency plural suffix"
  bool omitFractionSuffix = false; // "Omit Fraction plural suffix"
  std::string currencyName;        // lower case, e.g. "dollar"
  std::string fractionName;        // lower case, e.g. "cent"
};

} // namespace qm::text
