#include "core/text/amount_words.h"

#include "core/app/numbers.h"
#include "core/text/capitalize_words.h"
#include "core/text/number_words.h"

namespace qm::text {
namespace {

struct SplitAmount {
  std::int64_t whole = 0; // keeps the sign
  int fraction = 0;       // 0..99
  bool negative = false;  // also below one unit, where `whole` is 0
};

SplitAmount split(std::string_view amount, const app::Locale &locale) {
  const auto number = app::parseNumber(amount, locale);
  const std::int64_t cents = (number ? *number : app::readsAsNumber(amount)).toCents();
  return {cents / 100, static_cast<int>(cents < 0 ? -(cents % 100) : cents % 100), cents < 0};
}

std::string trimmed(const std::string &text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void replaceAll(std::string &text, std::string_view from, std::string_view to) {
  for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

void upperFirstTwo(std::string &text) {
  for (std::size_t i = 0; i < 2 && i < text.size(); ++i)
    if (text[i] >= 'a' && text[i] <= 'z')
      text[i] = static_cast<char>(text[i] - 'a' + 'A');
}

} // namespace

AmountWords AmountToWords(std::string_view amount, const WordsOptions &options,
                          const app::Locale &locale) {
  const SplitAmount parts = split(amount, locale);
  const std::string fillerRun(kFillerLength, options.fillers ? '*' : ' ');
  AmountWords result;
  if (options.fillers && options.twoLines)
    result.amountWord2 = fillerRun;
  else if (!options.fillers)
    result.amountWord2 = std::string();

  std::string whole = numberWords(parts.whole, options);
  // Below one unit the whole part is zero, but the sign must not be lost.
  if (parts.negative && parts.whole == 0)
    whole = " Negative" + whole;
  const bool namedForm = options.international && options.language != WordLanguage::French;
  // Spelled fractions only appear in the named-currency form.
  std::string fractionWords =
      namedForm && options.spellFraction ? trimmed(numberWords(parts.fraction, options)) : "";
  std::string currency = options.currencyName;
  std::string fractionName = options.fractionName;
  const bool spanish = options.language == WordLanguage::Spanish;

  if (options.adjustCase) {
    currency = CapitalizeWords(currency, false);
    fractionName = CapitalizeWords(fractionName, false);
    whole = CapitalizeWords(whole, true);
    fractionWords = CapitalizeWords(fractionWords, true);
    if (spanish)
      replaceAll(whole, " Y ", " y ");
    else if (options.language == WordLanguage::French)
      replaceAll(whole, " Et ", " et ");
  }

  std::string &line = result.line;
  line.reserve(whole.size() + fractionWords.size() + currency.size() + fractionName.size() +
               options.separator.size() + kFillerLength + 32);
  const std::string fraction = std::to_string(parts.fraction);
  line += whole;
  if (!namedForm) {
    line += " ";
    line += options.separator;
    line += parts.fraction >= 10 ? " " : " 0";
    line += fraction;
    if (options.noFraction) {
      line += " ";
    } else {
      line += "/100 ";
      line += fillerRun;
    }
  } else {
    line += " ";
    line += currency;
    if (parts.whole != 1 && !options.omitCurrencySuffix)
      line += spanish ? "es" : "s";
    if (parts.fraction == 0) {
      line += spanish ? (options.adjustCase ? " Solamente " : " solamente ") : " only ";
    } else {
      line += " ";
      line += options.separator;
      line += " ";
      line += options.spellFraction ? fractionWords : fraction;
      line += " ";
      line += fractionName;
      if (parts.fraction > 1 && !options.omitFractionSuffix)
        line += "s";
      line += " ";
    }
    line += fillerRun;
  }
  upperFirstTwo(line);
  return result;
}

} // namespace qm::text
