/*
 * Drives the `settings` command and the global --set overrides through the built program on a data
 * folder with one account. It covers plain and encoded Default1.dat files, a password-locked
 * account, refusals that leave the file untouched, overrides that last a single run, and
 * encode/decode. Account writes the account list and the account's settings file, storeKey writes
 * a user registry file under the folder passed as XDG_CONFIG_HOME, and run prefixes each command
 * with the data folder and a fixed locale. Round trips compare the file byte for byte with its
 * fixture, so a value changed and changed back must restore the exact original bytes.
 */
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qm::test;

namespace {

// The key given to encode and decode. storeKey writes the same digits, space-separated, into the
// registry file, and the encoded-file tests check the key never reaches output.
constexpr const char *kKey = "4815162342";

// The program on a data folder with account 1, its own user registry in `config`.
struct Account {
  TempFolder data;
  TempFolder config;

  explicit Account(const std::string &settings) {
    data.write("Accounts.dat", "\"1\",\"Home\"\r\n");
    data.write("Default1.dat", settings);
  }
  // An encoded Default1.dat can only be read after this runs. Without it the program refuses with
  // the invalid-key message checked further down.
  void storeKey() const {
    std::filesystem::create_directories(config / "Quillmark");
    config.write("Quillmark/registry.ini",
                 "[HKEY_CURRENT_USER\\Software\\Microsoft\\Current Users]\r\n"
                 "Data=4 8 1 5 1 6 2 3 4 2\r\n");
  }
  // `input` becomes the child's standard input, which is how --password-stdin receives the
  // password.
  ProgramResult run(std::vector<std::string> args, const std::string &input = {}) const {
    args.insert(args.begin(), {"--data-dir", data.path().string(), "--locale", "en_US"});
    return runProgram(
        QM_BINARY, args,
        {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CONFIG_HOME", config.path().string()}}, input);
  }
};

// Prefixing a newline lets the first line match, and requiring a newline after the line stops
// "Grid=1" from matching "Grid=10".
bool hasLine(const std::string &out, const std::string &line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

} // namespace

TEST(SettingsCli, PlainFileListsAndRoundTrips) {
  Account account(fixture("settings_plain.dat"));
  const auto listed = account.run({"settings"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  for (const char *line : {"Names=Smith, John", "Account=12345678", "DateFormat=3",
                           "Printer=Office Laser", "SpellFract=1", "Fileport=C:\\FILEPORT.PRN"})
    EXPECT_TRUE(hasLine(listed.out, line)) << line << "\n" << listed.out;

  auto changed = account.run({"settings", "set", "Names=Jones, Ann", "Grid=0"});
  ASSERT_EQ(changed.status, 0) << changed.err;
  const auto file = account.data.read("Default1.dat");
  // The listing shows a comma in the name, but the file stores it as byte 0xE1, so the raw file is
  // searched for that byte.
  EXPECT_NE(file.find("\r\nNames=Jones\xE1 Ann\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\nGrid=0\r\n"), std::string::npos);
  // Setting both values back restores the fixture byte for byte, so the writer keeps every other
  // line and the line endings.
  changed = account.run({"settings", "set", "Names=Smith, John", "Grid=1"});
  ASSERT_EQ(changed.status, 0) << changed.err;
  EXPECT_EQ(account.data.read("Default1.dat"), fixture("settings_plain.dat"));
}

TEST(SettingsCli, EncodedFileRoundTripsWithTheStoredKey) {
  Account account(fixture("settings_encoded.dat"));
  account.storeKey();
  const std::string password = "Open Sesame\n";
  // The password arrives on stdin with a trailing newline, which is not part of the password.
  const auto listed = account.run({"--password-stdin", "settings"}, password);
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_TRUE(hasLine(listed.out, "Names=Smith, John"));
  EXPECT_TRUE(hasLine(listed.out, "BankCSZ=Montréal, QC H2X 1Y4"));
  // Neither the stored key nor the password may be echoed on either stream.
  EXPECT_EQ((listed.out + listed.err).find(kKey), std::string::npos);
  EXPECT_EQ((listed.out + listed.err).find("Open Sesame"), std::string::npos);

  // A refused `set` exits 2 even when the password is right.
  ASSERT_EQ(account.run({"--password-stdin", "settings", "set", "Text=x"}, password).status, 2);
  ASSERT_EQ(account.run({"--password-stdin", "settings", "set", "Names=Other"}, password).status,
            0);
  // Re-encoding a changed value alters the file, and restoring it yields the original encoded
  // bytes again.
  EXPECT_NE(account.data.read("Default1.dat"), fixture("settings_encoded.dat"));
  const auto back =
      account.run({"--password-stdin", "settings", "set", "Names=Smith, John"}, password);
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(account.data.read("Default1.dat"), fixture("settings_encoded.dat"));
}

TEST(SettingsCli, ALockedAccountOpensOnlyWithItsPassword) {
  // The account is given everything a print needs — layout, fonts and one payee — so each command
  // below can only fail because of the password.
  Account account(fixture("settings_encoded.dat"));
  account.storeKey();
  ASSERT_EQ(account.run({"accounts"}).status, 0); // seeds the templates
  account.data.write("Layout1.dat", account.data.read("Layout.dat"));
  account.data.write("Fonts1.dat", account.data.read("Fonts.dat"));
  account.data.write("FPayee1.dat", "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n");
  const std::string pdf = (account.data / "out.pdf").string();
  // Each of these commands, read-only or printing, must demand the password before touching
  // account data.
  const std::vector<std::vector<std::string>> commands = {
      {"settings"},
      {"register"},
      {"balance"},
      {"payees"},
      {"words", "12.50"},
      {"date", "1/2/2026"},
      {"sample", "--pdf", pdf},
      {"--answer", "yes", "print", "--payee", "Acme", "--amount", "12.50", "--pdf", pdf}};
  for (const auto &command : commands) {
    SCOPED_TRACE(testing::PrintToString(command));
    auto withOption = command;
    withOption.insert(withOption.begin(), "--password-stdin");
    // Both the right password and its wrongly cased form are checked for absence from all output
    // of every run.
    auto never = [](const ProgramResult &r) {
      for (const char *password : {"Open Sesame", "open sesame"})
        EXPECT_EQ((r.out + r.err).find(password), std::string::npos) << r.out << r.err;
    };

    // Supplying input without the option is not enough: the run fails with status 1, prints
    // nothing and names --password-stdin in its error.
    const auto unasked = account.run(command, "Open Sesame\n");
    EXPECT_EQ(unasked.status, 1);
    EXPECT_EQ(unasked.out, "");
    EXPECT_NE(unasked.err.find("--password-stdin"), std::string::npos) << unasked.err;
    never(unasked);

    // A password differing only in case is refused with status 1 and the program's own message.
    const auto wrong = account.run(withOption, "open sesame\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.out, "");
    EXPECT_NE(wrong.err.find("Fyngyfx Xkfhngin -- Wtzmxb Kwqwtu.      "), std::string::npos)
        << wrong.err;
    never(wrong);

    // The password line may end in CR LF and be followed by more input; only the first line is
    // taken as the password.
    const auto right = account.run(withOption, "Open Sesame\r\nmore input\n");
    EXPECT_EQ(right.status, 0) << right.err;
    never(right);
  }
  // The print command in the list above booked its cheque under the typed payee.
  EXPECT_NE(account.data.read("Register1.dat").find("\"Acme\""), std::string::npos);
}

// Without the stored key the run fails with status 1, prints nothing on stdout and leaves the
// encoded file as it was.
TEST(SettingsCli, EncodedFileWithoutAKeyIsRefused) {
  Account account(fixture("settings_encoded.dat"));
  const auto r = account.run({"settings"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Invalid ID Key.  \nYour data cannot be decoded without a valid key. "),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(account.data.read("Default1.dat"), fixture("settings_encoded.dat"));
}

TEST(SettingsCli, OverridesAndRefusals) {
  Account account(fixture("settings_plain.dat"));
  // --set applies whether given before or after the subcommand. The listing shows DateFormat=0 as
  // 1, while the file on disk stays the fixture.
  const auto overridden =
      account.run({"--set", "Names=Doe, Jane", "settings", "--set", "DateFormat=0"});
  ASSERT_EQ(overridden.status, 0) << overridden.err;
  EXPECT_TRUE(hasLine(overridden.out, "Names=Doe, Jane"));
  EXPECT_TRUE(hasLine(overridden.out, "DateFormat=1"));
  EXPECT_EQ(account.data.read("Default1.dat"), fixture("settings_plain.dat"));

  // Every case here is a usage error, status 2, and none may change Default1.dat.
  struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {{{"--set", "Bogus=1", "settings"}, 2},
               {{"--set", "Platform=PC", "settings"}, 2},
               {{"settings", "set", "Bogus=1"}, 2},
               {{"settings", "set", "Grid=7"}, 2},
               {{"settings", "set", "Printer=Nowhere"}, 2},
               {{"settings", "set"}, 2},
               {{"settings", "list"}, 2},
               {{"--set", "Grid=1", "settings", "set", "Names=x"}, 2},
               // The settings window's box takes four characters.
               {{"settings", "set", "CurrSymbol=zł€€€"}, 2},
               // The next number's box takes digits with one decimal mark.
               {{"settings", "set", "NextCheck=abc"}, 2},
               {{"settings", "set", "NextCheck=-5"}, 2},
               // Kept only with a currency of the user's own.
               {{"settings", "set", "CustomCurrency=0", "CurrName=Złoty"}, 2}};
  for (const auto &c : cases)
    EXPECT_EQ(account.run(c.args).status, c.status) << c.args[0] << " " << c.args.back();
  EXPECT_EQ(account.data.read("Default1.dat"), fixture("settings_plain.dat"));

  // Without an account the template is read but never written.
  TempFolder fresh;
  // With no account folder the template can be listed, but `set` fails with status 1 and its
  // message names Default.dat.
  EXPECT_EQ(quillmark(fresh, {"--locale", "en_US", "settings"}).status, 0);
  const auto r = quillmark(fresh, {"--locale", "en_US", "settings", "set", "Names=x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Default.dat"), std::string::npos);
}

// Each run applies the same overrides, yet afterwards only what the run itself saves may differ
// from the listing taken before it.
TEST(SettingsCli, OverridesLastOneRunWhateverTheRunSaves) {
  const std::vector<std::string> overrides = {
      "--set", "Names=Doe, Jane", "--set", "CustomCurrency=1", "--set", "CurrName=Euro",
      "--set", "DateFormat=5",    "--set", "NoConf=1",         "--set", "EnableFillers=1"};
  struct {
    std::vector<std::string> command;
    const char *emptied; // a setting cleared first, so that the run asks for it and saves it
    std::vector<std::string> changed;
  } runs[] = {
      {{"print", "--payee", "Acme", "--amount", "12.50", "--pdf", "@"}, "", {"NextCheck=1002"}},
      {{"--answer", "no", "sample", "--pdf", "@"}, "Size=", {"Size=6 x 2.75"}},
      {{"settings"}, "", {}},
  };
  for (const auto &c : runs) {
    SCOPED_TRACE(c.command.front());
    TempFolder data;
    ASSERT_EQ(quillmark(data, {"accounts", "add", "Home"}).status, 0);
    std::vector<std::string> setup = {"settings", "set", "NextCheck=1001"};
    // An empty `emptied` string means nothing is cleared. Otherwise a bare "Key=" is set so the
    // run has to ask for that value and store it.
    if (*c.emptied != '\0')
      setup.push_back(c.emptied);
    ASSERT_EQ(quillmark(data, setup).status, 0);
    const auto before = quillmark(data, {"--locale", "en_US", "settings"});
    ASSERT_EQ(before.status, 0) << before.err;

    auto args = overrides;
    args.insert(args.begin(), {"--locale", "en_US"});
    for (auto arg : c.command)
      args.push_back(arg == "@" ? (data / "out.pdf").string() : arg);
    const auto run = quillmark(data, args);
    ASSERT_EQ(run.status, 0) << run.err;

    // The expected listing is the earlier one with each changed line swapped in. For "Size=6 x
    // 2.75", the code finds "\nSize=" and replaces everything from "S" up to the next newline with
    // that line. The leading "\n" lets a key on the first line match and stops a key from matching
    // the tail of a longer one.
    std::string expected = "\n" + before.out;
    for (const auto &line : c.changed) {
      const auto key = "\n" + line.substr(0, line.find('=') + 1);
      const auto at = expected.find(key);
      ASSERT_NE(at, std::string::npos) << key;
      expected.replace(at + 1, expected.find('\n', at + 1) - at - 1, line);
    }
    EXPECT_EQ("\n" + quillmark(data, {"--locale", "en_US", "settings"}).out, expected);
  }
}

TEST(SettingsCli, EncodeAndDecode) {
  TempFolder data;
  // Encoding with a known key is checked against a fixed output string, and decoding that string
  // must give back the input.
  const auto encoded = quillmark(data, {"encode", "--key", kKey, "Platform=PC"});
  ASSERT_EQ(encoded.status, 0);
  EXPECT_EQ(encoded.out, "Z/74f'{1)fp4$S{4'8s4UX:23bk1Cyi8Su24Z/74/Q{2\n");
  const auto decoded =
      quillmark(data, {"decode", "--key", kKey, "Z/74f'{1)fp4$S{4'8s4UX:23bk1Cyi8Su24Z/74/Q{2"});
  EXPECT_EQ(decoded.out, "Platform=PC\n");
  const auto accented = quillmark(data, {"encode", "--key", kKey, "é"});
  // The first four characters of the encoded accented letter decode back to that letter alone.
  EXPECT_EQ(quillmark(data, {"decode", "--key", kKey, accented.out.substr(0, 4)}).out, "é\n");
  // encode without --key is a usage error.
  EXPECT_EQ(quillmark(data, {"encode", "Platform=PC"}).status, 2);
}
