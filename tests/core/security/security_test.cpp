/*
 * Checks the text cipher, the file-backed registry store and the settings window's ID key and
 * password handling. encodeText turns each character into a group of four printable characters
 * under a numeric key and escapes characters outside its table, so any text round-trips through
 * decodeText. RegistryFile keeps registry-style keys and values in a file. readStoredIdKey and
 * saveIdKeyClicked move the ID key between it and a SettingsStore, whose controls the security
 * page enables, fills and checks.
 */
#include "core/security/cipher.h"
#include "core/security/registry_file.h"
#include "core/settings/id_key_settings.h"
#include "core/settings_window/security_page.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace qm;
using namespace qm::security;

namespace {

constexpr const char *kKey = "4815162342";
constexpr const char *kOtherKey = "5926273453"; // differs in every position
// The registry path under which the ID key's value "Data" is stored.
const std::string kIdKeyPath = "HKEY_CURRENT_USER\\Software\\Microsoft\\Current Users";

// The printable ASCII range plus five more characters, 100 entries in all.
std::string allTableCharacters() {
  std::string text;
  for (char c = ' '; c <= '~'; ++c)
    text += c;
  return text + "á£¢¥€";
}

} // namespace

TEST(Cipher, RoundTripsAndItsShape) {
  const std::string table = allTableCharacters();
  const auto encoded = encodeText(table, kKey);
  EXPECT_EQ(encoded.size(), 400u); // four ASCII characters for each of the 100 entries
  // Encoded text has no blanks, commas, line breaks or double quotes, so it can sit inside a
  // quoted comma-separated field.
  EXPECT_EQ(encoded.find_first_of(" ,\r\n\""), std::string::npos);
  EXPECT_EQ(decodeText(encoded, kKey), table);

  EXPECT_EQ(encodeText("", kKey), "");
  EXPECT_EQ(decodeText("", kKey), "");
  const auto platform = encodeText("Platform=PC", kKey);
  // Eleven characters at four each.
  EXPECT_EQ(platform.size(), 44u);
  EXPECT_EQ(decodeText(platform, kKey), "Platform=PC");
  EXPECT_NE(decodeText(platform, kOtherKey), "Platform=PC");
  // Frozen: a change to the code table would change this and break every encoded file.
  EXPECT_EQ(platform, "Z/74f'{1)fp4$S{4'8s4UX:23bk1Cyi8Su24Z/74/Q{2");
  // A tail that is not a whole group comes back as it is.
  EXPECT_EQ(decodeText(platform + "xy", kKey), "Platform=PCxy");
  // The key "0" (no key known) decodes nothing of a real key's text.
  EXPECT_NE(decodeText(platform, "0"), "Platform=PC");
}

TEST(Cipher, CharactersOutsideTheTableSurvive) {
  for (const char *text : {"Montréal", "Niño", "Müller, Zoë", "tab\there", "ÿ", "~E9~"}) {
    const auto encoded = encodeText(text, kKey);
    EXPECT_EQ(encoded.size() % 4, 0u) << text;
    EXPECT_EQ(decodeText(encoded, kKey), text) << text;
  }
  // A character outside the table but inside Windows-1252 becomes one group: a tilde, its two hex
  // digits and a tilde. Text that already looks like such a group still round-trips.
  EXPECT_EQ(encodeText("é", kKey), "~E9~");
  // An escape-like group that is not a whole escape stays as it is.
  EXPECT_EQ(decodeText("~G9~", kKey), "~G9~");
}

