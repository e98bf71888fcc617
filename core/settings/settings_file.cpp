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

constexpr int kFirstValueLine = 4;
constexpr int kEmptyLine = 20;

// Plain-file lines 4 to 72 by position.
const std::vector<std::string_view> kKeys = {
    "DateFormat",
    "CheckingName",
    "NextCheck",
    "Ands",
    "EnableFillers",
    "AdjustCase",
    "LeadingZero",
    "Partial",
    "Names",
    "Address",
    "CityStZip",
    "Bank",
    "BankAddress",
    "BankCSZ",
    "Account",
    "Routing",
    "", // line 20 is always empty
    "UseScannedSignature",
    "PrintSignatureSource",
    "DisplaySignatureImage",
    "DisplaySignatureSource",
    "Grid",
    "SortRegister",
    "ExtraText",
    "PrintPartialYear",
    "DisablePrintLines",
    "StartBlank",
    "UseHyphen",
    "NoColorBars",
    "MainColor",
    "BarColor",
    "AddQMPpToPL",
    "AddNewToPL",
    "BackgroundImage",
    "BackImageSource",
    "UseQMP",
    "StartMin",
    "Platform",
    "QMPDate",
    "Fields",
    "Ask4Balance",
    "NoAutoComplete",
    "RememberAddInfo",
    "PrinterDialog",
    "ACase",
    "Size",
    "CustomCurrency",
    "CurrSymbol",
    "CurrName",
    "CurrFractions",
    "Ask4Notes",
    "RunFProgram",
    "FExe",
    "NoCurrSuff",
    "NoFraSuff",
    "Asterisk",
    "Language",
    "NoConf",
    "2C",
    "NoAstrAmt",
    "Addition",
    "Printer",
    "NoFrac",
    "Fileport",
    "NoAndSep",
    "QMPAddr",
    "CrossCheck",
    "BSpacing",
    "SpellFract",
};

// The lines whose commas the writer turns into "á".
constexpr std::string_view kCommaLines[] = {"CheckingName",
                                            "Ands",
                                            "Names",
                                            "Address",
                                            "CityStZip",
                                            "Bank",
                                            "BankAddress",
                                            "BankCSZ",
                                            "PrintSignatureSource",
                                            "DisplaySignatureSource",
                                            "BackImageSource",
                                            "BSpacing"};

// Flags written "0" when the box is ticked.
constexpr std::string_view kInverseFlags[] = {"NoAutoComplete", "NoAstrAmt"};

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

int plainLineOf(std::string_view key) {
  const auto it = std::find(kKeys.begin(), kKeys.end(), key);
  return it == kKeys.end() || key.empty() ? 0
                                          : static_cast<int>(it - kKeys.begin()) + kFirstValueLine;
}

bool contains(std::span<const std::string_view> list, std::string_view key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

bool isBlank(std::string_view text) {
  return app::trimBlanks(text).empty();
}

std::string without(std::string text, std::string_view characters) {
  std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
  return text;
}

std::string afterFirstEquals(const std::string &line) {
  const auto eq = line.find('=');
  return eq == std::string::npos ? line : line.substr(eq + 1);
}

// The number at the start of a value, as a whole number (0 when there is none).
long long numberOf(std::string_view value) {
  return app::readsAsNumber(value).scaled(0);
}

bool readsAsOne(std::string_view value) {
  const auto number = app::readsAsNumber(value);
  return !number.negative && number.integerDigits == "1" && number.fractionDigits.empty();
}

// The first letter of every word in upper case; nothing is lowered. An empty or numeric
// text stays as it is.
std::string capitalizeWords(std::string text) {
  if (isBlank(text) || app::isNumeric(text, app::Locale::enUS()))
    return text;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i == 0 || text[i - 1] == ' ')
      text[i] = app::upperAscii(text[i]);
  return text;
}

std::int32_t colourOr(std::string_view value, std::int32_t current, std::int32_t fallback) {
  const long long number = numberOf(value);
  if (number < INT32_MIN || number > INT32_MAX)
    return current;
  return number < 3 ? fallback : static_cast<std::int32_t>(number);
}

std::string flagText(int state) {
  return state == 1 ? "1" : "0";
}

