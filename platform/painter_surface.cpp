/*
 * Draws the Surface's twip coordinates on whatever device the given QPainter is active on.
 * Positions are multiplied by scale_, the device's dots per inch over 1440, and text measures are
 * divided by it to give twips back. The font is held twice: the spec that font() returns and the
 * QFont built from it. textWidth, textHeight and drawText measure that QFont against the painter's
 * device.
 */
#include "platform/painter_surface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qm::platform {

namespace {
QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

PainterSurface::PainterSurface(QPainter &painter)
    : painter_(painter), scale_(painter.device()->logicalDpiX() / 1440.0) {
  // Builds a font from the default spec, so the painter has one before any drawing.
  setFont(spec_);
}

void PainterSurface::setFont(const app::FontSpec &font) {
  spec_ = font;
  font_ = QFont(QString::fromStdString(font.face));
  // A size of zero or less falls back to 10 points.
  font_.setPointSizeF(font.size > 0 ? font.size : 10);
  font_.setBold(font.bold);
  font_.setItalic(font.italic);
  font_.setKerning(false);
  painter_.setFont(font_);
}

long PainterSurface::textWidth(std::string_view text) {
  const QFontMetricsF metrics(font_, painter_.device());
  // The advance in device units is divided by scale_ and rounded to whole twips.
  return std::lround(metrics.horizontalAdvance(fromUtf8(text)) / scale_);
}

long PainterSurface::textHeight() {
  return std::lround(QFontMetricsF(font_, painter_.device()).height() / scale_);
}

void PainterSurface::drawText(long x, long y, std::string_view text) {
  if (text.empty())
    return;
  const QFontMetricsF metrics(font_, painter_.device());
  // The position is the top of the text cell; Qt draws on the baseline.
  painter_.drawText(QPointF(device(x), device(y) + metrics.ascent()), fromUtf8(text));
}

double PainterSurface::penWidth(int width) const {
  // Width 1 on 600 dpi gives 1 × 0.4167 × 1440/600 = 1 unit. On 96 dpi it gives about 0.16, which
  // is raised to 1.0.
  return std::max(1.0, width * scale_ * 1440 / 600);
}

void PainterSurface::drawLine(long x1, long y1, long x2, long y2, int width) {
  painter_.setPen(QPen(Qt::black, penWidth(width)));
  painter_.drawLine(QPointF(device(x1), device(y1)), QPointF(device(x2), device(y2)));
}

void PainterSurface::drawRect(long x1, long y1, long x2, long y2) {
  painter_.setPen(QPen(Qt::black, penWidth(1)));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRectF(QPointF(device(x1), device(y1)), QPointF(device(x2), device(y2))));
}

void PainterSurface::fillRect(long x1, long y1, long x2, long y2, unsigned colour) {
  // Colours are stored as the Windows program did: red in the low byte.
  const QColor fill(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  painter_.fillRect(QRectF(QPointF(device(x1), device(y1)), QPointF(device(x2), device(y2))), fill);
}

void PainterSurface::drawPicture(const app::Picture &picture, long x, long y) {
  QImage image(QString::fromStdString(picture.file.string()));
  // A file QImage cannot load throws rather than drawing nothing.
  if (image.isNull())
    throw std::runtime_error("Invalid picture: " + picture.file.string());
  if (picture.quarterTurns != 0) // the screen's y runs down: anticlockwise is negative
    image = image.transformed(QTransform().rotate(-90.0 * picture.quarterTurns));
  // The image, already turned, is stretched to the picture's width and height in twips.
  painter_.drawImage(QRectF(device(x), device(y), device(picture.width), device(picture.height)),
                     image);
}

} // namespace qm::platform
