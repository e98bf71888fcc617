// "Reads as a number", the locale's number test and the number formatters.
#include "core/app/numbers.h"
#include "fuzz/fuzz_input.h"

using namespace qm::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto text = qm::fuzz::asText(data, size);
  static const Locale locales[] = {Locale::enUS(), Locale::enGB(), Locale::frFR()};
  const Decimal leading = readsAsNumber(text);
  for (const auto &locale : locales) {
    for (auto pattern : {NumberPattern::Fixed2, NumberPattern::Grouped2, NumberPattern::Standard,
                         NumberPattern::TwoDigits})
      formatNumber(leading, pattern, locale);
    const auto parsed = parseNumber(text, locale);
    if (!parsed)
      continue;
    // A number written with the locale's patterns reads back as the rounded value.
    const Decimal rounded = roundHalfAway(*parsed, 2);
    if (rounded.integerDigits.size() > 30)
      continue;
    for (auto pattern : {NumberPattern::Fixed2, NumberPattern::Standard}) {
      const auto again = parseNumber(formatNumber(*parsed, pattern, locale), locale);
      qm::fuzz::require(again && *again == rounded);
    }
    qm::fuzz::require(readsAsNumber(plainDecimal(*parsed)) == *parsed);
  }
  return 0;
}
