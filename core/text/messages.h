#pragma once
// The texts of the amount words and the cheque date, used exactly as they stand.
#include <string_view>

namespace qm::text::msg {

inline constexpr std::string_view kHeadingUs = "---------- US ----------";
inline constexpr std::string_view kHeadingUk = "---------- UK ----------";
inline constexpr std::string_view kHeadingBlock = "---------- Canadian / Block ----------";
inline constexpr std::string_view kHeadingOther = "---------- Other ----------";

inline constexpr std::string_view kSetDateProcedure = "Settings.SetDate        ";
// The description the error reporter shows for a date text that cannot be read: the text in
// quotes, then this, then why.
inline constexpr std::string_view kNotADate = " is not a date: ";
inline constexpr std::string_view kNoSuchDay = "its numbers make no day of the calendar.";
inline constexpr std::string_view kNoDateShape =
    "a date is a day, a month and a year, in numbers (1/5/2006, 2006-01-05) or with the "
    "month's name (January 5, 2006).";

} // namespace qm::text::msg
