/*
 * Computes and edits where the cheque lies on its sheet for the alignment window, in thousandths
 * of an inch. placementFor gives each of the nine buttons an orientation and a default top and
 * right margin, worked out from the record's page and cheque sizes. SheetAlignment keeps the
 * current button's placement and writes margins, offsets, button, orientation and page size into
 * the shared LayoutRecord, marking it changed. Each offset shown is the button's default margin
 * minus the saved margin, and each margin the boxes accept is checked against marginLimits.
 */
#include "core/layout/sheet_placement.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/layout/messages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qm::layout {

namespace {

// Pages are told apart by their height, as the files have always held them.
constexpr long kA4Height = 11691;
// The texts that choosePage writes for A4; 11.691 in is kA4Height in thousandths, so pageSize then
// recognises the page as A4.
constexpr const char *kA4HeightText = "11.691";
constexpr const char *kA4WidthText = "8.266";

// Halves and rounds away from zero: 5 gives 3, -5 gives -3, 4 gives 2.
long half(long value) {
  return value >= 0 ? (value + 1) / 2 : -((-value + 1) / 2);
}

struct Sizes {
  long chequeWidth, chequeHeight, pageWidth, pageHeight;
};

// Cheque sizes are inches held as numbers and page sizes are text, and both come out in
// thousandths, e.g. a checkWidth of 8.5 gives 8500.
Sizes sizesOf(const LayoutRecord &record, char sep) {
  return {std::lround(record.checkWidth * 1000), std::lround(record.checkHeight * 1000),
          thousandthsOf(record.pageWidth, sep), thousandthsOf(record.pageHeight, sep)};
}

// `line` counts from 1, and a line past the end of the file reads as empty; only the first field
// of the line is used.
std::string item(const std::vector<std::string> &lines, std::size_t line) {
  return line <= lines.size() ? io::readRecord(lines[line - 1], 1)[0] : std::string();
}

} // namespace

std::string Placement::label() const {
  return std::string(landscape ? msg::kTopLabel : msg::kBottomLabel);
}

// The help text is indexed by the button number itself, so kPlacementHelp needs an entry at every
// index from 1 to 9.
std::string Placement::help() const {
  return std::string(msg::kPlacementHelp[button]);
}

Placement placementFor(int button, const LayoutRecord &record, char decimalSeparator) {
  if (button < 1 || button > 9)
    button = 2;
  const auto s = sizesOf(record, decimalSeparator);
  // Upright, the cheque's width lies across the page; turned, its height does, and its width runs
  // down the page. Worked example: with an 8500 × 11000 page and an 8500 × 3500 cheque,
  // portraitSpare is 0, landscapeSpare is 5000 and farTop is 2500, so button 2 gives top 2500 and
  // right 2500. A spare goes negative when the cheque is bigger than the page.
  const long portraitSpare = s.pageWidth - s.chequeWidth;
  const long landscapeSpare = s.pageWidth - s.chequeHeight;
  const long farTop = s.pageHeight - s.chequeWidth;
  // Buttons 1, 5 and 6 are upright and all others are landscape; the default branch is button 2.
  switch (button) {
  case 1:
    return {1, false, 0, half(portraitSpare)};
  case 5:
    return {5, false, 0, portraitSpare};
  case 6:
    return {6, false, 0, 0};
  case 3:
    return {3, true, farTop, landscapeSpare};
  case 4:
    return {4, true, farTop, 0};
  case 7:
    return {7, true, 0, landscapeSpare};
  case 8:
    return {8, true, 0, half(landscapeSpare)};
  case 9:
    return {9, true, 0, 0};
  default:
    return {2, true, farTop, half(landscapeSpare)};
  }
}

int savedButton(const LayoutRecord &record) {
  // Only a single digit from 1 to 9 counts as saved; a blank, "10" or a letter falls back
  // according to the orientation.
  const auto text = app::trimBlanks(record.alignPosition);
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9')
    return text[0] - '0';
  return record.landscape ? 2 : 1;
}

