#pragma once
// The layout editor's two grids as a model: which cells are edited and which are grey, how
// a typed value is checked before it reaches the record, where Enter, Up and Down go, the
// font cells and their hints, the status-bar texts and the reference markers drawn on the
// cheque picture. The window and the command line both edit the record through it.
#include "core/layout/layout_record.h"

#include <optional>
#include <string>
#include <vector>

namespace qm::layout {

// The position grid's columns; the field name is column 0 of the grid.
enum class PositionColumn { Name, XStart, XEnd, YPos, YSpace };

// The account settings that decide which cells apply.
struct EditingSettings {
  bool partialYear = false;      // chkPartialYear "Print partial year"
  bool scannedSignature = false; // Check5 "Use scanned signature"
  bool printNotes = false;       // Check9 "Print notes"
  bool twoLines = false;         // chk2Lines "Two-line print"
};

struct PositionCell {
  Field field = Field::Date;
  PositionColumn column = PositionColumn::XStart;
  bool operator==(const PositionCell &) const = default;
};

// How a cell is drawn: in the text colour, greyed because its setting is off, or on the
// grey ground of the two cells that are never edited.
enum class CellLook { Normal, Greyed, Fixed };
CellLook positionCellLook(PositionCell cell, const EditingSettings &settings);
bool positionCellEditable(PositionCell cell, const EditingSettings &settings);

// Enter: the next editable cell to the right, then on the next rows, wrapping to the first.
PositionCell nextEditableCell(PositionCell from, const EditingSettings &settings);
// Up and Down: the same column one row above or below, held at the first and last rows.
PositionCell cellAbove(PositionCell from);
PositionCell cellBelow(PositionCell from);

// The grid's text of a cell: three decimals from the record; Partial year's Y Pos is the
// Date's and Signature's X End is its X Start plus the signature's width (in twips).
std::string positionCellText(const LayoutRecord &record, PositionCell cell, long signatureWidth,
                             char decimalSeparator);

// A typed value as the grid takes it: what is no number is 0, three decimals.
std::string committedText(const std::string &typed, char decimalSeparator);

// What became of a typed value: stored in the record, or refused with the message to show
// (none when an empty value simply keeps the previous one).
struct PositionCommit {
  bool stored = false;
  std::optional<std::string> refusal;
};
// Checks the value (FixValidateX / FixValidateY) and stores it, marking the record changed.
// A refused value leaves the record as it was.
PositionCommit commitPosition(LayoutRecord &record, PositionCell cell, const std::string &typed,
                              char decimalSeparator);

// The fonts grid.
enum class FontColumn { Name, Font, Size, Bold, Italic };
struct FontCell {
  FontRowId row = FontRowId::Date;
  FontColumn column = FontColumn::Font;
};
bool fontCellEditable(FontCell cell, const EditingSettings &settings);
CellLook fontRowLook(FontRowId row, const EditingSettings &settings);
// The sizes offered, "8" to "18".
std::vector<std::string> fontSizes();
// Stores a font name, a size, or a style ("X" when on, nothing otherwise) and marks the
// record changed; gives the hint line's text for that kind of cell.
std::string commitFont(LayoutRecord &record, FontCell cell, const std::string &value);

// The status bar over a position cell: the help text and the " Last saved: " panel, with
// the document word ("Check" or "Cheque") in its texts.
struct StatusTexts {
  std::string help;
  std::string saved;
};
StatusTexts positionStatus(const LayoutRecord &record, PositionCell cell,
                           const std::string &documentWord);

// The mouse over the cheque picture: the tip beside it and the status bar's two panels.
struct MouseTexts {
  std::string tip;
  std::string help;
  std::string position;
};
MouseTexts mouseTexts(long xTwips, long yTwips, char decimalSeparator);

// A stroke of a reference marker on the cheque picture, in twips; colours as RGB numbers.
struct MarkerLine {
  long x1, y1, x2, y2;
  long colour;
  bool operator==(const MarkerLine &) const = default;
};
inline constexpr long kMarkerRed = 255;
inline constexpr long kMarkerBlue = 16711680;
// The marker of an X or Y cell as its value starts being edited; none for Y space.
std::vector<MarkerLine> referenceMarker(const LayoutRecord &record, PositionCell cell,
                                        char decimalSeparator);
// The red line under a field while its font is being edited.
MarkerLine fontUnderline(const LayoutRecord &record, FontRowId row, char decimalSeparator);

} // namespace qm::layout
