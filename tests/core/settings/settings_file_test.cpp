#include "core/io/text_file.h"
#include "core/security/cipher.h"
#include "core/security/registry_file.h"
#include "core/settings/printer_options.h"
#include "core/settings/settings_file.h"
#include "tests/core/settings/recording_host.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace qm;
using namespace qm::settings;
using qm::test::fixture;

namespace {

constexpr const char *kKey = "4815162342";

std::vector<std::string> linesOf(const std::string &bytes) {
  return io::splitLines(bytes);
}

// The plain fixture with some lines replaced, by key (the line keeps its position).
std::string plainWith(const std::map<std::string, std::string> &replaced, int keepLines = 72) {
  auto lines = linesOf(fixture("settings_plain.dat"));
  for (const auto &[key, line] : replaced)
    lines[static_cast<std::size_t>(plainLineOf(key)) - 1] = line;
  lines.resize(static_cast<std::size_t>(keepLines));
  std::string bytes;
  for (const auto &line : lines)
    bytes += line + "\r\n";
  return bytes;
}

struct Harness {
  test::TempFolder folder;
  test::ScriptedPrompter prompter;
  test::RecordingHost host;
  SettingsStore store{prompter, "$"};

  Harness() {
    store.setHost(&host);
    store.setPrinterList({"Print to PDF", "Office Laser"});
  }
  LoadOutcome load(const std::string &bytes, LoadRequest request = {}) {
    folder.write("Default1.dat", bytes);
    request.dataFolder = folder.path();
    request.dataFile = "Default1.dat";
    return loadData(store, request);
  }
  std::string save() {
    EXPECT_TRUE(saveData(store, folder.path(), "Out.dat"));
    return folder.read("Out.dat");
  }
  void knowKey() {
    store.idKeyKnown = true;
    store.setText("txtIDKey", kKey);
  }
};

} // namespace

TEST(SettingsFile, LineValueAndInflateStr) {
  struct {
    const char *line, *value;
  } values[] = {{"Names=Smithá John", "Smith, John"},
                {"Key=a=b", "a=b"},
                {"no key", "no key"},
                {"", ""},
                {"Size=8,25 x 3", "8,25 x 3"}};
  for (const auto &c : values)
    EXPECT_EQ(lineValue(c.line), c.value) << c.line;
  struct {
    const char *text, *spaced;
  } spaced[] = {{"1001", "1 0 0 1"},
                {"", ""},
                {"1 0 0 1", ""},
                {"123 4", ""},
                {"12 34", "1 2   3 4"},
                {"7", "7"},
                {"10\u00aa2", "1 0 \u00aa 2"}};
  for (const auto &c : spaced)
    EXPECT_EQ(InflateStr(c.text), c.spaced) << c.text;
}

TEST(SettingsFile, PlainAndEncodedFixturesReadTheSameAndWriteBackByteForByte) {
  Harness plain;
  ASSERT_EQ(plain.load(fixture("settings_plain.dat")), LoadOutcome::Loaded);
  EXPECT_EQ(plain.save(), fixture("settings_plain.dat"));

  Harness encoded;
  encoded.knowKey();
  ASSERT_EQ(encoded.load(fixture("settings_encoded.dat")), LoadOutcome::Loaded);
  EXPECT_TRUE(encoded.store.encryptedFile);
  EXPECT_EQ(encoded.store.text("txtPassword"), "Open Sesame");
  EXPECT_EQ(encoded.store.check("chkPassword"), 1);
  EXPECT_EQ(settingsListing(encoded.store), settingsListing(plain.store));
  const auto written = encoded.save();
  EXPECT_EQ(written, fixture("settings_encoded.dat"));
  EXPECT_EQ(linesOf(written).size(), 71u);

  // What another copy of the program wrote reads back to the same values.
  const auto listing = settingsListing(plain.store);
  for (const char *expected :
       {"Names=Smith, John", "Account=12345678", "Routing=071000013", "NextCheck=1042",
        "BankCSZ=Montréal, QC H2X 1Y4", "Size=8,25 x 3", "CurrSymbol=€", "Language=2",
        "SpellFract=1", "Printer=Office Laser", "NoAutoComplete=0"})
    EXPECT_NE(std::find(listing.begin(), listing.end(), expected), listing.end()) << expected;
}

