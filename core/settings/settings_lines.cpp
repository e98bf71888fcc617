/*
 * Holds the table of settings lines in file order and converts each line's value between what the
 * settings window's controls hold and what the file stores. Each entry joins a key to a form,
 * which picks the encoding, and to the window control that holds the value. It also records
 * whether commas are swapped, whether the line is kept only with a currency of the user's own, a
 * member for numbers without a control, and the count of choices. The writer builds a line with
 * writtenLine from writtenValue and savedText, the reader takes the text after '=' with lineValue
 * and converts it with readState or readText, and the listing uses listedValue. Compile-time
 * checks hold the table to the file's line count and to the window's controls.
 */
#include "core/settings/settings_lines.h"

#include "core/app/account_context.h"
#include "core/app/ascii_case.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/settings/settings_store.h"
#include "core/settings/stored_paths.h"

#include <algorithm>
#include <type_traits>

namespace qm::settings {
namespace {

using F = LineForm;

// assignByKey checks a colour against the INT32 range before storing it as int, so the two types
// must match.
static_assert(std::is_same_v<std::int32_t, int>, "colours are held as int");

// Lines 4 to 72 of a plain file, in order. The order of the lines is the file's format.
constexpr SettingsLine kLines[] = {
    {"DateFormat", F::Number, "cboDateF", false, false, &AccountSettings::dateFormatIndex, 22},
    {"CheckingName", F::Text, "AccountName", true},
    {"NextCheck", F::SpacedNumber, "Text9"},
    {"Ands", F::Text, "txtUnd", true},
    {"EnableFillers", F::Flag, "Check1"},
    {"AdjustCase", F::Flag, "Check2"},
    {"LeadingZero", F::State, "chkLZero"},
    {"Partial", F::State, "chkPartialDate"},
    {"Names", F::Text, "Text1", true},
    {"Address", F::Text, "Text2", true},
    {"CityStZip", F::Text, "Text3", true},
    {"Bank", F::Text, "Text4", true},
    {"BankAddress", F::Text, "Text5", true},
    {"BankCSZ", F::Text, "Text6", true},
    {"Account", F::AccountNumber, "Text7"},
    {"Routing", F::RoutingNumber, "Text8"},
    {"", F::Empty, ""},
    {"UseScannedSignature", F::NumberFlag, "Check5"},
    {"PrintSignatureSource", F::PictureName, "Text10", true},
    {"DisplaySignatureImage", F::Flag, "Check8"},
    {"DisplaySignatureSource", F::PictureName, "Text10", true},
    {"Grid", F::NonZeroFlag, "Check7"},
    {"SortRegister", F::Option, "Option2", false, false, nullptr, 3},
    {"ExtraText", F::NumberFlag, "Check9"},
    {"PrintPartialYear", F::Flag, "chkPartialYear"},
    {"DisablePrintLines", F::Flag, "Check12"},
    {"StartBlank", F::Flag, "Check11"},
    {"UseHyphen", F::Flag, "Check19"},
    {"NoColorBars", F::Flag, "Check10"},
    {"MainColor", F::Number, "", false, false, &AccountSettings::mainColor},
    {"BarColor", F::Number, "", false, false, &AccountSettings::barColor},
    {"AddQMPpToPL", F::Flag, "cbAddQPayee"},
    {"AddNewToPL", F::Flag, "Check13"},
    {"BackgroundImage", F::Flag, "Check15"},
    {"BackImageSource", F::PictureName, "Text13", true},
    {"UseQMP", F::NumberFlag, "Check17"},
    {"StartMin", F::Flag, "Check18"},
    {"Platform", F::Fixed, ""},
    {"QMPDate", F::Flag, "Check20"},
    {"Fields", F::Number, "", false, false, &AccountSettings::fieldColor},
    {"Ask4Balance", F::Flag, "Check3"},
    {"NoAutoComplete", F::InverseFlag, "chkDAComp"},
    {"RememberAddInfo", F::Flag, "chkRAdInfo"},
    {"PrinterDialog", F::Option, "optAskPr", false, false, nullptr, 3},
    {"ACase", F::Flag, "chkACaseWA"},
    {"Size", F::Text, "txtChkSize"},
    {"CustomCurrency", F::SecondOption, "optCurr", false, false, nullptr, 2},
    {"CurrSymbol", F::Text, "txtCurrMark", false, true},
    {"CurrName", F::Capitalised, "txtCurrSpl(0)", false, true},
    {"CurrFractions", F::Text, "txtCurrSpl(1)", false, true},
    {"Ask4Notes", F::Flag, "chkAskQMPNotes"},
    {"RunFProgram", F::Flag, "chkRun"},
    {"FExe", F::Trimmed, "txtRun"},
    {"NoCurrSuff", F::Flag, "chkCurrSuff"},
    {"NoFraSuff", F::Flag, "chkFraSuff"},
    {"Asterisk", F::Flag, "Check6"},
    {"Language", F::Number, "cboLang", false, false, &AccountSettings::wordLanguage, 3},
    {"NoConf", F::Flag, "chkNoConf"},
    {"2C", F::Flag, "chk2copies"},
    {"NoAstrAmt", F::InverseFlag, "Check14"},
    {"Addition", F::Flag, "chk2Lines"},
    {"Printer", F::Text, "cboPrinters"},
    {"NoFrac", F::Flag, "chkNoFrac"},
    {"Fileport", F::Text, "txtFileport"},
    {"NoAndSep", F::Flag, "chkNoAnd"},
    {"QMPAddr", F::Flag, "chkQMPAddress"},
    {"CrossCheck", F::Flag, "chkCrossCheck"},
    {"BSpacing", F::Decimal, "txtBlockSpacing", true},
    {"SpellFract", F::Flag, "chkSpellFract"},
};

static_assert(std::size(kLines) == kPlainLineCount - kFirstValueLine + 1);

// The most characters a box accepts when assigned by key; boxes absent from kBoxLimits have no
// limit.
struct BoxLimit {
  std::string_view control;
  std::size_t characters;
};
constexpr BoxLimit kBoxLimits[] = {
    {"AccountName", app::kMaxAccountNameLength},
    {"txtUnd", 5},
    {"txtCurrMark", 4},
    {"txtBlockSpacing", 4},
};

// Evaluated at compile time: each line with a control must name one in kControls, which is what
// lets controlOf dereference findControl's result. Lines without a control (the colours, the empty
// line, Platform) are exempt.
constexpr bool everyControlListed() {
  for (const auto &line : kLines) {
    bool listed = line.control.empty();
    for (const auto &control : kControls)
      listed = listed || control.name == line.control;
    if (!listed)
      return false;
  }
  return true;
}
static_assert(everyControlListed(), "a settings line names a control the window does not have");

std::string without(std::string_view text, std::string_view characters) {
  std::string kept(text);
  std::erase_if(kept, [&](char c) { return characters.find(c) != std::string_view::npos; });
  return kept;
}

// True only for a non-negative value whose integer digits are exactly "1" and which has no
// fraction digits; "-1" and "2" read as unticked.
bool readsAsOne(std::string_view value) {
  const auto number = app::readsAsNumber(value);
  return !number.negative && number.integerDigits == "1" && number.fractionDigits.empty();
}

// The first letter of every word in upper case; nothing is lowered. An empty or numeric
// text stays as it is.
std::string capitalizeWords(std::string text) {
  if (app::trimBlanks(text).empty() || app::isNumeric(text, app::Locale::enUS()))
    return text;
  // Raises the first character and each one after a space, so "pesos de oro" becomes "Pesos De
  // Oro".
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i == 0 || text[i - 1] == ' ')
      text[i] = app::upperAscii(text[i]);
  return text;
}

bool tooWide(std::string_view spacing) {
  // The value is scaled to six decimal places, so the limit is 10: "10" passes, while "10.5"
  // (10,500,000) is too wide and is saved and read as "10".
  return app::readsAsNumber(spacing).scaled(6) > 10'000'000;
}

std::string flagText(bool ticked) {
  return ticked ? "1" : "0";
}

// The value the writer puts on a line, without its key.
std::string writtenValue(const SettingsLine &line, const AccountSettings &settings) {
  // Reads the box text only when called, so forms that have no control never reach controlOf.
  const auto text = [&] { return settings.text(controlOf(line)); };
  switch (line.form) {
  case F::Empty:
    return {};
  case F::Flag:
  case F::State:
  case F::NumberFlag:
  case F::NonZeroFlag:
    // These are written as 0 or 1 from ticked, while listedValue shows a State line's check
    // itself.
    return flagText(settings.ticked(controlOf(line)));
  case F::InverseFlag:
    return flagText(!settings.ticked(controlOf(line)));
  case F::Text:
    return text();
  case F::Trimmed:
    return app::trimBlanks(text());
  case F::Capitalised:
    return capitalizeWords(text());
  // A blank typed into a number would make the spaced form empty and lose the number; the
  // reader drops the blanks again, so none is kept.
  case F::SpacedNumber:
    return InflateStr(text());
  case F::AccountNumber:
    // savedText strips '!' and blanks the box may hold before InflateStr and the appended " !",
    // and readText strips them again on reading.
    return InflateStr(savedText(line, text())) + " !";
  case F::RoutingNumber:
    // The routing number is framed by ": " and " :" after savedText has removed any colons and
    // blanks already in the box.
    return ": " + InflateStr(savedText(line, text())) + " :";
  case F::PictureName:
    return fullStoredName(text(), settings.dataFolder);
  case F::Decimal:
    return savedText(line, text());
  case F::Option: {
    // A negative index means nothing is chosen, and it is written as an empty value.
    const int chosen = settings.index(controlOf(line));
    return chosen < 0 ? std::string() : std::to_string(chosen);
  }
  case F::SecondOption:
    // Written as 1 only when the second option (index 1) is chosen, otherwise 0.
    return flagText(settings.index(controlOf(line)) == 1);
  case F::Number:
    return std::to_string(settings.*line.number);
  case F::Fixed:
    // Platform is always written as PC, whatever the store holds.
    return "PC";
  }
  return {};
}

} // namespace

