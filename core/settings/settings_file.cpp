#include "core/settings/settings_file.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/io/text_file.h"
#include "core/security/cipher.h"
#include "core/settings/id_key_settings.h"
#include "core/settings/messages.h"
#include "core/settings/printer_options.h"
#include "core/settings/stored_paths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <span>

namespace qm::settings {
namespace fs = std::filesystem;
namespace {

using app::MsgIcon;

constexpr int kEmptyLine = 20;

// The plain line held by each value line of an encoded file (lines 4 to 71).
std::vector<int> encodedOrder() {
  std::vector<int> order = {39, 40, 41, 42, 43};
  for (int line = 9; line <= 38; ++line)
    if (line != kEmptyLine)
      order.push_back(line);
  for (int line = 4; line <= 8; ++line)
    order.push_back(line);
  for (int line = 44; line <= kPlainLineCount; ++line)
    order.push_back(line);
  return order;
}

bool isBlank(std::string_view text) {
  return app::trimBlanks(text).empty();
}

std::string afterFirstEquals(const std::string &line) {
  const auto eq = line.find('=');
  // "SecureWord=abc" gives "abc"; a line without '=' is kept whole.
  return eq == std::string::npos ? line : line.substr(eq + 1);
}

std::int32_t colourOr(std::string_view value, std::int32_t current, std::int32_t fallback) {
  const long long number = numberOf(value);
  // A number outside the int32 range keeps the colour already held.
  if (number < INT32_MIN || number > INT32_MAX)
    return current;
  // Values below 3 (0, 1, 2 and any negative) give the fallback; 255 is kept as 255.
  return number < 3 ? fallback : static_cast<std::int32_t>(number);
}

// Saving shows in the boxes what the file keeps: the account and routing numbers without
// blanks or their marks, and a block spacing of at most 10.
void showSavedForms(SettingsStore &store) {
  for (const auto key : {"Account", "Routing", "BSpacing"}) {
    // The three keys must be among the settings lines; the found pointer is not checked.
    const auto &line = *findSettingsLine(key);
    store.setText(controlOf(line), savedText(line, store.text(controlOf(line))));
  }
}

using Slots = std::array<std::string, kPlainLineCount + 1>;

// The value lines (4 to 72) as the writer makes them from the store now.
Slots writtenSlots(SettingsStore &store) {
  // Runs first, so the boxes show exactly what is written.
  showSavedForms(store);
  Slots slots;
  const auto lines = settingsLines();
  for (std::size_t i = 0; i < lines.size(); ++i)
    slots[kFirstValueLine + i] = writtenLine(lines[i], store);
  return slots;
}

void finalSteps(SettingsStore &store, const LoadRequest &request) {
  auto *host = store.host();
  // The amount is renewed only once the form is shown; the cheque date is reformatted whenever
  // there is a host.
  if (host && store.formShown())
    host->renewAmount(store.savedCheque.amount);
  if (host)
    host->reformatCheckDate();
  // A documentWord of "Cheque" gives "Print a carbon copy of each cheque".
  store.setCaption("chk2copies",
                   std::string(msg::kCarbonCopyCaption) + app::lowerAscii(store.documentWord));
  // skipMsg keeps the financial program from being started.
  if (host && !request.skipMsg)
    host->startFinancialProgram();
}

// The security boxes and encryptedFile as they stood before a load; they are put back when the
// password window is refused, so the store keeps its earlier account's state.
struct SecuritySnapshot {
  int security;
  bool securityEnabled;
  int password;
  std::string passwordText;
  std::string confirmText;
  bool encryptedFile;

