/*
 * Turns the main window's events on the payee, memo, date and next-number fields into changes of a
 * ChequeEntry. The payee auto-complete counts characters, not bytes, so it cuts text with the
 * UTF-8 helpers below and returns a whole new box state. Every date event ends in applyCheckDate,
 * which copies setCheckDate's fields, two-digit year and date text back into the entry.
 */
#include "core/cheque/entry_fields.h"

#include "core/app/ascii_case.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/app/short_date.h"
#include "core/cheque/messages.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_store.h"
#include "core/text/capitalize_words.h"
#include "core/text/check_date.h"
#include "core/text/messages.h"

#include <algorithm>
#include <cctype>

namespace qm::cheque {
namespace {

// The text cut into characters, each one UTF-8 sequence, so positions count what the
// user sees.
std::vector<std::string> characters(const std::string &text) {
  // A byte whose top two bits are 10 continues the sequence before it, so the two bytes of "é"
  // become one element; a stray continuation byte at the start still forms an element of its own.
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    while (i + length < text.size() &&
           (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
      ++length;
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

// The first `count` characters joined back into text; a count past the end gives the whole text.
std::string joined(const std::vector<std::string> &chars, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < std::min(count, chars.size()); ++i)
    out += chars[i];
  return out;
}

} // namespace

KeyOutcome autoCompletePayee(int key, const EditState &box,
                             const std::vector<std::string> &entries) {
  const auto chars = characters(box.text);
  const bool selected = box.selLength > 0;
  const auto left = static_cast<std::size_t>(std::max(box.selStart, 0));
  std::string search;
  // Backspace searches with the typed part less one character: on {"John Smith", 3, 7} it searches
  // "Jo" and gives {"John Smith", 2, 8}. Without a selection, the whole text less its last
  // character is searched, wherever the caret is.
  if (key == kBackspace) {
    if (box.selStart <= 1)
      return {true, {}};
    const std::size_t keep = (selected ? std::min(left, chars.size()) : chars.size()) - 1;
    search = joined(chars, keep);
  } else if (key < 32 || key > 127) {
    return {true, box};
  } else {
    // A printable key replaces the selection: typing 'h' into "Jo" searches "Joh".
    search = (selected ? joined(chars, left) : box.text) + static_cast<char>(key);
  }
  // The first matching entry wins, and the box takes that entry's own case: "joh" against "John
  // Smith" gives {"John Smith", 3, 7}.
  for (const auto &entry : entries)
    if (app::startsWithIgnoringCase(entry, search)) {
      const int typed = static_cast<int>(characters(search).size());
      const int whole = static_cast<int>(characters(entry).size());
      return {true, {entry, typed, whole - typed}};
    }
  // With no match, the key is let through and the box stays as it was.
  return {false, box};
}

void payeeLostFocus(ChequeEntry &entry, bool adjustCase) {
  if (adjustCase)
    entry.face.payee = text::CapitalizeWords(entry.face.payee, true);
  entry.payeeHasFocus = false;
}

void memoLostFocus(ChequeEntry &entry, bool memoCase) {
  if (memoCase)
    entry.face.memo = text::CapitalizeWords(entry.face.memo, false);
}

bool applyCheckDate(ChequeEntry &entry, const std::string &dateText,
                    const DateFieldContext &context, app::Prompter &prompter) {
  const auto result = text::setCheckDate(dateText, entry.dateFields, context.options,
                                         context.locale, context.today);
  // The fields are kept even when the date fails, and the year box is refreshed from them before
  // the error check.
  entry.dateFields = result.fields;
  entry.face.partialYear = entry.dateFields.text4;
  if (result.error) {
    app::reportError(prompter, *result.error, text::msg::kSetDateProcedure);
    // The box goes back to the last good date: a cheque never carries a date other than
    // the one its register line is booked with.
    entry.face.dateText = entry.dateFields.chkDate;
    return false;
  }
  entry.face.dateText = entry.dateFields.chkDate;
  return true;
}

bool setCheckDateToday(ChequeEntry &entry, const DateFieldContext &context,
                       app::Prompter &prompter) {
  return applyCheckDate(entry, app::shortDateText(context.today, context.locale), context,
                        prompter);
}

bool chkDateLostFocus(ChequeEntry &entry, const DateFieldContext &context,
                      app::Prompter &prompter) {
  return applyCheckDate(entry, entry.face.dateText, context, prompter);
}

bool yearLostFocus(ChequeEntry &entry, const DateFieldContext &context, app::Prompter &prompter) {
  // The year is made two digits and put into text4 before the date is applied, because
  // applyCheckDate copies text4 back over partialYear and would otherwise undo the edit.
  const auto year = app::readsAsNumber(entry.face.partialYear);
  entry.face.partialYear = app::formatNumber(year, app::NumberPattern::TwoDigits, context.locale);
  entry.dateFields.text4 = entry.face.partialYear;
  return applyCheckDate(entry, entry.face.dateText, context, prompter);
}

bool calendarPicked(ChequeEntry &entry, app::CivilDate day, const DateFieldContext &context,
                    app::Prompter &prompter) {
  entry.face.dateText = app::shortDateText(day, context.locale);
  return applyCheckDate(entry, entry.face.dateText, context, prompter);
}

std::optional<std::string> editNextNumber(ChequeEntry &entry, settings::SettingsStore &store,
                                          const app::Locale &locale,
                                          const std::filesystem::path &dataFolder,
                                          const std::string &settingsFile, int left, int top) {
  auto &prompter = store.prompter();
  const std::string br(app::msg::kCrLf);
  const std::string current = entry.nextNumber;
  app::InputRequest request;
  request.prompt = std::string(msg::kNextNumberHead) + current + br +
                   std::string(msg::kNextNumberExplain) + br + br + br +
                   std::string(msg::kNextNumberAsk) + br;
  request.title = std::string(app::msg::kAppTitleSpaced);
  request.defaultText = current;
  request.numeric = true;
  request.left = left;
  request.top = top;
  std::string answer = prompter.askInput(request);
  // An unchanged or blank answer saves nothing and returns no number.
  if (answer == current || app::trimBlanks(answer).empty())
    return std::nullopt;
  if (!app::isNumeric(answer, locale)) {
    prompter.message({std::string(msg::kInvalidNumberHead) + answer +
                          std::string(msg::kInvalidNumberTail) + br +
                          std::string(msg::kOnlyNumeric),
                      std::string(app::msg::kAppTitle), app::MsgIcon::Exclamation});
    return std::nullopt;
  }
  // Dots and commas are dropped, so an answer of 1,001 is stored as 1001.
  std::erase(answer, '.');
  std::erase(answer, ',');
  store.setText(settings::kNextNumberControl, answer);
  std::string error;
  // A failed save is reported, yet the entry still takes the new number and it is returned.
  if (!settings::saveData(store, dataFolder, settingsFile, &error))
    app::reportError(prompter, error, msg::kSaveNumberProcedure);
  entry.nextNumber = answer;
  entry.codedNumber = settings::InflateStr(answer);
  return answer;
}

} // namespace qm::cheque