MarginLimits marginLimits(const LayoutRecord &record, char decimalSeparator) {
  const auto s = sizesOf(record, decimalSeparator);
  // In landscape the cheque's width runs along the page's height (the top margin's axis).
  const long across = record.landscape ? s.chequeHeight : s.chequeWidth;
  const long down = record.landscape ? s.chequeWidth : s.chequeHeight;
  // A negative spare is raised to 0, so neither limit is ever negative.
  return {std::max(0L, s.pageWidth - across), std::max(0L, s.pageHeight - down)};
}

SheetAlignment::SheetAlignment(LayoutRecord &record, char decimalSeparator, app::Prompter &prompter)
    : record_(record), sep_(decimalSeparator), prompter_(prompter),
      placement_(placementFor(savedButton(record), record, decimalSeparator)) {}

PageSize SheetAlignment::pageSize() const {
  // Any page height other than exactly 11691 thousandths reads as Letter.
  return thousandthsOf(record_.pageHeight, sep_) == kA4Height ? PageSize::A4 : PageSize::Letter;
}

long SheetAlignment::margin(const std::string &text) const {
  return thousandthsOf(text, sep_);
}

std::string SheetAlignment::rightBox() const {
  return inchesText(margin(record_.marginRight), sep_);
}

std::string SheetAlignment::topBox() const {
  return inchesText(margin(record_.marginTop), sep_);
}

std::string SheetAlignment::offsetXBox() const {
  // For example, a default right of 2500 with a saved right margin of 2400 shows an offset of 100
  // thousandths.
  return inchesText(placement_.right - margin(record_.marginRight), sep_);
}

std::string SheetAlignment::offsetYBox() const {
  return inchesText(placement_.top - margin(record_.marginTop), sep_);
}

bool SheetAlignment::place(long right, long top) {
  // Leaving a box unchanged is no change: the saved texts stay as they were written.
  if (right == margin(record_.marginRight) && top == margin(record_.marginTop))
    return true;
  // The unchanged-box test above comes first, so a saved place that is already outside the limits
  // is not refused when the user merely leaves a box.
  const auto limits = marginLimits(record_, sep_);
  if (right < 0 || top < 0 || right > limits.right || top > limits.top) {
    prompter_.beep();
    return false;
  }
  record_.marginRight = inchesText(right, sep_);
  record_.marginTop = inchesText(top, sep_);
  // The offsets are recomputed from the new margins so that all four boxes stay consistent.
  record_.offsetX = offsetXBox();
  record_.offsetY = offsetYBox();
  record_.changed = true;
  return true;
}

void SheetAlignment::choose(int button) {
  // The orientation must be in the record before marginLimits runs below, because the limits
  // depend on which way the cheque lies.
  record_.landscape = placementFor(button, record_, sep_).landscape;
  placement_ = placementFor(button, record_, sep_);
  record_.alignPosition = std::to_string(placement_.button);
  // A default place off a page too small for the cheque is held at its edge.
  const auto limits = marginLimits(record_, sep_);
  record_.marginRight = inchesText(std::clamp(placement_.right, 0L, limits.right), sep_);
  record_.marginTop = inchesText(std::clamp(placement_.top, 0L, limits.top), sep_);
  record_.offsetX = offsetXBox();
  record_.offsetY = offsetYBox();
  record_.changed = true;
}

namespace {
// An offset above 6 in is taken for a slip of the keyboard.
long offsetOf(const std::string &typed, char sep) {
  // Anything above 6000 thousandths becomes 0, e.g. a typed "7" gives no offset; negative offsets
  // pass through unchanged.
  const long offset = thousandthsOf(app::dropInnerMinus(typed), sep);
  return offset > 6000 ? 0 : offset;
}
} // namespace

bool SheetAlignment::setOffsetX(const std::string &typed) {
  // A larger offset means a smaller margin: with a default right of 2500, a typed 0.1 asks for a
  // right margin of 2400 and keeps the current top.
  return place(placement_.right - offsetOf(typed, sep_), margin(record_.marginTop));
}

