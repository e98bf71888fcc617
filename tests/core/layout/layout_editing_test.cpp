/*
 * Tests the layout editor's cell rules on a LayoutRecord that holds the default positions and
 * fonts. commitPosition checks a typed inch value against the cheque size and the neighbouring
 * values before storing it, and EditingSettings decide which cells can be edited and how the
 * others look. Enter and the arrow helpers move between the cells, while the status, mouse and
 * marker helpers produce the text and preview lines. Positions are kept as text with three
 * decimals and turned into twips at 1440 per inch.
 */
#include "core/layout/layout_editing.h"

#include <gtest/gtest.h>

using namespace qm::layout;
using C = PositionColumn;

namespace {

// Each case builds a fresh record, so a value stored by one commit never reaches the next case.
LayoutRecord walletLayout() {
  LayoutRecord record;
  record.setDefaultPositions();
  record.setDefaultFonts();
  return record;
}

struct ValueCase {
  Field field;
  C column;
  std::string typed;
  std::string stored;  // what the cell then holds (the previous value when refused)
  std::string refusal; // the start of the message; empty when none is shown
};

TEST(LayoutEditing, TypedValuesAreCheckedBeforeTheyReachTheRecord) {
  // With the default record X End may reach 6.125 and Y Pos 2.65. These follow the width + 0.125
  // and height − 0.1 rule shown below for an 8.25 by 3 cheque. X Start must stay at least 0.2
  // below X End, Word Amount spacing goes up to 0.5, and Notes spacing starts at 0.12. A lone "."
  // is read as zero.
  const ValueCase cases[] = {
      {Field::Date, C::XStart, "5", "3.750", "The \"X End\" value must be higher"},
      {Field::Date, C::XEnd, "6.2", "4.940", "The value entered is too high.  "},
      {Field::Date, C::XEnd, "6.125", "6.125", ""},
      {Field::Date, C::XEnd, "6.126", "4.940", "The value entered is too high."},
      {Field::Date, C::XStart, "4.74", "4.740", ""}, // exactly 0.2 below X End
      {Field::Date, C::XStart, "4.741", "3.750", "The \"X End\""},
      {Field::Date, C::XStart, "", "3.750", ""}, // empty keeps the previous value silently
      {Field::Date, C::XStart, ".", "0.000", ""},
      {Field::Payee, C::YPos, "2.65", "2.650", ""},
      {Field::Payee, C::YPos, "2.651", "1.160", "The value entered is too high. (2.651)"},
      {Field::WordAmount, C::YSpace, "0.5", "0.500", ""},
      {Field::WordAmount, C::YSpace, "0.501", "0.125", "Space between the Word Amount lines"},
      {Field::Notes, C::YSpace, "0.110", "0.125", "Space between the Notes lines cannot be less"},
      {Field::Notes, C::YSpace, "0.12", "0.120", ""},
      {Field::Notes, C::YSpace, "0.600", "0.125", "Space between the Notes lines cannot be more"},
      {Field::Signature, C::XStart, "5.865", "5.865", ""}, // its end at 6.125
      {Field::Signature, C::XStart, "5.866", "3.500", "The value entered is too high."},
  };
  // rfind(prefix, 0) == 0 checks that the message starts with the expected text. An empty prefix
  // always matches, so the has_value check is what proves that no message appears. The changed
  // flag must be set exactly when the value was stored.
  for (const auto &c : cases) {
    auto record = walletLayout();
    const auto result = commitPosition(record, {c.field, c.column}, c.typed, '.');
    const std::string where = std::to_string(static_cast<int>(c.field)) + "/" + c.typed;
    EXPECT_EQ(positionCellText(record, {c.field, c.column}, 0, '.'), c.stored) << where;
    EXPECT_EQ(result.refusal.value_or("").rfind(c.refusal, 0), 0u) << where;
    EXPECT_EQ(result.refusal.has_value(), !c.refusal.empty()) << where;
    EXPECT_EQ(record.changed, result.stored) << where;
  }
}

TEST(LayoutEditing, RefusalsNameTheLimitOfThisCheque) {
  auto record = walletLayout();
  record.checkWidth = 8.25;
  record.checkHeight = 3;
  // "8,5" is read with the comma, and the 8.25 + 0.125 limit is shown with it as 8,375. The
  // padding spaces and CRLF breaks are part of the message.
  EXPECT_EQ(*commitPosition(record, {Field::Memo, C::XEnd}, "8,5", ',').refusal,
            "The value entered is too high.                     \r\n"
            "This value must be lower or equal to 8,375\r\nPlease retry.");
  // A Y Pos refusal repeats the typed value in brackets. Its limit is 3 − 0.1 = 2.9, printed
  // without trailing zeros.
  EXPECT_EQ(*commitPosition(record, {Field::Memo, C::YPos}, "3", '.').refusal,
            "The value entered is too high. (3)                  \r\n"
            "This value must be lower or equal to 2.9\r\nPlease retry.");
  // A value exactly at the limit is accepted.
  EXPECT_FALSE(commitPosition(record, {Field::Memo, C::XEnd}, "8.375", '.').refusal);
}

TEST(LayoutEditing, TheDateCarriesThePartialYearsLine) {
  auto record = walletLayout();
  // Committing the Date's Y Pos also moves the partial year, which has no Y Pos of its own to
  // edit.
  ASSERT_TRUE(commitPosition(record, {Field::Date, C::YPos}, "0.8", '.').stored);
  EXPECT_EQ(positionCellText(record, {Field::PartialYear, C::YPos}, 0, '.'), "0.800");
  EXPECT_EQ(record.at(Field::PartialYear).yPos, "0.800");
}

TEST(LayoutEditing, SettingsDecideWhichCellsAreEdited) {
  // off leaves all four flags false, and on sets all four.
  const EditingSettings off{};
  const EditingSettings on{true, true, true, true};
  struct Case {
    PositionCell cell;
    bool editableOff, editableOn;
    CellLook lookOff;
  };
  // Greyed cells become editable once their setting is on. Fixed cells (the partial year's Y Pos
  // and the signature's X End) follow another value and stay closed either way, as do Name cells
  // and the Date's Y Space.
  const Case cases[] = {
      {{Field::Date, C::XStart}, true, true, CellLook::Normal},
      {{Field::Date, C::YSpace}, false, false, CellLook::Normal},
      {{Field::PartialYear, C::XStart}, false, true, CellLook::Greyed},
      {{Field::PartialYear, C::Name}, false, false, CellLook::Greyed},
      {{Field::PartialYear, C::YPos}, false, false, CellLook::Fixed},
      {{Field::Signature, C::XStart}, false, true, CellLook::Greyed},
      {{Field::Signature, C::XEnd}, false, false, CellLook::Fixed},
      {{Field::WordAmount, C::YSpace}, false, true, CellLook::Greyed},
      {{Field::WordAmount, C::YPos}, true, true, CellLook::Normal},
      {{Field::Notes, C::XStart}, false, true, CellLook::Greyed},
      {{Field::Notes, C::YSpace}, false, true, CellLook::Greyed},
  };
  for (const auto &c : cases) {
    const auto where = std::to_string(static_cast<int>(c.cell.field)) + "/" +
                       std::to_string(static_cast<int>(c.cell.column));
    EXPECT_EQ(positionCellEditable(c.cell, off), c.editableOff) << where;
    EXPECT_EQ(positionCellEditable(c.cell, on), c.editableOn) << where;
    EXPECT_EQ(positionCellLook(c.cell, off), c.lookOff) << where;
  }
  // The Notes font size follows its setting, while the Date font name stays closed even with every
  // flag on.
  EXPECT_FALSE(fontCellEditable({FontRowId::Notes, FontColumn::Size}, off));
  EXPECT_TRUE(fontCellEditable({FontRowId::Notes, FontColumn::Size}, on));
  EXPECT_FALSE(fontCellEditable({FontRowId::Date, FontColumn::Name}, on));
}

TEST(LayoutEditing, EnterWalksTheEditableCellsAndWraps) {
  const EditingSettings plain{};
  std::vector<std::pair<Field, C>> walk;
  // Enter runs along a row and then on to the next row, starting here from Memo's X Start.
  PositionCell cell{Field::Memo, C::XStart};
  for (int i = 0; i < 6; ++i) {
    cell = nextEditableCell(cell, plain);
    walk.emplace_back(cell.field, cell.column);
  }
  // Signature and Notes are skipped without their settings; Partial year too.
  const std::vector<std::pair<Field, C>> expected = {
      {Field::Memo, C::XEnd}, {Field::Memo, C::YPos}, {Field::Date, C::XStart},
      {Field::Date, C::XEnd}, {Field::Date, C::YPos}, {Field::Payee, C::XStart}};
  EXPECT_EQ(walk, expected);
  const EditingSettings all{true, true, true, true};
  // With every flag on, Enter passes over the signature's fixed X End.
  EXPECT_EQ(nextEditableCell({Field::Signature, C::XStart}, all),
            (PositionCell{Field::Signature, C::YPos}));
  EXPECT_EQ(nextEditableCell({Field::WordAmount, C::YPos}, all),
            (PositionCell{Field::WordAmount, C::YSpace}));
  // At the top and bottom rows the arrow helpers return the same cell; below Memo comes Signature.
  EXPECT_EQ(cellAbove({Field::Date, C::XEnd}), (PositionCell{Field::Date, C::XEnd}));
  EXPECT_EQ(cellBelow({Field::Notes, C::YPos}), (PositionCell{Field::Notes, C::YPos}));
  EXPECT_EQ(cellBelow({Field::Memo, C::YPos}), (PositionCell{Field::Signature, C::YPos}));
}

TEST(LayoutEditing, SignatureEndFollowsThePictureWidth) {
  auto record = walletLayout();
  // The end is set equal to the start here, the state in which the shipped file loads.
  record.at(Field::Signature).xEnd = record.at(Field::Signature).xStart; // as loaded
  // The shown end is the start plus the picture width passed in: 2880 twips is 2 inches, so 3.500
  // becomes 5.500. With no picture, the start is shown.
  EXPECT_EQ(positionCellText(record, {Field::Signature, C::XEnd}, 2880, '.'), "5.500");
  EXPECT_EQ(positionCellText(record, {Field::Signature, C::XEnd}, 0, '.'), "3.500");
  const auto status = positionStatus(record, {Field::Signature, C::XEnd}, "Cheque");
  // Because the end is derived, the status shows " Auto " in place of a saved value.
  EXPECT_EQ(status.saved, " Auto ");
}

TEST(LayoutEditing, FontCellsStoreAndHint) {
  auto record = walletLayout();
  EXPECT_EQ(commitFont(record, {FontRowId::Memo, FontColumn::Font}, "Courier New"),
            "Print a sample and verify your layout for this font.");
  EXPECT_EQ(commitFont(record, {FontRowId::Memo, FontColumn::Size}, "14"),
            "Print a sample and verify your layout for this font size.");
  EXPECT_EQ(commitFont(record, {FontRowId::Payee, FontColumn::Bold}, ""),
            "Print a sample and verify your layout for this font style.");
  commitFont(record, {FontRowId::Memo, FontColumn::Italic}, "ticked");
  EXPECT_EQ(record.font(FontRowId::Memo), (FontRow{"Courier New", "14", "", "X"}));
  EXPECT_EQ(record.font(FontRowId::Payee).bold, "");
  EXPECT_TRUE(record.changed);
  EXPECT_EQ(fontSizes().front(), "8");
  EXPECT_EQ(fontSizes().back(), "18");
}

TEST(LayoutEditing, StatusTextsUseTheDocumentWordAndTheSavedValue) {
  const auto record = walletLayout();
  const auto date = positionStatus(record, {Field::Date, C::XStart}, "Cheque");
  EXPECT_EQ(date.help, " Specify horizontal print start for Cheque Date -- measured from left "
                       "edge of the cheque");
  // The help text uses the document word passed in, and saved repeats the value stored in the
  // record.
  EXPECT_EQ(date.saved, " Last saved: 3.750");
  EXPECT_EQ(positionStatus(record, {Field::PartialYear, C::YPos}, "Check").saved,
            " Last saved: 0.750");
  // The shown figures match each coordinate less 30 twips, divided by 1440: 1440 gives 1.000 and
  // 720 gives 0.500. The tip breaks the line with a carriage return.
  const auto mouse = mouseTexts(1470, 750, '.');
  EXPECT_EQ(mouse.tip, " X=1.000 \r  Y=0.500 ");
  EXPECT_EQ(mouse.position, " X = 1.000  Y = 0.500");
}

TEST(LayoutEditing, MarkersPointAtTheEditedValue) {
  const auto record = walletLayout();
  // Date X End 4.940 on the line at 0.750: y' = 1080 + 70, x' = 7114 + 25.
  const auto x = referenceMarker(record, {Field::Date, C::XEnd}, '.');
  ASSERT_EQ(x.size(), 6u);
  // The first red line runs in from x = 50 to the marked point. The blue line crosses it from 250
  // twips above to 100 below, and the last red stroke goes back 150 twips and down 50.
  EXPECT_EQ(x[0], (MarkerLine{50, 1150, 7139, 1150, kMarkerRed}));
  EXPECT_EQ(x[1], (MarkerLine{7139, 900, 7139, 1250, kMarkerBlue}));
  EXPECT_EQ(x[5], (MarkerLine{7139, 1150, 6989, 1200, kMarkerRed}));
  // Partial year's X Start stands on the Date's line.
  EXPECT_EQ(referenceMarker(record, {Field::PartialYear, C::XStart}, '.')[0].y1, 1150);
  // Payee Y Pos 1.160 from X Start 0.900: x' = 1296 - 50, y' = 1670 + 30.
  const auto y = referenceMarker(record, {Field::Payee, C::YPos}, '.');
  // For a Y value the red line drops from y = 50 to the point, and the blue line runs from 100
  // twips left of it to 250 right.
  EXPECT_EQ(y[0], (MarkerLine{1246, 50, 1246, 1700, kMarkerRed}));
  EXPECT_EQ(y[1], (MarkerLine{1146, 1700, 1496, 1700, kMarkerBlue}));
  // Line-spacing cells have no marker, so the list is empty.
  EXPECT_TRUE(referenceMarker(record, {Field::Notes, C::YSpace}, '.').empty());
  // Notes are underlined at their third line.
  EXPECT_EQ(fontUnderline(record, FontRowId::Notes, '.'),
            (MarkerLine{3168, 590 + 50 + 360, 5040, 590 + 50 + 360, kMarkerRed}));
}

} // namespace
