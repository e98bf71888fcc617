/*
 * Writes the layout editor's state as text: a header line and one tab-separated line for each
 * field of the position grid, the same for the font grid, then the sheet alignment as Key=value
 * lines. Cells that the current settings leave out are bracketed rather than hidden, while empty
 * cells stay empty. It also prints the three-up sheet places and builds the comma-separated row
 * and column names that usage errors quote.
 */
#include "cli/layout_lines.h"

#include "core/layout/messages.h"

#include <cmath>
#include <ostream>

namespace qm::cli {

using layout::Field;
using layout::PositionColumn;

namespace {

// A cell the settings leave out is shown in brackets, as the editor shows it grey.
std::string shown(const std::string &text, layout::CellLook look) {
  return look == layout::CellLook::Normal ? text : "(" + text + ")";
}

} // namespace

void printLayout(std::ostream &out, session::LayoutEditorSession &editor) {
  const auto &record = editor.record();
  const auto settings = editor.editingSettings();
  const char sep = editor.decimalSeparator();
  const long signatureWidth = editor.signatureWidth();
  out << "#";
  for (const auto header : layout::msg::kPositionHeaders)
    out << (header == "Field" ? " " : "\t") << header;
  out << '\n';
  for (int row = 0; row < layout::kFieldCount; ++row) {
    const auto field = static_cast<Field>(row);
    out << layout::msg::kFieldNames[row];
    for (int column = 1; column < 5; ++column) {
      const layout::PositionCell cell{field, static_cast<PositionColumn>(column)};
      const auto text = layout::positionCellText(record, cell, signatureWidth, sep);
      // An empty cell is printed bare, so it never shows as "()".
      out << '\t' << (text.empty() ? text : shown(text, layout::positionCellLook(cell, settings)));
    }
    out << '\n';
  }
  out << "#";
  for (const auto header : layout::msg::kFontHeaders)
    out << (header == "Field" ? " " : "\t") << header;
  out << '\n';
  // Maps each font row index to the field whose name labels it; its order must follow FontRowId's
  // values across kFontRowCount rows.
  constexpr Field fontFields[] = {Field::Date,       Field::Payee, Field::Amount,
                                  Field::WordAmount, Field::Memo,  Field::Notes};
  for (int row = 0; row < layout::kFontRowCount; ++row) {
    const auto id = static_cast<layout::FontRowId>(row);
    const auto &font = record.font(id);
    // The look is taken once for the row, so a left-out font row brackets all four of its cells.
    const auto look = layout::fontRowLook(id, settings);
    out << layout::msg::kFieldNames[static_cast<int>(fontFields[row])];
    for (const auto *value : {&font.font, &font.size, &font.bold, &font.italic})
      out << '\t' << (value->empty() ? *value : shown(*value, look));
    out << '\n';
  }
  printSheet(out, editor.alignment(), record);
}

void printSheet(std::ostream &out, const layout::SheetAlignment &alignment,
                const layout::LayoutRecord &record) {
  out << "# sheet\n"
      << "Placement=" << alignment.placement().button << '\n'
      << "Orientation=" << record.orientationText() << '\n'
      << "Page=" << (alignment.pageSize() == layout::PageSize::A4 ? "A4" : "Letter") << '\n'
      << "Right=" << alignment.rightBox() << '\n'
      << "Top=" << alignment.topBox() << '\n'
      << "OffsetX=" << alignment.offsetXBox() << '\n'
      << "OffsetY=" << alignment.offsetYBox() << '\n';
}

void printSheetPlaces(std::ostream &out, const session::AccountSession &session) {
  const auto &sheet = session.sheet().settings();
  // One-a-page stock prints nothing, not even the Cheques line.
  if (!sheet.threeUp)
    return;
  const char sep = session.locale().decimalSeparator;
  out << "Cheques=3\nNext=" << layout::placeName(sheet.next) << '\n';
  for (int i = 0; i < layout::kSheetPlaces; ++i) {
    const auto place = static_cast<layout::SheetPlace>(i);
    const auto at = session.sheetOrigin(place);
    out << layout::placeName(place) << "=" << sheet.offset(place).x << ' ' << sheet.offset(place).y
        << " at " << layout::inchesText(std::lround(at.x / 1.44), sep) << ' '
        << layout::inchesText(std::lround(at.y / 1.44), sep) << '\n';
  }
}

std::string rowNames() {
  std::string names;
  // The separator goes before every name but the first, so the list has no trailing comma.
  for (const auto name : layout::msg::kFieldNames)
    names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

std::string columnNames() {
  std::string names;
  for (int i = 1; i < 5; ++i)
    names += std::string(layout::msg::kPositionHeaders[i]) + ", ";
  for (int i = 1; i < 5; ++i)
    names += std::string(layout::msg::kFontHeaders[i]) + (i < 4 ? ", " : "");
  return names;
}

} // namespace qm::cli
