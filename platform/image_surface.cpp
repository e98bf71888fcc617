/*
 * Keeps a white RGB image at screen resolution together with the painter drawing on it. clear()
 * and picture() end the painter before replacing or copying the image, then begin it again and set
 * the font anew, because a fresh begin() resets the painter's state.
 */
#include "platform/image_surface.h"

#include "core/app/twips.h"

namespace qm::platform {

namespace {
constexpr int kDotsPerMetre = 3780; // 96 dpi

QImage blank(long width, long height) {
  // Twips are divided by kTwipsPerPixel, with at least one pixel each way: 9000 by 4125 twips at
  // 15 twips a pixel gives 600 by 275.
  QImage image(static_cast<int>(std::max(1L, width / app::kTwipsPerPixel)),
               static_cast<int>(std::max(1L, height / app::kTwipsPerPixel)), QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  image.fill(Qt::white);
  return image;
}
} // namespace

// A one-pixel image lets the painter be active before PainterSurface is built over it.
detail::ImageHolder::ImageHolder() : image(blank(app::kTwipsPerPixel, app::kTwipsPerPixel)) {
  painter.begin(&image);
}

ImageSurface::~ImageSurface() {
  painter.end();
}

void ImageSurface::clear(long width, long height) {
  painter.end();
  image = blank(width, height);
  painter.begin(&image);
  setFont(font());
}

QImage ImageSurface::picture() {
  // Hand out a copy that includes everything painted so far.
  painter.end();
  QImage copy = image.copy();
  painter.begin(&image);
  setFont(font());
  return copy;
}

} // namespace qm::platform