  static SecuritySnapshot take(const SettingsStore &store) {
    return {store.check("chkSecurity"), store.enabled("chkSecurity"), store.check("chkPassword"),
            store.text("txtPassword"),  store.text("txtPConfirm"),    store.encryptedFile};
  }
  void restore(SettingsStore &store) const {
    store.setCheck("chkSecurity", security);
    store.setEnabled("chkSecurity", securityEnabled);
    store.setCheck("chkPassword", password);
    store.setText("txtPassword", passwordText);
    store.setText("txtPConfirm", confirmText);
    store.encryptedFile = encryptedFile;
    store.showSecurityState();
  }
};

void setPassword(SettingsStore &store, const std::string &password) {
  // Both boxes get the same text, so the confirmation matches.
  store.setText("txtPassword", password);
  store.setText("txtPConfirm", password);
}

// The values of the lines, applied in the reader's order. `value(key)` is the value as
// the line holds it; `box(key)` gives the line's control what the line says of it (in the
// line's form, see settings_lines.h), running the control's change handler.
void applyValues(SettingsStore &store, const Slots &slots, bool keepStoredPrinter) {
  auto value = [&](std::string_view key) { return lineValue(slots[plainLineOf(key)]); };
  auto state = [&](std::string_view key) { return readState(*findSettingsLine(key), value(key)); };
  auto box = [&](std::string_view key) {
    const auto &line = *findSettingsLine(key);
    const auto control = controlOf(line);
    if (findControl(control)->kind == ControlKind::Check)
      store.setCheck(control, readState(line, value(key)));
    else
      store.setText(control, readText(line, value(key)));
  };
  auto *host = store.host();
  const std::string folder = store.dataFolder;

  long long dateFormat = numberOf(value("DateFormat"));
  // A format of 0 becomes 1; a value outside the int range leaves the index as it was.
  if (dateFormat == 0)
    dateFormat = 1;
  if (dateFormat > INT_MIN && dateFormat < INT_MAX) {
    store.dateFormatIndex = static_cast<int>(dateFormat);
    store.setIndex("cboDateF", store.dateFormatIndex);
  }

  box("CheckingName");
  // The name is announced as the file holds it, not as the box shows it.
  store.announceAccountName(value("CheckingName"));
  box("NextCheck");
  // Text9 is the box that NextCheck fills; the labels change only for a positive number.
  if (const std::string nextCheck = store.text("Text9"); numberOf(nextCheck) > 0) {
    store.announceLabel("ChkNo", nextCheck);
    store.announceLabel("Label9", value("NextCheck"));
  }

  for (const auto key : {"Ands", "EnableFillers", "AdjustCase", "LeadingZero", "Partial"})
    box(key);
  // Partial year is shown only while partial date is ticked; otherwise it takes the partial-date
  // box's own value.
  store.setVisible("chkPartialYear", store.ticked("chkPartialDate"));
  if (!store.ticked("chkPartialDate"))
    store.setCheck("chkPartialYear", store.check("chkPartialDate"));

  // The main window shows each of these lines as the file holds it.
  static constexpr std::pair<std::string_view, std::string_view> kShownLines[] = {
      {"Names", "Label11"},      {"Address", "Label1"},     {"CityStZip", "Label2"},
      {"Bank", "Label7"},        {"BankAddress", "Label3"}, {"BankCSZ", "Label6"},
      {"Account", "CheckingNo"}, {"Routing", "RoutingNo"},
  };
  for (const auto &[key, label] : kShownLines) {
    store.announceLabel(label, value(key));
    box(key);
  }

  const std::string signature = value("PrintSignatureSource");
  if (!signature.empty())
    store.applySignature(signature, state("UseScannedSignature"), folder);
  else
    store.clearPrintSignature(); // the signature of an account read before is not this one's
  box("DisplaySignatureImage");
  if (host)
    host->clearDisplaySignature();
  if (!signature.empty()) {
    const auto file = signatureFile(signature, folder);
    const bool exists = app::fileExists(file);
    // The display signature is set only when the file exists, Check8 is ticked and the picture
    // fits; a missing file unticks Check8.
    if (host && exists && store.ticked("Check8") && store.pictureFit(file) == PictureFit::Fits)
      host->setDisplaySignature(file);
    if (!exists && store.ticked("Check8"))
      store.setCheck("Check8", 0);
  }

  box("Grid");
  const long long sorting = numberOf(value("SortRegister"));
  // Values 0 to 3 are accepted, 3 showing as option 2; any other value leaves the option alone.
  if (sorting >= 0 && sorting <= 3)
    store.setIndex("Option2", sorting == 3 ? 2 : static_cast<int>(sorting));
  store.applyNotesSetting(state("ExtraText"));
  for (const auto key :
       {"PrintPartialYear", "DisablePrintLines", "StartBlank", "UseHyphen", "NoColorBars"})
    box(key);
  store.setVisible("cmdBColour", store.check("Check10") == 0);

  store.mainColor = colourOr(value("MainColor"), store.mainColor, kDefaultMainColor);
  store.barColor = colourOr(value("BarColor"), store.barColor, kDefaultBarColor);
  // An unusable field colour falls back to the window background.
  store.fieldColor = colourOr(value("Fields"), store.fieldColor, kWindowBackgroundColor);
  store.announceColors();

  for (const auto key : {"AddQMPpToPL", "AddNewToPL", "BackgroundImage"})
    box(key);
  store.setEnabled("Text13", store.ticked("Check15"));

  const std::string background = value("BackImageSource");
  // An empty source changes neither the box nor the picture.
  if (!background.empty()) {
    store.setText("Text13", background);
    if (store.ticked("Check15")) {
      const std::string name = store.text("Text13");
      // fullStoredName gives the name the box then shows, and resolveStoredName gives the file
      // that is checked, both against the data folder.
      const std::string full = fullStoredName(name, folder);
      const auto file = resolveStoredName(full, folder);
      if (!name.empty() && app::fileExists(file)) {
        store.setEnabled("Text13", true);
        store.setText("Text13", full);
        if (host)
          host->setBackgroundPicture(file);
      } else {
        // A missing picture unticks Check15 and is told.
        store.setCheck("Check15", 0);
        store.prompter().message({std::string(msg::kBackgroundNotFound),
                                  std::string(app::msg::kAppTitle), MsgIcon::Exclamation});
      }
    } else if (host) {
      host->clearBackgroundPicture();
    }
  }

  store.applyQmpSetting(state("UseQMP"));
  box("StartMin");
  store.trayMode = store.ticked("Check18");
  // The currency's suffix boxes are read before the currency, which words its names with
  // them.
  for (const auto key : {"QMPDate", "Ask4Balance", "NoAutoComplete", "RememberAddInfo", "ACase",
                         "Size", "NoCurrSuff", "NoFraSuff"})
    box(key);

  // Blank values in the file keep the boxes' current texts; the caption is the name plus "s", so
  // "Euro" gives "Euros".
  if (state("CustomCurrency") == 1) {
    store.setIndex("optCurr", 1);
    if (!isBlank(value("CurrSymbol")))
      store.setText("txtCurrMark", value("CurrSymbol"));
    store.currencyMark = store.text("txtCurrMark");
    store.announceLabel("lblCurrMark", store.currencyMark);
    if (!isBlank(value("CurrName")))
      store.setText("txtCurrSpl(0)", value("CurrName"));
    store.setDollarsCaption(store.text("txtCurrSpl(0)") + "s");
    if (!isBlank(value("CurrFractions")))
      store.setText("txtCurrSpl(1)", value("CurrFractions"));
    store.applyCurrency(true);
  } else {
    store.setIndex("optCurr", 0);
    // With the system currency, the custom boxes are disabled.
    for (auto control : {"txtCurrMark", "txtCurrSpl(0)", "txtCurrSpl(1)"})
      store.setEnabled(control, false);
    store.applyCurrency(false);
  }

  for (const auto key : {"Ask4Notes", "RunFProgram", "FExe", "Asterisk"})
    box(key);
  const long long language = numberOf(value("Language"));
  // Only languages 0 to 2 are accepted; any other value keeps the current one.
  if (language >= 0 && language <= 2) {
    store.setIndex("cboLang", static_cast<int>(language));
    store.wordLanguage = static_cast<int>(language);
  }
  for (const auto key : {"NoConf", "2C", "NoAstrAmt", "Addition"})
    box(key);
  if (host)
    host->setTwoLineAmount(store.ticked("chk2Lines"));
  store.selectSavedPrinter(value("Printer"), keepStoredPrinter);
  // Values 0 to 2 select that option; any other value leaves it as it was.
  switch (numberOf(value("PrinterDialog"))) {
  case 0:
    store.setIndex("optAskPr", 0);
    break;
  case 1:
    store.setIndex("optAskPr", 1);
    break;
  case 2:
    store.setIndex("optAskPr", 2);
    break;
  default:
    break;
  }

  // A ticked NoFrac is taken only when Addition is 0; otherwise the box keeps what it held.
  if (state("NoFrac") == 1) {
    if (numberOf(value("Addition")) == 0)
      store.setCheck("chkNoFrac", 1);
  } else {
    store.setCheck("chkNoFrac", 0);
  }
  std::string dollars = store.dollarsCaption;
  // Every "/100 " is removed and one is put back when the box is ticked and enabled: "Dollars/100
  // /100 " ends as "Dollars/100 ".
  for (auto at = dollars.find("/100 "); at != std::string::npos; at = dollars.find("/100 "))
    dollars.erase(at, 5);
  if (store.ticked("chkNoFrac") && store.enabled("chkNoFrac"))
    dollars += "/100 ";
  store.setDollarsCaption(dollars);

  const std::string fileport = app::trimBlanks(value("Fileport"));
  // A blank port gives the default one.
  store.setText("txtFileport", fileport.empty() ? std::string(msg::kDefaultFileport) : fileport);
  for (const auto key : {"NoAndSep", "QMPAddr", "CrossCheck", "BSpacing", "SpellFract"})
    box(key);
}

} // namespace

LoadOutcome loadData(SettingsStore &store, const LoadRequest &request) {
  // Cleared, so a load without overrides leaves nothing for settingsFileLines to put back.
  store.linesBeforeOverrides = {};
  store.dataFolder = request.dataFolder.string();
  const fs::path path = request.dataFolder / request.dataFile;
  // With no file the store keeps its current values, and the final steps still run.
  if (!app::fileExists(path)) {
    finalSteps(store, request);
    return LoadOutcome::Loaded;
  }
  const auto lines = io::readTextLines(path);
  if (!lines) {
    app::reportError(store.prompter(), "Cannot read " + path.string(), msg::kLoadDataProcedure);
    return LoadOutcome::Fatal;
  }
  auto lineAt = [&](int number) {
    // Numbers start at 1; lines past the end of the file read as empty.
    return number <= static_cast<int>(lines->size()) ? (*lines)[number - 1] : std::string();
  };
  const auto before = SecuritySnapshot::take(store);
  auto &prompter = store.prompter();
  const std::string br(app::msg::kCrLf);

  // The mark is compared in upper case, so the "encrypted" that the writer puts there matches.
  const bool encoded = app::upperAscii(lineAt(2)) == "ENCRYPTED";
  store.encryptedFile = encoded;
  // chkSecurity is ticked only when the key is known, and it stays disabled while the file is
  // encoded.
  if (encoded && store.idKeyKnown)
    store.setCheck("chkSecurity", 1);
  if (!encoded)
    store.setCheck("chkSecurity", 0);
  store.setEnabled("chkSecurity", !encoded);

  const std::string passwordLine = lineAt(3);
  // An encoded file without a password line cannot be read, which is fatal.
  if (encoded && isBlank(passwordLine)) {
    prompter.message(
        {request.dataFile + std::string(msg::kIsCorrupted) + br + std::string(msg::kTerminating),
         std::string(msg::kErrorTitle), MsgIcon::Critical});
    return LoadOutcome::Fatal;
  }
  // "SecureWord=x" gives the password "x", while "ThePassword=" gives an empty one.
  const std::string password = afterFirstEquals(
      encoded ? security::decodeText(passwordLine, store.text("txtIDKey")) : passwordLine);
  if (!isBlank(password)) {
    setPassword(store, password);
    if (store.idKeyKnown)
      store.setCheck("chkPassword", 1);
  } else if (store.idKeyKnown) {
    store.setCheck("chkPassword", 0);
  }
  store.showSecurityState();

  // Without a known key the password above is still undecoded; the password window then
  // waits until the key has proved right and the real password is known.
  const bool wantsLogin = request.askPassword && store.mainWindowShown() && encoded;
  auto loginRefused = [&] {
    // Asked only when wanted and a password is set; a cancelled window puts the snapshot back.
    if (!wantsLogin || isBlank(store.text("txtPassword")) ||
        settings::runLogin(store, request.title))
      return false;
    before.restore(store);
    return true;
  };
  const bool keyKnownAtStart = store.idKeyKnown;
  // When the key was known from the start, the password is asked before any value is read.
  if (keyKnownAtStart && loginRefused())
    return LoadOutcome::PasswordRefused;

  Slots slots;
  if (encoded) {
    const auto order = encodedOrder();
    // Encoded line kFirstValueLine + i belongs to plain line order[i].
    for (std::size_t i = 0; i < order.size(); ++i)
      slots[order[i]] = lineAt(kFirstValueLine + static_cast<int>(i));
  } else {
    for (int line = kFirstValueLine; line <= kPlainLineCount; ++line)
      slots[line] = lineAt(line);
  }

  if (encoded && !store.idKeyKnown) {
    app::InputRequest question;
    question.title = std::string(msg::kErrorTitle);
    question.prompt = std::string(msg::kIdKeyNotFound) + br + br +
                      std::string(msg::kIdKeyRequired) + br + br + br + std::string(msg::kEnterKey);
    question.numeric = true;
    const std::string key = prompter.askInput(question);
    store.setText("txtIDKey", key);
    // The typed key is right only when the Platform line decodes to exactly "Platform=PC";
    // otherwise the load is fatal and nothing is applied.
    if (security::decodeText(slots[plainLineOf("Platform")], key) != "Platform=PC") {
      prompter.message({std::string(msg::kInvalidIdKey) + br + std::string(msg::kCannotDecode),
                        std::string(msg::kErrorTitle), MsgIcon::Critical});
      return LoadOutcome::Fatal;
    }
    // The key is stored only when a registry is given, but it is known for this run either way.
    if (request.registry != nullptr)
      settings::storeIdKey(store, *request.registry);
    store.idKeyKnown = true;
    if (isBlank(passwordLine)) {
      store.setCheck("chkSecurity", 0);
      store.setCheck("chkPassword", 0);
    } else {
      store.setCheck("chkSecurity", 1);
      const std::string decoded = afterFirstEquals(security::decodeText(passwordLine, key));
      setPassword(store, decoded);
      store.setCheck("chkPassword", decoded.empty() ? 0 : 1);
    }
    prompter.processEvents();
    store.showSecurityState();
    // The password window comes only now that the real password is known.
    if (loginRefused())
      return LoadOutcome::PasswordRefused;
  }

  if (encoded)
    for (int line = kFirstValueLine; line <= kPlainLineCount; ++line)
      slots[line] = security::decodeText(slots[line], store.text("txtIDKey"));
  // What the file holds, copied before the overrides for settingsFileLines to restore.
  const Slots fileSlots = slots;
  for (const auto &[key, value] : request.overrides)
    if (const int line = plainLineOf(key); line != 0)
      slots[line] = key + "=" + value;

  applyValues(store, slots, request.keepStoredPrinter);
  finalSteps(store, request);
  if (!request.overrides.empty()) {
    // What saving would write straight after this load; settingsFileLines compares against it.
    const Slots loaded = writtenSlots(store);
    store.linesBeforeOverrides = {{fileSlots.begin(), fileSlots.end()},
                                  {loaded.begin(), loaded.end()}};
  }
  return LoadOutcome::Loaded;
}

std::vector<std::string> settingsFileLines(SettingsStore &store) {
  Slots slots = writtenSlots(store);
  // Overrides were for one run: a line the run left as the load made it goes back to what
  // the file held, so only what the run itself changed (the next number, the cheque size)
  // is written.
  const auto &before = store.linesBeforeOverrides;
  // Only when a load with overrides recorded both copies; each line still equal to its loaded form
  // goes back to the file's own line.
  if (before.file.size() == slots.size() && before.loaded.size() == slots.size())
    for (int line = kFirstValueLine; line <= kPlainLineCount; ++line)
      if (slots[line] == before.loaded[line])
        slots[line] = before.file[line];

  const bool encoded = store.encodesFiles();
  // The header line names the program and its version.
  std::vector<std::string> lines = {
      std::string(msg::kSettingsHeader) + std::string(app::msg::kAppTitle) + " " +
      std::to_string(app::msg::kVersionMajor) + "." + std::to_string(app::msg::kVersionMinor)};
  if (!encoded) {
    lines.push_back(std::string(msg::kPlainMark));
    lines.push_back({});
    for (int line = kFirstValueLine; line <= kPlainLineCount; ++line)
      lines.push_back(slots[line]);
    return lines;
  }
  const std::string key = store.text("txtIDKey");
  const std::string password = store.text("txtPassword");
  lines.push_back(std::string(msg::kEncodedMark));
  // Blank passwords are written as "ThePassword=", others as "SecureWord=" plus the password,
  // enciphered with the key; the reader keeps the text after '='.
  lines.push_back(security::encodeText(
      isBlank(password) ? std::string("ThePassword=") : "SecureWord=" + password, key));
  for (const int line : encodedOrder())
    lines.push_back(security::encodeText(slots[line], key));
  return lines;
}

bool saveData(SettingsStore &store, const fs::path &dataFolder, const std::string &dataFile,
              std::string *error) {
  // Kept for later loads and for resolving stored names.
  store.dataFolder = dataFolder.string();
  // Saved often with nothing changed (a layout loaded, the settings window closed with OK): a
  // file that holds these lines already is not written again.
  const bool written = io::rewriteFileIfChanged(
      dataFolder / dataFile, io::encodeTextLines(settingsFileLines(store)), error);
  // printer.set is written even when the settings file was not.
  if (!writePrinterOptions(store, dataFolder)) {
    // Its note replaces error only when the settings file was written, so the text of an earlier
    // failure is kept.
    if (error != nullptr && written)
      *error = std::string(kPrinterSetFile) + std::string(msg::kPrinterSetNotWritten);
    return false;
  }
  return written;
}

} // namespace qm::settings
