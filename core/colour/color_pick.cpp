/*
 * Holds the colour picker's state: the chosen and starting colours, ten swatches, and the texts of
 * the three HSL and three RGB boxes. Every change runs through the colour number. choose sets it
 * and rewrites the HSL boxes from it, setHsl rebuilds it from the HSL texts, and refreshRgb
 * rewrites the RGB texts from it, so both sets of boxes end describing the same colour.
 */
#include "core/colour/color_pick.h"

#include <algorithm>
#include <cctype>

namespace qm::colour {
namespace {

constexpr ColorNumber kRed = 255;

// The leading whole number of a text (0 when it has none), held below an overflow.
int leadingNumber(const std::string &text) {
  long long value = 0;
  // Reading stops at the first non-digit: "12ab" gives 12, "-5" and "" give 0; the cap keeps value
  // * 10 far from overflow.
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      break;
    value = std::min<long long>(value * 10 + (c - '0'), 1000000);
  }
  return static_cast<int>(value);
}

int largest(HslBox box) {
  return box == HslBox::Hue ? 239 : 240;
}

} // namespace

ColorPick::ColorPick(ColorNumber startColor, ColorNumber buttonFace)
    : startColor_(startColor == 0 ? kRed : startColor), theColor_(startColor_) {
  swatches_ = {startColor_,
               rgbColor(255, 255, 255),
               buttonFace,
               rgbColor(255, 192, 192),
               rgbColor(255, 224, 192),
               rgbColor(255, 255, 192),
               rgbColor(192, 255, 192),
               rgbColor(192, 255, 255),
               rgbColor(192, 192, 255),
               rgbColor(255, 192, 255)};
  showColor();
}

int ColorPick::hslValue(HslBox box) const {
  return leadingNumber(hsl_[index(box)]);
}

void ColorPick::choose(ColorNumber color) {
  theColor_ = color;
  showColor();
}

void ColorPick::showColor() {
  const Hsl hsl = rgbToHsl(theColor_);
  // Each box's change reaction runs, so the colour ends as that of its own triple.
  setHsl(HslBox::Hue, std::to_string(hsl.hue));
  setHsl(HslBox::Saturation, std::to_string(hsl.saturation));
  setHsl(HslBox::Brightness, std::to_string(hsl.luminance));
  refreshRgb();
}

std::string ColorPick::typedHsl(const std::string &text) {
  // Only the leading number is tested: "300" becomes "255" and "12x" stays "12x"; setHsl later
  // trims it to a number of at most 240.
  return leadingNumber(text) > 255 ? "255" : text;
}

void ColorPick::setHsl(HslBox box, const std::string &text) {
  // The box keeps only its capped number: "250x" in Hue becomes "239".
  hsl_[index(box)] = std::to_string(std::min(leadingNumber(text), largest(box)));
  theColor_ =
      hslToRgb(hslValue(HslBox::Hue), hslValue(HslBox::Saturation), hslValue(HslBox::Brightness));
  refreshRgb();
}

void ColorPick::hslLeft(HslBox box) {
  // Brightness is raised only when its box is left; sliders and typing can go lower until then.
  if (box == HslBox::Brightness && hslValue(box) < kLowestBrightness)
    setHsl(box, std::to_string(kLowestBrightness));
  refreshRgb();
}

void ColorPick::setRgb(int part, const std::string &text) {
  // Stored unclamped until rgbLeft caps it at 255; at() throws for a part outside 0 to 2.
  rgb_.at(part) = std::to_string(leadingNumber(text));
}

void ColorPick::rgbLeft(int part) {
  if (leadingNumber(rgb_.at(part)) > 255)
    rgb_.at(part) = "255";
  // choose rewrites every HSL and RGB box from the built colour, so all three RGB texts are
  // normalised, not only the one left.
  choose(rgbColor(leadingNumber(rgb_[0]), leadingNumber(rgb_[1]), leadingNumber(rgb_[2])));
}

void ColorPick::refreshRgb() {
  rgb_ = {std::to_string(redPart(theColor_)), std::to_string(greenPart(theColor_)),
          std::to_string(bluePart(theColor_))};
}

ColorNumber ColorPick::accept() {
  startColor_ = theColor_;
  return theColor_;
}

} // namespace qm::colour
