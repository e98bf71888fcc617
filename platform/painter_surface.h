#pragma once
// A Surface over a QPainter: printers, PDF files and pictures. Twips are mapped to the
// device's own units; fonts come through fontconfig (Arial is Liberation Sans, whose widths
// match Arial's).
#include "core/app/surface.h"

#include <QFont>

class QPainter;

namespace qm::platform {

class PainterSurface : public app::Surface {
public:
  // `painter` must be active on its device for as long as the surface draws.
  explicit PainterSurface(QPainter &painter);

  void setFont(const app::FontSpec &font) override;
  app::FontSpec font() const override { return spec_; }
  long textWidth(std::string_view text) override;
  long textHeight() override;
  void drawText(long x, long y, std::string_view text) override;
  void drawLine(long x1, long y1, long x2, long y2, int width) override;
  void drawRect(long x1, long y1, long x2, long y2) override;
  void fillRect(long x1, long y1, long x2, long y2, unsigned colour) override;
  void drawPicture(const app::Picture &picture, long x, long y) override;

protected:
  double device(long twips) const { return twips * scale_; }
  // Line widths count printer dots (1/600 in), at least one dot of the device.
  double penWidth(int width) const;

private:
  QPainter &painter_;
  double scale_; // device units per twip
  app::FontSpec spec_;
  QFont font_;
};

} // namespace qm::platform
