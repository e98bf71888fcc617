/*
 * Keeps the ID key in the user's registry file and gates an opened account behind its password.
 * readStoredIdKey copies the stored key into the settings store's txtIDKey field. saveIdKeyClicked
 * checks what was typed there and, through storeIdKey, rewrites the key's registry section.
 * runLogin keeps asking for the password until it matches or the prompt is cancelled.
 * accountLocked tells whether that login is needed.
 */
#include "core/security/id_key.h"

#include "core/app/helpers.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/security/messages.h"

namespace qm::security {
namespace {

std::string idKeyPath() {
  return std::string(msg::kIdKeyRoot) + "\\" + std::string(msg::kIdKeySubKey);
}

} // namespace

void readStoredIdKey(settings::SettingsStore &store, const RegistryFile &registry) {
  std::string key = registry.readRegistryString(idKeyPath(), msg::kIdKeyValue);
  // readRegistryString answers "Error" for a missing key or value, so that text marks the key as
  // unknown; an unknown key is shown as "0".
  store.idKeyKnown = key != "Error";
  if (store.idKeyKnown)
    std::erase(key, ' ');
  else
    key = "0";
  store.setText("txtIDKey", key);
  store.showIdKeyState();
}

void storeIdKey(settings::SettingsStore &store, RegistryFile &registry) {
  // The key is written in its InflateStr form; readStoredIdKey erases every blank when reading it
  // back.
  const std::string spaced = settings::InflateStr(store.text("txtIDKey"));
  // The section is deleted and then recreated, so a blank key leaves an empty section, which later
  // reads as "Error". If the delete fails, && skips the create.
  bool stored = registry.deleteRegistryKey(RegistryRoot::CurrentUser, msg::kIdKeySubKey) &&
                registry.createRegistryKey(idKeyPath());
  if (stored && !app::trimBlanks(spaced).empty())
    stored = registry.writeRegistryString(RegistryRoot::CurrentUser, msg::kIdKeySubKey,
                                          msg::kIdKeyValue, spaced);
  // The key serves this run all the same; the user must know that the next start will ask
  // for it, or what it protects could not be read then.
  if (!stored)
    store.prompter().message({std::string(msg::kIdKeyNotSaved) + registry.file().string(),
                              std::string(msg::kIdKeyTitle), app::MsgIcon::Exclamation});
  // Set even when saving failed, because the key still holds for this run.
  store.idKeyKnown = true;
}

bool saveIdKeyClicked(settings::SettingsStore &store, RegistryFile &registry) {
  const std::string key = store.text("txtIDKey");
  // Blank text and text whose number reads as zero are both refused with the same message.
  const bool stored = !app::trimBlanks(key).empty() && !app::readsAsNumber(key).isZero();
  if (!stored) {
    store.prompter().message({std::string(msg::kInvalidNumber), std::string(msg::kIdKeyTitle),
                              app::MsgIcon::Exclamation});
  } else {
    storeIdKey(store, registry);
    // A valid key unlocks the password fields and disables the key's own set button and security
    // checkbox.
    store.setEnabled("txtPassword", true);
    store.setEnabled("txtPConfirm", true);
    store.setEnabled("cmdIDSet", false);
    store.setEnabled("chkSecurity", false);
  }
  store.showIdKeyState();
  return stored;
}

bool runLogin(settings::SettingsStore &store, const std::string &accountName) {
  app::InputRequest request;
  request.prompt = std::string(msg::kLocked);
  request.title = std::string(msg::kLoginTitlePrefix) + accountName;
  for (;;) {
    const auto typed = store.prompter().askPassword(request);
    // An empty answer means the prompt was cancelled; that is the only way out other than a
    // matching password.
    if (!typed)
      return false;
    if (store.passwordMatches(*typed))
      return true;
    store.prompter().message({std::string(msg::kWrongPassword), std::string(msg::kLoginTitle),
                              app::MsgIcon::Exclamation});
  }
}

bool accountLocked(const settings::SettingsStore &store) {
  // Locked only when the data file is encrypted and a non-blank password is set.
  return store.encryptedFile && !app::trimBlanks(store.text("txtPassword")).empty();
}

} // namespace qm::security
