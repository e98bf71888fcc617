/*
 * Fits and draws a cheque's fields from a LayoutRecord, the settings and the ChequeFace, or from
 * fixed sample texts in the sample view. Each text is drawn twice: on target_, shifted by the page
 * origin, and on chequePicture_ at the cheque's own coordinates. The printed* methods do the
 * fitting and also tell whether text was lost, so cutFields can run them against a measuring
 * surface. printToObject fixes origin_ and then runs the drawing steps in order.
 */
#include "core/layout/cheque_renderer.h"

#include "core/app/error_report.h"
#include "core/app/locale.h"
#include "core/app/plain_text.h"
#include "core/layout/messages.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace qm::layout {

namespace {

// Texts are UTF-8 inside the program; cutting and padding count characters, not bytes.
using app::bytesOfCharacters;
using app::characterCount;

// Removes one whole UTF-8 character from the front, never part of one.
void dropFirstCharacter(std::string &text) {
  text.erase(0, bytesOfCharacters(text, 1));
}

// Blanks added on the right or characters dropped beyond the 60th.
std::string padded(std::string_view text) {
  // Example: with the 60 characters named above, "Hi" gains 58 blanks, and a 70-character text
  // keeps only its first 60.
  const auto count = characterCount(text);
  if (count >= kPaddedLength)
    return std::string(text.substr(0, bytesOfCharacters(text, kPaddedLength)));
  return std::string(text) + std::string(kPaddedLength - count, ' ');
}

std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ')
      out += c;
  return out;
}

// Whether `part` holds a character other than those of `spare` (blanks, fillers).
bool holdsText(std::string_view part, std::string_view spare) {
  return part.find_first_not_of(spare) != std::string_view::npos;
}

// Whether `full` holds text past its first `shown` characters.
bool losesText(std::string_view full, std::size_t shown, std::string_view spare) {
  // Only the rest after the first `shown` characters is tested, so a cut that dropped only blanks
  // or fillers counts as no loss.
  return holdsText(full.substr(bytesOfCharacters(full, shown)), spare);
}

std::size_t paddedCount(std::string_view text) {
  return std::min<std::size_t>(characterCount(text), kPaddedLength);
}

std::string zs(int count) {
  return std::string(count, 'z');
}

// The sample view draws these in place of the face's texts; each one is a label and a run of 'z'
// ended by 'o'.
const std::string kSampleNotes[3] = {"Notes line 1 " + zs(41) + "o", "Notes line 2 " + zs(53) + "o",
                                     "Notes line 3 " + zs(47) + "o"};
const std::string kSamplePayee = "Payee " + zs(50) + "o";
const std::string kSampleWords1 = "Word Amount " + zs(73) + " ";
const std::string kSampleWords2 = "WAmt Line2 " + zs(73) + " ";
const std::string kSampleMemo = "Memo/account " + zs(46) + "o";

} // namespace

// X start and Y Pos get the offsets 25 and -180 from twipsOf; X end, the limit of the text, gets
// none.
FieldBox fieldBox(const LayoutRecord &record, Field field, char decimalSeparator) {
  const auto &position = record.at(field);
  return {twipsOf(position.xStart, decimalSeparator, 25),
          twipsOf(position.yPos, decimalSeparator, -180), twipsOf(position.xEnd, decimalSeparator)};
}

std::string ChequeRenderer::previewCaption() const {
  return std::string(sampleView ? msg::kSamplePreview : msg::kActualPreview);
}

Point pageOrigin(const LayoutRecord &record, char decimalSeparator) {
  const long right = twipsOf(record.marginRight, decimalSeparator);
  const long top = twipsOf(record.marginTop, decimalSeparator);
  // In landscape the margins swap axes: the top margin gives the X and the right margin the Y of
  // the cheque's corner.
  return record.landscape ? Point{top, right} : Point{right, top};
}

