/*
 * Sorts the rows of a list by one column by turning each cell into a text key whose byte order is
 * the wanted order, then stable-sorting row indexes by those keys. All keys go into one shared
 * buffer, and each Item records its key's offset and length. Numbers become fixed-width digit
 * strings, dates become eight date digits with six zeros, and texts are lower-cased in ASCII. A
 * cell that does not read gets an empty key, which sorts first when ascending.
 */
#include "core/register/sort_list_view.h"

#include "core/app/numbers.h"
#include "core/text/parse_date.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace qm::reg {
namespace {

constexpr std::size_t kFractionDigits = 20;

void appendNumberKey(const app::Decimal &value, std::size_t integerWidth, std::string &out) {
  // Rounding to kFractionDigits keeps the fraction no longer than the padding below expects.
  const app::Decimal rounded = app::roundHalfAway(value, static_cast<int>(kFractionDigits));
  // "&" sorts below every digit, so negative keys come before positive ones but after the empty
  // keys of unreadable cells.
  if (rounded.negative)
    out += '&';
  const std::size_t digitsStart = out.size();
  // For example, 12.5 with width 10 gives "0000000012." followed by "5" and 19 zeros.
  if (rounded.integerDigits.size() < integerWidth)
    out.append(integerWidth - rounded.integerDigits.size(), '0');
  out += rounded.integerDigits;
  out += '.';
  out += rounded.fractionDigits;
  out.append(kFractionDigits - rounded.fractionDigits.size(), '0');
  if (!rounded.negative)
    return;
  // Turning every digit round makes the larger magnitude the smaller key.
  for (std::size_t i = digitsStart; i < out.size(); ++i)
    if (out[i] >= '0' && out[i] <= '9')
      out[i] = static_cast<char>('9' - (out[i] - '0'));
}

void appendDateKey(std::string_view text, const app::Locale &locale, std::string &out) {
  const auto date = text::parseDate(text, locale);
  if (!date)
    return;
  char key[32];
  // The time part is always zeros, since only the day is read.
  std::snprintf(key, sizeof key, "%04d%02d%02d000000", date->year, date->month, date->day);
  out += key;
}

void appendLowerAscii(std::string_view text, std::string &out) {
  for (char c : text)
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Keys live side by side in one buffer; an item names its key by place and length.
struct Item {
  std::uint32_t offset;
  std::uint32_t length;
  std::size_t row;
};

} // namespace

std::string numberSortKey(std::string_view text, const app::Locale &locale,
                          std::size_t integerWidth) {
  std::string key;
  if (const auto value = app::parseNumber(text, locale))
    appendNumberKey(*value, integerWidth, key);
  return key;
}

std::string dateSortKey(std::string_view text, const app::Locale &locale) {
  std::string key;
  appendDateKey(text, locale, key);
  return key;
}

std::vector<std::size_t> SortListView(const std::vector<std::string_view> &column, SortKind kind,
                                      bool ascending, const app::Locale &locale) {
  std::string keys;
  std::vector<Item> items;
  items.reserve(column.size());
  auto add = [&](std::size_t row, auto &&appendKey) {
    const auto offset = static_cast<std::uint32_t>(keys.size());
    appendKey(keys);
    items.push_back({offset, static_cast<std::uint32_t>(keys.size() - offset), row});
  };
  switch (kind) {
  case SortKind::Numbers: {
    // Every key gets as many integer digits as the longest value needs, so that values of
    // ten or more digits still order correctly as text.
    std::vector<std::optional<app::Decimal>> values;
    values.reserve(column.size());
    // The width starts at 10 to match numberSortKey's default and grows to the longest integer
    // part in the column.
    std::size_t width = 10;
    for (auto text : column) {
      // Values are parsed once and kept, both to find the width and to build the keys.
      values.push_back(app::parseNumber(text, locale));
      if (values.back())
        width = std::max(width, values.back()->integerDigits.size());
    }
    keys.reserve(column.size() * (width + kFractionDigits + 2));
    for (std::size_t row = 0; row < values.size(); ++row)
      add(row, [&](std::string &out) {
        if (values[row])
          appendNumberKey(*values[row], width, out);
      });
    break;
  }
  case SortKind::Dates:
    // 14 bytes per key: 8 digits of date and 6 zeros.
    keys.reserve(column.size() * 14);
    for (std::size_t row = 0; row < column.size(); ++row)
      add(row, [&](std::string &out) { appendDateKey(column[row], locale, out); });
    break;
  case SortKind::Texts:
    for (std::size_t row = 0; row < column.size(); ++row)
      add(row, [&](std::string &out) { appendLowerAscii(column[row], out); });
    break;
  }
  auto keyOf = [&](const Item &item) {
    return std::string_view(keys).substr(item.offset, item.length);
  };
  // Descending swaps the comparator rather than reversing the result, so rows with equal keys keep
  // their original order in both directions.
  if (ascending)
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item &a, const Item &b) { return keyOf(a) < keyOf(b); });
  else
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item &a, const Item &b) { return keyOf(b) < keyOf(a); });
  std::vector<std::size_t> order;
  order.reserve(items.size());
  for (const auto &item : items)
    order.push_back(item.row);
  return order;
}

} // namespace qm::reg
