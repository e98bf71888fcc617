// The settings by file key, for the command line: the listing and the assignment.
#include "core/settings/settings_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

namespace qm::settings {
namespace {

constexpr std::string_view kInverse[] = {"NoAutoComplete", "NoAstrAmt"};
constexpr std::string_view kStateNumbers[] = {"LeadingZero", "Partial"};

bool isInverse(std::string_view key) {
  return std::ranges::find(kInverse, key) != std::end(kInverse);
}
bool isStateNumber(std::string_view key) {
  return std::ranges::find(kStateNumbers, key) != std::end(kStateNumbers);
}

struct OptionKey {
  std::string_view key;
  ControlName control;
  int count;
};
constexpr OptionKey kOptionKeys[] = {{"SortRegister", "Option2", 3},
                                     {"PrinterDialog", "optAskPr", 3},
                                     {"CustomCurrency", "optCurr", 2},
                                     {"DateFormat", "cboDateF", 22},
                                     {"Language", "cboLang", 3}};

const OptionKey *optionKey(std::string_view key) {
  for (const auto &option : kOptionKeys)
    if (option.key == key)
      return &option;
  return nullptr;
}

std::int32_t *colour(SettingsStore &store, std::string_view key) {
  return key == "MainColor"  ? &store.mainColor
         : key == "BarColor" ? &store.barColor
         : key == "Fields"   ? &store.fieldColor
                             : nullptr;
}

std::optional<long long> wholeNumber(const std::string &text) {
  const bool sign = !text.empty() && text[0] == '-';
  if (text.size() == (sign ? 1u : 0u) || text.size() > 11 ||
      !std::all_of(text.begin() + (sign ? 1 : 0), text.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
    return std::nullopt;
  return std::stoll(text);
}

std::string listedValue(const SettingsStore &store, std::string_view key) {
  if (key == "DateFormat")
    return std::to_string(store.dateFormatIndex);
  if (key == "Language")
    return std::to_string(store.wordLanguage);
  if (key == "MainColor")
    return std::to_string(store.mainColor);
  if (key == "BarColor")
    return std::to_string(store.barColor);
  if (key == "Fields")
    return std::to_string(store.fieldColor);
  if (key == "CustomCurrency")
    return store.index("optCurr") == 1 ? "1" : "0";
  if (const auto *option = optionKey(key)) {
    const int selected = store.index(option->control);
    return selected < 0 ? std::string() : std::to_string(selected);
  }
  if (key == "DisplaySignatureSource")
    return store.text("Text10");
  const auto *controlSpec = findControlByFileKey(key);
  if (controlSpec == nullptr)
    return {};
  if (controlSpec->kind != ControlKind::Check)
    return store.text(*controlSpec);
  const int state = store.check(*controlSpec);
  if (isStateNumber(key))
    return std::to_string(state);
  if (isInverse(key))
    return state == 1 ? "0" : "1";
  return state == 1 ? "1" : "0";
}

} // namespace

std::vector<std::string> settingsListing(const SettingsStore &store) {
  std::vector<std::string> lines;
  for (const auto key : valueLineKeys())
    if (!key.empty() && key != "Platform")
      lines.push_back(std::string(key) + "=" + listedValue(store, key));
  return lines;
}

std::string assignByKey(SettingsStore &store, std::string_view key, const std::string &value) {
  if (!isSettingsFileKey(key) || key == "Platform")
    return "unknown setting " + std::string(key);
  const std::string bad = "invalid value for " + std::string(key) + ": " + value;
  if (auto *target = colour(store, key)) {
    const auto number = wholeNumber(value);
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
      return bad;
    *target = static_cast<std::int32_t>(*number);
    store.view().colorsChanged();
    return {};
  }
  if (const auto *option = optionKey(key)) {
    const auto number = wholeNumber(value);
    if (!number || *number < 0 || *number >= option->count)
      return bad;
    store.setIndex(option->control, static_cast<int>(*number));
    return {};
  }
  if (key == "Printer") {
    const auto &list = store.printerList();
    if (std::find(list.begin(), list.end(), value) == list.end())
      return "no printer named " + value;
    store.setText("cboPrinters", value);
    return {};
  }
  if (key == "DisplaySignatureSource") {
    store.setText("Text10", value);
    return {};
  }
  const auto *controlSpec = findControlByFileKey(key);
  if (controlSpec->kind != ControlKind::Check) {
    store.setText(*controlSpec, value);
    return {};
  }
  const auto number = wholeNumber(value);
  if (!number || *number < 0 || *number > (isStateNumber(key) ? 2 : 1))
    return bad;
  int state = static_cast<int>(*number);
  if (isInverse(key))
    state = 1 - state;
  store.setCheck(*controlSpec, state);
  return {};
}

} // namespace qm::settings
