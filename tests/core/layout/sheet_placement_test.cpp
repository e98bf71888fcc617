/*
 * Tests where a cheque sits on a Letter or A4 sheet. placementFor maps nine buttons to a portrait
 * or landscape default place, and marginLimits gives the largest margins that keep the cheque on
 * the page. SheetAlignment edits a LayoutRecord's margins and offsets through text boxes, beeping
 * on the prompter when it refuses a value. Offsets are measured from the chosen button's default
 * place, so a record's margins and offsets move together, and a record can be restored from a
 * saved layout file.
 */
#include "core/io/text_file.h"
#include "core/layout/layout_file.h"
#include "core/layout/sheet_placement.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm::layout;

namespace {

// Builds a record with default positions and the Letter or A4 page size, in inches, as text.
LayoutRecord walletOn(PageSize page) {
  LayoutRecord record;
  record.setDefaultPositions();
  record.pageHeight = page == PageSize::A4 ? "11.691" : "11";
  record.pageWidth = page == PageSize::A4 ? "8.266" : "8.5";
  return record;
}

TEST(SheetPlacement, NineButtonsOnLetterAndA4) {
  // Tops and rights are in thousandths of an inch. On Letter, 8.5 less the 6 in width leaves 2500
  // for button 5, and half of that, 1250, for button 1. Landscape uses 11 less 6, or 5000, for top
  // and 8.5 less 2.75, or 5750, for right; A4 gives 2266, 5691 and 5516 the same way.
  struct Case {
    int button;
    bool landscape;
    long letterTop, letterRight, a4Top, a4Right;
  };
  // A 6 x 2.75 in cheque; Letter 8.5 x 11, A4 8.266 x 11.691.
  const Case cases[] = {
      {1, false, 0, 1250, 0, 1133},
      {5, false, 0, 2500, 0, 2266},
      {6, false, 0, 0, 0, 0},
      {2, true, 5000, 2875, 5691, 2758},
      {3, true, 5000, 5750, 5691, 5516},
      {4, true, 5000, 0, 5691, 0},
      {7, true, 0, 5750, 0, 5516},
      {8, true, 0, 2875, 0, 2758},
      {9, true, 0, 0, 0, 0},
  };
  for (const auto &c : cases) {
    const auto letter = placementFor(c.button, walletOn(PageSize::Letter), '.');
    const auto a4 = placementFor(c.button, walletOn(PageSize::A4), '.');
    EXPECT_EQ(letter.landscape, c.landscape) << c.button;
    EXPECT_EQ(letter.label(), c.landscape ? "Top " : "Bottom ") << c.button;
    EXPECT_EQ(std::pair(letter.top, letter.right), std::pair(c.letterTop, c.letterRight))
        << c.button;
    EXPECT_EQ(std::pair(a4.top, a4.right), std::pair(c.a4Top, c.a4Right)) << c.button;
    // Every default place keeps the cheque on the sheet.
    auto record = walletOn(PageSize::Letter);
    record.landscape = c.landscape;
    const auto limits = marginLimits(record, '.');
    EXPECT_LE(letter.right, limits.right) << c.button;
    EXPECT_LE(letter.top, limits.top) << c.button;
  }
  // Button 0 is not one of the nine, and it falls back to button 2.
  EXPECT_EQ(placementFor(0, walletOn(PageSize::Letter), '.').button, 2);
}

using Place = std::pair<std::string, std::string>; // top, right

struct Alignment : ::testing::Test {
  qm::test::ScriptedPrompter prompter;
  LayoutRecord record = walletOn(PageSize::Letter);
  Place place() const { return {record.marginTop, record.marginRight}; }
};

TEST_F(Alignment, MarginsStayWithinThePage) {
  // Portrait bounds are a right of up to 8.5 less 6, or 2.5 in, and a top of up to 11 less 2.75,
  // or 8.25 in.
  struct Case {
    bool landscape;
    std::string right, top;
    bool accepted;
  };
  // Landscape: Right runs along the 8.5 in side (cheque height 2.75), Top along 11 (width 6).
  const Case cases[] = {
      {true, "5.75", "5", true},    {true, "5.751", "5", false},  {true, "2", "5.001", false},
      {true, "0", "0", true},       {true, "10.9", "1", false},   {false, "2.5", "8.25", true},
      {false, "2.501", "1", false}, {false, "1", "8.251", false}, {false, "1", "9", false},
  };
  for (const auto &c : cases) {
    record = walletOn(PageSize::Letter);
    record.landscape = c.landscape;
    record.alignPosition = c.landscape ? "2" : "1";
    SheetAlignment alignment(record, '.', prompter);
    const int beeps = prompter.beeps;
    // setTop runs only if setRight was accepted, so a case stops at its first bad value; each
    // refusal beeps.
    const bool accepted = alignment.setRight(c.right) && alignment.setTop(c.top);
    EXPECT_EQ(accepted, c.accepted) << c.right << " " << c.top;
    EXPECT_EQ(prompter.beeps > beeps, !c.accepted) << c.right << " " << c.top;
  }
}

TEST_F(Alignment, OffsetsMoveFromTheDefaultPlaceAndNeverOffTheSheet) {
  // Button 2 is landscape, with default top 5.000 and right 2.875 on Letter; offsets are
  // subtracted from these.
  record.alignPosition = "2";
  SheetAlignment alignment(record, '.', prompter);
  ASSERT_TRUE(alignment.setOffsetX("0.25"));
  // Right 2.875 less the 0.25 offset gives 2.625, and the offset box keeps three decimals.
  EXPECT_EQ(record.marginRight, "2.625");
  EXPECT_EQ(alignment.offsetXBox(), "0.250");
  EXPECT_EQ(record.offsetX, "0.250");
  ASSERT_TRUE(alignment.setOffsetX("7")); // taken for a slip: back to the default place
  EXPECT_EQ(alignment.offsetXBox(), "0.000");
  EXPECT_EQ(record.marginRight, "2.875");
  EXPECT_FALSE(alignment.setOffsetX("3"));    // Right would be below 0
  EXPECT_FALSE(alignment.setOffsetY("-0.1")); // Top 5.1: the cheque's end past the page
  EXPECT_EQ(record.marginTop, "5.000");
  // One beep for each of the two refused offsets.
  EXPECT_EQ(prompter.beeps, 2);
  ASSERT_TRUE(alignment.setOffsetY("0.5"));
  // Top 5.000 less 0.5 is 4.500.
  EXPECT_EQ(record.marginTop, "4.500");
  ASSERT_TRUE(alignment.setOffsetY("2-5")); // "25" once the inner minus is gone: above 6
  EXPECT_EQ(record.marginTop, "5.000");
}

TEST_F(Alignment, OpeningKeepsTheSavedFineAlignment) {
  record.alignPosition = "2";
  record.marginRight = "2.625";
  record.marginTop = "4.900";
  const auto saved = record;
  SheetAlignment alignment(record, '.', prompter);
  // Each box holds the distance of a saved margin from the default place: 2.875 less 2.625 is
  // 0.250, and 5.000 less 4.900 is 0.100.
  EXPECT_EQ(alignment.offsetXBox(), "0.250");
  EXPECT_EQ(alignment.offsetYBox(), "0.100");
  EXPECT_EQ(alignment.rightBox(), "2.625");
  // Leaving the boxes as they are is no change.
  EXPECT_TRUE(alignment.setOffsetX(alignment.offsetXBox()));
  EXPECT_TRUE(alignment.setRight(alignment.rightBox()));
  // Writing a box's own value back must leave the file lines identical and the record unchanged.
  EXPECT_EQ(layoutFileLines(record), layoutFileLines(saved));
  EXPECT_FALSE(record.changed);
}

TEST_F(Alignment, ButtonsAndPageSizes) {
  record.alignPosition = "2";
  SheetAlignment alignment(record, '.', prompter);
  // Button 6 is portrait, with both margins at zero.
  alignment.choose(6);
  EXPECT_FALSE(record.landscape);
  EXPECT_EQ(alignment.placement().label(), "Bottom ");
  EXPECT_EQ(place(), Place("0.000", "0.000"));
  alignment.choose(3);
  EXPECT_EQ(place(), Place("5.000", "5.750"));
  // A4 without the apply button: the cheque stays where it was while it fits.
  alignment.choosePage(PageSize::A4);
  EXPECT_EQ(alignment.pageSize(), PageSize::A4);
  EXPECT_EQ(record.marginTop, "5.000");
  EXPECT_EQ(record.marginRight, "5.516"); // held on the narrower sheet
  alignment.applyPage();
  // applyPage moves to button 3's A4 default, a top of 11.691 less 6, and records both the button
  // and a change.
  EXPECT_EQ(place(), Place("5.691", "5.516"));
  EXPECT_EQ(record.alignPosition, "3");
  EXPECT_TRUE(record.changed);
}

TEST_F(Alignment, RestoreBringsBackTheSavedPlaceAndPage) {
  qm::test::TempFolder data;
  auto saved = walletOn(PageSize::A4);
  saved.alignPosition = "8";
  saved.marginTop = "0.250";
  saved.marginRight = "2.758";
  ASSERT_TRUE(qm::io::rewriteTextLines(data / "Layout.dat", layoutFileLines(saved)));
  record.alignPosition = "2";
  SheetAlignment alignment(record, ',', prompter);
  // The choices made before restore are overwritten by the file's page, button and margins.
  alignment.choose(6);
  alignment.choosePage(PageSize::Letter);
  ASSERT_TRUE(alignment.restore(data / "Layout.dat"));
  EXPECT_EQ(alignment.pageSize(), PageSize::A4);
  EXPECT_EQ(alignment.placement().button, 8);
  EXPECT_TRUE(record.landscape);
  // With ',' as the separator, the restored values show with commas. Button 8 on A4 has a default
  // top of 0, so a saved top of 0.250 is an offset of -0.250.
  EXPECT_EQ(alignment.offsetYBox(), "-0,250");
  EXPECT_EQ(record.marginRight, "2,758");
  // A file that does not exist returns false and prompts with its path.
  EXPECT_FALSE(alignment.restore(data / "Missing.dat"));
  EXPECT_EQ(prompter.lastText(),
            "File " + (data / "Missing.dat").string() + " not found.            ");
}

} // namespace

TEST(SheetPlacement, PrintSampleTextSaysTheDocumentWordButNotInCheckbook) {
  // The word passed in fills the document slots, and "checkbook" stays fixed, but "check " must
  // not appear anywhere.
  const std::string text = printSampleText("Cheque");
  EXPECT_NE(text.find("tear-off a cheque from your checkbook"), std::string::npos);
  EXPECT_NE(text.find("placed the cheque - to adjust"), std::string::npos);
  EXPECT_EQ(text.find("check "), std::string::npos);
}
