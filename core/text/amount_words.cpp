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
  const app::Decimal value = app::parseNumber(amount, locale).value_or(app::readsAsNumber(amount));
  const std::int64_t cents = value.toCents();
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
  std::string fractionWords = trimmed(numberWords(parts.fraction, options));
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
  const std::string fraction = std::to_string(parts.fraction);
  if (!options.international || options.language == WordLanguage::French) {
    line = whole + " " + options.separator + (parts.fraction >= 10 ? " " : " 0") + fraction;
    line += options.noFraction ? " " : "/100 " + fillerRun;
  } else {
    const std::string_view currencySuffix =
        options.omitCurrencySuffix ? "" : (spanish ? "es" : "s");
    const std::string_view closing =
        spanish ? (options.adjustCase ? " Solamente " : " solamente ") : " only ";
    const std::string_view fractionSuffix = options.omitFractionSuffix ? "" : "s";
    line = whole + " " + currency;
    if (parts.whole != 1)
      line += currencySuffix;
    if (parts.fraction == 0) {
      line += closing;
    } else {
      line += " " + options.separator + " " + (options.spellFraction ? fractionWords : fraction) +
              " " + fractionName;
      if (parts.fraction > 1)
        line += fractionSuffix;
      line += " ";
    }
    line += fillerRun;
  }
  upperFirstTwo(line);
  return result;
}

} // namespace qm::text
