#pragma once
// Turning a picture on its side, pixel by pixel: the alignment window shows a landscape page
// turned a quarter turn, and the endorsement stamp is the signature turned three quarters.
// The angle is a whole number of radians; its sine and cosine are rounded to whole numbers,
// so every angle gives a whole number of quarter turns (5, the whole number nearest three
// halves of pi, gives a quarter turn anticlockwise on the screen).
#include <cstdint>
#include <vector>

namespace qm::app {

// Pixels row by row from the top-left, `width` to a row.
struct PixelPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool operator==(const PixelPicture &) const = default;
};

PixelPicture rotatePicture(const PixelPicture &source, int angleRadians);

} // namespace qm::app
