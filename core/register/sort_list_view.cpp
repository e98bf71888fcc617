#include "core/register/sort_list_view.h"

#include "core/app/numbers.h"
#include "core/text/parse_date.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace qm::reg {
namespace {

constexpr int kFractionDigits = 20;

std::string keyOfNumber(const app::Decimal &value, std::size_t integerWidth) {
  const app::Decimal rounded = app::roundHalfAway(value, kFractionDigits);
  std::string key = rounded.integerDigits;
  if (key.size() < integerWidth)
    key.insert(0, integerWidth - key.size(), '0');
  key += '.';
  key += rounded.fractionDigits;
  key.append(kFractionDigits - rounded.fractionDigits.size(), '0');
  if (!rounded.negative)
    return key;
  // Turning every digit round makes the larger magnitude the smaller key.
  for (char &c : key)
    if (c >= '0' && c <= '9')
      c = static_cast<char>('9' - (c - '0'));
  return "&" + key;
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char &c : out)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return out;
}

} // namespace

std::string numberSortKey(std::string_view text, const app::Locale &locale,
                          std::size_t integerWidth) {
  const auto value = app::parseNumber(text, locale);
  return value ? keyOfNumber(*value, integerWidth) : std::string();
}

std::string dateSortKey(std::string_view text, const app::Locale &locale) {
  const auto date = text::parseDate(text, locale);
  if (!date)
    return {};
  char key[32];
  std::snprintf(key, sizeof key, "%04d%02d%02d000000", date->year, date->month, date->day);
  return key;
}

std::vector<std::size_t> SortListView(const std::vector<std::string_view> &column, SortKind kind,
                                      bool ascending, const app::Locale &locale) {
  std::vector<std::string> keys;
  keys.reserve(column.size());
  switch (kind) {
  case SortKind::Numbers: {
    // Every key gets as many integer digits as the longest value needs, so that values of
    // ten or more digits still order correctly as text.
    std::vector<std::optional<app::Decimal>> values;
    values.reserve(column.size());
    std::size_t width = 10;
    for (auto text : column) {
      values.push_back(app::parseNumber(text, locale));
      if (values.back())
        width = std::max(width, values.back()->integerDigits.size());
    }
    for (const auto &value : values)
      keys.push_back(value ? keyOfNumber(*value, width) : std::string());
    break;
  }
  case SortKind::Dates:
    for (auto text : column)
      keys.push_back(dateSortKey(text, locale));
    break;
  case SortKind::Texts:
    for (auto text : column)
      keys.push_back(lowerAscii(text));
    break;
  }
  // Sorting the keys together with their row numbers keeps each comparison in one place
  // in memory, which matters for registers of many thousands of rows.
  std::vector<std::pair<std::string, std::size_t>> items;
  items.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    items.emplace_back(std::move(keys[i]), i);
  if (ascending)
    std::stable_sort(items.begin(), items.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
  else
    std::stable_sort(items.begin(), items.end(),
                     [](const auto &a, const auto &b) { return b.first < a.first; });
  std::vector<std::size_t> order;
  order.reserve(items.size());
  for (const auto &item : items)
    order.push_back(item.second);
  return order;
}

} // namespace qm::reg
