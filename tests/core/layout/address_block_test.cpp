/*
 * Tests the address block printed on a cheque: keeping its placement in an account's extras,
 * checking that it lies on the cheque, and drawing its lines with ChequeRenderer. The drawing test
 * points renderer.address at a block, reloads, and reads the calls recorded on the picture
 * surface.
 */
#include "core/layout/address_block.h"
#include "core/layout/cheque_renderer.h"

#include "tests/support/recording_surface.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace qm::layout;
using qm::app::AccountExtras;

TEST(AddressPlacement, KeptInTheExtrasOnlyWhenItDiffersFromTheDefault) {
  AccountExtras extras;
  // An unrelated key, checked at the end to show that storing a placement touches only the address
  // keys.
  extras.set("date.style", "kept");
  AddressPlacement placement;
  placement.print = true;
  placement.y = 1900;
  placement.fontName = "Courier";
  storeAddressPlacement(extras, placement);
  EXPECT_EQ(addressPlacementFrom(extras), placement);
  EXPECT_EQ(extras.text("address.y"), "1900");

  // Storing the default placement removes the address keys instead of writing default values.
  storeAddressPlacement(extras, AddressPlacement{});
  EXPECT_FALSE(extras.value("address.print"));
  EXPECT_FALSE(extras.value("address.y"));
  EXPECT_EQ(extras.text("date.style"), "kept");
  EXPECT_EQ(addressPlacementFrom(AccountExtras{}), AddressPlacement{});
}

TEST(AddressPlacement, MustLieOnTheCheque) {
  LayoutRecord record; // 6 x 2.75 in
  EXPECT_TRUE(addressPlacementFits(AddressPlacement{}, record));
  struct Case {
    const char *what;
    long AddressPlacement::*field;
    long value;
    bool fits;
  };
  // Each case changes one field of a default placement. Positions are in thousandths of an inch,
  // so 6000 and 2750 are the cheque's edges; the default X end is 4375.
  for (const auto &c : {Case{"x end at the edge", &AddressPlacement::xEnd, 6000, true},
                        {"x end past the edge", &AddressPlacement::xEnd, 6001, false},
                        {"x start at x end", &AddressPlacement::xStart, 4375, false},
                        {"x start left of the cheque", &AddressPlacement::xStart, -1, false},
                        {"y below the cheque", &AddressPlacement::y, 2751, false},
                        {"no line spacing", &AddressPlacement::spacing, 0, false},
                        {"the largest size", &AddressPlacement::fontSize, 72, true},
                        {"a size past it", &AddressPlacement::fontSize, 5000, false}}) {
    AddressPlacement placement;
    // Sets only the field named by the member pointer.
    placement.*c.field = c.value;
    EXPECT_EQ(addressPlacementFits(placement, record), c.fits) << c.what;
  }
}

TEST(AddressBlockDrawing, LinesStandAtTheirPlaceInTheirFontAndAreCutToTheirRoom) {
  LayoutRecord record;
  record.setDefaultPositions();
  record.setDefaultFonts();
  ChequeFace face;
  face.payee = "ACME";
  RenderSettings settings;
  qm::test::RecordingSurface page, picture;
  qm::test::ScriptedPrompter prompter;
  ChequeRenderer renderer{record, face, settings, page, picture, prompter};
  renderer.reloadDoc();
  // With no block set, no address line is drawn.
  EXPECT_FALSE(picture.textStarting("12 Main"));

  AddressBlock block{{}, {"ACME", "12 Main St", std::string(200, 'w')}};
  renderer.address = &block;
  renderer.reloadDoc();
  // The block's three lines are the last three calls. Its first line stands at 875 thousandths
  // across, 875 * 1440 / 1000 + 25 = 1285 twips, and 1625 thousandths down, 2340 - 180 = 2160
  // twips.
  const auto payee = picture.calls.end() - 3;
  EXPECT_EQ(payee->text, "ACME");
  EXPECT_EQ(payee->x1, 875 * 1440 / 1000 + 25);
  EXPECT_EQ(payee->y1, 1625 * 1440 / 1000 - 180);
  EXPECT_EQ(payee->font, (qm::app::FontSpec{"Arial", 11, true, false})); // the payee's
  const auto street = picture.textStarting("12 Main");
  ASSERT_TRUE(street);
  EXPECT_EQ(street->y1, payee->y1 + 245); // 170 thousandths are 244.8 twips, rounded as a field's
  const auto wide = picture.textStarting("www");
  ASSERT_TRUE(wide);
  // From X start to X end, 5015 twips, hold 50 characters of 100 (fewer than 50 stay free).
  EXPECT_EQ(wide->text, std::string(50, 'w'));

  // Choosing a font name and size replaces those two in the payee's font, and its other settings
  // stay as they were.
  block.placement.fontName = "Courier";
  block.placement.fontSize = 9;
  renderer.reloadDoc();
  EXPECT_EQ(picture.textStarting("12 Main")->font, (qm::app::FontSpec{"Courier", 9, true, false}));
}
