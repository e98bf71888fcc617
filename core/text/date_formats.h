#pragma once
// The eighteen cheque date formats. Rows 0, 7, 14 and 20 of the list are headings; rows 15
// to 19 are the block formats whose digits go one by one into the boxes printed on the
// cheque.
#include "core/app/clock.h"
#include "core/app/locale.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::text {

inline constexpr int kDateFormatRows = 22;

// A format index that names a format: a heading moves as a click on it does, anything out
// of the list falls back to the first format.
int usableDateFormat(int index);

// Rows 15 to 19.
bool isBlockDateFormat(int index);

// What the date box shows: block fields are separated by one blank.
std::string chequeDateText(app::CivilDate date, int index, bool leadingZeros,
                           const app::Locale &locale);
// The cheque text without its year, for stock whose year is printed (the ISO format has no
// such form and keeps its whole text).
std::string partialDateText(app::CivilDate date, int index, bool leadingZeros,
                            const app::Locale &locale);
// What register records carry: the cheque text, with block fields run together.
std::string recordDateText(app::CivilDate date, int index, bool leadingZeros,
                           const app::Locale &locale);
// A block format's record text read back ("01052006" for row 15); nothing for another text
// or a format that is not a block format, whose record texts parseDate reads.
std::optional<app::CivilDate> readBlockRecordDate(std::string_view text, int index);

struct DateFormatList {
  std::vector<std::string> rows; // kDateFormatRows rows
  int selected = 1;
};

// The list of the "Format" box, written with 31 December 1999; an index of 0 selects row 2.
DateFormatList fillDateFormats(int formatIndex, bool leadingZeros, const app::Locale &locale);

} // namespace qm::text
