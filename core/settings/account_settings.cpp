#include "core/settings/account_settings.h"

#include "core/settings/messages.h"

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
  return it == values_.end() ? 0 : it->second;
}

int AccountSettings::index(ControlName name) const {
  const std::string_view control = name;
  const auto it = values_.find(control);
  return it == values_.end() ? -1 : it->second;
}

std::string AccountSettings::text(ControlName name) const {
  const std::string_view control = name;
  if (control == "cboPrinters") {
    const int selected = index(name);
    return selected >= 0 && selected < static_cast<int>(printers_.size()) ? printers_[selected]
                                                                          : std::string();
  }
  const auto it = texts_.find(control);
  return it == texts_.end() ? std::string() : it->second;
}

void AccountSettings::assign(std::string_view control, int value) {
  values_[std::string(control)] = value;
}

void AccountSettings::assignText(std::string_view control, std::string value) {
  texts_[std::string(control)] = std::move(value);
}

void AccountSettings::assignPrinters(std::vector<std::string> deviceNames) {
  printers_ = std::move(deviceNames);
  assign("cboPrinters", printers_.empty() ? -1 : 0);
}

} // namespace qm::settings