void ChequeRenderer::reloadDoc() {
  if (!pagePreview_.shown() && !chequePicture_.shown())
    return; // no window shows them: drawing them would be wasted
  const char sep = settings_.decimalSeparator;
  long pageWidth = twipsOf(record_.pageWidth, sep);
  long pageHeight = twipsOf(record_.pageHeight, sep);
  if (record_.landscape)
    std::swap(pageWidth, pageHeight);
  try {
    pagePreview_.clear(pageWidth, pageHeight);
    chequePicture_.clear(std::lround(record_.checkWidth * 1440),
                         std::lround(record_.checkHeight * 1440));
  } catch (const std::exception &error) {
    app::reportError(prompter_,
                     std::string(error.what()) + " (" + printerDeviceName + ")\r\n" +
                         std::string(msg::kDriverHelp),
                     msg::kProcReloadDoc);
    return;
  }
  target_ = &pagePreview_;
  printToObject();
}

void ChequeRenderer::draw(long x, long y, std::string_view text) {
  // kPrintShift moves only the text on the target while printing; the cheque picture gets the same
  // text at the field's own spot, with no origin or shift.
  target_->drawText(origin_.x + x + (printing ? kPrintShift : 0), origin_.y + y, text);
  chequePicture_.drawText(x, y, text);
}

void ChequeRenderer::setFieldFont(FontRowId row) {
  const auto &font = record_.font(row);
  // Bold and italic are on only when the font row holds "X". The cheque picture copies the
  // target's font, so both surfaces draw the text in the same font.
  target_->setFont({font.font, inchesOf(font.size, settings_.decimalSeparator), font.bold == "X",
                    font.italic == "X"});
  chequePicture_.setFont(target_->font());
}

std::string ChequeRenderer::cutString(std::string_view raw, long desiredLength) {
  try {
    std::string result(raw);
    if (target_->textWidth(result) < desiredLength)
      return result;
    // The longest start of the text that is not wider than the space, found by halving:
    // measuring again after every dropped character took minutes on a long payee.
    std::size_t fits = 0, tooWide = characterCount(raw) + 1;
    // Invariant: the first `fits` characters fit, and the first `tooWide` do not. tooWide starts
    // one past the length and is never measured. Each pass halves the gap, so a 100-character
    // payee takes about 7 measures, and the loop ends when tooWide is fits + 1.
    while (tooWide - fits > 1) {
      const std::size_t middle = fits + (tooWide - fits) / 2;
      if (target_->textWidth(raw.substr(0, bytesOfCharacters(raw, middle))) > desiredLength)
        tooWide = middle;
      else
        fits = middle;
    }
    result = std::string(raw.substr(0, bytesOfCharacters(raw, fits)));
    // When 50 twips or more are still free and text was dropped, the next character is kept as
    // well, even though the search found that longer start wider than the space.
    if (desiredLength - target_->textWidth(result) >= 50 && result.size() < raw.size())
      result = std::string(raw.substr(0, bytesOfCharacters(raw, characterCount(result) + 1)));
    return result;
  } catch (const std::exception &error) {
    // After the report a failed measure yields an empty text, so the field prints blank.
    app::reportError(prompter_, error.what(), msg::kProcTrimString);
    return {};
  }
}

void ChequeRenderer::drawNotes() {
  setFieldFont(FontRowId::Notes);
  const auto notes = box(Field::Notes);
  // Each notes line sits one ySpace below the last, and every line is cut to the box before it is
  // padded.
  const long space = twipsOf(record_.at(Field::Notes).ySpace, settings_.decimalSeparator);
  for (int line = 0; line < 3; ++line) {
    const auto &text = sampleView ? kSampleNotes[line] : face_.notes[line];
    draw(notes.x, notes.y + line * space, padded(cutString(text, notes.limit - notes.x)));
  }
}

