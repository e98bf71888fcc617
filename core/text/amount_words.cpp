#include "core/text/amount_words.h"

#include "core/app/numbers.h"
#include "core/text/capitalize_words.h"
#include "core/text/number_words.h"

#include <cstring>

namespace qm::text {
namespace {

// The line is spelled again on every keystroke in the amount box, so it is put together in
// one string sized once; the number words are written into buffers on the stack.

struct SplitAmount {
  std::int64_t whole = 0; // keeps the sign
  int fraction = 0;       // 0..99
  bool negative = false;  // also below one unit, where `whole` is 0
};

SplitAmount split(std::string_view amount, const app::Locale &locale) {
  const std::int64_t cents = app::readAmountCents(amount, locale);
  return {cents / 100, static_cast<int>(cents < 0 ? -(cents % 100) : cents % 100), cents < 0};
}

void upperFirstTwo(std::string &text) {
  for (std::size_t i = 0; i < 2 && i < text.size(); ++i)
    if (text[i] >= 'a' && text[i] <= 'z')
      text[i] = static_cast<char>(text[i] - 'a' + 'A');
}

// The currency and fraction names with capitals (Adjust case) change only with the settings,
// so each is capitalised once and kept until the name changes.
const std::string &capitalizedName(const std::string &name, int which) {
  struct Kept {
    std::string name;
    std::string capitalized;
    bool made = false;
  };
  thread_local Kept kept[2];
  Kept &k = kept[which];
  if (!k.made || k.name != name) {
    k.name = name;
    k.capitalized = CapitalizeWords(name, false);
    k.made = true;
  }
  return k.capitalized;
}

// The cents as two digits, or as few as they need ("5" or "05").
std::string_view centsDigits(int fraction, bool twoDigits, char (&buffer)[2]) {
  buffer[0] = static_cast<char>('0' + fraction / 10);
  buffer[1] = static_cast<char>('0' + fraction % 10);
  if (twoDigits || fraction >= 10)
    return {buffer, 2};
  return {buffer + 1, 1};
}

} // namespace

AmountWords AmountToWords(std::string_view amount, const WordsOptions &options,
                          const app::Locale &locale) {
  const SplitAmount pieces = split(amount, locale);
  const char filler = options.fillers ? '*' : ' ';
  AmountWords result;
  if (options.fillers && options.twoLines)
    result.amountWord2 = std::string(kFillerLength, filler);
  else if (!options.fillers)
    result.amountWord2 = std::string();

  const bool spanish = options.language == WordLanguage::Spanish;
  const bool french = options.language == WordLanguage::French;
  // Below one unit the whole part is zero, but the sign must not be lost.
  constexpr std::string_view kNegative = " Negative";
  char wholeWords[kNegative.size() + kMaxNumberWords];
  std::size_t wholeSize = 0;
  if (pieces.negative && pieces.whole == 0) {
    std::memcpy(wholeWords, kNegative.data(), kNegative.size());
    wholeSize = kNegative.size();
  }
  // With Adjust case every word of the number is capitalised, but "y" and "et" stay in
  // lower case in the whole part (not in the spelled cents).
  const WordCase wholeCase = options.adjustCase ? WordCase::CapitalsLowerJoins : WordCase::Lower;
  const WordCase fractionCase = options.adjustCase ? WordCase::Capitals : WordCase::Lower;
  wholeSize += writeNumberWords(wholeWords + wholeSize, pieces.whole, options, wholeCase);

  const bool namedForm = options.international && !french;
  // Spelled fractions only appear in the named-currency form. The words of the cents start
  // with their one blank, which the line does not take.
  char fractionWords[kMaxNumberWords];
  std::size_t fractionSize = 0;
  if (namedForm && options.spellFraction)
    fractionSize = writeNumberWords(fractionWords, pieces.fraction, options, fractionCase) - 1;
  char *const fractionStart = fractionWords + 1;
  const std::string *currency = &options.currencyName;
  const std::string *fractionName = &options.fractionName;

  if (options.adjustCase) {
    currency = &capitalizedName(options.currencyName, 0);
    fractionName = &capitalizedName(options.fractionName, 1);
  }

  std::string &line = result.line;
  line.reserve(wholeSize + fractionSize + currency->size() + fractionName->size() +
               options.separator.size() + kFillerLength + 32);
  char digits[2];
  line.append(wholeWords, wholeSize);
  if (!namedForm) {
    line += ' ';
    line += options.separator;
    line += ' ';
    line += centsDigits(pieces.fraction, true, digits);
    if (options.noFraction) {
      line += ' ';
    } else {
      line += "/100 ";
      line.append(kFillerLength, filler);
    }
  } else {
    line += ' ';
    line += *currency;
    if (pieces.whole != 1 && !options.omitCurrencySuffix)
      line += spanish ? "es" : "s";
    if (pieces.fraction == 0) {
      line += spanish ? (options.adjustCase ? " Solamente " : " solamente ") : " only ";
    } else {
      line += ' ';
      line += options.separator;
      line += ' ';
      if (options.spellFraction)
        line.append(fractionStart, fractionSize);
      else
        line += centsDigits(pieces.fraction, false, digits);
      line += ' ';
      line += *fractionName;
      if (pieces.fraction > 1 && !options.omitFractionSuffix)
        line += 's';
      line += ' ';
    }
    line.append(kFillerLength, filler);
  }
  upperFirstTwo(line);
  return result;
}

} // namespace qm::text
