#pragma once
// The rules of the main window's other fields: the payee box with its auto-complete, the
// memo, the date fields with the calendar, and the edit of the next cheque number. The
// window forwards its events here and shows what comes back.
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/prompter.h"
#include "core/cheque/cheque_entry.h"
#include "core/text/date_options.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm::settings {
class SettingsStore;
}

namespace qm::cheque {

// The payee box as an edit field: its text and selection, in characters (not bytes).
struct EditState {
  std::string text;
  int selStart = 0; // the caret when nothing is selected
  int selLength = 0;
};

// What a typed key does to the payee box: swallowed with the box set to `state`, or let
// through to act as it normally would.
struct KeyOutcome {
  bool swallowed = false;
  EditState state;
};

inline constexpr int kBackspace = 8;

// Auto-complete ("Auto-complete payee names"): the first entry that begins with what has
// been typed is put into the box with its untyped rest selected.
KeyOutcome autoCompletePayee(int key, const EditState &box,
                             const std::vector<std::string> &entries);

// Leaving the payee box: capitalised when "Adjust case" is ticked (also after a hyphen).
void payeeLostFocus(ChequeEntry &entry, bool adjustCase);

// Leaving the memo: capitalised when the memo case flag is set (not after a hyphen). The
// window ties that flag to "Adjust case (payee and memo)", which names the memo too.
void memoLostFocus(ChequeEntry &entry, bool memoCase);

// The date fields' inputs besides the date text itself.
struct DateFieldContext {
  text::DateOptions options;
  app::Locale locale = app::Locale::enUS();
  app::CivilDate today;
};

// setCheckDate on the date box's text: the date fields, the face's date and two-digit year.
// A text that is no date is reported and the box goes back to the last good date. False then.
bool applyCheckDate(ChequeEntry &entry, const std::string &dateText,
                    const DateFieldContext &context, app::Prompter &prompter);
// The date box as the main window fills it when it starts: today in the system's short
// form, through setCheckDate. Printing without a date of its own and the print sample take
// the same text.
bool setCheckDateToday(ChequeEntry &entry, const DateFieldContext &context,
                       app::Prompter &prompter);
// Leaving ChkDate.
bool chkDateLostFocus(ChequeEntry &entry, const DateFieldContext &context, app::Prompter &prompter);
// Leaving the two-digit year box: the number it holds as two digits, then the date again.
bool yearLostFocus(ChequeEntry &entry, const DateFieldContext &context, app::Prompter &prompter);
// A day taken in the calendar: the date box gets it in the short date form.
bool calendarPicked(ChequeEntry &entry, app::CivilDate day, const DateFieldContext &context,
                    app::Prompter &prompter);

// Click on the next cheque number: asks for a new one at (left, top) twips and stores it in
// Text9 and the settings file at once. The new number when it changed; ChkNo and Label9
// are set in `entry` too.
std::optional<std::string> editNextNumber(ChequeEntry &entry, settings::SettingsStore &store,
                                          const app::Locale &locale,
                                          const std::filesystem::path &dataFolder,
                                          const std::string &settingsFile, int left, int top);

} // namespace qm::cheque
