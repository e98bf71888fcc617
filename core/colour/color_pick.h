#pragma once
// The colour picker's state and the reactions of its boxes: the window only shows it.
#include "core/colour/mod_hsl.h"

#include <array>
#include <string>

namespace qm::colour {

enum class HslBox { Brightness, Hue, Saturation };

class ColorPick {
public:
  static constexpr int kSwatches = 10;
  static constexpr int kLowestBrightness = 70;

  // A starting colour of 0 starts on red. `buttonFace` is the system's button-face colour
  // (swatch 2).
  ColorPick(ColorNumber startColor, ColorNumber buttonFace);

  ColorNumber theColor() const { return theColor_; }
  ColorNumber startColor() const { return startColor_; }
  ColorNumber swatch(int index) const { return swatches_.at(index); }
  const std::string &hslText(HslBox box) const { return hsl_[index(box)]; }
  int hslValue(HslBox box) const;                                      // also the slider's position
  const std::string &rgbText(int part) const { return rgb_.at(part); } // 0 red, 1 green, 2 blue

  // A swatch or a point of the chart: the colour, shown through its HSL triple.
  void choose(ColorNumber color);
  void chooseSwatch(int index) { choose(swatch(index)); }

  // Typing into an HSL box: what the box then holds (a number above 255 becomes "255").
  static std::string typedHsl(const std::string &text);
  // The box's change reaction: its own number, at most 240 (Hue 239); the colour follows.
  void setHsl(HslBox box, const std::string &text);
  void hslLeft(HslBox box); // Brightness below 70 is raised to 70
  void sliderMoved(HslBox box, int value) { setHsl(box, std::to_string(value)); }
  // Red, green and blue boxes: each change keeps the number; leaving builds the colour.
  void setRgb(int part, const std::string &text);
  void rgbLeft(int part);

  // OK: the chosen colour becomes the starting colour. Cancel: back to the starting one.
  ColorNumber accept();
  void cancel() { theColor_ = startColor_; }

private:
  static int index(HslBox box) { return static_cast<int>(box); }
  void showColor();
  void refreshRgb();

  ColorNumber startColor_;
  ColorNumber theColor_;
  std::array<ColorNumber, kSwatches> swatches_{};
  std::array<std::string, 3> hsl_{"100", "100", "100"};
  std::array<std::string, 3> rgb_{};
};

} // namespace qm::colour
