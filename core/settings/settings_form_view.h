#pragma once
// What the settings store shows on the settings window itself while it is open: its
// register sample, its date format list, its signature preview and its colour buttons.
// Only the settings window implements it.
#include <filesystem>
#include <string>

namespace qm::settings {

class SettingsFormView {
public:
  virtual ~SettingsFormView() = default;

  virtual bool shown() const = 0;
  // " Settings - " + the account's name.
  virtual void accountNamed(const std::string &name) = 0;
  virtual void drawRegisterSample() = 0;
  virtual void refillDateFormats() = 0;
  virtual void showSignaturePreview(const std::filesystem::path &file) = 0;
  virtual void clearSignaturePreview() = 0;
  virtual void colorsChanged() = 0;
};

} // namespace qm::settings
