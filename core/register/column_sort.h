#pragma once
// Sorting the rows of a list by one column, as numbers, dates or texts, and the column
// headers' clicks that ask for it. Each row's text in the column becomes a sort key that
// orders as plain text; equal keys keep their order.
#include "core/app/clock.h"
#include "core/app/locale.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

// Moves the items into the order SortListView gave (order[i] indexes the item shown i-th).
template <typename T>
void applyOrder(std::vector<T> &items, const std::vector<std::size_t> &order) {
  // The items are gathered from all over the old list; fetching a few ahead keeps the memory
  // busy instead of waiting for each item in turn.
  constexpr std::size_t kAhead = 16;
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i + kAhead < order.size()) {
      const char *item = reinterpret_cast<const char *>(&items[order[i + kAhead]]);
      for (std::size_t line = 0; line < sizeof(T); line += 64)
        __builtin_prefetch(item + line);
    }
    sorted.push_back(std::move(items[order[i]]));
  }
  items = std::move(sorted);
}

struct SortOrder {
  SortKind kind;
  bool ascending;
};

// Orders `rows` by the text `textOf(row)` gives each of them.
template <typename Row, typename TextOf>
void sortBy(std::vector<Row> &rows, SortOrder order, TextOf textOf, const app::Locale &locale) {
  // A text made on the fly would be gone before the keys are read.
  static_assert(std::is_same_v<std::invoke_result_t<TextOf, const Row &>, std::string_view>,
                "textOf must show a text the row holds");
  std::vector<std::string_view> texts;
  texts.reserve(rows.size());
  for (const auto &row : rows)
    texts.push_back(textOf(row));
  applyOrder(rows, SortListView(texts, order.kind, order.ascending, locale));
}

// A list's column headers, one sort kind a column: each click on a column turns its
// direction. The first column sorts descending on its first click, the others ascending.
class ColumnSort {
public:
  // Whether a column keeps its direction while another column is clicked, or every column
  // starts again from its first click once another one was sorted.
  enum class Memory { EachColumn, LastColumn };

  explicit ColumnSort(std::vector<SortKind> kinds, Memory memory = Memory::EachColumn)
      : kinds_(std::move(kinds)), flags_(kinds_.size(), false), memory_(memory) {}

  // A click on `column` (0 the first): the order it asks for; nothing for a column the list
  // does not have.
  std::optional<SortOrder> click(int column);
  // Every column back to its first click, as when the list was loaded.
  void reset() { flags_.assign(kinds_.size(), false); }

  // A click on `column` that orders `rows` by it; `textOf(row, column)` is a row's text
  // there. False when the list has no such column.
  template <typename Row, typename TextOf>
  bool sort(std::vector<Row> &rows, int column, TextOf textOf, const app::Locale &locale) {
    const auto order = click(column);
    if (order)
      sortBy(
          rows, *order, [&](const Row &row) { return textOf(row, column); }, locale);
    return order.has_value();
  }

private:
  std::vector<SortKind> kinds_;
  std::vector<bool> flags_;
  Memory memory_;
};

} // namespace qm::reg
