/*
 * Decides, cell by cell, what the layout editor's position and font grids show and accept, and
 * turns typed inches into the record's three-decimal text. Look and editability come from fixed
 * and rowGreyed together with the account's EditingSettings; nextEditableCell walks the cells
 * through positionCellEditable. commitPosition reads a value in thousandths of an inch and checks
 * it against the record's cheque width or height through refuseX or refuseY. Only then does it
 * write the value, keeping the two derived cells, Partial year's Y Pos and Signature's X End, in
 * step. Status texts and marker strokes are read from the same record and converted to twips for
 * drawing.
 */
#include "core/layout/layout_editing.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/layout/messages.h"

#include <cctype>
#include <cmath>

namespace qm::layout {

namespace {

constexpr int kLastRow = kFieldCount - 1;

// Only these two rows print more than one line, so only they have a Y Space value; the other rows'
// Y Space cells are never edited.
bool spaced(Field field) {
  return field == Field::WordAmount || field == Field::Notes;
}

// The row whose setting is off: its name and the cells that setting governs are greyed.
bool rowGreyed(PositionCell cell, const EditingSettings &settings) {
  using C = PositionColumn;
  // Each setting greys only part of its row. Partial year and Signature leave out their fixed
  // cell, which positionCellLook draws as Fixed first, and two-line print governs only the words'
  // line spacing.
  switch (cell.field) {
  case Field::PartialYear:
    return !settings.partialYear && cell.column != C::YPos;
  case Field::Signature:
    return !settings.scannedSignature && cell.column != C::XEnd;
  case Field::Notes:
    return !settings.printNotes;
  case Field::WordAmount:
    return !settings.twoLines && cell.column == C::YSpace;
  default:
    return false;
  }
}

// Partial year's Y Pos always shows the Date's, and Signature's X End is worked out from its start
// and the signature's width, so neither is typed.
bool fixed(PositionCell cell) {
  return (cell.field == Field::PartialYear && cell.column == PositionColumn::YPos) ||
         (cell.field == Field::Signature && cell.column == PositionColumn::XEnd);
}

// Rounds to the nearest thousandth: a cheque 8.25 in wide gives 8250.
long thousandthsOfInches(double inches) {
  return std::lround(inches * 1000);
}

std::string plain(long thousandths, char decimalSeparator) {
  return app::plainDecimal(app::Decimal::fromScaled(thousandths, 3), decimalSeparator);
}

std::string retry(std::string_view head) {
  return std::string(head) + std::string(app::msg::kCrLf) + std::string(msg::kPleaseRetry);
}

std::string tooHigh(std::string head, long limit, char decimalSeparator) {
  const std::string br(app::msg::kCrLf);
  return head + br + std::string(msg::kMustBeLowerOrEqual) + plain(limit, decimalSeparator) + br +
         std::string(msg::kPleaseRetry);
}

// The Name column has no record string, and commitPosition takes the null as nothing to store.
std::string *valueOf(LayoutRecord &record, PositionCell cell) {
  auto &position = record.at(cell.field);
  switch (cell.column) {
  case PositionColumn::XStart:
    return &position.xStart;
  case PositionColumn::XEnd:
    return &position.xEnd;
  case PositionColumn::YPos:
    return &position.yPos;
  case PositionColumn::YSpace:
    return &position.ySpace;
  default:
    return nullptr;
  }
}

// FixValidateX: both ends on the cheque (a little over its edge is allowed) and the field
// at least 0.2 in wide. The signature's end is its start plus 0.26 in.
std::optional<std::string> refuseX(const LayoutRecord &record, PositionCell cell, long value,
                                   char sep) {
  // The edited end takes the new value and the other end keeps the record's, so the width check
  // sees the field as it would be. On a cheque 8.25 in wide the limit is 8250 + 125 = 8375, so an
  // X End of 8.400 is refused. An X Start of 3.000 with an X End of 3.150 fails the width check,
  // since 3000 + 200 > 3150.
  const auto &position = record.at(cell.field);
  const bool isStart = cell.column == PositionColumn::XStart;
  const long start = isStart ? value : thousandthsOf(position.xStart, sep);
  long end = isStart ? thousandthsOf(position.xEnd, sep) : value;
  // The stored X End is ignored for the signature, and its end is always 260 past the start, so
  // only the limit can refuse it. On a 6 in cheque (limit 6125) a start of 5.900 gives an end of
  // 6160 and is refused.
  if (cell.field == Field::Signature)
    end = start + 260;
  const long limit = thousandthsOfInches(record.checkWidth) + 125;
  if (start > limit || end > limit)
    return tooHigh(std::string(msg::kValueTooHigh), limit, sep);
  if (start + 200 > end)
    return retry(msg::kXEndAboveXStart);
  return std::nullopt;
}

// FixValidateY, then the line spacing of the words and the notes.
std::optional<std::string> refuseY(const LayoutRecord &record, PositionCell cell, long value,
                                   char sep) {
  // Every Y value, Y Space included, must lie at least 0.1 in above the cheque's bottom edge: a
  // cheque 2.75 in high allows up to 2650.
  const long limit = thousandthsOfInches(record.checkHeight) - 100;
  if (value > limit)
    return tooHigh(std::string(msg::kValueTooHighOpen) + plain(value, sep) +
                       std::string(msg::kValueTooHighClose),
                   limit, sep);
  // Past this point only line spacing is checked: the words may be spaced at most 0.5 in, and the
  // notes between 0.12 and 0.5 in.
  if (cell.column != PositionColumn::YSpace)
    return std::nullopt;
  if (cell.field == Field::WordAmount && value > 500)
    return retry(msg::kWordSpaceTooLarge);
  if (cell.field == Field::Notes && value > 500)
    return retry(msg::kNotesSpaceTooLarge);
  if (cell.field == Field::Notes && value < 120)
    return retry(msg::kNotesSpaceTooSmall);
  return std::nullopt;
}

// Each search resumes after the text just put in, so a word that itself contains "Check" is not
// replaced again. With "Cheque", "Check width" becomes "Cheque width".
std::string withDocumentWord(std::string_view text, const std::string &word) {
  std::string lower = word;
  for (char &c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string out(text);
  for (const auto &[from, to] :
       {std::pair<std::string, std::string>{"Check", word}, {"check", lower}})
    for (auto at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
      out.replace(at, from.size(), to);
  return out;
}

// A font row's number is its index into this table; no font row maps to Partial year or Signature.
Field fieldOf(FontRowId row) {
  constexpr Field fields[] = {Field::Date,       Field::Payee, Field::Amount,
                              Field::WordAmount, Field::Memo,  Field::Notes};
  return fields[static_cast<int>(row)];
}

} // namespace

// A fixed cell keeps its own look even when its row's setting is off.
CellLook positionCellLook(PositionCell cell, const EditingSettings &settings) {
  if (fixed(cell))
    return CellLook::Fixed;
  return rowGreyed(cell, settings) ? CellLook::Greyed : CellLook::Normal;
}

bool positionCellEditable(PositionCell cell, const EditingSettings &settings) {
  if (cell.column == PositionColumn::Name || fixed(cell))
    return false;
  if (cell.column == PositionColumn::YSpace && !spaced(cell.field))
    return false;
  return !rowGreyed(cell, settings);
}

// Cells are numbered row by row, five to a row with Name first. From row r's Y Pos (5r+3), 5r+4 is
// passed over unless the row is spaced, and 5r+5 is the next row's Name, so the next row's X Start
// at 5r+6 is the first candidate. After one full lap with no editable cell, the starting cell is
// returned.
PositionCell nextEditableCell(PositionCell from, const EditingSettings &settings) {
  constexpr int kColumns = 5;
  int index = static_cast<int>(from.field) * kColumns + static_cast<int>(from.column);
  for (int step = 0; step < kFieldCount * kColumns; ++step) {
    index = (index + 1) % (kFieldCount * kColumns);
    const PositionCell cell{static_cast<Field>(index / kColumns),
                            static_cast<PositionColumn>(index % kColumns)};
    if (positionCellEditable(cell, settings))
      return cell;
  }
  return from;
}

// Row 0 stays row 0, and the column is kept even where the cell is not editable.
PositionCell cellAbove(PositionCell from) {
  const int row = static_cast<int>(from.field);
  return {static_cast<Field>(row > 0 ? row - 1 : 0), from.column};
}

PositionCell cellBelow(PositionCell from) {
  const int row = static_cast<int>(from.field);
  return {static_cast<Field>(row < kLastRow ? row + 1 : kLastRow), from.column};
}

// Signature's X End is never the record's value. The width in twips becomes thousandths by
// ×1000/1440, so a start of 3.500 with a 720-twip signature shows 4.000. Other cells come from
// showPositions, whose columns start at X Start, hence the minus one.
std::string positionCellText(const LayoutRecord &record, PositionCell cell, long signatureWidth,
                             char decimalSeparator) {
  if (cell.column == PositionColumn::Name)
    return {};
  if (cell.field == Field::Signature && cell.column == PositionColumn::XEnd) {
    const long start = thousandthsOf(record.at(Field::Signature).xStart, decimalSeparator);
    return inchesText(start + std::lround(signatureWidth * 1000.0 / 1440), decimalSeparator);
  }
  return showPositions(record)[static_cast<int>(cell.field)][static_cast<int>(cell.column) - 1];
}

std::string committedText(const std::string &typed, char decimalSeparator) {
  return inchesText(thousandthsOf(typed, decimalSeparator), decimalSeparator);
}

PositionCommit commitPosition(LayoutRecord &record, PositionCell cell, const std::string &typed,
                              char decimalSeparator) {
  std::string *target = valueOf(record, cell);
  if (target == nullptr || app::trimBlanks(typed).empty())
    return {};
  // The cell's editor lets only digits and one decimal mark through; a value given without
  // it (the command line) is held to the same.
  if (!app::typableAsNumber(typed, false))
    return {false,
            app::msg::notTypable(typed, msg::kPositionHeaders[static_cast<int>(cell.column)])};
  // Typed text is read with either '.' or the user's mark, so with ',' the entry "1,5" becomes
  // 1500 and is stored as "1,500".
  const long value = thousandthsOf(typed, decimalSeparator);
  const bool horizontal =
      cell.column == PositionColumn::XStart || cell.column == PositionColumn::XEnd;
  auto refusal = horizontal ? refuseX(record, cell, value, decimalSeparator)
                            : refuseY(record, cell, value, decimalSeparator);
  if (refusal)
    return {false, std::move(refusal)};
  *target = inchesText(value, decimalSeparator);
  // The stored copies that are never typed follow the edited cell. The Date's height is also
  // Partial year's, and the signature's X End is held equal to its X Start, as loadLayout sets it.
  if (cell.field == Field::Date && cell.column == PositionColumn::YPos)
    record.at(Field::PartialYear).yPos = *target;
  if (cell.field == Field::Signature && cell.column == PositionColumn::XStart)
    record.at(Field::Signature).xEnd = *target;
  record.changed = true;
  return {true, std::nullopt};
}

bool fontCellEditable(FontCell cell, const EditingSettings &settings) {
  return cell.column != FontColumn::Name && fontRowLook(cell.row, settings) == CellLook::Normal;
}

CellLook fontRowLook(FontRowId row, const EditingSettings &settings) {
  return row == FontRowId::Notes && !settings.printNotes ? CellLook::Greyed : CellLook::Normal;
}

std::vector<std::string> fontSizes() {
  std::vector<std::string> sizes;
  for (int size = 8; size <= 18; ++size)
    sizes.push_back(std::to_string(size));
  return sizes;
}

// Any style value that is not empty counts as on and is stored as "X". The Name column stores
// nothing, returns no hint and leaves record.changed false.
std::string commitFont(LayoutRecord &record, FontCell cell, const std::string &value) {
  auto &row = record.font(cell.row);
  record.changed = true;
  switch (cell.column) {
  case FontColumn::Font:
    row.font = value;
    return std::string(msg::kHintFont);
  case FontColumn::Size:
    row.size = value;
    return std::string(msg::kHintSize);
  case FontColumn::Bold:
    row.bold = value.empty() ? "" : "X";
    return std::string(msg::kHintStyle);
  case FontColumn::Italic:
    row.italic = value.empty() ? "" : "X";
    return std::string(msg::kHintStyle);
  case FontColumn::Name:
    break;
  }
  record.changed = false;
  return {};
}

StatusTexts positionStatus(const LayoutRecord &record, PositionCell cell,
                           const std::string &documentWord) {
  // Name cells, and cells whose help entry is empty, show only the F1 hint with an empty saved
  // panel. The signature's X End is computed, so its panel shows the automatic note instead of a
  // value; other cells show the record's current text for that cell.
  if (cell.column == PositionColumn::Name)
    return {std::string(msg::kF1Help), {}};
  const auto help =
      msg::kPositionHelp[static_cast<int>(cell.field)][static_cast<int>(cell.column) - 1];
  if (help.empty())
    return {std::string(msg::kF1Help), {}};
  if (cell.field == Field::Signature && cell.column == PositionColumn::XEnd)
    return {withDocumentWord(help, documentWord), std::string(msg::kAuto)};
  return {
      withDocumentWord(help, documentWord),
      std::string(msg::kLastSaved) +
          showPositions(record)[static_cast<int>(cell.field)][static_cast<int>(cell.column) - 1]};
}

MouseTexts mouseTexts(long xTwips, long yTwips, char decimalSeparator) {
  // A 30-twip offset is taken off before conversion: 1470 twips gives (1470 − 30) × 1000 / 1440 =
  // 1000, shown as 1.000.
  const auto inches = [&](long twips) {
    return inchesText(std::lround((twips - 30) * 1000.0 / 1440), decimalSeparator);
  };
  const std::string x = inches(xTwips), y = inches(yTwips);
  return {" X=" + x + " \r  Y=" + y + " ", std::string(msg::kVisualOnly),
          " X = " + x + "  Y = " + y};
}

std::vector<MarkerLine> referenceMarker(const LayoutRecord &record, PositionCell cell,
                                        char decimalSeparator) {
  const auto &position = record.at(cell.field);
  const auto twips = [&](const std::string &inches, long add) {
    return twipsOf(inches, decimalSeparator, add);
  };
  const long red = kMarkerRed, blue = kMarkerBlue;
  // An X cell draws a red line from the picture's left edge to the position, with arrowheads at
  // both ends, crossed by a short blue tick at the position. Partial year is drawn at the Date's
  // height. With a Y Pos of 1.160, y = (1160 × 1440 + 70 × 1000) / 1000 rounded, which is 1740
  // twips.
  if (cell.column == PositionColumn::XStart || cell.column == PositionColumn::XEnd) {
    const auto &rowY =
        cell.field == Field::PartialYear ? record.at(Field::Date).yPos : position.yPos;
    const long y = twips(rowY, 70);
    const long x =
        twips(cell.column == PositionColumn::XStart ? position.xStart : position.xEnd, 25);
    return {{50, y, x, y, red},           {x, y - 250, x, y + 100, blue},
            {50, y, 200, y + 50, red},    {50, y, 200, y - 50, red},
            {x, y, x - 150, y - 50, red}, {x, y, x - 150, y + 50, red}};
  }
  // A Y cell mirrors the X marker: a red line runs down from the top to the field's height, 50
  // twips left of its start, with arrowheads at both ends and a short blue horizontal tick.
  if (cell.column == PositionColumn::YPos) {
    const long x = twips(position.xStart, -50);
    const long y =
        twips(cell.field == Field::PartialYear ? record.at(Field::Date).yPos : position.yPos, 30);
    return {{x, 50, x, y, red},           {x - 100, y, x + 250, y, blue},
            {x, 50, x + 50, 200, red},    {x, 50, x - 50, 200, red},
            {x, y, x + 50, y - 150, red}, {x, y, x - 50, y - 150, red}};
  }
  return {};
}

// The line sits 50 twips below the field's Y Pos; for Notes it moves down two line spacings, to
// the third line of notes.
MarkerLine fontUnderline(const LayoutRecord &record, FontRowId row, char decimalSeparator) {
  const auto &position = record.at(fieldOf(row));
  long y = twipsOf(position.yPos, decimalSeparator, 50);
  if (row == FontRowId::Notes)
    y += 2 * twipsOf(position.ySpace, decimalSeparator);
  return {twipsOf(position.xStart, decimalSeparator), y, twipsOf(position.xEnd, decimalSeparator),
          y, kMarkerRed};
}

} // namespace qm::layout
