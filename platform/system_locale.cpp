#include "platform/system_locale.h"

#include <QLocale>

namespace qm::platform {

app::Locale systemLocale() {
  const QLocale system = QLocale::system();
  // The C/POSIX locale of a bare session is not a user's choice: read it as US English
  // rather than take Qt's day-first ISO-like short date and empty currency from it.
  if (system.language() == QLocale::C)
    return app::Locale::enUS();
  app::Locale locale =
      app::Locale::preset(system.name().toStdString()).value_or(app::Locale::enUS());
  locale.name = system.name().toStdString();
  // The decimal separator is what the system puts in second place of "0.5".
  const QString half = system.toString(0.5, 'f', 1);
  if (half.size() >= 2 && half[1].unicode() < 0x80)
    locale.decimalSeparator = static_cast<char>(half[1].unicode());
  locale.groupSeparator = system.groupSeparator().toStdString();
  locale.currencySymbol = system.currencySymbol().toStdString();
  const QString money = system.toCurrencyString(1.0);
  locale.currencySymbolFirst = money.startsWith(system.currencySymbol());
  const QString shortFormat = system.dateFormat(QLocale::ShortFormat);
  const auto y = shortFormat.indexOf('y'), m = shortFormat.indexOf('M'),
             d = shortFormat.indexOf('d');
  if (y >= 0 && m >= 0 && d >= 0) {
    locale.shortDateOrder = y < m   ? app::DateOrder::YearMonthDay
                            : d < m ? app::DateOrder::DayMonthYear
                                    : app::DateOrder::MonthDayYear;
    for (QChar c : shortFormat)
      if (!c.isLetter()) {
        locale.dateSeparator = QString(c).toStdString();
        break;
      }
  }
  for (int i = 0; i < 12; ++i) {
    locale.monthNames[i] = system.monthName(i + 1, QLocale::LongFormat).toStdString();
    locale.monthAbbreviations[i] = system.monthName(i + 1, QLocale::ShortFormat).toStdString();
  }
  for (int i = 0; i < 7; ++i) {
    const int qtDay = i == 0 ? 7 : i; // Qt counts Monday as 1, the program Sunday as 0
    locale.dayNames[i] = system.dayName(qtDay, QLocale::LongFormat).toStdString();
    locale.dayAbbreviations[i] = system.dayName(qtDay, QLocale::ShortFormat).toStdString();
  }
  return locale;
}

} // namespace qm::platform