void ChequeRenderer::drawDate() {
  setFieldFont(FontRowId::Date);
  const auto date = box(Field::Date);
  // Date formats 15 to 19 print each digit alone at a fixed pitch, with the blanks removed and at
  // most 8 characters kept; any other format prints the date text in one piece.
  if (settings_.dateFormat >= 15 && settings_.dateFormat <= 19) {
    const double spacing = inchesOf(settings_.blockSpacing, settings_.decimalSeparator);
    const long pitch = std::lround(settings_.dialogDigitWidth + spacing * 56.7) + 30;
    std::string digits = withoutBlanks(face_.dateText);
    digits.resize(bytesOfCharacters(digits, 8));
    const std::string letters = lettersOfDigits(
        printedIndicator(settings_.dateIndicator, settings_.dateFormat, settings_.wordLanguage),
        characterCount(digits));
    std::vector<long> centres;
    long offset = 0;
    // offset grows by one pitch per character, while i steps by the character's byte length, so a
    // multibyte character is drawn as one.
    for (std::size_t i = 0; i < digits.size(); offset += pitch) {
      const auto length = bytesOfCharacters(std::string_view(digits).substr(i), 1);
      const std::string digit = digits.substr(i, length);
      draw(date.x + offset, date.y, digit);
      if (!letters.empty())
        centres.push_back(date.x + offset + target_->textWidth(digit) / 2);
      i += length;
    }
    if (!letters.empty())
      drawDateIndicator(letters, centres, date.y);
    return;
  }
  // The padding comes first, so a numeric date loses its padding blanks along with its inner ones,
  // while a date with a comma keeps them.
  std::string text = padded(face_.dateText);
  // A date with a month name keeps its blanks; a numeric one is printed without them.
  if (text.find(',') == std::string::npos)
    text = withoutBlanks(text);
  draw(date.x, date.y, text);
}

void ChequeRenderer::drawDateIndicator(std::string_view letters, const std::vector<long> &centres,
                                       long top) {
  const auto &indicator = settings_.dateIndicator;
  const auto &dateFont = record_.font(FontRowId::Date);
  target_->setFont(
      {indicator.font.empty() ? dateFont.font : indicator.font, indicator.sizeTenths / 10.0});
  chequePicture_.setFont(target_->font());
  // belowThousandths times 1.44 turns thousandths of an inch into twips (1440 per inch): 100 puts
  // the letters 144 twips below the digits' top.
  const long y = top + std::lround(indicator.belowThousandths * 1.44);
  // Letters pair with centres by position, and surplus letters or centres are skipped. Each letter
  // is one byte of `letters`, centred on its digit by half its own width.
  for (std::size_t i = 0; i < centres.size() && i < letters.size(); ++i) {
    const std::string letter(1, letters[i]);
    draw(centres[i] - target_->textWidth(letter) / 2, y, letter);
  }
}

// The longest right end of `full` that is narrower than `width` on the target, as the
// amount and a words line without fraction are fitted: from the front they lose their
// fillers first, and past those their text, which makes them cut.
ChequeRenderer::Printed ChequeRenderer::rightEndThatFits(const std::string &full, long width,
                                                         std::string_view fillers) {
  // Example: "****12.50" in a space narrower than itself but wider than "*12.50" drops three
  // asterisks and is not cut; a space narrower than "12.50" drops a digit as well and is cut.
  std::string line = full;
  while (!line.empty() && target_->textWidth(line) >= width)
    dropFirstCharacter(line);
  const std::string_view dropped = std::string_view(full).substr(0, full.size() - line.size());
  const bool cut = holdsText(dropped, fillers);
  return {std::move(line), {}, cut};
}

ChequeRenderer::Printed ChequeRenderer::printedWords() {
  setFieldFont(FontRowId::WordAmount);
  const auto words = box(Field::WordAmount);
  const long width = words.limit - words.x;
  const std::string &wordsLine = sampleView ? kSampleWords1 : face_.wordsLine;
  Printed printed;
  // Without a fraction the words are right-aligned behind kFillerRun asterisks or blanks and
  // trimmed from the front. The second line holds the sample's text in the sample view and is
  // empty otherwise.
  if (settings_.noFraction) {
    printed = rightEndThatFits(std::string(kFillerRun, settings_.fillers ? '*' : ' ') + wordsLine,
                               width, " *");
    if (settings_.twoLines)
      printed.line2 = cutString(sampleView ? kSampleWords2 : std::string(), width);
    return printed;
  }
  const std::string cut = cutString(wordsLine, width);
  std::size_t length = characterCount(cut);
  if (!cut.empty() && cut.back() != '*' && cut.back() != 'z') {
    const auto blank = cut.rfind(' ');
    length = blank == std::string::npos ? 0 : characterCount(cut.substr(0, blank + 1));
  }
  printed.line1 = wordsLine.substr(0, bytesOfCharacters(wordsLine, length));
  std::size_t shown = length;
  if (settings_.twoLines) {
    // The character at the cut starts line 2 again, as the words were always split.
    const std::size_t start = length == 0 ? 0 : length - 1;
    std::string remainder = wordsLine.substr(bytesOfCharacters(wordsLine, start));
    if (settings_.fillers)
      remainder += std::string(kFillerRun, '*');
    printed.line2 = cutString(sampleView ? kSampleWords2 : remainder, width);
    // shown reaches as far into the words as either line does, so loss is judged after both lines.
    shown = std::max(shown, start + characterCount(printed.line2));
  }
  printed.cut = losesText(wordsLine, shown, " *");
  return printed;
}

