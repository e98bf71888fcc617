#pragma once
// The amount box of the main window: what each change of its text does to the amount value
// and the words lines.
#include "core/app/locale.h"
#include "core/app/prompter.h"
#include "core/cheque/cheque_entry.h"
#include "core/text/words_options.h"

#include <string>

namespace qm::settings {
class AccountSettings;
}

namespace qm::cheque {

struct AmountBoxSettings {
  text::WordsOptions words;
  bool twoLines = false; // chk2Lines "Two-line print"
  std::string documentWord = "Check";
  app::Locale locale = app::Locale::enUS();
};

// The amount box's settings as the account's settings and the locale make them.
AmountBoxSettings amountBoxSettingsFrom(const settings::AccountSettings &values,
                                        const app::Locale &locale);

// Assigns the amount box's text and runs its Change, as typing or code would.
void setAmountText(ChequeEntry &entry, std::string text, const AmountBoxSettings &settings,
                   app::Prompter &prompter);

// The Change rules for the text the box holds now: limits, amount value, words lines.
void amountChanged(ChequeEntry &entry, const AmountBoxSettings &settings, app::Prompter &prompter);

// Got focus: clears the amount-left flag and remembers whether the box held text. False
// when the payee box is empty: the user is told, and the window puts the focus there.
bool amountGotFocus(ChequeEntry &entry, app::Prompter &prompter);

// Lost focus: the text is shown formatted with "#,0.00" (a box left empty shows "0.00").
void amountLostFocus(ChequeEntry &entry, const AmountBoxSettings &settings,
                     app::Prompter &prompter);

// Two-line print: where the words are cut into the first line (1-based, as the original).
std::size_t twoLineCut(const std::string &words);

} // namespace qm::cheque