// A character Windows-1252 lacks takes two groups of printable ASCII, so an encoded line
// never forces its file out of Windows-1252, and the text around it encodes as before.
TEST(Cipher, CharactersWindows1252LacksSurviveInPrintableAscii) {
  for (const char *text : {"Łukasz Żółć", "日本", "😀 ~000141~", "Ærø Ł"}) {
    const auto encoded = encodeText(text, kKey);
    EXPECT_EQ(encoded.size() % 4, 0u) << text;
    EXPECT_TRUE(std::all_of(encoded.begin(), encoded.end(), [](char c) {
      return c > ' ' && c <= '~';
    })) << text;
    EXPECT_EQ(decodeText(encoded, kKey), text) << text;
  }
  // A character beyond Windows-1252 takes two groups holding its code point in six hex digits,
  // here U+0141.
  EXPECT_EQ(encodeText("Ł", kKey), "~000141~");
  EXPECT_EQ(encodeText("aŁ", kKey), encodeText("a", kKey) + "~000141~");
  // Not a character: the groups stay as they are.
  EXPECT_EQ(decodeText("~00D800~", kKey), "~00D800~");
  EXPECT_EQ(decodeText("~110000~", kKey), "~110000~");
}

TEST(RegistryFile, SplitsPathsAndKeepsValues) {
  struct {
    const char *path;
    std::optional<RegistryRoot> root;
    const char *subKey;
  } cases[] = {{"HKEY_CURRENT_USER\\Software\\X", RegistryRoot::CurrentUser, "Software\\X"},
               {"HKEY_LOCAL_MACHINE\\A", RegistryRoot::LocalMachine, "A"},
               {"HKEY_DYN_DATA", RegistryRoot::DynData, ""},
               {"HKEY_NOPE\\A", std::nullopt, "A"}};
  for (const auto &c : cases) {
    // The root is the part before the first backslash. An unknown root yields no root, but the
    // rest still splits off as the subkey.
    const auto split = splitRegistryPath(c.path);
    EXPECT_EQ(split.root, c.root) << c.path;
    EXPECT_EQ(split.subKey, c.subKey) << c.path;
  }
  test::TempFolder folder;
  RegistryFile registry(folder / "Quillmark/registry.ini");
  // An absent value reads as the text "Error", even under a key that exists.
  EXPECT_EQ(registry.readRegistryString(kIdKeyPath, "Data"), "Error");
  EXPECT_TRUE(registry.writeRegistryString(RegistryRoot::CurrentUser, "Software\\Other", "V", "1"));
  EXPECT_TRUE(registry.createRegistryKey(kIdKeyPath));
  EXPECT_EQ(registry.readRegistryString(kIdKeyPath, "Data"), "Error");
  EXPECT_TRUE(registry.writeRegistryString(RegistryRoot::CurrentUser,
                                           "Software\\Microsoft\\Current Users", "Data", "a b"));
  EXPECT_EQ(registry.readRegistryString(kIdKeyPath, "Data"), "a b");
  // Deleting a key removes its values and leaves other keys alone.
  EXPECT_TRUE(
      registry.deleteRegistryKey(RegistryRoot::CurrentUser, "Software\\Microsoft\\Current Users"));
  EXPECT_EQ(registry.readRegistryString(kIdKeyPath, "Data"), "Error");
  EXPECT_EQ(registry.readRegistryString("HKEY_CURRENT_USER\\Software\\Other", "V"), "1");
}

