/*
 * Builds the three preset locales and picks one by name. english fills the four English name
 * tables that enUS and enGB share. Each preset then sets only what differs from the Locale
 * defaults, which are already those of en_US. preset normalises the name before comparing it.
 */
#include "core/app/locale.h"

#include <algorithm>
#include <cctype>

namespace qm::app {
namespace {

const std::array<std::string, 12> kEnglishMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
const std::array<std::string, 12> kEnglishMonthAbbr = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string, 7> kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> kEnglishDayAbbr = {"Sun", "Mon", "Tue", "Wed",
                                                    "Thu", "Fri", "Sat"};

Locale english(std::string name) {
  Locale l;
  l.name = std::move(name);
  l.monthNames = kEnglishMonths;
  l.monthAbbreviations = kEnglishMonthAbbr;
  l.dayNames = kEnglishDays;
  l.dayAbbreviations = kEnglishDayAbbr;
  return l;
}

} // namespace

Locale Locale::enUS() { return english("en_US"); }

Locale Locale::enGB() {
  Locale l = english("en_GB");
  // Beside the pound sign and day-month-year order, en_GB keeps the en_US separators "." and ",".
  l.currencySymbol = "£";
  l.shortDateOrder = DateOrder::DayMonthYear;
  return l;
}

Locale Locale::frFR() {
  Locale l;
  l.name = "fr_FR";
  l.decimalSeparator = ',';
  // The group separator here is two bytes in UTF-8, which is why Locale holds it as a string
  // rather than a char.
  l.groupSeparator = "\u00A0";
  l.currencySymbol = "€";
  l.currencySymbolFirst = false;
  l.dateSeparator = "/";
  l.shortDateOrder = DateOrder::DayMonthYear;
  l.monthNames = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                  "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  l.monthAbbreviations = {"janv.", "févr.", "mars", "avr.", "mai",  "juin",
                          "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
  l.dayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  l.dayAbbreviations = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
  return l;
}

std::optional<Locale> Locale::preset(std::string_view name) {
  // Only the first five characters count, which drops encoding suffixes: "fr_FR.UTF-8" -> "fr_FR",
  // "POSIX.UTF-8" -> "POSIX", and "en-GB" becomes "en_GB" after the replace.
  std::string key(name.substr(0, 5));
  std::replace(key.begin(), key.end(), '-', '_');
  if (key == "en_US" || key == "C" || key == "POSIX")
    return enUS();
  if (key == "en_GB")
    return enGB();
  if (key == "fr_FR")
    return frFR();
  return std::nullopt;
}

// Only "." maps to ","; "," and any other character give ".".
char programGroupSeparator(char decimalSeparator) { return decimalSeparator == '.' ? ',' : '.'; }

} // namespace qm::app
