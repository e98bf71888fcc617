/*
 * Keeps control states in two name-keyed maps: integers for checks, options and lists, and strings
 * for texts. Reading a name that was never stored gives a neutral default. The printer drop-down
 * is stored apart: its list and index may be filled lazily from a source, so each read or write of
 * cboPrinters first runs listPrinters. A saved printer name given before the list is read is
 * parked and matched once the source has run.
 */
#include "core/settings/account_settings.h"

#include "core/settings/messages.h"

#include <algorithm>
#include <utility>

namespace qm::settings {

const ControlSpec *findControl(std::string_view name) {
  for (const auto &controlSpec : kControls)
    if (controlSpec.name == name)
      return &controlSpec;
  return nullptr;
}

AccountSettings::AccountSettings() {
  // The settings window's state when it has just been loaded and no file has been read.
  for (const auto &controlSpec : kControls)
    if (controlSpec.kind == ControlKind::Option || controlSpec.kind == ControlKind::List)
      values_[std::string(controlSpec.name)] = -1;
  // These overrides follow the -1 pass, so cboLang and optAskPr start at their first entry instead
  // of none.
  values_["Check20"] = 1;
  values_["optAskPr"] = 0;
  values_["cboLang"] = 0;
  values_["cboDateF"] = dateFormatIndex;
  texts_["txtBlockSpacing"] = "2.0";
  texts_["txtFileport"] = std::string(msg::kDefaultFileport);
  texts_["txtIDKey"] = "0";
}

int AccountSettings::check(ControlName name) const {
  const std::string_view control = name;
  const auto it = values_.find(control);
  // An unknown check name reads as clear (0), while index() answers -1, the "nothing selected"
  // state.
  return it == values_.end() ? 0 : it->second;
}

int AccountSettings::index(ControlName name) const {
  const std::string_view control = name;
  if (control == "cboPrinters") {
    listPrinters();
    return printerIndex_;
  }
  const auto it = values_.find(control);
  return it == values_.end() ? -1 : it->second;
}

std::string AccountSettings::text(ControlName name) const {
  const std::string_view control = name;
  if (control == "cboPrinters") {
    const int selected = index(name);
    // An index outside the list, such as -1 when the list is empty, gives an empty name.
    return selected >= 0 && selected < static_cast<int>(printers_.size())
               ? printers_[static_cast<std::size_t>(selected)]
               : std::string();
  }
  const auto it = texts_.find(control);
  return it == texts_.end() ? std::string() : it->second;
}

void AccountSettings::assign(std::string_view control, int value) {
  if (control == "cboPrinters") {
    listPrinters();
    printerIndex_ = value;
    return;
  }
  values_[std::string(control)] = value;
}

void AccountSettings::assignText(std::string_view control, std::string value) {
  texts_[std::string(control)] = std::move(value);
}

void AccountSettings::assignPrinters(std::vector<std::string> deviceNames) {
  printerSource_ = nullptr;
  savedPrinter_.reset();
  printers_ = std::move(deviceNames);
  printerIndex_ = printers_.empty() ? -1 : 0;
}

const std::vector<std::string> &AccountSettings::printers() const {
  listPrinters();
  return printers_;
}

void AccountSettings::setPrinterSource(std::function<std::vector<std::string>()> source) {
  // Clearing first drops any earlier source and parked name, so only the new source is ever read.
  assignPrinters({});
  printerSource_ = std::move(source);
}

void AccountSettings::selectSavedPrinter(const std::string &name, bool keepUninstalled) {
  if (printerSource_)
    savedPrinter_ = SavedPrinter{name, keepUninstalled};
  else
    choose(printers_, printerIndex_, {name, keepUninstalled});
}

void AccountSettings::listPrinters() const {
  if (!printerSource_)
    return;
  // The source is taken out before it is called, so it runs at most once and later reads use the
  // cached list.
  const auto source = std::exchange(printerSource_, nullptr);
  printers_ = source();
  printerIndex_ = printers_.empty() ? -1 : 0;
  if (const auto saved = std::exchange(savedPrinter_, std::nullopt))
    choose(printers_, printerIndex_, *saved);
}

void AccountSettings::choose(std::vector<std::string> &printers, int &selected,
                             const SavedPrinter &saved) {
  const auto found = std::find(printers.begin(), printers.end(), saved.name);
  if (found != printers.end()) {
    selected = static_cast<int>(found - printers.begin());
  } else if (saved.keepUninstalled && !saved.name.empty()) {
    printers.push_back(saved.name);
    selected = static_cast<int>(printers.size()) - 1;
  }
}

} // namespace qm::settings
