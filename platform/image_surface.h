#pragma once
// A picture that keeps its drawing: the page preview and the editor's cheque picture. It is
// drawn at screen resolution (15 twips a pixel) and takes its size from clear().
#include "platform/painter_surface.h"

#include <QImage>
#include <QPainter>

namespace qm::platform {

namespace detail {
// Made before the painter surface that draws on it.
struct ImageHolder {
  ImageHolder();
  QImage image;
  QPainter painter;
};
} // namespace detail

class ImageSurface : private detail::ImageHolder, public PainterSurface {
public:
  ImageSurface() : PainterSurface(painter) {}
  ~ImageSurface() override;

  void clear(long width, long height) override;
  // The drawing so far.
  QImage picture();
};

} // namespace qm::platform
