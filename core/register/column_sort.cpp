#include "core/register/column_sort.h"

#include "core/app/numbers.h"
#include "core/text/parse_date.h"

#include <algorithm>
#include <cstdint>

namespace qm::reg {
namespace {

constexpr std::size_t kFractionDigits = 20;

void appendNumberKey(const app::Decimal &value, std::size_t integerWidth, std::string &out) {
  const app::Decimal rounded = app::roundHalfAway(value, static_cast<int>(kFractionDigits));
  if (rounded.negative)
    out += '&';
  const std::size_t digitsStart = out.size();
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

void putDigits(int value, int width, char *at) {
  for (int i = width - 1; i >= 0; --i, value /= 10)
    at[i] = static_cast<char>('0' + value % 10);
}

void appendDateKey(std::string_view text, const app::Locale &locale, std::string &out) {
  const auto date = text::parseDate(text, locale);
  if (!date)
    return;
  // A read date has a year of four digits at most, and a real month and day.
  char key[] = "YYYYMMDD000000";
  putDigits(date->year, 4, key);
  putDigits(date->month, 2, key + 4);
  putDigits(date->day, 2, key + 6);
  out.append(key, sizeof key - 1);
}

void appendLowerAscii(std::string_view text, std::string &out) {
  const std::size_t start = out.size();
  out += text;
  for (auto it = out.begin() + static_cast<std::ptrdiff_t>(start); it != out.end(); ++it)
    if (*it >= 'A' && *it <= 'Z')
      *it = static_cast<char>(*it - 'A' + 'a');
}

// Keys live side by side in one buffer; an item names its key by place and length. A list
// of a hundred thousand rows takes some two million comparisons to sort, so each item also
// carries eight bytes of its key as a number (see prefixOf), which settles most of them
// without looking at the keys.
struct Item {
  std::uint64_t prefix;
  std::uint32_t offset;
  std::uint32_t length;
  std::size_t row;
};

// The bytes of `key` from `from` on, eight of them read as a big-endian number, zeros past
// the key's end. Between two keys that agree before `from`, different prefixes order as the
// keys do: at the first byte where they differ, either both keys have that byte, or the
// shorter key has ended there (a zero) and orders first, as it does as text. Equal prefixes
// leave the order to the whole keys.
std::uint64_t prefixOf(std::string_view key, std::size_t from) {
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const std::size_t at = from + i;
    prefix = prefix << 8 | (at < key.size() ? static_cast<unsigned char>(key[at]) : 0U);
  }
  return prefix;
}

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
    items.push_back({0, offset, static_cast<std::uint32_t>(keys.size() - offset), row});
  };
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
    keys.reserve(column.size() * (width + kFractionDigits + 2));
    for (std::size_t row = 0; row < values.size(); ++row)
      add(row, [&](std::string &out) {
        if (values[row])
          appendNumberKey(*values[row], width, out);
      });
    break;
  }
  case SortKind::Dates:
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
  // The prefixes are taken after what every key but the empty ones begins with (the zeros
  // of small amounts, for one), where the keys start to differ. An empty key orders first.
  std::size_t common = std::string::npos;
  std::string_view first;
  for (const Item &item : items) {
    const auto key = keyOf(item);
    if (key.empty())
      continue;
    if (common == std::string::npos) {
      first = key;
      common = key.size();
    }
    std::size_t same = 0;
    while (same < common && same < key.size() && key[same] == first[same])
      ++same;
    common = same;
  }
  if (common == std::string::npos)
    common = 0;
  for (Item &item : items)
    item.prefix = prefixOf(keyOf(item), common);
  auto less = [&](const Item &a, const Item &b) {
    if ((a.length == 0) != (b.length == 0))
      return a.length == 0;
    if (a.prefix != b.prefix)
      return a.prefix < b.prefix;
    return keyOf(a) < keyOf(b);
  };
  if (ascending)
    std::stable_sort(items.begin(), items.end(), less);
  else
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item &a, const Item &b) { return less(b, a); });
  std::vector<std::size_t> order;
  order.reserve(items.size());
  for (const auto &item : items)
    order.push_back(item.row);
  return order;
}

std::optional<SortOrder> ColumnSort::click(int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= kinds_.size())
    return std::nullopt;
  const auto at = static_cast<std::size_t>(column);
  const bool flag = flags_[at];
  if (memory_ == Memory::LastColumn)
    reset();
  flags_[at] = !flag;
  return SortOrder{kinds_[at], column == 0 ? flag : !flag};
}

} // namespace qm::reg
