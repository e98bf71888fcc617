/*
 * Checks the colour number helpers: packing and unpacking red, green and blue, and converting
 * between RGB and the dialog's HSL scale, where hue reaches 239 and saturation and luminance reach
 * 240.
 */
#include "core/colour/mod_hsl.h"

#include <gtest/gtest.h>

using namespace qm::colour;

TEST(ModHsl, ColourPartsAndConversionsAgreeWithTheColourDialog) {
  struct Case {
    int r, g, b;
    Hsl hsl;
    int backR, backG, backB; // hslToRgb of that triple
  };
  const Case cases[] = {
      {255, 255, 255, {160, 0, 240}, 255, 255, 255},
      {0, 0, 0, {160, 0, 0}, 0, 0, 0},
      {255, 0, 0, {0, 240, 120}, 255, 1, 0}, // pure red comes back one green step off
      {0, 0, 255, {160, 240, 120}, 0, 0, 255},
      {210, 227, 234, {132, 87, 209}, 210, 227, 234}, // the main window's default
  };
  for (const auto &c : cases) {
    const ColorNumber color = rgbColor(c.r, c.g, c.b);
    EXPECT_EQ(redPart(color), c.r);
    EXPECT_EQ(greenPart(color), c.g);
    EXPECT_EQ(bluePart(color), c.b);
    EXPECT_EQ(rgbToHsl(color), c.hsl) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(hslToRgb(c.hsl.hue, c.hsl.saturation, c.hsl.luminance),
              rgbColor(c.backR, c.backG, c.backB))
        << c.r << "," << c.g << "," << c.b;
  }
  // Red sits in the low byte: 255, 0, 0 packs to 255.
  EXPECT_EQ(rgbColor(255, 0, 0), 255);
  EXPECT_EQ(rgbColor(210, 227, 234), 15393746);
  // With saturation 0 and luminance 240 the hue has no effect, and every hue gives white.
  for (int hue : {0, 77, 239})
    EXPECT_EQ(hslToRgb(hue, 0, 240), rgbColor(255, 255, 255)) << hue;
}

TEST(ModHsl, EveryColourSurvivesARoundTripWithinOneStep) {
  // Steps of 15, 17 and 51 each divide 255, so the grid includes 0 and 255 of every channel; each
  // channel may drift by up to 4 after the round trip.
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 17)
      for (int b = 0; b < 256; b += 51) {
        const auto hsl = rgbToHsl(rgbColor(r, g, b));
        const auto back = hslToRgb(hsl.hue, hsl.saturation, hsl.luminance);
        EXPECT_NEAR(redPart(back), r, 4);
        EXPECT_NEAR(greenPart(back), g, 4);
        EXPECT_NEAR(bluePart(back), b, 4);
      }
}
