#pragma once
// The account's settings as a value: the stored state of every control of the settings
// window (named in kControls) and the program-wide values the settings make. Core reads
// settings through a `const AccountSettings &`; only the settings window's form model
// (SettingsStore) writes a control by name, so that its change handlers always run.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::settings {

enum class ControlKind {
  Check,  // 0 clear, 1 ticked, 2 grey
  Option, // the selected member of an option-button array, -1 when none is
  Text,
  List, // the list index of a drop-down list, -1 when nothing is selected
};

struct ControlSpec {
  std::string_view name;    // the control's name in the settings window
  std::string_view caption; // what the user sees beside it
  ControlKind kind;
};

// Every setting, in the order of the settings window's pages.
inline constexpr ControlSpec kControls[] = {
    // General
    {"AccountName", "Account name", ControlKind::Text},
    {"Text9", "Next (cheque number)", ControlKind::Text},
    {"txtChkSize", "Size", ControlKind::Text},
    {"chk2copies", "Print a carbon copy", ControlKind::Check},
    {"chkCrossCheck", "Print Cross-Check lines", ControlKind::Check},
    {"chkRun", "Run Quicken / QB/ Money with Quillmark", ControlKind::Check},
    {"txtRun", "Financial program", ControlKind::Text},
    // Options
    {"Check11", "Start with a blank form", ControlKind::Check},
    {"Check3", "Ask for current balance", ControlKind::Check},
    {"chkNoConf", "Skip confirmation", ControlKind::Check},
    {"Check2", "Adjust case (payee and memo)", ControlKind::Check},
    {"chkDAComp", "Auto-complete payee names", ControlKind::Check},
    {"Check13", "Add typed payees to Payee List", ControlKind::Check},
    {"Check9", "Print notes", ControlKind::Check},
    {"chkRAdInfo", "Remember notes", ControlKind::Check},
    {"Check1", "Enable fillers", ControlKind::Check},
    {"Check19", "Enable hyphen", ControlKind::Check},
    {"chkACaseWA", "Adjust case (amount words)", ControlKind::Check},
    {"chk2Lines", "Two-line print", ControlKind::Check},
    {"chkNoFrac", "No fraction div (/100)", ControlKind::Check},
    {"txtUnd", "Separator", ControlKind::Text},
    {"chkNoAnd", "Disable 'and' ", ControlKind::Check},
    {"Check14", "Enable fillers (left)", ControlKind::Check},
    {"Check6", "Asterisk on the right", ControlKind::Check},
    // Locale
    {"optCurr", "Currency: 0 Auto, 1 Custom", ControlKind::Option},
    {"txtCurrMark", "Symbol/Mark", ControlKind::Text},
    {"txtCurrSpl(0)", "Currency name", ControlKind::Text},
    {"txtCurrSpl(1)", "Fraction name", ControlKind::Text},
    {"cboLang", "Language: 0 English, 1 Spanish, 2 French", ControlKind::List},
    {"chkSpellFract", "Spell Fractions", ControlKind::Check},
    {"chkCurrSuff", "Omit Currency plural suffix", ControlKind::Check},
    {"chkFraSuff", "Omit Fraction plural suffix", ControlKind::Check},
    {"chkLZero", "Enable leading zeros", ControlKind::Check},
    {"chkPartialDate", "Use partial date", ControlKind::Check},
    {"chkPartialYear", "Print partial year", ControlKind::Check},
    {"txtBlockSpacing", "Block Spacing (mm)", ControlKind::Text},
    {"cboDateF", "Format (date)", ControlKind::List},
    // View
    {"Check15", "Main window background image", ControlKind::Check},
    {"Text13", "Background image file", ControlKind::Text},
    {"Check8", "Show signature image in main window", ControlKind::Check},
    {"Check7", "Hide grid lines ", ControlKind::Check},
    {"Check10", "Hide color bars", ControlKind::Check},
    {"Check12", "Disable line printing ", ControlKind::Check},
    {"Option2", " Sorting method: 0 Index, 1 Ascending, 2 Descending", ControlKind::Option},
    // Personal
    {"Text1", "Your name(s)", ControlKind::Text},
    {"Text2", "Address", ControlKind::Text},
    {"Text3", "City, State Zip", ControlKind::Text},
    {"Text4", "Bank name ", ControlKind::Text},
    {"Text5", "Bank address", ControlKind::Text},
    {"Text6", "Town, State Zip", ControlKind::Text},
    {"Text7", "Account number", ControlKind::Text},
    {"Text8", "Routing number", ControlKind::Text},
    // Advanced
    {"Check5", "Use scanned signature", ControlKind::Check},
    {"Text10", "Signature image file", ControlKind::Text},
    // Security (never written as a key of its own: the file's kind and its third line)
    {"chkSecurity", "Enable security features", ControlKind::Check},
    {"chkPassword", "Enable password protection", ControlKind::Check},
    {"txtIDKey", "ID key", ControlKind::Text},
    {"txtPassword", "Password", ControlKind::Text},
    {"txtPConfirm", "Confirm", ControlKind::Text},
    // QMP
    {"Check17", "Use Quicken/Money Plug (QMP)", ControlKind::Check},
    {"Check18", "Start minimized in tray", ControlKind::Check},
    {"Check20", "Use original Quicken/Money/QB check date", ControlKind::Check},
    {"cbAddQPayee", "Add QMP payees to Payee List", ControlKind::Check},
    {"chkAskQMPNotes", "Ask for Notes while printing", ControlKind::Check},
    {"chkQMPAddress", "Disable Quicken/Money/QB memo printing", ControlKind::Check},
    {"txtFileport", "QMP capture file", ControlKind::Text},
    // Printer (the six troubleshooting options live in printer.set, shared by all accounts)
    {"optAskPr",
     "Printer: 0 Use the system default printer, 1 Ask for print destination, 2 Always use the one "
     "selected below",
     ControlKind::Option},
    {"cboPrinters", "Printer", ControlKind::List},
    {"prOpt1", "Printer option 1", ControlKind::Check},
    {"prOpt2", "Printer option 2", ControlKind::Check},
    {"prOpt3", "Printer option 3", ControlKind::Check},
    {"prOpt4", "Printer option 4", ControlKind::Check},
    {"prOpt5", "Printer option 5", ControlKind::Check},
    {"prOpt6", "Printer option 6", ControlKind::Check},
};