// The value the writer puts on a line (without the key), from the store.
std::string writtenValue(SettingsStore &store, std::string_view key) {
  const auto folder = store.dataFolder;
  if (key == "DateFormat")
    return std::to_string(store.dateFormatIndex);
  if (key == "NextCheck")
    return InflateStr(store.text("Text9"));
  // A blank typed into a number would make the spaced form empty and lose the number; the
  // reader drops the blanks again, so none is kept.
  if (key == "Account") {
    store.setText("Text7", without(store.text("Text7"), "! "));
    return InflateStr(store.text("Text7")) + " !";
  }
  if (key == "Routing") {
    store.setText("Text8", without(store.text("Text8"), ": "));
    return ": " + InflateStr(store.text("Text8")) + " :";
  }
  if (key == "PrintSignatureSource" || key == "DisplaySignatureSource")
    return fullStoredName(store.text("Text10"), folder);
  if (key == "BackImageSource")
    return fullStoredName(store.text("Text13"), folder);
  if (key == "Grid")
    return flagText(store.check("Check7"));
  if (key == "SortRegister" || key == "PrinterDialog") {
    const int option = key == "SortRegister" ? store.index("Option2") : store.index("optAskPr");
    return option < 0 ? std::string() : std::to_string(option);
  }
  if (key == "MainColor")
    return std::to_string(store.mainColor);
  if (key == "BarColor")
    return std::to_string(store.barColor);
  if (key == "Fields")
    return std::to_string(store.fieldColor);
  if (key == "Platform")
    return "PC";
  if (key == "CustomCurrency")
    return store.index("optCurr") == 1 ? "1" : "0";
  if (key == "CurrName")
    return capitalizeWords(store.text("txtCurrSpl(0)"));
  if (key == "FExe")
    return app::trimBlanks(store.text("txtRun"));
  if (key == "Language")
    return std::to_string(store.wordLanguage);
  if (key == "Printer")
    return store.text("cboPrinters");
  if (key == "BSpacing") {
    if (app::readsAsNumber(store.text("txtBlockSpacing")).scaled(6) > 10'000'000)
      store.setText("txtBlockSpacing", "10");
    return store.text("txtBlockSpacing");
  }
  const auto *controlSpec = findControlByFileKey(key);
  if (controlSpec == nullptr)
    return {};
  if (controlSpec->kind == ControlKind::Check) {
    const int state = store.check(*controlSpec);
    return contains(kInverseFlags, key) ? (state == 1 ? "0" : "1") : flagText(state);
  }
  return store.text(*controlSpec);
}

// The whole line the writer puts at a plain line position.
std::string writtenLine(SettingsStore &store, std::string_view key) {
  if (key.empty())
    return {};
  const bool custom = store.index("optCurr") == 1;
  if (!custom && (key == "CurrSymbol" || key == "CurrName" || key == "CurrFractions"))
    return {};
  if (key == "SpellFract")
    return store.check("chkSpellFract") == 1 ? "SpellFractr=1" : "SpellFract=0";
  std::string line = std::string(key) + "=" + writtenValue(store, key);
  if (contains(kCommaLines, key)) {
    std::string swapped;
    for (const char c : line)
      swapped += c == ',' ? std::string("á") : std::string(1, c);
    line = swapped;
  }
  return line;
}

using Slots = std::array<std::string, kPlainLineCount + 1>;

// The value lines (4 to 72) as the writer makes them from the store now.
Slots writtenSlots(SettingsStore &store) {
  Slots slots;
  for (int line = kFirstValueLine; line <= kPlainLineCount; ++line)
    slots[line] = writtenLine(store, kKeys[line - kFirstValueLine]);
  return slots;
}

void finalSteps(SettingsStore &store, const LoadRequest &request) {
  auto &view = store.view();
  if (view.settingsWindowVisible())
    view.renewAmount(store.savedCheque.amount);
  view.reformatCheckDate();
  store.setCaption("chk2copies",
                   std::string(msg::kCarbonCopyCaption) + app::lowerAscii(store.documentWord));
  if (!request.skipMsg)
    view.startFinancialProgram();
}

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
  store.setText("txtPassword", password);
  store.setText("txtPConfirm", password);
}

