// The settings by file key, for the command line: the listing and the assignment.
#include "core/settings/settings_file.h"

#include "core/app/plain_text.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

namespace qm::settings {
namespace {

// Accepts an optional leading minus followed by digits only, at most eleven characters with the
// sign, so stoll cannot overflow. "", "-", "+5", " 5" and "1.5" give nothing, while "-2147483648",
// the lowest int, still fits.
std::optional<long long> wholeNumber(const std::string &text) {
  const bool sign = !text.empty() && text[0] == '-';
  if (text.size() == (sign ? 1u : 0u) || text.size() > 11 ||
      !std::all_of(text.begin() + (sign ? 1 : 0), text.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
    return std::nullopt;
  return std::stoll(text);
}

// Hides the unnamed empty line and the fixed Platform line, whose value the writer produces by
// itself.
bool listed(const SettingsLine &line) {
  return line.form != LineForm::Empty && line.form != LineForm::Fixed;
}

} // namespace

bool isSettingKey(std::string_view key) {
  const auto *line = findSettingsLine(key);
  return line != nullptr && listed(*line);
}

std::vector<std::string> settingsListing(const SettingsStore &store) {
  std::vector<std::string> lines;
  for (const auto &line : settingsLines())
    if (listed(line))
      lines.push_back(std::string(line.key) + "=" + listedValue(line, store));
  return lines;
}

// Numeric forms are range-checked and set through the store's setIndex or setCheck so the change
// handlers run, and every other form is treated as text and checked before setText. For example,
// NoAutoComplete=1 clears chkDAComp, which matches the inverted value the listing shows.
std::string assignByKey(SettingsStore &store, std::string_view key, const std::string &value) {
  if (!isSettingKey(key))
    return "unknown setting " + std::string(key);
  const auto *line = findSettingsLine(key);
  const std::string bad = "invalid value for " + std::string(key) + ": " + value;
  const auto number = wholeNumber(value);
  switch (line->form) {
  case LineForm::Number:
    // Lines without a control are the three colours, written straight into the member the line
    // points at, after which announceColors tells the views.
    if (line->control.empty()) { // a colour
      if (!number || *number < INT32_MIN || *number > INT32_MAX)
        return bad;
      store.*line->number = static_cast<int>(*number);
      store.announceColors();
      return {};
    }
    // Numbers with a control (DateFormat, Language) are drop-down indexes and take the option
    // range of 0 to choices minus one, e.g. 0 to 21 for DateFormat.
    [[fallthrough]];
  case LineForm::Option:
  case LineForm::SecondOption:
    if (!number || *number < 0 || *number >= line->choices)
      return bad;
    store.setIndex(controlOf(*line), static_cast<int>(*number));
    return {};
  case LineForm::Flag:
  case LineForm::NumberFlag:
  case LineForm::NonZeroFlag:
  case LineForm::InverseFlag:
  case LineForm::State: {
    // State lines take 0, 1 or 2; the other flag forms take only 0 or 1.
    const int highest = line->form == LineForm::State ? 2 : 1;
    if (!number || *number < 0 || *number > highest)
      return bad;
    const int state = static_cast<int>(*number);
    store.setCheck(controlOf(*line), line->form == LineForm::InverseFlag ? 1 - state : state);
    return {};
  }
  default:
    break;
  }
  // The printer name must match an entry of the store's list exactly.
  if (key == "Printer") {
    const auto &printers = store.printerList();
    if (std::find(printers.begin(), printers.end(), value) == printers.end())
      return "no printer named " + value;
  }
  // An empty value passes the digit check, so the box can be cleared.
  if (takesNumericKeysOnly(line->control) && !value.empty() && !app::typableAsNumber(value, false))
    return bad + " (digits with one decimal mark)";
  // A limit of 0 means the box has none; the count is of characters, not bytes.
  if (const auto most = mostCharacters(line->control);
      most > 0 && app::characterCount(value) > most)
    return bad + " (at most " + std::to_string(most) + " characters)";
  store.setText(controlOf(*line), value);
  return {};
}

std::string assignAllByKey(SettingsStore &store,
                           std::vector<std::pair<std::string, std::string>> assignments) {
  // Moves the PictureName assignments to the front while keeping the order within each group;
  // unknown keys stay behind and are refused by assignByKey in the loop.
  std::stable_partition(assignments.begin(), assignments.end(), [](const auto &assignment) {
    const auto *line = findSettingsLine(assignment.first);
    return line != nullptr && line->form == LineForm::PictureName;
  });
  for (const auto &[key, value] : assignments)
    if (auto problem = assignByKey(store, key, value); !problem.empty())
      return problem;
  // The file keeps these only for a currency of the user's own: anything else would be
  // dropped without a word.
  for (const auto &[key, value] : assignments)
    if (findSettingsLine(key)->customCurrencyOnly && store.index("optCurr") != 1)
      return key + " is kept only with a currency of your own: set CustomCurrency=1 too";
  return {};
}

} // namespace qm::settings
