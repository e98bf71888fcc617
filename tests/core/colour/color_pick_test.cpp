/*
 * Tests the colour picker model: opening on a start colour, where 0 gives red, the HSL and
 * red/green/blue text boxes clamping as text is typed, set and left, and cancel or accept
 * restoring or keeping the colour. Each test builds a ColorPick from a start colour and a
 * button-face colour, then checks the texts and colour it reports.
 */
#include "core/colour/color_pick.h"

#include <gtest/gtest.h>

using namespace qm::colour;

namespace {
constexpr ColorNumber kButtonFace = 0xF0F0F0;
}

TEST(ColorPick, OpensOnTheStartingColourOrRedAndShowsItsTriple) {
  // A start colour of 0 opens on red, which is 255 because rgbColor(255, 0, 0) packs to 255.
  ColorPick none(0, kButtonFace);
  EXPECT_EQ(none.startColor(), 255);
  EXPECT_EQ(none.theColor(), rgbColor(255, 1, 0)) << "red comes back through its triple";
  EXPECT_EQ(none.hslText(HslBox::Hue), "0");
  EXPECT_EQ(none.hslText(HslBox::Saturation), "240");
  EXPECT_EQ(none.hslText(HslBox::Brightness), "120");
  EXPECT_EQ(none.rgbText(1), "1");

  // Swatch 0 holds the start colour and swatch 2 the button-face colour passed in; swatches 1 and
  // 9 are fixed colours.
  ColorPick main(15393746, kButtonFace);
  EXPECT_EQ(main.theColor(), 15393746);
  EXPECT_EQ(main.swatch(0), 15393746);
  EXPECT_EQ(main.swatch(1), rgbColor(255, 255, 255));
  EXPECT_EQ(main.swatch(2), kButtonFace);
  EXPECT_EQ(main.swatch(9), rgbColor(255, 192, 255));
}

TEST(ColorPick, BoxesClampAsTheyAreTypedChangedAndLeft) {
  ColorPick pick(rgbColor(0, 0, 255), kButtonFace);
  // 300 in the Hue box reads "255" while typing and "239" after its reaction.
  EXPECT_EQ(ColorPick::typedHsl("300"), "255");
  // typedHsl only caps typed text at 255; the limit of each box, 239 for Hue and 240 for
  // Saturation, is applied by setHsl.
  EXPECT_EQ(ColorPick::typedHsl("30"), "30");
  pick.setHsl(HslBox::Hue, ColorPick::typedHsl("300"));
  EXPECT_EQ(pick.hslText(HslBox::Hue), "239");
  EXPECT_EQ(pick.hslValue(HslBox::Hue), 239);
  pick.setHsl(HslBox::Saturation, "250");
  EXPECT_EQ(pick.hslText(HslBox::Saturation), "240");

  // Brightness 20 is raised to 70 on leaving, which recolours.
  pick.setHsl(HslBox::Brightness, "20");
  // The colour with brightness 20, kept so the test can show that leaving the box changes it.
  const auto dark = pick.theColor();
  pick.hslLeft(HslBox::Brightness);
  EXPECT_EQ(pick.hslText(HslBox::Brightness), "70");
  EXPECT_NE(pick.theColor(), dark);
  EXPECT_EQ(pick.theColor(), hslToRgb(239, 240, 70));

  // Red, green and blue: numbers while typed, at most 255 and the colour when left.
  pick.setRgb(0, "300x");
  // setRgb keeps only the digits ("300x" reads "300") and caps nothing until the box is left.
  pick.setRgb(1, "12");
  pick.setRgb(2, "");
  EXPECT_EQ(pick.rgbText(0), "300");
  pick.rgbLeft(0);
  EXPECT_EQ(pick.rgbText(0), "255");
  // After rgbLeft, the colour and the three HSL values agree: theColor equals the conversion of
  // what the HSL boxes now hold.
  EXPECT_EQ(pick.theColor(), hslToRgb(pick.hslValue(HslBox::Hue), pick.hslValue(HslBox::Saturation),
                                      pick.hslValue(HslBox::Brightness)));
}

TEST(ColorPick, CancelReturnsTheStartingColourAndOkKeepsTheChosenOne) {
  ColorPick pick(15393746, kButtonFace);
  // A swatch, a slider move and choose each change the colour, and cancel must undo all of them.
  pick.chooseSwatch(3);
  pick.sliderMoved(HslBox::Hue, 40);
  pick.choose(rgbColor(0, 128, 0));
  pick.cancel();
  EXPECT_EQ(pick.theColor(), 15393746);
  pick.chooseSwatch(1);
  // accept returns the chosen colour and also makes it the start colour.
  EXPECT_EQ(pick.accept(), rgbColor(255, 255, 255));
  EXPECT_EQ(pick.startColor(), rgbColor(255, 255, 255));
}