// The values of the lines, applied in the reader's order. `value(key)` is lineValue of
// the line at that key's position.
void applyValues(SettingsStore &store, const Slots &slots, bool keepStoredPrinter) {
  auto value = [&](std::string_view key) { return lineValue(slots[plainLineOf(key)]); };
  auto flag = [&](ControlName control, std::string_view key) {
    store.setCheck(control, readsAsOne(value(key)) ? 1 : 0);
  };
  auto inverseFlag = [&](ControlName control, std::string_view key) {
    store.setCheck(control, readsAsOne(value(key)) ? 0 : 1);
  };
  auto &view = store.view();
  const std::string folder = store.dataFolder;

  long long dateFormat = numberOf(value("DateFormat"));
  if (dateFormat == 0)
    dateFormat = 1;
  if (dateFormat > INT_MIN && dateFormat < INT_MAX) {
    store.dateFormatIndex = static_cast<int>(dateFormat);
    store.setIndex("cboDateF", store.dateFormatIndex);
  }

  store.setText("AccountName", value("CheckingName"));
  view.setAccountTitles(value("CheckingName"));
  const std::string nextCheck = without(value("NextCheck"), " ");
  store.setText("Text9", nextCheck);
  if (numberOf(nextCheck) > 0) {
    view.setMainLabel("ChkNo", nextCheck);
    view.setMainLabel("Label9", value("NextCheck"));
  }

  store.setText("txtUnd", value("Ands"));
  flag("Check1", "EnableFillers");
  flag("Check2", "AdjustCase");
  store.setCheck("chkLZero", static_cast<int>(numberOf(value("LeadingZero"))));
  store.setCheck("chkPartialDate", static_cast<int>(numberOf(value("Partial"))));
  store.setVisible("chkPartialYear", store.check("chkPartialDate") == 1);
  if (store.check("chkPartialDate") != 1)
    store.setCheck("chkPartialYear", store.check("chkPartialDate"));

  struct OwnerLine {
    std::string_view key;
    ControlName control;
    std::string_view label;
  };
  static constexpr OwnerLine kOwnerLines[] = {
      {"Names", "Text1", "Label11"},      {"Address", "Text2", "Label1"},
      {"CityStZip", "Text3", "Label2"},   {"Bank", "Text4", "Label7"},
      {"BankAddress", "Text5", "Label3"}, {"BankCSZ", "Text6", "Label6"},
  };
  for (const auto &[key, control, label] : kOwnerLines) {
    store.setText(control, value(key));
    view.setMainLabel(label, value(key));
  }
  view.setMainLabel("CheckingNo", value("Account"));
  store.setText("Text7", without(value("Account"), " !"));
  view.setMainLabel("RoutingNo", value("Routing"));
  store.setText("Text8", without(value("Routing"), " :"));

  const std::string signature = value("PrintSignatureSource");
  if (!signature.empty())
    store.applySignature(signature, static_cast<int>(numberOf(value("UseScannedSignature"))),
                         folder);
  flag("Check8", "DisplaySignatureImage");
  view.clearDisplaySignature();
  if (!signature.empty()) {
    const auto file = signatureFile(signature, folder);
    const bool exists = app::fileExists(file);
    if (exists && store.check("Check8") == 1)
      view.setDisplaySignature(file);
    if (!exists && store.check("Check8") == 1)
      store.setCheck("Check8", 0);
  }

  store.setCheck("Check7", numberOf(value("Grid")) != 0 ? 1 : 0);
  const long long sorting = numberOf(value("SortRegister"));
  if (sorting >= 0 && sorting <= 3)
    store.setIndex("Option2", sorting == 3 ? 2 : static_cast<int>(sorting));
  store.applyNotesSetting(static_cast<int>(numberOf(value("ExtraText"))));
  flag("chkPartialYear", "PrintPartialYear");
  flag("Check12", "DisablePrintLines");
  flag("Check11", "StartBlank");
  flag("Check19", "UseHyphen");
  flag("Check10", "NoColorBars");
  store.setVisible("cmdBColour", store.check("Check10") == 0);

  store.mainColor = colourOr(value("MainColor"), store.mainColor, kDefaultMainColor);
  store.barColor = colourOr(value("BarColor"), store.barColor, kDefaultBarColor);
  store.fieldColor = colourOr(value("Fields"), store.fieldColor, kWindowBackgroundColor);
  view.colorsChanged();

  flag("cbAddQPayee", "AddQMPpToPL");
  flag("Check13", "AddNewToPL");
  flag("Check15", "BackgroundImage");
  store.setEnabled("Text13", store.check("Check15") == 1);

  const std::string background = value("BackImageSource");
  if (!background.empty()) {
    store.setText("Text13", background);
    if (store.check("Check15") == 1) {
      const std::string name = store.text("Text13");
      const std::string full = fullStoredName(name, folder);
      const auto file = resolveStoredName(full, folder);
      if (!name.empty() && app::fileExists(file)) {
        store.setEnabled("Text13", true);
        store.setText("Text13", full);
        view.setBackgroundPicture(file);
      } else {
        store.setCheck("Check15", 0);
        store.prompter().message({std::string(msg::kBackgroundNotFound),
                                  std::string(app::msg::kAppTitle), MsgIcon::Exclamation});
      }
    } else {
      view.clearBackgroundPicture();
    }
  }

  store.applyQmpSetting(static_cast<int>(numberOf(value("UseQMP"))));
  flag("Check18", "StartMin");
  store.trayMode = store.check("Check18") == 1;
  flag("Check20", "QMPDate");
  flag("Check3", "Ask4Balance");
  inverseFlag("chkDAComp", "NoAutoComplete");
  flag("chkRAdInfo", "RememberAddInfo");
  flag("chkACaseWA", "ACase");
  store.setText("txtChkSize", value("Size"));
  flag("chkCurrSuff", "NoCurrSuff");
  flag("chkFraSuff", "NoFraSuff");

  if (readsAsOne(value("CustomCurrency"))) {
    store.setIndex("optCurr", 1);
    if (!isBlank(value("CurrSymbol")))
      store.setText("txtCurrMark", value("CurrSymbol"));
    store.currencyMark = store.text("txtCurrMark");
    view.setMainLabel("lblCurrMark", store.currencyMark);
    if (!isBlank(value("CurrName")))
      store.setText("txtCurrSpl(0)", value("CurrName"));
    store.setDollarsCaption(store.text("txtCurrSpl(0)") + "s");
    if (!isBlank(value("CurrFractions")))
      store.setText("txtCurrSpl(1)", value("CurrFractions"));
    store.applyCurrency(true);
  } else {
    store.setIndex("optCurr", 0);
    for (auto control : {"txtCurrMark", "txtCurrSpl(0)", "txtCurrSpl(1)"})
      store.setEnabled(control, false);
    store.applyCurrency(false);
  }

  flag("chkAskQMPNotes", "Ask4Notes");
  flag("chkRun", "RunFProgram");
  store.setText("txtRun", value("FExe"));
  flag("Check6", "Asterisk");
  const long long language = numberOf(value("Language"));
  if (language >= 0 && language <= 2) {
    store.setIndex("cboLang", static_cast<int>(language));
    store.wordLanguage = static_cast<int>(language);
  }
  flag("chkNoConf", "NoConf");
  flag("chk2copies", "2C");
  inverseFlag("Check14", "NoAstrAmt");

  flag("chk2Lines", "Addition");
  view.setTwoLineAmount(store.check("chk2Lines") == 1);
  const std::string printer = value("Printer");
  auto printers = store.printerList();
  if (keepStoredPrinter && !printer.empty() &&
      std::find(printers.begin(), printers.end(), printer) == printers.end()) {
    const std::string selected = store.text("cboPrinters");
    printers.push_back(printer);
    store.setPrinterList(printers);
    store.setText("cboPrinters", selected);
  }
  store.setText("cboPrinters", printer);
  switch (numberOf(value("PrinterDialog"))) {
  case 0:
    store.setIndex("optAskPr", 0);
    if (!store.printerList().empty())
      view.setCurrentPrinter(store.printerList().front());
    break;
  case 1:
    store.setIndex("optAskPr", 1);
    break;
  case 2:
    store.setIndex("optAskPr", 2);
    view.setCurrentPrinter(store.text("cboPrinters"));
    break;
  default:
    break;
  }
  view.clearDialogCancelled();

  if (readsAsOne(value("NoFrac"))) {
    if (numberOf(value("Addition")) == 0)
      store.setCheck("chkNoFrac", 1);
  } else {
    store.setCheck("chkNoFrac", 0);
  }
  std::string dollars = store.dollarsCaption;
  for (auto at = dollars.find("/100 "); at != std::string::npos; at = dollars.find("/100 "))
    dollars.erase(at, 5);
  if (store.check("chkNoFrac") == 1 && store.enabled("chkNoFrac"))
    dollars += "/100 ";
  store.setDollarsCaption(dollars);

  const std::string fileport = app::trimBlanks(value("Fileport"));
  store.setText("txtFileport", fileport.empty() ? std::string(msg::kDefaultFileport) : fileport);
  flag("chkNoAnd", "NoAndSep");
  flag("chkQMPAddress", "QMPAddr");
  flag("chkCrossCheck", "CrossCheck");
  const auto spacing = app::readsAsNumber(value("BSpacing"));
  store.setText("txtBlockSpacing",
                spacing.scaled(6) > 10'000'000 ? std::string("10") : app::plainDecimal(spacing));
  flag("chkSpellFract", "SpellFract");
}

} // namespace

