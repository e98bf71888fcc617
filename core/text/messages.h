#pragma once
// The texts of the amount words and the cheque date, used exactly as they stand.
#include <string_view>

namespace qm::text::msg {

inline constexpr std::string_view kHeadingUs = "---------- US ----------";
inline constexpr std::string_view kHeadingUk = "---------- UK ----------";
inline constexpr std::string_view kHeadingBlock = "---------- Canadian / Block ----------";
inline constexpr std::string_view kHeadingOther = "---------- Other ----------";

inline constexpr std::string_view kSetDateProcedure = "Settings.SetDate        ";
// The description the error reporter shows for a date text that cannot be read.
inline constexpr std::string_view kNotADate = " is not a date.";

} // namespace qm::text::msg
