#pragma once
// The date format indicator of Canadian cheques: the letters printed in a small font under
// a block date's digits ("Y Y Y Y M M D D"), one centred under each digit box, so that the
// bank reads the date's order without guessing. It goes with the block formats of four-digit
// years only. Whether it prints, how far below the digits and in which font are settings of
// the account kept in its extras file (keys "date.indicator*"); an account that never turns
// it on has none of them.
#include "core/app/account_extras.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::layout {

inline constexpr long kIndicatorBelowDefault = 180; // thousandths of an inch
inline constexpr long kIndicatorBelowMin = 50;
inline constexpr long kIndicatorBelowMax = 1000;
inline constexpr int kIndicatorTenthsDefault = 70; // 7 points
inline constexpr int kIndicatorTenthsMin = 60;
inline constexpr int kIndicatorTenthsMax = 80;

struct DateIndicator {
  bool on = false;
  // From the top of the date's digits down to the top of the letters.
  long belowThousandths = kIndicatorBelowDefault;
  std::string font; // empty: the date's own font
  int sizeTenths = kIndicatorTenthsDefault;
  bool operator==(const DateIndicator &) const = default;
};

DateIndicator readDateIndicator(const app::AccountExtras &extras);
// Values at their defaults are left out of the file, so that turning the indicator on
// writes one line.
void writeDateIndicator(const DateIndicator &indicator, app::AccountExtras &extras);
// The account's extras file, read whole and written back with only the indicator's keys
// changed, so that other features' settings stay as they are.
DateIndicator loadDateIndicator(const std::filesystem::path &extrasFile);
bool saveDateIndicator(const std::filesystem::path &extrasFile, const DateIndicator &indicator,
                       std::string *error = nullptr);

// The letters under the digits of a date format, one a digit ("YYYYMMDD"); "AAAAMMJJ" for
// the year-first order when the words are French. Nothing for a format without them (the
// named and separated formats, and the block formats of two-digit years).
std::string indicatorLetters(int dateFormat, bool french);
// What prints under the date: the letters, or nothing while the indicator is off.
std::string printedIndicator(const DateIndicator &indicator, int dateFormat, int wordLanguage);
// The letters of the digits a date prints: a partial date prints the day and the month alone
// (the stock carries the year), which keep theirs. Nothing for any other count of digits.
std::string lettersOfDigits(std::string_view letters, std::size_t digitCount);
// The letters as the main window shows them under its date box: "Y Y Y Y M M D D".
std::string spacedLetters(std::string_view letters);

// The boxes of the layout editor and the command line: the value as text and a typed value
// taken, or the refusal to show (the indicator then stays as it was).
std::string belowText(const DateIndicator &indicator, char decimalSeparator);
std::string sizeText(const DateIndicator &indicator, char decimalSeparator);
std::optional<std::string> setBelow(DateIndicator &indicator, std::string_view typed,
                                    char decimalSeparator);
std::optional<std::string> setSize(DateIndicator &indicator, std::string_view typed,
                                   char decimalSeparator);

// Command line: whether a KEY of "settings set" is one of the indicator's, and its value
// assigned (a refusal as above). The file's own form of the keys is the command line's.
bool isIndicatorKey(std::string_view key);
std::optional<std::string> assignIndicator(DateIndicator &indicator, std::string_view key,
                                           std::string_view value);
// The "settings" listing's lines of the indicator: none for an account that never set it.
std::vector<std::string> indicatorListing(const app::AccountExtras &extras);

} // namespace qm::layout
