#pragma once
// The user's regional settings as the program needs them. The platform fills one from the
// system; tests and the command line use the presets.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qm::app {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct Locale {
  std::string name;                  // "en_US"
  char decimalSeparator = '.';       // what the system puts in "0.5"
  std::string groupSeparator = ",";  // the system's own (fr_FR: a no-break space)
  std::string currencySymbol = "$";
  bool currencySymbolFirst = true;   // "$1.00" rather than "1,00 €"
  std::string dateSeparator = "/";
  DateOrder shortDateOrder = DateOrder::MonthDayYear;
  std::array<std::string, 12> monthNames{};
  std::array<std::string, 12> monthAbbreviations{};
  std::array<std::string, 7> dayNames{};  // Sunday first
  std::array<std::string, 7> dayAbbreviations{};

  static Locale enUS();
  static Locale enGB();
  static Locale frFR();
  // One of the presets by name ("en_US", "en-GB", "fr_FR.UTF-8", ...).
  static std::optional<Locale> preset(std::string_view name);
};

// The program's own group separator: "," when the decimal separator is ".", otherwise ".".
char programGroupSeparator(char decimalSeparator);

} // namespace qm::app
