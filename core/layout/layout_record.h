#pragma once
// The layout of an account: where each field of the cheque is printed (inches from the
// cheque's top-left corner, held as text with the user's decimal separator, as the files
// and the editor's grids hold them), the fonts of the fields and the cheque's place on the
// sheet.
#include <array>
#include <string>

namespace qm::layout {

enum class Field { Date, PartialYear, Payee, Amount, WordAmount, Memo, Signature, Notes };
inline constexpr int kFieldCount = 8;

struct FieldPosition {
  std::string xStart;
  std::string xEnd;
  std::string yPos;
  std::string ySpace; // Word amount and Notes only
  bool operator==(const FieldPosition &) const = default;
};

enum class FontRowId { Date, Payee, Amount, WordAmount, Memo, Notes };
inline constexpr int kFontRowCount = 6;

struct FontRow {
  std::string font;
  std::string size;
  std::string bold;   // "X" when on
  std::string italic; // "X" when on
  bool operator==(const FontRow &) const = default;
};

struct LayoutRecord {
  std::array<FieldPosition, kFieldCount> positions;
  std::array<FontRow, kFontRowCount> fonts;
  std::string defaultFontName = "Arial";
  std::string defaultFontSize = "10";

  std::string alignPosition; // "1".."9"; none on a fresh record
  bool landscape = true;
  std::string marginRight = "2.875";
  std::string marginTop = "5.000";
  std::string offsetX = "0.000";
  std::string offsetY = "0.000";
  std::string pageWidth = "8.5";
  std::string pageHeight = "11";

  // Not stored in the layout file: the cheque size comes from the account's settings.
  double checkWidth = 6;
  double checkHeight = 2.75;
  bool changed = false;

  FieldPosition &at(Field field) { return positions[static_cast<int>(field)]; }
  const FieldPosition &at(Field field) const { return positions[static_cast<int>(field)]; }
  FontRow &font(FontRowId row) { return fonts[static_cast<int>(row)]; }
  const FontRow &font(FontRowId row) const { return fonts[static_cast<int>(row)]; }

  // The positions of a new wallet layout (with "." as decimal mark), wide landscape
  // placement; alignPosition, offsets, page size and default font keep their values.
  void setDefaultPositions();
  // Every row in the default font and size, Payee one point larger and bold, Amount one
  // point larger, Word amount italic.
  void setDefaultFonts();
  // Replaces "." by `decimalSeparator` in every number of the record.
  void useDecimalSeparator(char decimalSeparator);
  std::string orientationText() const { return landscape ? "Landscape" : "Portrait"; }
};

// ShowPositions: the editor's position grid, one row per field in the order of Field, the
// columns X Start, X End, Y Pos and Y space. Partial year shows the Date's Y Pos; only Word
// amount and Notes have a Y space.
std::array<std::array<std::string, 4>, kFieldCount> showPositions(const LayoutRecord &record);

// Inches as held in the record ("3.750" or "3,750") to thousandths of an inch.
long thousandthsOf(const std::string &inches, char decimalSeparator);
// Inches times 1440 plus `addTwips`, rounded half away from zero to whole twips.
long twipsOf(const std::string &inches, char decimalSeparator, long addTwips = 0);
// Thousandths of an inch, with `addTwips` added, as twips rounded to the nearest.
long twipsOfThousandths(long long thousandths, long addTwips = 0);
double inchesOf(const std::string &inches, char decimalSeparator);
// Thousandths of an inch as text with three decimals and the given separator ("3.750").
std::string inchesText(long thousandths, char decimalSeparator);

} // namespace qm::layout