void ChequeRenderer::drawWords() {
  const auto printed = printedWords();
  const auto words = box(Field::WordAmount);
  draw(words.x, words.y, printed.line1);
  if (settings_.twoLines) {
    const long space = twipsOf(record_.at(Field::WordAmount).ySpace, settings_.decimalSeparator);
    draw(words.x, words.y + space, printed.line2);
  }
}

ChequeRenderer::Printed ChequeRenderer::printedPayee() {
  setFieldFont(FontRowId::Payee);
  const auto payee = box(Field::Payee);
  const std::string &text = sampleView ? kSamplePayee : face_.payee;
  const std::string shown = cutString(text, payee.limit - payee.x);
  // Loss is judged past what padded keeps of the cut text, with blanks ignored.
  return {padded(shown), {}, losesText(text, paddedCount(shown), " ")};
}

ChequeRenderer::Printed ChequeRenderer::printedMemo() {
  setFieldFont(FontRowId::Memo);
  const auto memo = box(Field::Memo);
  const std::string &text = sampleView ? kSampleMemo : face_.memo;
  // A blank is added before cutting, but loss is still judged on the memo without it.
  const std::string shown = cutString(text + " ", memo.limit - memo.x);
  return {padded(shown), {}, losesText(text, paddedCount(shown), " ")};
}

std::vector<CutField> ChequeRenderer::cutFields(app::Surface &measure) {
  // Swapping target_ lets the same fitting code measure on `measure`, and target_ is restored
  // after the four fields. setFieldFont still sets chequePicture_'s font along the way.
  app::Surface *const kept = target_;
  target_ = &measure;
  std::vector<CutField> cut;
  auto check = [&](Field field, const Printed &printed) {
    if (printed.cut)
      cut.push_back({field, app::trimBlanks(printed.line1 + " " + printed.line2)});
  };
  check(Field::Payee, printedPayee());
  check(Field::Amount, printedAmount());
  check(Field::WordAmount, printedWords());
  check(Field::Memo, printedMemo());
  target_ = kept;
  return cut;
}

std::string ChequeRenderer::amountText() const {
  std::string text;
  if (sampleView) {
    text = "999" + std::string(1, app::programGroupSeparator(settings_.decimalSeparator)) + "999" +
           std::string(1, settings_.decimalSeparator) + "99";
  } else {
    text = face_.amountText;
  }
  // leftFillers puts 17 asterisks in front, which rightEndThatFits drops first when the width is
  // short; asteriskRight adds one asterisk at the end.
  if (settings_.leftFillers)
    text.insert(0, 17, '*');
  if (settings_.asteriskRight)
    text += '*';
  return text;
}

ChequeRenderer::Printed ChequeRenderer::printedAmount() {
  setFieldFont(FontRowId::Amount);
  const auto &position = record_.at(Field::Amount);
  // The width is taken from the raw X start and X end, with no offset on either.
  const long width = twipsOf(position.xEnd, settings_.decimalSeparator) -
                     twipsOf(position.xStart, settings_.decimalSeparator);
  Printed printed = rightEndThatFits(amountText(), width, "*");
  printed.line1 = padded(printed.line1);
  return printed;
}

void ChequeRenderer::drawAmount() {
  const auto amount = box(Field::Amount);
  draw(amount.x, amount.y, printedAmount().line1);
}

