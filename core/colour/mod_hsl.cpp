/*
 * Converts between colour numbers and HSL triples, rounding each result to a whole number.
 * rgbToHsl finds brightness from the brightest and darkest parts, saturation from their spread,
 * and hue from which part is brightest. hslToRgb builds two bounds, m1 and m2, from brightness and
 * saturation, and reads each part through hueToPart at hue offsets of 80.
 */
#include "core/colour/mod_hsl.h"

#include <algorithm>
#include <cmath>

namespace qm::colour {
namespace {

// Halves go to the even neighbour, as the colour dialog's arithmetic rounds.
int rounded(double value) {
  return static_cast<int>(std::nearbyint(value));
}

double hueToPart(double m1, double m2, double hue) {
  // The hue is brought back into the circle once, so an offset of 80 either way from a hue in
  // range lands between 0 and 240.
  if (hue < 0)
    hue += 240;
  else if (hue > 240)
    hue -= 240;
  // The part rises from m1 to m2 up to hue 40, holds m2 up to 120, falls back up to 160, and stays
  // at m1 beyond.
  if (hue < 40)
    return m1 + ((m2 - m1) * hue + 20) / 40;
  if (hue < 120)
    return m2;
  if (hue < 160)
    return m1 + ((m2 - m1) * (160 - hue) + 20) / 40;
  return m1;
}

} // namespace

int redPart(ColorNumber color) {
  return color & 255;
}
int greenPart(ColorNumber color) {
  return rounded((color & 16842496) / 256.0);
}
int bluePart(ColorNumber color) {
  return rounded((color & 16711680) / 65536.0);
}

ColorNumber rgbColor(int red, int green, int blue) {
  const auto clamp = [](int part) { return std::clamp(part, 0, 255); };
  // Each part is clamped before shifting, so an out-of-range part cannot spill into its
  // neighbour's byte.
  return clamp(red) | (clamp(green) << 8) | (clamp(blue) << 16);
}

Hsl rgbToHsl(ColorNumber color) {
  const double r = redPart(color), g = greenPart(color), b = bluePart(color);
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  // Example: pure red (255, 0, 0) gives (255*240+255)/510 = 120.5, rounded to 120; saturation
  // comes out 240 and hue 0, so red is {0, 240, 120}.
  const double luminance = ((max + min) * 240 + 255) / 510;
  if (max == min)
    return {160, 0, rounded(luminance)};
  const double d = max - min;
  const double saturation =
      luminance <= 120 ? (d * 240 + 0.5) / (max + min) : (d * 240 + 0.5) / (510 - max - min);
  const double dr = ((max - r) * 40 + 0.5) / d;
  const double dg = ((max - g) * 40 + 0.5) / d;
  const double db = ((max - b) * 40 + 0.5) / d;
  double hue = r == max ? db - dg : g == max ? 80 + dr - db : 160 + dg - dr;
  if (hue < 0)
    hue += 240;
  return {rounded(hue), rounded(saturation), rounded(luminance)};
}

ColorNumber hslToRgb(int hue, int saturation, int luminance) {
  const double h = hue, s = saturation, l = luminance;
  // Saturation 0 ignores the hue: brightness 240 gives grey 255, and 120 gives 127.5, rounded to
  // 128.
  if (saturation == 0) {
    const int grey = rounded(l * 255 / 240);
    return rgbColor(grey, grey, grey);
  }
  const double m2 = l <= 120 ? (l * (240 + s) + 0.5) / 240 : l + s - (l * s + 0.5) / 240;
  const double m1 = 2 * l - m2;
  const auto part = [&](double at) { return rounded((hueToPart(m1, m2, at) * 255 + 0.5) / 240); };
  return rgbColor(part(h + 80), part(h), part(h - 80));
}

} // namespace qm::colour
