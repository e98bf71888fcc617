/*
 * Turns a picture by whole quarter turns. The turned corners give the new size and the offset,
 * then each new pixel is fetched from the source by the reverse turn.
 */
#include "core/app/picture_rotation.h"

#include <algorithm>
#include <cmath>

namespace qm::app {

PixelPicture rotatePicture(const PixelPicture &source, int angleRadians) {
  // A picture with no area, or whose pixel count is not width times height, gives the empty
  // picture.
  if (source.width <= 0 || source.height <= 0 ||
      source.pixels.size() != static_cast<std::size_t>(source.width) * source.height)
    return {};
  // Angle 5 gives s = -1 (sin ≈ -0.96) and c = 0 (cos ≈ 0.28), so a 3×2 picture becomes 2×3, with
  // offset x0 = 0, y0 = -2; angle 0 leaves it as it is.
  const long s = std::lround(std::sin(angleRadians));
  const long c = std::lround(std::cos(angleRadians));
  // The corners, turned, give the new picture's extent and the offset of its top-left.
  const long maxX = source.width - 1, maxY = source.height - 1;
  long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto &[x, y] : {std::pair{0L, 0L}, {maxX, 0L}, {0L, maxY}, {maxX, maxY}}) {
    const long turnedX = c * x - s * y, turnedY = s * x + c * y;
    x0 = std::min(x0, turnedX);
    y0 = std::min(y0, turnedY);
    x1 = std::max(x1, turnedX);
    y1 = std::max(y1, turnedY);
  }
  PixelPicture turned{static_cast<int>(x1 - x0 + 1), static_cast<int>(y1 - y0 + 1), {}};
  turned.pixels.assign(static_cast<std::size_t>(turned.width) * turned.height, 0);
  // Each new pixel takes the source pixel that turns onto it.
  for (long i = 0; i < turned.height; ++i)
    for (long j = 0; j < turned.width; ++j) {
      // The reverse turn maps the new position, moved back by the offset, onto the source; a
      // position outside the source leaves the pixel 0.
      const long x = c * (x0 + j) + s * (y0 + i), y = c * (y0 + i) - s * (x0 + j);
      if (x >= 0 && x <= maxX && y >= 0 && y <= maxY)
        turned.pixels[static_cast<std::size_t>(i * turned.width + j)] =
            source.pixels[static_cast<std::size_t>(y * source.width + x)];
    }
  return turned;
}

} // namespace qm::app