TEST(IdKey, StoredSpacedPrivateAndReadBackLocked) {
  test::TempFolder folder;
  const auto file = folder / "config/Quillmark/registry.ini";
  RegistryFile registry(file);
  test::ScriptedPrompter prompter;
  settings::SettingsStore store(prompter, "$");
  // With nothing stored, the key is unknown, reads as "0" and its set button stays enabled.
  readStoredIdKey(store, registry);
  EXPECT_FALSE(store.idKeyKnown);
  EXPECT_EQ(store.idKey(), "0");
  EXPECT_TRUE(store.enabled("cmdIDSet"));

  // Empty, blank and all-zero keys are each refused with a message titled "  ID Key", and the key
  // stays unknown.
  for (const char *bad : {"", "   ", "0000000000"}) {
    store.setText("txtIDKey", bad);
    EXPECT_FALSE(settings_window::saveIdKeyClicked(store, registry)) << bad;
    EXPECT_EQ(prompter.messages.back().title, "  ID Key");
  }
  EXPECT_FALSE(store.idKeyKnown);

  store.setText("txtIDKey", kKey);
  EXPECT_TRUE(settings_window::saveIdKeyClicked(store, registry));
  EXPECT_TRUE(store.idKeyKnown);
  EXPECT_FALSE(store.enabled("cmdIDSet"));
  EXPECT_FALSE(store.enabled("chkSecurity"));
  // Saving stores the digits separated by single spaces and disables the set button and the
  // security box. It leaves the file readable and writable by its owner only and its folder open
  // to its owner only.
  EXPECT_EQ(registry.readRegistryString(kIdKeyPath, "Data"), "4 8 1 5 1 6 2 3 4 2");
  namespace fs = std::filesystem;
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

  settings::SettingsStore next(prompter, "$");
  // A fresh store reads the spaced value back as the plain key and shows the reminder caption.
  readStoredIdKey(next, registry);
  EXPECT_TRUE(next.idKeyKnown);
  EXPECT_EQ(next.idKey(), kKey);
  EXPECT_EQ(next.caption("Label21"), "Write down this number and save it for future reference.");
}

TEST(SecurityPage, KeyBoxPasswordsAndTheChecksOfOk) {
  test::ScriptedPrompter prompter;
  settings::SettingsStore store(prompter, "$");
  struct {
    const char *typed, *left;
  } keys[] = {{"123", "0000000123"}, {"123456789012", "1234567890"}, {"", "0000000000"}};
  for (const auto &c : keys) {
    store.setText("txtIDKey", c.typed);
    settings_window::idKeyLeft(store);
    EXPECT_EQ(store.idKey(), c.left) << c.typed;
  }

  // Without a key the password cannot be switched on, and OK refuses security.
  store.setCheck("chkPassword", 1);
  EXPECT_EQ(store.check("chkPassword"), 0);
  EXPECT_EQ(prompter.lastText(), "ID Key not found.    \r\nPlease create and save an ID Key "
                                 "before enabling this feature.   ");
  store.setCheck("chkSecurity", 1);
  EXPECT_TRUE(store.visible("Frame4"));
  EXPECT_FALSE(settings_window::securityChecksPass(store));

  store.idKeyKnown = true;
  store.setCheck("chkPassword", 1);
  EXPECT_TRUE(store.enabled("txtPassword"));
  store.setText("txtPassword", "Secret");
  store.setText("txtPConfirm", "secret");
  // Password and confirmation must match in case; leaving the confirmation box after this mismatch
  // clears both.
  EXPECT_FALSE(settings_window::securityChecksPass(store));
  settings_window::passwordConfirmLeft(store);
  EXPECT_EQ(store.text("txtPassword"), "");
  EXPECT_EQ(store.text("txtPConfirm"), "");
  store.setText("txtPassword", "Secret");
  store.setText("txtPConfirm", "Secret");
  EXPECT_TRUE(settings_window::securityChecksPass(store));
  // Unchecking the password clears and disables its box.
  store.setCheck("chkPassword", 0);
  EXPECT_EQ(store.text("txtPassword"), "");
  EXPECT_FALSE(store.enabled("txtPassword"));

  // The password window: case counts; Cancel gives up.
  store.setText("txtPassword", "Secret");
  prompter.passwords = {std::string("secret"), std::string("Secret")};
  // The first scripted answer is wrong in case and the second matches, so login succeeds after a
  // retry; a cancelled prompt gives false.
  EXPECT_TRUE(runLogin(store, "Home"));
  EXPECT_EQ(prompter.lastText(), "Fyngyfx Xkfhngin -- Wtzmxb Kwqwtu.      ");
  prompter.passwords = {std::nullopt};
  EXPECT_FALSE(runLogin(store, "Home"));
}
