/*
 * Tests the cheque endorsement helpers. It covers the margin and count boxes as they are left,
 * including the refusal message and the value put back, and the stamp margins file kept per layout
 * file. It also checks where the stamp picture is placed relative to the cheque. LeftBox pairs the
 * text the box keeps with an optional refusal.
 */
#include "core/layout/endorsement.h"
#include "core/layout/print_job.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm::layout;

namespace {

TEST(Endorsement, BoxesAsTheyAreLeft) {
  const auto us = qm::app::Locale::enUS();
  struct Case {
    LeftBox (*leave)(const std::string &, const qm::app::Locale &);
    std::string typed, shown;
    bool refused;
  };
  const Case margins[] = {
      {leaveStampLeft, "2.5", "0.40", true}, {leaveStampLeft, "-1.25", "-1.25", false},
      {leaveStampLeft, "2", "2.00", false},  {leaveStampLeft, "-2.01", "0.40", true},
      {leaveStampTop, "-2.5", "0.30", true}, {leaveStampTop, ".5", "0.50", false},
  };
  // A refused margin puts back the default (0.40 left, 0.30 top); an accepted one is shown with
  // two decimals. According to the message, the left margin's range is -2.00 to 2.00.
  for (const auto &c : margins) {
    const auto left = c.leave(c.typed, us);
    EXPECT_EQ(left.text, c.shown) << c.typed;
    EXPECT_EQ(left.refusal.has_value(), c.refused) << c.typed;
  }
  EXPECT_EQ(*leaveStampLeft("3", us).refusal, " Left margin range: -2.00 to 2.00 inch.    ");
  // The locale decides the separator: with the French locale "1,5" is read and shown as 1,50.
  EXPECT_EQ(leaveStampTop("1,5", qm::app::Locale::frFR()).text, "1,50");

  // A count above 50 is cut to 50 and a message is given; 0 is raised to 1.
  EXPECT_EQ(leaveStampCount("75").text, "50");
  EXPECT_EQ(*leaveStampCount("75").refusal, " Maximum of 50 checks at one time please.   ");
  EXPECT_EQ(leaveStampCount("0").text, "1");
  EXPECT_EQ(leaveStampCount("50").text, "50");
  // Endorsing is only offered for a count other than "0".
  EXPECT_FALSE(endorseEnabled("0"));
  EXPECT_TRUE(endorseEnabled("3"));
  EXPECT_EQ(endorseTitle("Check", "Home"), " Endorse Checks -- Home");
}

TEST(Endorsement, MarginsFileIsTheAccountsOwn) {
  qm::test::TempFolder data;
  // The margins file name is the layout file name with an E in front of it.
  EXPECT_EQ(stampMarginsFileName("Layout2.dat"), "ELayout2.dat");
  const auto file = data / stampMarginsFileName("Layout.dat");
  EXPECT_EQ(readStampMargins(file).left, "0.40"); // missing: the defaults
  // The file holds the two margins as quoted fields, in left-then-top order, on one CRLF-ended
  // line.
  ASSERT_TRUE(writeStampMargins(file, {"-1.25", "0.30"}, nullptr));
  EXPECT_EQ(data.read("ELayout.dat"), "\"-1.25\",\"0.30\"\r\n");
  const auto read = readStampMargins(file);
  EXPECT_EQ(read.left, "-1.25");
  EXPECT_EQ(read.top, "0.30");
}

// The stamp's lower-left corner lies Top to the right of and Left above the cheque's
// lower-left corner, on the page as the preview shows it.
TEST(Endorsement, StampCornerFromTheCheque) {
  LayoutRecord record;
  record.setDefaultPositions();
  for (bool landscape : {true, false}) {
    record.landscape = landscape;
    const EndorseRequest request{1, "0.40", "0.30", qm::app::Picture{"s.png", 400, 1440}};
    const auto at = endorsePosition(record, request, '.');
    const auto cheque = pageOrigin(record, '.');
    // The 0.30 inch top is 432 twips and the 0.40 inch left is 576 twips. 3960 is the cheque's
    // 2.75 inch height and 1440 is the picture's height, so the second check measures the stamp's
    // lower edge above the cheque's lower edge, and it must hold in both orientations.
    EXPECT_EQ(at.x - cheque.x, 432) << landscape;
    EXPECT_EQ(cheque.y + 3960 - (at.y + 1440), 576) << landscape;
  }
}

} // namespace
