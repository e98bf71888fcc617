/*
 * Stores the endorsement stamp's left and top margins in a one-line file beside the layout, and
 * checks what is left in the margin and stamp-count boxes. Each leave function returns the text
 * the box should then show, with a refusal message when the input was rejected. On a refusal, the
 * box shows a default or the nearest allowed value instead of the typed text.
 */
#include "core/layout/endorsement.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/layout/messages.h"

namespace qm::layout {

namespace {

LeftBox leaveMargin(const std::string &typed, const app::Locale &locale, const char *fallback,
                    std::string_view refusal) {
  // The box lets only a number through; one given without it (the command line) is held to
  // the same. Left empty it reads as 0.
  if (!typed.empty() && !app::typableAsNumber(typed, true))
    return {fallback, app::msg::notTypable(typed, msg::kMarginBox)};
  // Read in the locale's format and scaled to hundredths, so the allowed range is -2.00 to 2.00;
  // "1.5" gives 150, which is shown as "1.50".
  const auto hundredths = app::readAmount(typed, locale).scaled(2);
  if (hundredths > 200 || hundredths < -200)
    return {fallback, std::string(refusal)};
  return {app::formatCents(hundredths, app::NumberPattern::Grouped2, locale), std::nullopt};
}

} // namespace

std::string stampMarginsFileName(const std::string &layoutFile) {
  // The margins file shares the layout's file name with an 'E' before it: "A.txt" becomes
  // "EA.txt".
  return "E" + layoutFile;
}

StampMargins readStampMargins(const std::filesystem::path &file) {
  StampMargins margins;
  const auto lines = io::readTextLines(file);
  // A missing or empty file leaves the default margins; only the first line's two items are read.
  if (!lines || lines->empty())
    return margins;
  const auto items = io::readRecord(lines->front(), 2);
  margins.left = items[0];
  margins.top = items[1];
  return margins;
}

bool writeStampMargins(const std::filesystem::path &file, const StampMargins &margins,
                       std::string *error) {
  return io::rewriteTextLines(file, {io::writeRecord({margins.left, margins.top})}, error);
}

LeftBox leaveStampLeft(const std::string &typed, const app::Locale &locale) {
  return leaveMargin(typed, locale, kDefaultStampLeft, msg::kLeftMarginRange);
}

LeftBox leaveStampTop(const std::string &typed, const app::Locale &locale) {
  return leaveMargin(typed, locale, kDefaultStampTop, msg::kTopMarginRange);
}

LeftBox leaveStampCount(const std::string &typed) {
  if (!typed.empty() && !app::typableAsNumber(typed, false))
    return {"1", "'" + typed + std::string(msg::kNotAStampCount)};
  // Empty reads as 0 and is raised to 1 without a message.
  const auto count = app::readsAsNumber(typed).scaled(0);
  if (count > kMaximumStamps)
    return {std::to_string(kMaximumStamps), std::string(msg::kMaximumStamps)};
  return {std::to_string(count < 1 ? 1 : count), std::nullopt};
}

bool endorseEnabled(const std::string &toDo) {
  // A count of one or more enables endorsing; empty or 0 does not.
  return app::readsAsNumber(toDo).scaled(0) > 0;
}

std::string endorseTitle(const std::string &documentWord, const std::string &accountName) {
  return std::string(msg::kEndorseTitleHead) + documentWord +
         std::string(msg::kEndorseTitleMiddle) + accountName;
}

} // namespace qm::layout