// Found by fuzzing: spacing split the two bytes of "ª", so every save changed the line.
TEST(SettingsFile, SpacedNumbersWithAccentedLettersSurviveSaveAndLoad) {
  Harness first;
  ASSERT_EQ(first.load(plainWith({{"NextCheck", "NextCheck=1 0 \xAA 2"}})), LoadOutcome::Loaded);
  const auto saved = first.save();
  Harness again;
  ASSERT_EQ(again.load(saved), LoadOutcome::Loaded);
  EXPECT_EQ(again.store.text("Text9"), first.store.text("Text9"));
  EXPECT_EQ(again.save(), saved);
}

TEST(SettingsFile, ReaderEdgeCases) {
  struct Case {
    const char *what;
    std::map<std::string, std::string> lines;
    std::function<void(Harness &)> check;
  };
  const Case cases[] = {
      {"DateFormat=0 selects index 1",
       {{"DateFormat", "DateFormat=0"}},
       [](Harness &h) {
         EXPECT_EQ(h.store.dateFormatIndex, 1);
         EXPECT_EQ(h.store.index("cboDateF"), 1);
       }},
      {"a heading row moves to the next format",
       {{"DateFormat", "DateFormat=7"}},
       [](Harness &h) { EXPECT_EQ(h.store.dateFormatIndex, 8); }},
      {"colours below 3 give the defaults",
       {{"MainColor", "MainColor=0"}, {"BarColor", "BarColor=2"}, {"Fields", "Fields=-2147483643"}},
       [](Harness &h) {
         EXPECT_EQ(h.store.mainColor, 15393746);
         EXPECT_EQ(h.store.barColor, 15138790);
         EXPECT_EQ(h.store.fieldColor, kWindowBackgroundColor);
       }},
      {"BSpacing above 10 and decimal forms",
       {{"BSpacing", "BSpacing=12"}},
       [](Harness &h) { EXPECT_EQ(h.store.text("txtBlockSpacing"), "10"); }},
      {"BSpacing=2.0 reads as 2",
       {{"BSpacing", "BSpacing=2.0"}},
       [](Harness &h) { EXPECT_EQ(h.store.text("txtBlockSpacing"), "2"); }},
      {"NextCheck=0 leaves the cheque number alone",
       {{"NextCheck", "NextCheck=0"}},
       [](Harness &h) {
         EXPECT_EQ(h.store.text("Text9"), "0");
         EXPECT_FALSE(h.host.labels.contains("ChkNo"));
       }},
      {"NoFrac=1 with Addition=1 stays clear",
       {{"NoFrac", "NoFrac=1"}, {"Addition", "Addition=1"}, {"CustomCurrency", "CustomCurrency=0"}},
       [](Harness &h) {
         EXPECT_EQ(h.store.check("chkNoFrac"), 0);
         EXPECT_EQ(h.store.check("chk2Lines"), 1);
         EXPECT_FALSE(h.store.enabled("chkNoFrac"));
         EXPECT_TRUE(h.host.called("amount:2"));
       }},
      {"NoFrac=1 alone ticks it and marks the currency label",
       {{"NoFrac", "NoFrac=1"}, {"CustomCurrency", "CustomCurrency=0"}},
       [](Harness &h) {
         EXPECT_EQ(h.store.check("chkNoFrac"), 1);
         EXPECT_EQ(h.store.dollarsCaption, "Dollars/100 ");
       }},
      {"Auto currency with empty currency lines fills the boxes",
       {{"CustomCurrency", "CustomCurrency=0"},
        {"CurrSymbol", ""},
        {"CurrName", ""},
        {"CurrFractions", ""}},
       [](Harness &h) {
         EXPECT_EQ(h.store.text("txtCurrMark"), "$");
         EXPECT_EQ(h.store.text("txtCurrSpl(0)"), "Dollar");
         EXPECT_EQ(h.store.currencyName, "dollar");
         EXPECT_EQ(h.store.documentWord, "Check");
         EXPECT_EQ(h.store.caption("chk2copies"), "Print a carbon copy of each check");
       }},
      {"Custom currency",
       {},
       [](Harness &h) {
         EXPECT_EQ(h.store.currencyMark, "€");
         EXPECT_EQ(h.store.documentWord, "Cheque");
         EXPECT_EQ(h.store.internationalStyle, 1);
         EXPECT_EQ(h.store.wordLanguage, 2);
         EXPECT_EQ(h.host.labels["lblDollars"], "Euros");
         EXPECT_EQ(h.store.caption("Label9"), "Next cheque#");
       }},
      {"SpellFractr=1 and SpellFract=0 both read",
       {{"SpellFract", "SpellFract=0"}},
       [](Harness &h) { EXPECT_EQ(h.store.check("chkSpellFract"), 0); }},
      {"sorting option 3 selects option 2",
       {{"SortRegister", "SortRegister=3"}},
       [](Harness &h) { EXPECT_EQ(h.store.index("Option2"), 2); }},
      {"leading zeros take the number as the box state",
       {{"LeadingZero", "LeadingZero=2"}, {"Partial", "Partial=2"}},
       [](Harness &h) {
         EXPECT_EQ(h.store.check("chkLZero"), 2);
         EXPECT_EQ(h.store.check("chkPartialDate"), 2);
         EXPECT_FALSE(h.store.visible("chkPartialYear"));
       }},
      {"inverse flags and Grid",
       {{"NoAutoComplete", "NoAutoComplete=1"}, {"NoAstrAmt", "NoAstrAmt=x"}, {"Grid", "Grid=5"}},
       [](Harness &h) {
         EXPECT_EQ(h.store.check("chkDAComp"), 0);
         EXPECT_EQ(h.store.check("Check14"), 1);
         EXPECT_EQ(h.store.check("Check7"), 1);
       }},
      {"an unknown printer is not selected; option 2 makes the listed one current",
       {{"Printer", "Printer=Gone"}},
       [](Harness &h) {
         EXPECT_EQ(h.store.text("cboPrinters"), "Print to PDF");
         EXPECT_EQ(h.store.index("optAskPr"), 2);
       }},
      {"the account and routing forms",
       {},
       [](Harness &h) {
         EXPECT_EQ(h.store.text("Text7"), "12345678");
         EXPECT_EQ(h.host.labels["CheckingNo"], "1 2 3 4 5 6 7 8 !");
         EXPECT_EQ(h.store.text("Text8"), "071000013");
         EXPECT_EQ(h.host.labels["Label11"], "Smith, John");
         EXPECT_EQ(h.host.labels["ChkNo"], "1042");
         EXPECT_EQ(h.host.labels["Label9"], "1 0 4 2");
         EXPECT_TRUE(h.host.called("titles:Household"));
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    ASSERT_EQ(h.load(plainWith(c.lines)), LoadOutcome::Loaded);
    c.check(h);
  }
}

TEST(SettingsFile, KindMarkSpellings) {
  struct {
    const char *mark;
    bool encoded;
  } cases[] = {{"encrypted", true},
               {"ENCRYPTED", true},
               {"Encrypted", true},
               {"//Do not edit!", false},
               {"anything", false}};
  for (const auto &c : cases) {
    Harness h;
    h.knowKey();
    auto lines =
        linesOf(c.encoded ? fixture("settings_encoded.dat") : fixture("settings_plain.dat"));
    lines[1] = c.mark;
    std::string bytes;
    for (const auto &line : lines)
      bytes += line + "\r\n";
    ASSERT_EQ(h.load(bytes), LoadOutcome::Loaded) << c.mark;
    EXPECT_EQ(h.store.encryptedFile, c.encoded) << c.mark;
    EXPECT_EQ(h.store.text("Text1"), "Smith, John") << c.mark;
    EXPECT_EQ(h.store.enabled("chkSecurity"), !c.encoded) << c.mark;
  }
}

TEST(SettingsFile, ShortFilesAndMissingFiles) {
  Harness h;
  ASSERT_EQ(h.load(plainWith({}, 10)), LoadOutcome::Loaded);
  EXPECT_EQ(h.store.dateFormatIndex, 3);
  EXPECT_EQ(h.store.check("Check1"), 1);
  EXPECT_EQ(h.store.check("chkDAComp"), 1); // inverse flag with an empty value
  EXPECT_EQ(h.store.check("Check20"), 0);
  EXPECT_EQ(h.store.text("txtFileport"), "C:\\FILEPORT.PRN");
  EXPECT_EQ(h.store.text("txtBlockSpacing"), "0");
  EXPECT_EQ(h.store.index("Option2"), 0);
  EXPECT_EQ(h.store.index("optAskPr"), 0);
  EXPECT_EQ(h.store.mainColor, kDefaultMainColor);

  Harness missing;
  LoadRequest request;
  request.dataFolder = missing.folder.path();
  request.dataFile = "Default4.dat";
  EXPECT_EQ(loadData(missing.store, request), LoadOutcome::Loaded);
  EXPECT_EQ(missing.store.check("Check20"), 1);
  EXPECT_EQ(missing.store.text("txtBlockSpacing"), "2.0");
}

TEST(SettingsFile, WriterForms) {
  Harness h;
  ASSERT_EQ(h.load(fixture("settings_plain.dat")), LoadOutcome::Loaded);
  h.store.setText("Text7", "12! 34"); // a blank must not empty the spaced form
  h.store.setText("Text8", "1:2 3");
  h.store.setText("txtBlockSpacing", "12");
  h.store.setCheck("chkSpellFract", 0);
  h.store.setText("Text10", "sig.bmp");
  const auto lines = linesOf(h.save());
  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(lines[17], "Account=1 2 3 4 !");
  EXPECT_EQ(h.store.text("Text7"), "1234");
  EXPECT_EQ(lines[18], "Routing=: 1 2 3 :");
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[70], "BSpacing=10");
  EXPECT_EQ(h.store.text("txtBlockSpacing"), "10");
  EXPECT_EQ(lines[71], "SpellFract=0");
  EXPECT_EQ(lines[21], "PrintSignatureSource=" + h.folder.path().string() + "\\sig.bmp");
  EXPECT_EQ(lines[48], "Size=8,25 x 3");

  h.store.setIndex("optCurr", 0);
  h.store.setText("txtCurrSpl(0)", "new pound");
  const auto autoLines = linesOf(h.save());
  EXPECT_EQ(autoLines[49], "CustomCurrency=0");
  EXPECT_EQ(autoLines[50], "");
  EXPECT_EQ(autoLines[51], "");
  EXPECT_EQ(autoLines[52], "");
  h.store.setIndex("optCurr", 1);
  EXPECT_EQ(linesOf(h.save())[51], "CurrName=New Pound");
}

// A plain file that holds a character Windows-1252 lacks is UTF-8 after a byte-order mark;
// an encoded file stays printable ASCII, whatever it holds.
TEST(SettingsFile, WrittenReadAndWrittenAgainIsIdentical) {
  for (const std::string address : {"Rue de l'Église, 5 ñ ü", "ul. Długa 5, Łódź"}) {
    Harness first;
    first.knowKey();
    ASSERT_EQ(first.load(fixture("settings_plain.dat")), LoadOutcome::Loaded);
    first.store.setText("Text2", address);
    for (const bool encoded : {false, true}) {
      first.store.setCheck("chkSecurity", encoded ? 1 : 0);
      const auto written = first.save();
      EXPECT_EQ(written.starts_with("\xEF\xBB\xBF"),
                !encoded && address.find("Ł") != std::string::npos)
          << address;
      Harness second;
      second.knowKey();
      ASSERT_EQ(second.load(written), LoadOutcome::Loaded);
      EXPECT_EQ(second.store.text("Text2"), address);
      second.store.setCheck("chkSecurity", encoded ? 1 : 0);
      EXPECT_EQ(second.save(), written) << address << encoded;
    }
  }
}

TEST(SettingsFile, TheShippedTemplateWritesBackUnchanged) {
  Harness h;
  h.store.setPrinterList({"Print to PDF"});
  const std::string shipped = fixture("../../data/templates/Default.dat");
  ASSERT_EQ(linesOf(shipped).size(), 72u);
  ASSERT_EQ(h.load(shipped), LoadOutcome::Loaded);
  EXPECT_EQ(h.save(), shipped);
}

TEST(SettingsFile, SavingNeverLeavesAHalfWrittenFile) {
  Harness h;
  ASSERT_EQ(h.load(fixture("settings_plain.dat")), LoadOutcome::Loaded);
  h.folder.write("Out.dat", "old");
  for (const auto step : {io::RewriteStep::CreateTemp, io::RewriteStep::Write,
                          io::RewriteStep::Sync, io::RewriteStep::Rename}) {
    static io::RewriteStep failing;
    failing = step;
    io::setRewriteFaultHookForTesting([](io::RewriteStep s) { return s == failing; });
    std::string error;
    EXPECT_FALSE(saveData(h.store, h.folder.path(), "Out.dat", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(h.folder.read("Out.dat"), "old");
  }
  io::setRewriteFaultHookForTesting(nullptr);
}

// Saving settings that did not change (a layout loaded, the window closed with OK) writes
// nothing: a rewrite that would fail shows whether one was tried. A booked cheque's next
// number is a change and is written.
TEST(SettingsFile, UnchangedSettingsAreNotWrittenAgain) {
  Harness h;
  ASSERT_EQ(h.load(fixture("settings_plain.dat")), LoadOutcome::Loaded);
  h.store.setCheck("prOpt1", 1); // printer.set is kept the same way
  ASSERT_TRUE(saveData(h.store, h.folder.path(), "Default1.dat"));
  const std::string saved = h.folder.read("Default1.dat");
  io::setRewriteFaultHookForTesting([](io::RewriteStep) { return true; });
  EXPECT_TRUE(saveData(h.store, h.folder.path(), "Default1.dat"));
  h.store.setText("Text9", "2001");
  EXPECT_FALSE(saveData(h.store, h.folder.path(), "Default1.dat"));
  io::setRewriteFaultHookForTesting(nullptr);
  EXPECT_EQ(h.folder.read("Default1.dat"), saved);
  ASSERT_TRUE(saveData(h.store, h.folder.path(), "Default1.dat"));
  EXPECT_NE(h.folder.read("Default1.dat").find("NextCheck=2 0 0 1\r\n"), std::string::npos);
}

TEST(SettingsFile, EncodedFileOutcomes) {
  // A blank password line in an encoded file: the file is corrupted.
  {
    Harness h;
    h.knowKey();
    auto lines = linesOf(fixture("settings_encoded.dat"));
    lines[2] = "  ";
    std::string bytes;
    for (const auto &line : lines)
      bytes += line + "\r\n";
    EXPECT_EQ(h.load(bytes), LoadOutcome::Fatal);
    EXPECT_EQ(h.prompter.lastText(), "Default1.dat is corrupted.      \r\nTerminating program. ");
  }
  // No key known: the key is asked for; a wrong or empty answer ends the program.
  for (const char *answer : {"1111111111", ""}) {
    Harness h;
    h.prompter.inputs.push_back(answer);
    EXPECT_EQ(h.load(fixture("settings_encoded.dat")), LoadOutcome::Fatal);
    ASSERT_EQ(h.prompter.inputRequests.size(), 1u);
    EXPECT_EQ(h.prompter.inputRequests[0].title, "Quillmark Error");
    EXPECT_EQ(h.prompter.lastText(),
              "Invalid ID Key.  \r\nYour data cannot be decoded without a valid key. ");
  }
  // The right key is stored, and the password is taken from the file.
  Harness h;
  security::RegistryFile registry(h.folder / "config/registry.ini");
  h.prompter.inputs.push_back(kKey);
  LoadRequest request;
  request.registry = &registry;
  ASSERT_EQ(h.load(fixture("settings_encoded.dat"), request), LoadOutcome::Loaded);
  EXPECT_TRUE(h.store.idKeyKnown);
  EXPECT_EQ(
      registry.readRegistryString("HKEY_CURRENT_USER\\Software\\Microsoft\\Current Users", "Data"),
      "4 8 1 5 1 6 2 3 4 2");
  EXPECT_EQ(h.store.check("chkSecurity"), 1);
  EXPECT_EQ(h.store.check("chkPassword"), 1);
  EXPECT_EQ(h.store.text("txtPConfirm"), "Open Sesame");
  EXPECT_EQ(h.store.text("Text1"), "Smith, John");
}

TEST(SettingsFile, ARefusedPasswordKeepsTheOpenAccountsSecurity) {
  Harness h;
  h.knowKey();
  h.host.mainShown = true;
  ASSERT_EQ(h.load(plainWith({})), LoadOutcome::Loaded); // account A: plain, no password
  h.store.setText("Text1", "Account A");
  LoadRequest request;
  request.askPassword = true;
  request.title = "Shop";
  h.prompter.passwords = {std::string("open sesame"), std::nullopt};
  EXPECT_EQ(h.load(fixture("settings_encoded.dat"), request), LoadOutcome::PasswordRefused);
  ASSERT_EQ(h.prompter.passwordRequests.size(), 2u);
  EXPECT_EQ(h.prompter.passwordRequests[0].title, " Quillmark -- Shop");
  EXPECT_EQ(h.prompter.messages.back().text, "Fyngyfx Xkfhngin -- Wtzmxb Kwqwtu.      ");
  EXPECT_EQ(h.store.check("chkSecurity"), 0);
  EXPECT_TRUE(h.store.enabled("chkSecurity"));
  EXPECT_EQ(h.store.check("chkPassword"), 0);
  EXPECT_EQ(h.store.text("txtPassword"), "");
  EXPECT_FALSE(h.store.encryptedFile);
  EXPECT_EQ(h.store.text("Text1"), "Account A");

  h.prompter.passwords = {std::string("Open Sesame")};
  EXPECT_EQ(h.load(fixture("settings_encoded.dat"), request), LoadOutcome::Loaded);
  EXPECT_EQ(h.store.text("Text1"), "Smith, John");
}

TEST(SettingsFile, UnknownKeyAndALockedAccountAskTheKeyBeforeThePassword) {
  Harness h;
  h.host.mainShown = true;
  h.prompter.inputs.push_back(kKey);
  h.prompter.passwords = {std::string("Open Sesame")};
  LoadRequest request;
  request.askPassword = true;
  EXPECT_EQ(h.load(fixture("settings_encoded.dat"), request), LoadOutcome::Loaded);
  EXPECT_EQ(h.prompter.passwordRequests.size(), 1u);
}

TEST(SettingsFile, OverridesReplaceLineValuesBeforeApplying) {
  Harness h;
  LoadRequest request;
  request.overrides = {
      {"Names", "Jones, Ann"}, {"Addition", "1"}, {"NoFrac", "1"}, {"DateFormat", "0"}};
  ASSERT_EQ(h.load(fixture("settings_plain.dat"), request), LoadOutcome::Loaded);
  EXPECT_EQ(h.store.text("Text1"), "Jones, Ann");
  EXPECT_EQ(h.store.check("chkNoFrac"), 0);
  EXPECT_EQ(h.store.dateFormatIndex, 1);
}

TEST(SettingsFile, OverridesNeverReachTheFileOnlyWhatTheRunChanged) {
  // The overrides touch lines the reader ties together (the currency lines follow
  // CustomCurrency, NoFrac follows Addition); the run then advances the next number.
  const std::vector<std::pair<std::string, std::string>> overrides = {
      {"Names", "Doe, Jane"}, {"CustomCurrency", "0"}, {"Addition", "1"},
      {"DateFormat", "5"},    {"EnableFillers", "0"},  {"Printer", "Print to PDF"}};
  struct {
    const char *fixture;
    bool keyKnown;
    std::size_t nextCheckLine; // 0-based, in the file's own layout
  } files[] = {{"settings_plain.dat", false, 5}, {"settings_encoded.dat", true, 39}};
  for (const auto &c : files) {
    SCOPED_TRACE(c.fixture);
    Harness h;
    if (c.keyKnown)
      h.knowKey();
    LoadRequest request;
    request.overrides = overrides;
    ASSERT_EQ(h.load(fixture(c.fixture), request), LoadOutcome::Loaded);
    ASSERT_EQ(h.store.text("Text1"), "Doe, Jane");
    ASSERT_EQ(h.store.text("Text9"), "1042");
    h.store.setText("Text9", "1043");

    auto expected = linesOf(fixture(c.fixture));
    const std::string next = "NextCheck=1 0 4 3";
    expected[c.nextCheckLine] = c.keyKnown ? security::encodeText(next, kKey) : next;
    EXPECT_EQ(linesOf(h.save()), expected);
  }
}

TEST(PrinterOptions, AllClearDeletesTheFileOneOnWritesAllSix) {
  Harness h;
  h.folder.write("printer.set", " 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n");
  readPrinterOptions(h.store, h.folder.path());
  EXPECT_EQ(h.store.check("prOpt2"), 1);
  EXPECT_EQ(h.store.check("prOpt6"), 1);
  h.store.setCheck("prOpt2", 0);
  h.save();
  EXPECT_EQ(h.folder.read("printer.set"), " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n");
  h.store.setCheck("prOpt6", 0);
  h.save();
  EXPECT_FALSE(std::filesystem::exists(h.folder / "printer.set"));
  EXPECT_EQ(h.store.printerOptions, (std::array<int, 6>{}));
}

// The desktop lists the printers only when something first needs them; the account's
// printer must come out as when the list was there before the file was read.
TEST(SettingsFile, PrintersListedOnDemandChooseAsAListReadFirst) {
  const std::vector<std::string> installed = {"Print to PDF", "Office Laser"};
  struct {
    const char *saved;
    bool keep;
    const char *chosen;
  } cases[] = {{"Office Laser", false, "Office Laser"},
               {"Gone", false, "Print to PDF"},
               {"Gone", true, "Gone"},
               {"", true, "Print to PDF"}};
  for (const auto &c : cases) {
    LoadRequest request;
    request.keepStoredPrinter = c.keep;
    const std::string file = plainWith({{"Printer", std::string("Printer=") + c.saved}});
    Harness eager;
    ASSERT_EQ(eager.load(file, request), LoadOutcome::Loaded);
    Harness lazy;
    int listings = 0;
    lazy.store.setPrinterSource([&] {
      ++listings;
      return installed;
    });
    ASSERT_EQ(lazy.load(file, request), LoadOutcome::Loaded);
    EXPECT_EQ(listings, 0) << "reading the settings lists no printer";
    EXPECT_EQ(lazy.store.printerName(), c.chosen) << c.saved << c.keep;
    EXPECT_EQ(eager.store.printerName(), c.chosen) << c.saved << c.keep;
    EXPECT_EQ(lazy.store.printerList(), eager.store.printerList());
    EXPECT_EQ(lazy.save(), eager.save());
    EXPECT_EQ(listings, 1);
  }
}
