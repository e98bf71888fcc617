#pragma once
// Sorting the rows of a list by one column, as numbers, dates or texts. Each row's text in
// the column becomes a sort key that orders as plain text; equal keys keep their order.
#include "core/app/clock.h"
#include "core/app/locale.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::reg {

enum class SortKind { Numbers = 1, Dates = 2, Texts = 3 };

// Number key: "0000000000.00000000000000000000" of the value (more integer digits when
// `integerWidth` asks for them); a negative value is "&" and the key of its magnitude with
// every digit d turned into 9 - d, so negatives come first and the largest of them first;
// a text that is not a number gives "".
std::string numberSortKey(std::string_view text, const app::Locale &locale,
                          std::size_t integerWidth = 10);

// Date key "YYYYMMDDHhNnSs"; "" when the text cannot be read as a date, so such rows come
// first in an ascending sort.
std::string dateSortKey(std::string_view text, const app::Locale &locale);

// The order in which rows are shown after sorting by the texts `column` (one per row):
// indexes into `column`. Texts compare without regard to letter case, as the list does.
std::vector<std::size_t> SortListView(const std::vector<std::string_view> &column, SortKind kind,
                                      bool ascending, const app::Locale &locale);

} // namespace qm::reg