void ChequeRenderer::drawSignature() {
  if (!face_.signature)
    return;
  const auto signature = box(Field::Signature);
  const auto &picture = *face_.signature;
  if (face_.isVoid()) {
    draw(signature.x, signature.y, std::string(25, '*'));
  } else {
    // The picture is centred vertically on the field's Y: a 600-twip-high picture at y 2000 starts
    // at 1700.
    const long top = signature.y - picture.height / 2;
    target_->drawPicture(picture, origin_.x + signature.x + (printing ? kPrintShift : 0),
                         origin_.y + top);
    chequePicture_.drawPicture(picture, signature.x, top);
  }
}

void ChequeRenderer::drawAddress() {
  if (!address)
    return;
  const auto &placement = address->placement;
  const auto &payeeFont = record_.font(FontRowId::Payee);
  // Each part falls back to the payee font: the name when the placement's is empty, and the size
  // when it is 0. Bold and italic always come from the payee font.
  target_->setFont({placement.fontName.empty() ? payeeFont.font : placement.fontName,
                    placement.fontSize > 0 ? static_cast<double>(placement.fontSize)
                                           : inchesOf(payeeFont.size, settings_.decimalSeparator),
                    payeeFont.bold == "X", payeeFont.italic == "X"});
  chequePicture_.setFont(target_->font());
  const auto block = addressBox(placement);
  long y = block.y;
  for (const auto &line : address->lines) {
    // Each address line is cut to the box but not padded, and each next line steps down by the
    // placement's spacing.
    draw(block.x, y, cutString(line, block.limit - block.x));
    y += block.spacing;
  }
}

void ChequeRenderer::printToObject() {
  app::Surface &target = *target_;
  const char sep = settings_.decimalSeparator;
  origin_ = placedAt.value_or(pageOrigin(record_, sep));
  const long ox = origin_.x;
  const long oy = origin_.y;
  const long chequeWidth = std::lround(record_.checkWidth * 1440);
  const long chequeHeight = std::lround(record_.checkHeight * 1440);

  // In this order; each step is skipped or ends the drawing when it fails (prOpt5).
  const std::function<void()> steps[] = {
      [&] {
        if (!sampleView)
          return;
        target.drawRect(ox, oy, ox + chequeWidth, oy + chequeHeight);
        chequePicture_.drawRect(50, 50, chequeWidth, chequeHeight);
      },
      [&] {
        target.setFont({record_.defaultFontName, inchesOf(record_.defaultFontSize, sep)});
        chequePicture_.setFont(target.font());
      },
      [&] {
        if (!settings_.crossCheck)
          return;
        // Six diagonals cross the cheque's top-left corner on the target, each from (0, d) to (d,
        // 0) relative to the origin; the picture gets two lines.
        for (long d : {500, 510, 520, 750, 760, 770})
          target.drawLine(ox, oy + d, ox + d, oy, 3);
        chequePicture_.drawLine(0, 500, 500, 0, 2);
        chequePicture_.drawLine(0, 750, 750, 0, 2);
      },
      [&] {
        if (settings_.printNotes)
          drawNotes();
      },
      [&] { drawDate(); },
      [&] {
        if (!settings_.partialYear)
          return;
        setFieldFont(FontRowId::Date);
        // The partial year takes the PartialYear field's X but the Date field's Y, is drawn in the
        // date's font, and is padded.
        draw(box(Field::PartialYear).x, box(Field::Date).y, padded(face_.partialYear));
      },
      [&] {
        const auto payee = box(Field::Payee);
        draw(payee.x, payee.y, printedPayee().line1);
      },
      [&] { drawWords(); },
      [&] { drawAmount(); },
      [&] {
        const auto memo = box(Field::Memo);
        draw(memo.x, memo.y, printedMemo().line1);
      },
      [&] { drawSignature(); },
      [&] { drawAddress(); },
  };
  for (const auto &step : steps) {
    try {
      step();
    } catch (const std::exception &error) {
      // With skipDrawingErrors a failing step is passed over and the later steps still draw;
      // otherwise the error is reported and no later step runs.
      if (settings_.skipDrawingErrors)
        continue;
      app::reportError(prompter_, error.what(), msg::kProcPrintToDest);
      return;
    }
  }
}

} // namespace qm::layout