std::span<const SettingsLine> settingsLines() {
  return kLines;
}

// The empty line's key is "", so an empty key is refused here rather than matching that line.
const SettingsLine *findSettingsLine(std::string_view key) {
  if (key.empty())
    return nullptr;
  const auto it = std::ranges::find(kLines, key, &SettingsLine::key);
  return it == std::end(kLines) ? nullptr : &*it;
}

int plainLineOf(std::string_view key) {
  const auto *line = findSettingsLine(key);
  return line == nullptr ? 0 : static_cast<int>(line - std::begin(kLines)) + kFirstValueLine;
}

ControlName controlOf(const SettingsLine &line) {
  return ControlName(*findControl(line.control));
}

bool storedInFile(std::string_view control) {
  // Text10 is named by two lines; finding either one is enough here.
  return !control.empty() &&
         std::ranges::find(kLines, control, &SettingsLine::control) != std::end(kLines);
}

std::string lineValue(std::string_view line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Each two-byte "á" becomes a comma anywhere on the line, undoing writtenLine's swap, and the
    // value is what follows the first '=', or the whole line when there is none.
    if (line.substr(i, 2) == "á") {
      text += ',';
      ++i;
    } else {
      text += line[i];
    }
  }
  const auto eq = text.find('=');
  return eq == std::string::npos ? text : text.substr(eq + 1);
}