const std::vector<std::string_view> &valueLineKeys() {
  return kKeys;
}

bool isSettingsFileKey(std::string_view key) {
  return plainLineOf(key) != 0;
}

std::string lineValue(std::string_view line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line.substr(i, 2) == "á") {
      text += ',';
      ++i;
    } else {
      text += line[i];
    }
  }
  return afterFirstEquals(text);
}

LoadOutcome loadData(SettingsStore &store, const LoadRequest &request) {
  store.linesBeforeOverrides = {};
  store.dataFolder = request.dataFolder.string();
  const fs::path path = request.dataFolder / request.dataFile;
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
    return number <= static_cast<int>(lines->size()) ? (*lines)[number - 1] : std::string();
  };
  const auto before = SecuritySnapshot::take(store);
  auto &prompter = store.prompter();
  const std::string br(app::msg::kCrLf);

  const bool encoded = app::upperAscii(lineAt(2)) == "ENCRYPTED";
  store.encryptedFile = encoded;
  if (encoded && store.idKeyKnown)
    store.setCheck("chkSecurity", 1);
  if (!encoded)
    store.setCheck("chkSecurity", 0);
  store.setEnabled("chkSecurity", !encoded);

  const std::string passwordLine = lineAt(3);
  if (encoded && isBlank(passwordLine)) {
    prompter.message(
        {request.dataFile + std::string(msg::kIsCorrupted) + br + std::string(msg::kTerminating),
         std::string(msg::kErrorTitle), MsgIcon::Critical});
    return LoadOutcome::Fatal;
  }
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
  const bool wantsLogin = request.askPassword && store.view().mainWindowVisible() && encoded;
  auto loginRefused = [&] {
    if (!wantsLogin || isBlank(store.text("txtPassword")) ||
        settings::runLogin(store, request.title))
      return false;
    before.restore(store);
    return true;
  };
  const bool keyKnownAtStart = store.idKeyKnown;
  if (keyKnownAtStart && loginRefused())
    return LoadOutcome::PasswordRefused;

  Slots slots;
  if (encoded) {
    const auto order = encodedOrder();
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
    if (security::decodeText(slots[plainLineOf("Platform")], key) != "Platform=PC") {
      prompter.message({std::string(msg::kInvalidIdKey) + br + std::string(msg::kCannotDecode),
                        std::string(msg::kErrorTitle), MsgIcon::Critical});
      return LoadOutcome::Fatal;
    }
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
    if (loginRefused())
      return LoadOutcome::PasswordRefused;
  }

  if (encoded)
    for (int line = kFirstValueLine; line <= kPlainLineCount; ++line)
      slots[line] = security::decodeText(slots[line], store.text("txtIDKey"));
  const Slots fileSlots = slots;
  for (const auto &[key, value] : request.overrides)
    if (const int line = plainLineOf(key); line != 0)
      slots[line] = key + "=" + value;

  applyValues(store, slots, request.keepStoredPrinter);
  finalSteps(store, request);
  if (!request.overrides.empty()) {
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
  if (before.file.size() == slots.size() && before.loaded.size() == slots.size())
    for (int line = kFirstValueLine; line <= kPlainLineCount; ++line)
      if (slots[line] == before.loaded[line])
        slots[line] = before.file[line];

  const bool encoded = store.check("chkSecurity") == 1 && store.idKeyKnown;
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
  lines.push_back(security::encodeText(
      isBlank(password) ? std::string("ThePassword=") : "SecureWord=" + password, key));
  for (const int line : encodedOrder())
    lines.push_back(security::encodeText(slots[line], key));
  return lines;
}

bool saveData(SettingsStore &store, const fs::path &dataFolder, const std::string &dataFile,
              std::string *error) {
  store.dataFolder = dataFolder.string();
  // Saved often with nothing changed (a layout loaded, the settings window closed with OK): a
  // file that holds these lines already is not written again.
  const bool written = io::rewriteFileIfChanged(
      dataFolder / dataFile, io::encodeTextLines(settingsFileLines(store)), error);
  if (!writePrinterOptions(store, dataFolder)) {
    if (error != nullptr && written)
      *error = std::string(kPrinterSetFile) + std::string(msg::kPrinterSetNotWritten);
    return false;
  }
  return written;
}

} // namespace qm::settings