bool SheetAlignment::setOffsetY(const std::string &typed) {
  return place(margin(record_.marginRight), placement_.top - offsetOf(typed, sep_));
}

bool SheetAlignment::setRight(const std::string &typed) {
  return place(margin(typed), margin(record_.marginTop));
}

bool SheetAlignment::setTop(const std::string &typed) {
  return place(margin(record_.marginRight), margin(typed));
}

void SheetAlignment::choosePage(PageSize size) {
  const bool a4 = size == PageSize::A4;
  // Choosing the page size that is already set leaves the record untouched.
  if ((pageSize() == PageSize::A4) == a4)
    return;
  // The sizes are written with a point and then passed to useDecimalSeparator with the account's
  // separator.
  record_.pageHeight = a4 ? kA4HeightText : "11";
  record_.pageWidth = a4 ? kA4WidthText : "8.5";
  record_.useDecimalSeparator(sep_);
  record_.changed = true;
  const auto limits = marginLimits(record_, sep_);
  const long right = margin(record_.marginRight), top = margin(record_.marginTop);
  // Only a margin beyond the new limits is pulled in to its limit. The button's default place is
  // not recomputed here; applyPage does that.
  if (right > limits.right || top > limits.top)
    place(std::min(right, limits.right), std::min(top, limits.top));
}

void SheetAlignment::applyPage() {
  // Overwrites both margins with the current button's default place, recomputed for the current
  // page size.
  choose(placement_.button);
}

bool SheetAlignment::restore(const std::filesystem::path &layoutFile) {
  // The record is marked changed before the file is read, so it stays marked even when the file is
  // missing.
  record_.changed = true;
  const auto lines = app::fileExists(layoutFile) ? io::readTextLines(layoutFile) : std::nullopt;
  if (!lines) {
    prompter_.message(
        {std::string(app::msg::kFilePrefix) + layoutFile.string() + std::string(msg::kNotFound),
         std::string(msg::kLayoutEditorTitleSpaced), app::MsgIcon::Exclamation});
    return false;
  }
  // Fixed line numbers in the layout file: 2 is the button, 3 the orientation ("1" means
  // landscape), 6 and 7 the top and right margins, 32 and 33 the offsets, and 34 and 35 the page
  // height and width.
  record_.alignPosition = item(*lines, 2);
  record_.landscape = app::trimBlanks(item(*lines, 3)) == "1";
  record_.marginTop = item(*lines, 6);
  record_.marginRight = item(*lines, 7);
  record_.offsetX = item(*lines, 32);
  record_.offsetY = item(*lines, 33);
  // A file from before page sizes were kept is on Letter.
  const auto height = item(*lines, 34), width = item(*lines, 35);
  record_.pageHeight = app::trimBlanks(height).empty() ? "11" : height;
  record_.pageWidth = app::trimBlanks(width).empty() ? "8.5" : width;
  record_.useDecimalSeparator(sep_);
  // The default place is recomputed from the restored button, so the offset boxes match the
  // restored margins.
  placement_ = placementFor(savedButton(record_), record_, sep_);
  return true;
}

std::string printSampleText(const std::string &documentWord) {
  const std::string word = app::lowerAscii(documentWord);
  std::string text(msg::kPrintSampleText);
  const std::string check = "check";
  // The search is case-sensitive, so only a lowercase "check" is replaced. A "check" followed by
  // any letter is skipped, so "checks" also stays as written.
  for (auto at = text.find(check); at != std::string::npos; at = text.find(check, at)) {
    const auto end = at + check.size();
    if (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) {
      at = end; // a longer word ("checkbook")
      continue;
    }
    text.replace(at, check.size(), word);
    // The search resumes after the inserted word, so a document word that itself contains "check"
    // is not matched again and the loop cannot repeat endlessly.
    at += word.size();
  }
  return text;
}

} // namespace qm::layout
