/*
 * Keeps the amount box's text, value and words lines in step. Every text change goes through
 * setAmountText into amountChanged, which reads the cents, builds the words and splits them over
 * two lines when asked. A too high or negative amount is told and replaced by "0.00" through
 * setAmountText, so amountChanged runs again on that text. The focus handlers set amountLeft and
 * amountWasFilled, which steer both functions.
 */
#include "core/cheque/amount_box.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/cheque/messages.h"
#include "core/settings/text_options.h"
#include "core/text/amount_words.h"

namespace qm::cheque {

AmountBoxSettings amountBoxSettingsFrom(const settings::AccountSettings &values,
                                        const app::Locale &locale) {
  return {settings::wordsOptionsFrom(values), values.printsTwoLines(), values.documentWord, locale};
}
namespace {

// The longest first words line to search for a cut, and the most characters the second line keeps.
constexpr std::size_t kFirstLineLength = 85;
constexpr std::size_t kSecondLineLength = 90;

// "Formatted with 0.00": a text the locale reads as a number is written with two decimals;
// any other text comes back as it is, as the system's formatting does.
std::string fixed2(const std::string &text, const app::Locale &locale) {
  const auto value = app::parseNumber(text, locale);
  return value ? app::formatNumber(*value, app::NumberPattern::Fixed2, locale) : text;
}

std::string grouped(const std::string &text, const app::Locale &locale) {
  const auto value = app::parseNumber(text, locale);
  return value ? app::formatNumber(*value, app::NumberPattern::Grouped2, locale) : text;
}

void tell(app::Prompter &prompter, std::string text, app::MsgIcon icon) {
  prompter.message(
      {std::move(text), std::string(app::msg::kAppTitle), icon, app::MsgButtons::Ok, 0});
}

} // namespace

std::size_t twoLineCut(const std::string &words) {
  const std::string first = app::firstCharacters(words, kFirstLineLength);
  // A first line ending in '*' is cut after it; otherwise the cut is just after its last blank, as
  // a 1-based position. For "Ten Dollars" the blank is at index 3, so the cut is 4. With no blank
  // at all, the cut is 1.
  if (!first.empty() && first.back() == '*')
    return first.size();
  const auto blank = first.rfind(' ');
  return blank == std::string::npos ? 1 : blank + 1;
}

bool amountGotFocus(ChequeEntry &entry, app::Prompter &prompter) {
  entry.amountLeft = false;
  // Read when the box loses focus: a box that was empty on entry gets its text rebuilt from the
  // value.
  entry.amountWasFilled = !entry.face.amountText.empty();
  if (!entry.face.payee.empty())
    return true;
  prompter.message({std::string(msg::kPayeeFirst), std::string(app::msg::kAppTitle),
                    app::MsgIcon::Exclamation, app::MsgButtons::Ok, 0});
  return false;
}

void amountLostFocus(ChequeEntry &entry, const AmountBoxSettings &settings,
                     app::Prompter &prompter) {
  if (entry.face.isVoid())
    return;
  entry.amountLeft = true;
  if (!entry.amountWasFilled) {
    // The value is read in the locale first and, failing that, as a plain number; its sign is
    // dropped before grouping.
    app::Decimal value = app::parseNumber(entry.amountValue, settings.locale)
                             .value_or(app::readsAsNumber(entry.amountValue));
    value.negative = false;
    setAmountText(entry, app::formatNumber(value, app::NumberPattern::Grouped2, settings.locale),
                  settings, prompter);
  }
  // A zero amount, or a box left empty, becomes "0.00" before the grouping below.
  if (app::readsAsNumber(entry.face.amountText).isZero())
    setAmountText(entry, "0.00", settings, prompter);
  setAmountText(entry, grouped(entry.face.amountText, settings.locale), settings, prompter);
}

void setAmountText(ChequeEntry &entry, std::string text, const AmountBoxSettings &settings,
                   app::Prompter &prompter) {
  entry.face.amountText = std::move(text);
  amountChanged(entry, settings, prompter);
}

void amountChanged(ChequeEntry &entry, const AmountBoxSettings &settings, app::Prompter &prompter) {
  const std::string &text = entry.face.amountText;
  if (entry.face.isVoid())
    return;
  entry.amountCents = app::readAmountCents(text, settings.locale);
  entry.amountValue = text;
  // Above 100,000,000.00 is refused: "100000000.01" scales to 10000000001. The reset runs this
  // function again on "0.00", so the return stops the rest.
  if (app::readsAsNumber(text).scaled(2) > 100000000LL * 100) {
    tell(prompter, std::string(msg::kAmountTooHigh), app::MsgIcon::Information);
    setAmountText(entry, "0.00", settings, prompter);
    return;
  }
  // Grouped text becomes plain two decimals before the words are made, as "1,250" to "1250.00" in
  // en-US.
  if (text.find(',') != std::string::npos)
    entry.amountValue = fixed2(text, settings.locale);
  if (entry.amountValue.empty())
    entry.amountValue = "0.00";

  const auto words = text::AmountToWords(entry.amountValue, settings.words, settings.locale);
  entry.face.wordsLine = words.line;
  if (words.amountWord2)
    entry.amountWord2 = *words.amountWord2;
  std::string firstLine = words.line;
  if (settings.twoLines) {
    // The second line is the words from the cut's character on, then any second words, kept to 90
    // characters.
    const std::size_t cut = twoLineCut(words.line);
    entry.amountWord2 =
        app::firstCharacters(words.line.substr(cut - 1) + entry.amountWord2, kSecondLineLength);
    firstLine = words.line.substr(0, cut);
  }
  entry.amountWord = firstLine;

  // While the box has focus the value is the text fixed to two decimals; after it has been left,
  // the value stays as set above.
  if (!entry.amountLeft)
    entry.amountValue = fixed2(text, settings.locale);
  if (app::readsAsNumber(entry.amountValue).negative) {
    tell(prompter,
         std::string(msg::kNegativeHead) + settings.documentWord + std::string(msg::kNegativeTail),
         app::MsgIcon::Exclamation);
    setAmountText(entry, "0.00", settings, prompter);
  }
}

} // namespace qm::cheque
