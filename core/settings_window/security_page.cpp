/*
 * Event handlers of the security page, each working on the settings store. They normalise the ID
 * key, keep the two password boxes in step, and make the checks OK runs. The key's Save button
 * stores the key through the registry and then unlocks the password boxes.
 */
#include "core/settings_window/security_page.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/security/messages.h"
#include "core/settings/id_key_settings.h"

namespace qm::settings_window {

using app::MsgIcon;

void idKeyLeft(settings::SettingsStore &store) {
  // Only the integer digits of whatever the box reads as are kept.
  const auto number = app::readsAsNumber(store.text("txtIDKey"));
  std::string digits = number.integerDigits;
  // "12345" becomes "0000012345", and "123456789012" is cut to "1234567890".
  if (digits.size() < 10)
    digits.insert(0, 10 - digits.size(), '0');
  store.setText("txtIDKey", digits.substr(0, 10));
}

void passwordLeft(settings::SettingsStore &store) {
  if (store.text("txtPConfirm") != store.text("txtPassword"))
    store.setText("txtPConfirm", "");
}

void passwordConfirmLeft(settings::SettingsStore &store) {
  // Pending events are handled before the two boxes are compared.
  store.prompter().processEvents();
  if (store.text("txtPConfirm") == store.text("txtPassword"))
    return;
  store.prompter().message({std::string(security::msg::kPasswordMismatch),
                            std::string(app::msg::kAppTitle), MsgIcon::Information});
  store.setText("txtPassword", "");
  store.setText("txtPConfirm", "");
}

bool securityChecksPass(settings::SettingsStore &store) {
  // With security off, neither the key nor the passwords are checked.
  if (!store.ticked("chkSecurity"))
    return true;
  if (!store.idKeyKnown) {
    store.prompter().message({std::string(security::msg::kKeyRequired) +
                                  std::string(app::msg::kCrLf) +
                                  std::string(security::msg::kEnterAnyKey),
                              std::string(app::msg::kAppTitleSpaced), MsgIcon::Exclamation});
    return false;
  }
  if (store.text("txtPassword") != store.text("txtPConfirm")) {
    store.prompter().message({std::string(security::msg::kPasswordMismatch),
                              std::string(app::msg::kAppTitle), MsgIcon::Information});
    return false;
  }
  return true;
}

bool saveIdKeyClicked(settings::SettingsStore &store, security::RegistryFile &registry) {
  const std::string key = store.text("txtIDKey");
  // A key that is blank or reads as zero is refused with a message.
  const bool stored = !app::trimBlanks(key).empty() && !app::readsAsNumber(key).isZero();
  if (!stored) {
    store.prompter().message({std::string(security::msg::kInvalidNumber),
                              std::string(security::msg::kIdKeyTitle), app::MsgIcon::Exclamation});
  } else {
    settings::storeIdKey(store, registry);
    // Once a key is stored, the passwords can be entered, and the key's button and the security
    // box are locked.
    store.setEnabled("txtPassword", true);
    store.setEnabled("txtPConfirm", true);
    store.setEnabled("cmdIDSet", false);
    store.setEnabled("chkSecurity", false);
  }
  // The key's state is shown again whether or not the key was stored.
  store.showIdKeyState();
  return stored;
}

} // namespace qm::settings_window