bool takesNumericKeysOnly(std::string_view control) {
  return control == "Text9" || control == "txtIDKey";
}

// Returns 0 for boxes without a limit; assignByKey enforces a limit only when it is above 0.
std::size_t mostCharacters(std::string_view control) {
  for (const auto &limit : kBoxLimits)
    if (limit.control == control)
      return limit.characters;
  return 0;
}

long long numberOf(std::string_view value) {
  return app::readsAsNumber(value).scaled(0);
}

// Blank lines are produced too, because the reader finds values by position.
std::string writtenLine(const SettingsLine &line, const AccountSettings &settings) {
  if (line.form == F::Empty)
    return {};
  // Currency-only lines are left empty unless optCurr holds 1, so they keep their place in the
  // file.
  if (line.customCurrencyOnly && settings.index("optCurr") != 1)
    return {};
  // The reader takes only the text after '=', so the ticked form's key SpellFractr does not change
  // what is read back.
  if (line.key == "SpellFract")
    return settings.ticked("chkSpellFract") ? "SpellFractr=1" : "SpellFract=0";
  const std::string written = std::string(line.key) + "=" + writtenValue(line, settings);
  // Only lines marked for commas have each ',' written as "á"; lineValue turns them back on every
  // line it reads.
  if (!line.commas)
    return written;
  std::string swapped;
  for (const char c : written)
    swapped += c == ',' ? std::string("á") : std::string(1, c);
  return swapped;
}

