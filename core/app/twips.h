#pragma once
// Measures in twips, 1440 an inch, as layouts and window positions are given. A screen of 96
// pixels an inch makes 15 twips a pixel.
#include <cmath>

namespace qm::app {

inline constexpr int kTwipsPerPixel = 15;

// The nearest whole number of screen pixels for a measure in twips.
inline int pixelsOf(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

} // namespace qm::app
