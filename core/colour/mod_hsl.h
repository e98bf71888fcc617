#pragma once
// Colour arithmetic: the parts of a colour number and the conversions between red, green
// and blue and hue, saturation and brightness on the scale of 0 to 240.
#include <cstdint>

namespace qm::colour {

// Colour numbers: red in the lowest byte, green in the next, blue in the third.
using ColorNumber = std::int32_t;

struct Hsl {
  int hue = 0;
  int saturation = 0;
  int luminance = 0; // the brightness
  bool operator==(const Hsl &) const = default;
};

int redPart(ColorNumber color);
int greenPart(ColorNumber color);
int bluePart(ColorNumber color);
ColorNumber rgbColor(int red, int green, int blue);

Hsl rgbToHsl(ColorNumber color);
ColorNumber hslToRgb(int hue, int saturation, int luminance);

} // namespace qm::colour
