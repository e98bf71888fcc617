/*
 * Scales the page picture to the box and turns it the way the sheet enters the printer. For a
 * landscape page the box's sides are swapped before scaling. Every page gets a half turn, and a
 * landscape page then gets a further quarter turn anticlockwise. The rotation works on a plain
 * pixel picture, so the QImage is copied into one row by row and back again.
 */
#include "ui/layout/turned_page.h"

#include "core/app/picture_rotation.h"

#include <cstring>

namespace qm::ui {

namespace {
// The angles in whole radians that rotatePicture turns by: 3 is half a turn, 5 a quarter
// turn anticlockwise.
constexpr int kHalfTurn = 3;
constexpr int kQuarterAnticlockwise = 5;

// Converts to 32-bit RGB first, so each scanline holds exactly `width` uint32 pixels, then packs
// the rows into one width×height vector.
app::PixelPicture pixelsOf(const QImage &image) {
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  app::PixelPicture picture{source.width(), source.height(), {}};
  picture.pixels.resize(std::size_t(source.width()) * std::size_t(source.height()));
  for (int y = 0; y < source.height(); ++y)
    std::memcpy(picture.pixels.data() + std::size_t(y) * std::size_t(source.width()),
                source.constScanLine(y), std::size_t(source.width()) * sizeof(std::uint32_t));
  return picture;
}

QImage imageOf(const app::PixelPicture &picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(image.scanLine(y),
                picture.pixels.data() + std::size_t(y) * std::size_t(picture.width),
                std::size_t(picture.width) * sizeof(std::uint32_t));
  return image;
}
} // namespace

QImage turnedPage(const QImage &page, bool landscape, QSize box) {
  // A null page or an empty box gives a null image.
  if (page.isNull() || box.isEmpty())
    return {};
  // Example: a landscape page with a 300×200 box is scaled to 200×300, stays 200×300 after the
  // half turn, and is 300×200 after the quarter turn, so it fills the box.
  const QSize scaled = landscape ? box.transposed() : box;
  auto picture = app::rotatePicture(
      pixelsOf(page.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), kHalfTurn);
  if (landscape)
    picture = app::rotatePicture(picture, kQuarterAnticlockwise);
  return imageOf(picture);
}

} // namespace qm::ui
