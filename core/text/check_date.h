#pragma once
// The date fields of the main window and the date of manual register records.
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/text/date_options.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm::text {

// Widths of the date box in twips, with and without a partial date.
inline constexpr int kPartialDateBoxWidth = 1070;
inline constexpr int kFullDateBoxWidth = 1615;

// The main window's date fields as setCheckDate leaves them.
struct CheckDateFields {
  std::string chkDate; // the date box
  int chkDateWidth = kFullDateBoxWidth;
  bool label4Visible = false; // the printed part of the year
  std::string label4;
  bool text4Visible = false; // the two-digit year box
  std::string text4;
  std::string checkDateText; // the full date the register record of the cheque carries
};

struct CheckDateResult {
  CheckDateFields fields;
  // Set when the text is no date: the caller reports it with the procedure
  // msg::kSetDateProcedure and keeps its own text; `fields` then hold what was written
  // before the failure (the year box filled in). Otherwise the caller empties its text.
  std::optional<std::string> error;
};

// Fills the date fields from a date text, completing a partial date ("1/5/", "Jan 05, ")
// with the two-digit year box, which gets today's year first when it is empty.
CheckDateResult setCheckDate(std::string_view theDate, const CheckDateFields &current,
                             const DateOptions &options, const app::Locale &locale,
                             app::CivilDate today);

// A record date read back: whatever parseDate reads, or the record text of the current block
// format, whose digits run together ("01052006").
std::optional<app::CivilDate> readRecordDate(std::string_view text, const DateOptions &options,
                                             const app::Locale &locale);

// The date text in the record form of the current format. A text that is no date comes back
// unchanged, so what the user typed is never lost; the record windows refuse it at "OK".
std::string FormatRecordDate(std::string_view text, const DateOptions &options,
                             const app::Locale &locale);

// Whether the text is a date in any form a register record carries, whichever format was set
// when the record was written (the block formats' run-together digits included).
bool isAnyRecordDate(std::string_view text, const app::Locale &locale);

} // namespace qm::text