const ControlSpec *findControl(std::string_view name);

// A setting by its control's name. A name written in the code is checked against kControls
// when the program is compiled, so a misspelt name fails the build instead of reading 0;
// a name that comes from outside (the command line's --set) goes through find().
class ControlName {
public:
  consteval ControlName(const char *name) : name_(name) {
    if (!listed(name_))
      throw "not a control of the settings window";
  }
  constexpr ControlName(const ControlSpec &control) : name_(control.name) {}
  static std::optional<ControlName> find(std::string_view name) {
    const auto *control = findControl(name);
    return control ? std::optional<ControlName>(*control) : std::nullopt;
  }
  constexpr operator std::string_view() const { return name_; }

private:
  static constexpr bool listed(std::string_view name) {
    for (const auto &control : kControls)
      if (control.name == name)
        return true;
    return false;
  }
  std::string_view name_;
};

// The controls that code outside the settings window changes (through SettingsStore).
inline constexpr ControlName kAccountNameControl = "AccountName";
inline constexpr ControlName kNextNumberControl = "Text9";
inline constexpr ControlName kChequeSizeControl = "txtChkSize";

// The window's background colour on this platform (the field colour's default).
inline constexpr std::int32_t kWindowBackgroundColor = 0xFFFFFF;
inline constexpr std::int32_t kDefaultMainColor = 15393746;
inline constexpr std::int32_t kDefaultBarColor = 15138790;

class AccountSettings {
public:
  AccountSettings();

  // Access by control name.
  int check(ControlName control) const; // 0 clear, 1 ticked, 2 grey
  // A check box is ticked when its state is 1: a grey box (2) is not.
  bool ticked(ControlName control) const { return check(control) == 1; }
  int index(ControlName control) const;
  std::string text(ControlName control) const; // cboPrinters: the selected entry

