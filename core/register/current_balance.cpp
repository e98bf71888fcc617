/*
 * Keeps the account balance as text in `current`, with the balance file beside it. loadBalance
 * reads the file's first line, or asks for a beginning balance; showBalance and change alter
 * `current`. Each write goes through saveBalance, which replaces `current` with the
 * Standard-formatted text from savedBalance and rewrites the file only when its bytes differ.
 */
#include "core/register/current_balance.h"

#include "core/app/data_files.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/io/text_file.h"
#include "core/register/messages.h"

#include <utility>

namespace qm::reg {
namespace {

using app::NumberPattern;

// Falls back to readsAsNumber when the locale cannot parse the text, so a balance text that is not
// a number still gives a value.
app::Decimal valueOf(std::string_view text, const app::Locale &locale) {
  if (auto value = app::parseNumber(text, locale))
    return *value;
  return app::readsAsNumber(text);
}

std::string crLf(int count) {
  std::string out;
  for (int i = 0; i < count; ++i)
    out += app::msg::kCrLf;
  return out;
}

} // namespace

CurrentBalance::CurrentBalance(std::filesystem::path balanceFile) : file_(std::move(balanceFile)) {}

std::string CurrentBalance::balanceText(std::string_view currencyMark) const {
  return std::string(msg::kBalanceText) + std::string(currencyMark) + " " + current;
}

std::int64_t CurrentBalance::cents(const app::Locale &locale) const {
  return valueOf(current, locale).toCents();
}

SavedBalance savedBalance(std::string_view current, const BalanceOptions &options) {
  std::string text =
      app::formatNumber(valueOf(current, options.locale), NumberPattern::Standard, options.locale);
  // With an encoder, the line is the encoded number alone, without the prefix.
  const std::string line =
      options.encode ? options.encode(text) : std::string(msg::kBalancePrefix) + text;
  return {std::move(text), io::encodeTextLines({line})};
}

bool CurrentBalance::saveBalance(const BalanceOptions &options, std::string *error) {
  SavedBalance saved = savedBalance(current, options);
  // `current` takes the normalised text before the write, so it changes even when the write fails.
  current = std::move(saved.text);
  return io::rewriteFileIfChanged(file_, saved.fileBytes, error);
}

bool CurrentBalance::loadBalance(const BalanceOptions &options, app::Prompter &prompter,
                                 std::string *error) {
  if (app::fileExists(file_)) {
    const auto lines = io::readTextLines(file_);
    std::string text = lines && !lines->empty() ? lines->front() : std::string();
    // Decoding comes before the '=' search, and only the text after the first '=' is kept; a blank
    // result becomes 0.00.
    if (options.decode)
      text = options.decode(text);
    if (const auto eq = text.find('='); eq != std::string::npos)
      text = text.substr(eq + 1);
    if (app::trimBlanks(text).empty())
      text = "0.00";
    // A numeric text is kept exactly as written; only other text is reformatted, and this branch
    // never saves.
    current =
        app::isNumeric(text, options.locale)
            ? text
            : app::formatNumber(app::readsAsNumber(text), NumberPattern::Standard, options.locale);
    return true;
  }
  // With askAtStart set, nothing is asked here and `current` keeps its value.
  if (options.askAtStart)
    return true;
  app::InputRequest ask;
  ask.title = " " + options.documentWord + std::string(msg::kRegisterTitleTail);
  ask.prompt = std::string(msg::kBeginningNotFound) + crLf(2) +
               std::string(msg::kEnterZeroIfUnsure) + crLf(3) + std::string(msg::kEnterBeginning);
  ask.defaultText = "0.00";
  ask.numeric = true;
  const std::string answer = prompter.askInput(ask);
  current = app::trimBlanks(answer).empty()
                ? std::string()
                : app::formatNumber(valueOf(answer, options.locale), NumberPattern::Standard,
                                    options.locale);
  return saveBalance(options, error);
}

bool CurrentBalance::showBalance(const BalanceOptions &options, app::Prompter &prompter,
                                 std::string *error) {
  if (app::trimBlanks(current).empty())
    current = "0.00";
  app::InputRequest ask;
  ask.title =
      " " + options.documentWord + std::string(msg::kRegisterDashTail) + options.accountName;
  ask.prompt = std::string(msg::kSessionBalance) + crLf(2) + options.currencyMark + " " + current +
               "  " + crLf(3) + std::string(msg::kEnterNewBalance);
  ask.defaultText = current;
  ask.numeric = true;
  const std::string answer = prompter.askInput(ask);
  if (!app::trimBlanks(answer).empty())
    current = answer;
  // saveBalance then parses this Fixed2 text again and writes it in the Standard format.
  current =
      app::formatNumber(valueOf(current, options.locale), NumberPattern::Fixed2, options.locale);
  return saveBalance(options, error);
}

bool CurrentBalance::change(std::int64_t amountCents, const BalanceOptions &options,
                            std::string *error) {
  // The sum is taken in cents: a balance of 1,234.56 and an amount of -3456 give 123456 - 3456 =
  // 120000 cents, saved as 1,200.00.
  current =
      app::plainDecimal(app::Decimal::fromCents(app::addCents(cents(options.locale), amountCents)),
                        options.locale.decimalSeparator);
  return saveBalance(options, error);
}

} // namespace qm::reg
