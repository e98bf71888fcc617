#pragma once
// The value lines of the account's settings file (lines 4 to 72 of a plain file), in their
// order: which setting each line holds and the form its value takes there. The file's
// reader and writer and the command line's listing and assignment all go through this
// one table, so a line's meaning is written once.
#include "core/settings/account_settings.h"

#include <span>
#include <string>
#include <string_view>

namespace qm::settings {

inline constexpr int kFirstValueLine = 4;
inline constexpr int kPlainLineCount = 72;
inline constexpr int kEncodedLineCount = 71;

enum class LineForm {
  Empty,         // always empty (line 20)
  Flag,          // "1" when the box is ticked, else "0"; read: ticked when it reads as 1
  InverseFlag,   // "0" when the box is ticked, else "1"; read the other way round
  State,         // written as a flag; read as the whole number it holds (2 is a grey box)
  NumberFlag,    // written as a flag; read: ticked when its number is 1
  NonZeroFlag,   // written as a flag; read: ticked when its number is not 0
  Text,          // the box's text as it stands
  Trimmed,       // the box's text without blanks at its ends; read as it stands
  Capitalised,   // the first letter of each word in upper case; read as it stands
  SpacedNumber,  // "1 0 0 1"; read without the blanks
  AccountNumber, // "1 2 3 4 !"; read without the blanks and "!"
  RoutingNumber, // ": 1 2 3 :"; read without the blanks and ":"
  PictureName,   // a picture file's name, written in full; read as it stands
  Decimal,       // a decimal number of at most 10
  Option,        // the chosen member of an option array, "" when none is
  SecondOption,  // "1" when the second member of an option array is chosen, else "0"
  Number,        // a whole number the settings make (`number`), chosen in list `control`
  Fixed,         // always "PC"; never read
};

struct SettingsLine {
  std::string_view key;
  LineForm form;
  std::string_view control; // the settings window's control, "" when none
  // Commas are written as "á" (the file's own separator is the comma).
  bool commas = false;
  // Written empty unless the currency is a custom one.
  bool customCurrencyOnly = false;
  int AccountSettings::*number = nullptr; // for LineForm::Number
  // How many choices the command line accepts for an option or a list (0: any whole
  // number, for a colour).
  int choices = 0;
};

// Lines 4 to 72 in order.
std::span<const SettingsLine> settingsLines();
// The most characters the settings window's box `control` takes; 0 where it takes any.
std::size_t mostCharacters(std::string_view control);
// Whether the box takes only the keys of the numeric key filter (no minus sign).
bool takesNumericKeysOnly(std::string_view control);
// A line by its key; nullptr for a key the file does not have.
const SettingsLine *findSettingsLine(std::string_view key);
// The position of a key's line in a plain file; 0 when there is none.
int plainLineOf(std::string_view key);
ControlName controlOf(const SettingsLine &line); // line.control must not be empty
// Whether a control of the settings window is kept in the settings file.
bool storedInFile(std::string_view control);

// The value of a line: every "á" becomes ",", then what follows the first "=" (the whole
// line when there is none).
std::string lineValue(std::string_view line);
// The number at the start of a value, as a whole number (0 when there is none).
long long numberOf(std::string_view value);

// The whole line the writer puts at this line's position.
std::string writtenLine(const SettingsLine &line, const AccountSettings &settings);
// What a box shows once its line is saved: the account and routing numbers without blanks
// or their marks, a block spacing of at most 10; any other text as it stands.
std::string savedText(const SettingsLine &line, std::string_view boxText);
// A box's state or a number as the reader takes it from a line's value.
int readState(const SettingsLine &line, std::string_view value);
// A box's text as the reader takes it from a line's value.
std::string readText(const SettingsLine &line, std::string_view value);
// The setting as the command line lists it: flags as the file holds them (a grey box as
// 2 where the line keeps the state), texts as their boxes show them.
std::string listedValue(const SettingsLine &line, const AccountSettings &settings);

} // namespace qm::settings