  // The settings as the rest of the program reads them, by what they mean; the settings
  // window's own model keeps reading them by control name. In the order of kControls.
  // General
  std::string accountName() const { return text(kAccountNameControl); }
  std::string nextNumberText() const { return text(kNextNumberControl); }
  std::string chequeSizeText() const { return text(kChequeSizeControl); }
  bool printsCarbonCopy() const { return ticked("chk2copies"); }
  bool printsCrossCheckLines() const { return ticked("chkCrossCheck"); }
  // Options
  bool startsBlank() const { return ticked("Check11"); }
  bool asksForBalance() const { return ticked("Check3"); }
  bool skipsConfirmation() const { return ticked("chkNoConf"); }
  bool adjustsCase() const { return ticked("Check2"); }
  bool autoCompletesPayees() const { return ticked("chkDAComp"); }
  bool addsTypedPayees() const { return ticked("Check13"); }
  bool printsNotes() const { return ticked("Check9"); }
  bool remembersNotes() const { return ticked("chkRAdInfo"); }
  bool fillersOn() const { return ticked("Check1"); }
  bool printsTwoLines() const { return ticked("chk2Lines"); }
  bool omitsFractionDiv() const { return ticked("chkNoFrac"); }
  bool leftFillersOn() const { return ticked("Check14"); }
  bool asteriskOnRight() const { return ticked("Check6"); }
  // Locale
  bool printsPartialYear() const { return ticked("chkPartialYear"); }
  std::string blockSpacingText() const { return text("txtBlockSpacing"); }
  // View
  bool hidesGridLines() const { return ticked("Check7"); }
  bool hidesColorBars() const { return ticked("Check10"); }
  bool disablesLinePrinting() const { return ticked("Check12"); }
  int sortingMethod() const { return index("Option2"); } // 0 index, 1 ascending, 2 descending
  // Advanced
  bool usesScannedSignature() const { return ticked("Check5"); }
  // Security
  std::string idKey() const { return text("txtIDKey"); }
  // QMP
  bool usesQmp() const { return ticked("Check17"); }
  bool usesOriginalChequeDate() const { return ticked("Check20"); }
  bool addsQmpPayees() const { return ticked("cbAddQPayee"); }
  bool asksForQmpNotes() const { return ticked("chkAskQMPNotes"); }
  bool disablesQmpMemo() const { return ticked("chkQMPAddress"); }
  std::string qmpCaptureFile() const { return text("txtFileport"); }
  // Printer
  int printerChoice() const { return index("optAskPr"); } // 0 default, 1 ask, 2 the one chosen
  std::string printerName() const { return text("cboPrinters"); }

  // The printers can be listed the first time they are needed instead of at once: listing
  // them loads the printing system (and may wait for a print server), which showing the main
  // window has no use for. `source` lists them; until then the saved printer is held by name
  // and chosen from the list as soon as it is read.
  void setPrinterSource(std::function<std::vector<std::string>()> source);
  // The printer the settings file names: chosen when it is installed, else the first of the
  // list stays chosen; with `keepUninstalled`, a name no printer has is added to the list and
  // chosen instead (the command line prints to the printer the file names or says it is not
  // there).
  void selectSavedPrinter(const std::string &name, bool keepUninstalled);

  // Program-wide values (they live for the whole run and are shared by all windows).
  int dateFormatIndex = 2;
  std::int32_t mainColor = 0;
  std::int32_t barColor = 0;
  std::int32_t fieldColor = 0;
  int wordLanguage = 0; // 0 English, 1 Spanish, 2 French
  std::string currencyMark = "$";
  std::string currencyName; // lower case
  std::string fractionName; // lower case
  int internationalStyle = 0;
  std::string documentWord = "Check";
  bool encryptedFile = false;
  // The user's ID key (txtIDKey) was read from the user's registry file or proved right on
  // an encoded file; files are then encoded with it.
  bool idKeyKnown = false;
  // The settings file and the notes are written encoded: security is on and the key known.
  bool encodesFiles() const { return ticked("chkSecurity") && idKeyKnown; }
  std::array<int, 6> printerOptions{}; // pOp1..pOp6
  std::string dataFolder;              // for relative picture names

protected:
  // Stores a control's state as it is, without any change handler.
  void assign(std::string_view control, int value);
  void assignText(std::string_view control, std::string value);
  // The printers that cboPrinters' index counts in; selects the first one.
  void assignPrinters(std::vector<std::string> deviceNames);
  const std::vector<std::string> &printers() const;

private:
  struct SavedPrinter {
    std::string name;
    bool keepUninstalled = false;
  };
  // Lists the printers when a source waits to be read; the list and the chosen entry are a
  // cache of what the source gives, filled on first use even through a const reader.
  void listPrinters() const;
  static void choose(std::vector<std::string> &printers, int &selected, const SavedPrinter &saved);

  std::map<std::string, int, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> texts_;
  mutable std::vector<std::string> printers_;
  mutable int printerIndex_ = -1; // cboPrinters
  mutable std::function<std::vector<std::string>()> printerSource_;
  mutable std::optional<SavedPrinter> savedPrinter_;
};

} // namespace qm::settings