std::string savedText(const SettingsLine &line, std::string_view boxText) {
  switch (line.form) {
  case F::AccountNumber:
    return without(boxText, "! ");
  case F::RoutingNumber:
    return without(boxText, ": ");
  case F::Decimal:
    return tooWide(boxText) ? std::string("10") : std::string(boxText);
  default:
    return std::string(boxText);
  }
}

// Turns a file value into a check state or index; State, Number and Option lines take the value's
// whole number.
int readState(const SettingsLine &line, std::string_view value) {
  switch (line.form) {
  case F::Flag:
  case F::SecondOption:
    return readsAsOne(value) ? 1 : 0;
  case F::InverseFlag:
    return readsAsOne(value) ? 0 : 1;
  case F::NumberFlag:
    // NumberFlag needs a number equal to 1 and NonZeroFlag any non-zero number, while Flag needs
    // the text to read as exactly 1.
    return numberOf(value) == 1 ? 1 : 0;
  case F::NonZeroFlag:
    return numberOf(value) != 0 ? 1 : 0;
  default:
    return static_cast<int>(numberOf(value));
  }
}

// Strips the marks writtenValue added, so "1234 !" on the Account line gives "1234".
std::string readText(const SettingsLine &line, std::string_view value) {
  switch (line.form) {
  case F::SpacedNumber:
    return without(value, " ");
  case F::AccountNumber:
    return without(value, " !");
  case F::RoutingNumber:
    return without(value, " :");
  case F::Decimal: {
    const auto spacing = app::readsAsNumber(value);
    // The spacing is normalised by plainDecimal unless it is above 10, in which case it reads as
    // "10".
    return tooWide(value) ? std::string("10") : app::plainDecimal(spacing);
  }
  default:
    return std::string(value);
  }
}

// Flag, option and number forms list exactly what the file holds, so an inverse flag shows its
// inverted value. State shows the check itself, and text forms show the box text without the
// file's marks.
std::string listedValue(const SettingsLine &line, const AccountSettings &settings) {
  switch (line.form) {
  case F::State:
    return std::to_string(settings.check(controlOf(line)));
  case F::Option:
  case F::SecondOption:
  case F::Number:
  case F::Flag:
  case F::InverseFlag:
  case F::NumberFlag:
  case F::NonZeroFlag:
  case F::Empty:
  case F::Fixed:
    return writtenValue(line, settings);
  default:
    return settings.text(controlOf(line));
  }
}

} // namespace qm::settings
