/*
 * Keeps the user's ID key in the registry file and checks account passwords. readStoredIdKey fills
 * txtIDKey and idKeyKnown from the registry, and storeIdKey writes the box's text back in spaced
 * form. runLogin and accountLocked decide whether an account may open.
 */
#include "core/settings/id_key_settings.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/security/messages.h"

namespace qm::settings {
namespace {

std::string idKeyPath() {
  return std::string(security::msg::kIdKeyRoot) + "\\" + std::string(security::msg::kIdKeySubKey);
}

} // namespace

void readStoredIdKey(settings::SettingsStore &store, const security::RegistryFile &registry) {
  // "Error" is what the read returns when there is no value; it is taken as no stored key.
  std::string key = registry.readRegistryString(idKeyPath(), security::msg::kIdKeyValue);
  store.idKeyKnown = key != "Error";
  if (store.idKeyKnown)
    std::erase(key, ' ');
  else
    key = "0";
  store.setText("txtIDKey", key);
  store.showIdKeyState();
}

void storeIdKey(settings::SettingsStore &store, security::RegistryFile &registry) {
  const std::string spaced = settings::InflateStr(store.text("txtIDKey"));
  // The key is deleted and created anew, so no earlier value remains; the && stops at the first
  // step that fails.
  bool stored = registry.deleteRegistryKey(security::RegistryRoot::CurrentUser,
                                           security::msg::kIdKeySubKey) &&
                registry.createRegistryKey(idKeyPath());
  // With a blank key the registry key is left empty and the key still counts as stored.
  if (stored && !app::trimBlanks(spaced).empty())
    stored = registry.writeRegistryString(security::RegistryRoot::CurrentUser,
                                          security::msg::kIdKeySubKey, security::msg::kIdKeyValue,
                                          spaced);
  // The key serves this run all the same; the user must know that the next start will ask
  // for it, or what it protects could not be read then.
  if (!stored)
    store.prompter().message({std::string(security::msg::kIdKeyNotSaved) + registry.file().string(),
                              std::string(security::msg::kIdKeyTitle), app::MsgIcon::Exclamation});
  // Known even after a failed write, so this run goes on using the key.
  store.idKeyKnown = true;
}

bool runLogin(settings::SettingsStore &store, const std::string &accountName) {
  app::InputRequest request;
  request.prompt = std::string(security::msg::kLocked);
  request.title = std::string(security::msg::kLoginTitlePrefix) + accountName;
  for (;;) {
    const auto typed = store.prompter().askPassword(request);
    // An empty answer means the window was cancelled; otherwise the window asks again with no
    // limit on tries.
    if (!typed)
      return false;
    if (store.passwordMatches(*typed))
      return true;
    store.prompter().message({std::string(security::msg::kWrongPassword),
                              std::string(security::msg::kLoginTitle), app::MsgIcon::Exclamation});
  }
}

bool accountLocked(const settings::AccountSettings &settings) {
  // Both conditions are needed: an encoded file and a password that is not blank.
  return settings.encryptedFile && !app::trimBlanks(settings.text("txtPassword")).empty();
}

} // namespace qm::settings
