/*
 * Keeps the date indicator's settings in the account's extras file under four fixed keys, works
 * out the letters that print under a block date, and checks values typed in the editor or given on
 * the command line. Reading is lenient: an out-of-range value is clamped and an unreadable one
 * leaves the default. setBelow and setSize instead refuse such values and leave the indicator
 * unchanged. The file always uses '.' as its decimal separator, whatever the account's separator.
 * indicatorLetters, lettersOfDigits and spacedLetters can be applied in turn: the format's
 * letters, then those of the digits actually printed, then spaced for display.
 */
#include "core/layout/date_indicator.h"

#include "core/app/numbers.h"
#include "core/layout/layout_record.h"
#include "core/layout/messages.h"

#include <algorithm>

namespace qm::layout {
namespace {

constexpr std::string_view kOnKey = "date.indicator";
constexpr std::string_view kBelowKey = "date.indicator.below";
constexpr std::string_view kFontKey = "date.indicator.font";
constexpr std::string_view kSizeKey = "date.indicator.size";
constexpr int kFrench = 2; // cboLang

} // namespace

DateIndicator readDateIndicator(const app::AccountExtras &extras) {
  DateIndicator indicator;
  indicator.on = extras.flag(kOnKey, false);
  // Read with three decimals, so the value is in thousandths; a hand-edited value outside 50..1000
  // is pulled to the nearer bound rather than dropped.
  if (const auto below = app::plainDecimal(extras.text(kBelowKey), '.', 3))
    indicator.belowThousandths = std::clamp(*below, kIndicatorBelowMin, kIndicatorBelowMax);
  indicator.font = extras.text(kFontKey);
  // One decimal gives tenths of a point, clamped to 60..80.
  if (const auto size = app::plainDecimal(extras.text(kSizeKey), '.', 1))
    indicator.sizeTenths =
        static_cast<int>(std::clamp<long>(*size, kIndicatorTenthsMin, kIndicatorTenthsMax));
  return indicator;
}

void writeDateIndicator(const DateIndicator &indicator, app::AccountExtras &extras) {
  // A value at its default, or a false flag, erases the key instead of writing it, so an account
  // set back to defaults loses the keys altogether.
  const auto put = [&extras](std::string_view key, bool kept, const std::string &value) {
    if (kept)
      extras.set(key, value);
    else
      extras.erase(key);
  };
  put(kOnKey, indicator.on, "1");
  put(kBelowKey, indicator.belowThousandths != kIndicatorBelowDefault, belowText(indicator, '.'));
  put(kFontKey, !indicator.font.empty(), indicator.font);
  put(kSizeKey, indicator.sizeTenths != kIndicatorTenthsDefault, sizeText(indicator, '.'));
}

DateIndicator loadDateIndicator(const std::filesystem::path &extrasFile) {
  return readDateIndicator(app::AccountExtras::read(extrasFile));
}

bool saveDateIndicator(const std::filesystem::path &extrasFile, const DateIndicator &indicator,
                       std::string *error) {
  auto extras = app::AccountExtras::read(extrasFile);
  writeDateIndicator(indicator, extras);
  return extras.write(extrasFile, error);
}

std::string indicatorLetters(int dateFormat, bool french) {
  switch (dateFormat) {
  case 15:
    return "MMDDYYYY";
  case 16:
    return "DDMMYYYY";
  case 17:
    // Only the year-first format has French letters; the other two keep their English letters in
    // French.
    return french ? "AAAAMMJJ" : "YYYYMMDD";
  default:
    return {};
  }
}

std::string printedIndicator(const DateIndicator &indicator, int dateFormat, int wordLanguage) {
  // kFrench is the language choice's value for French words.
  return indicator.on ? indicatorLetters(dateFormat, wordLanguage == kFrench) : std::string();
}

std::string lettersOfDigits(std::string_view letters, std::size_t digitCount) {
  // When every digit prints, every letter is kept.
  if (digitCount == letters.size())
    return std::string(letters);
  std::string dayAndMonth;
  // Drops the year letters of both languages ('Y' and 'A'), so "DDMMYYYY" against 4 digits gives
  // "DDMM", and against 6 digits gives nothing.
  for (char letter : letters)
    if (letter != 'Y' && letter != 'A')
      dayAndMonth += letter;
  return digitCount == dayAndMonth.size() ? dayAndMonth : std::string();
}

std::string spacedLetters(std::string_view letters) {
  std::string spaced;
  for (char letter : letters) {
    if (!spaced.empty())
      spaced += ' ';
    spaced += letter;
  }
  return spaced;
}

std::string belowText(const DateIndicator &indicator, char decimalSeparator) {
  return inchesText(indicator.belowThousandths, decimalSeparator);
}

std::string sizeText(const DateIndicator &indicator, char decimalSeparator) {
  const int tenths = indicator.sizeTenths;
  const std::string whole = std::to_string(tenths / 10);
  // 70 gives "7", and 75 with ',' gives "7,5".
  return tenths % 10 == 0 ? whole : whole + decimalSeparator + std::to_string(tenths % 10);
}

std::optional<std::string> setBelow(DateIndicator &indicator, std::string_view typed,
                                    char decimalSeparator) {
  const auto below = app::plainDecimal(typed, decimalSeparator, 3);
  // An unreadable value and an out-of-range one get the same message.
  if (!below || *below < kIndicatorBelowMin || *below > kIndicatorBelowMax)
    return std::string(msg::kIndicatorBelowRange);
  indicator.belowThousandths = *below;
  return std::nullopt;
}

std::optional<std::string> setSize(DateIndicator &indicator, std::string_view typed,
                                   char decimalSeparator) {
  const auto size = app::plainDecimal(typed, decimalSeparator, 1);
  if (!size || *size < kIndicatorTenthsMin || *size > kIndicatorTenthsMax)
    return std::string(msg::kIndicatorSizeRange);
  indicator.sizeTenths = static_cast<int>(*size);
  return std::nullopt;
}

bool isIndicatorKey(std::string_view key) {
  return key == kOnKey || key == kBelowKey || key == kFontKey || key == kSizeKey;
}

std::optional<std::string> assignIndicator(DateIndicator &indicator, std::string_view key,
                                           std::string_view value) {
  // Values from the command line are read with '.', like the file.
  if (key == kBelowKey)
    return setBelow(indicator, value, '.');
  if (key == kSizeKey)
    return setSize(indicator, value, '.');
  if (key == kFontKey) {
    // Any text is taken, and empty means the date's own font.
    indicator.font = std::string(value);
    return std::nullopt;
  }
  // Any key not matched above, kOnKey included, is handled as the on flag and accepts only "0" or
  // "1".
  if (value != "0" && value != "1")
    return std::string(msg::kIndicatorFlag);
  indicator.on = value == "1";
  return std::nullopt;
}

std::vector<std::string> indicatorListing(const app::AccountExtras &extras) {
  std::vector<std::string> lines;
  // Prints the stored text as it is, in fixed key order, and skips absent keys.
  for (const auto key : {kOnKey, kBelowKey, kFontKey, kSizeKey})
    if (const auto value = extras.value(key))
      lines.push_back(std::string(key) + "=" + *value);
  return lines;
}

} // namespace qm::layout
