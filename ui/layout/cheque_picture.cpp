/*
 * ChequePicture paints a rendered cheque image on a white background, then the coloured marker
 * lines given in twips, then a dotted crosshair through the mouse. Each mouse move converts the
 * pixel position to twips and asks layout::mouseTexts for the texts. The tip label beside the
 * pointer shows them, and the mouseMoved callback receives them. Every callback is an optional
 * std::function that is tested before it is called. Ruler paints an inch or centimetre scale along
 * one edge, shifted by the scroll offset its owner passes to setScroll. Each setter stores its
 * value and calls update(), so the next paint uses it.
 */
#include "ui/layout/cheque_picture.h"

#include "core/app/twips.h"
#include "ui/app/qt_text.h"
#include "ui/app/stored_colour.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace qm::ui {
using app::kTwipsPerPixel;
using app::pixelsOf;

namespace {
// Room round the cheque, as much as the markers' arrows reach beyond it.
constexpr long kRoomTwips = 150;
} // namespace

ChequePicture::ChequePicture(char decimalSeparator, QWidget *parent)
    : QWidget(parent), sep_(decimalSeparator), tip_(new QLabel(this)) {
  setObjectName("Picture1");
  // Without mouse tracking, mouseMoveEvent would fire only while a button is held, so the
  // crosshair and tip would follow the mouse only when dragging.
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  tip_->setObjectName("lblToolTip");
  tip_->setStyleSheet("background: #FFFFE1; border: 1px solid #808080; padding: 1px;");
  tip_->hide();
}

void ChequePicture::setPicture(const QImage &picture) {
  picture_ = picture;
  // The image is drawn at 0,0, so the added room lies only to the right and below. The width and
  // height each grow by kRoomTwips converted to pixels.
  setFixedSize(picture_.width() + pixelsOf(kRoomTwips), picture_.height() + pixelsOf(kRoomTwips));
  update();
}

void ChequePicture::setMarkers(std::vector<layout::MarkerLine> markers) {
  markers_ = std::move(markers);
  update();
}

void ChequePicture::setReferenceLines(bool on) {
  referenceLines_ = on;
  update();
}

void ChequePicture::setThickLines(bool on) {
  thick_ = on;
  update();
}

void ChequePicture::hideCrosshair() {
  // (-1,-1) is the marker that paintEvent tests with x() >= 0, so the crosshair is skipped until
  // the next mouse move.
  mouse_ = {-1, -1};
  tip_->hide();
  update();
}

void ChequePicture::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
  // The cheque's extent, also where the drawing leaves its edges blank.
  painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1));
  // Shrinking the rectangle by one pixel keeps its one-pixel right and bottom lines inside the
  // image rather than one pixel past it.
  painter.drawRect(picture_.rect().adjusted(0, 0, -1, -1));
  for (const auto &line : markers_) {
    // The marker colours are numbers with red in the lowest byte.
    painter.setPen(QPen(colorOf(std::int32_t(line.colour)), thick_ ? 2 : 1));
    // Marker ends are in twips with the same origin as the image, so converting them with pixelsOf
    // lays them onto the drawing.
    painter.drawLine(pixelsOf(line.x1), pixelsOf(line.y1), pixelsOf(line.x2), pixelsOf(line.y2));
  }
  // The crosshair needs reference lines on and a real mouse position. After hideCrosshair or
  // leaving the widget, x is -1.
  if (referenceLines_ && mouse_.x() >= 0) {
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter.drawLine(mouse_.x(), 0, mouse_.x(), height());
    painter.drawLine(0, mouse_.y(), width(), mouse_.y());
  }
}

void ChequePicture::mouseMoveEvent(QMouseEvent *event) {
  mouse_ = event->position().toPoint();
  const auto texts =
      layout::mouseTexts(mouse_.x() * kTwipsPerPixel, mouse_.y() * kTwipsPerPixel, sep_);
  // Every carriage return in the tip text becomes a newline, so the QLabel breaks the lines there.
  tip_->setText(qs(texts.tip).replace('\r', '\n'));
  tip_->adjustSize();
  // The tip sits 40 twips right of and 200 twips below the pointer, so it does not cover the
  // cursor.
  tip_->move(mouse_ + QPoint(pixelsOf(40), pixelsOf(200)));
  tip_->show();
  update();
  if (mouseMoved)
    mouseMoved(texts);
}

void ChequePicture::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::RightButton) {
    // A right click first clears the crosshair and tip, then passes the click position in screen
    // coordinates to the callback.
    hideCrosshair();
    if (rightClicked)
      rightClicked(event->globalPosition().toPoint());
  } else if (event->button() == Qt::LeftButton && leftClicked) {
    leftClicked();
  }
}

void ChequePicture::mouseDoubleClickEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton && doubleClicked)
    doubleClicked();
}

void ChequePicture::leaveEvent(QEvent *) {
  // Leaving clears the crosshair so no stale lines stay drawn where the mouse last was.
  hideCrosshair();
  if (mouseLeft)
    mouseLeft();
}

Ruler::Ruler(Qt::Orientation orientation, QColor background, QWidget *parent)
    : QWidget(parent), orientation_(orientation) {
  setObjectName(orientation == Qt::Horizontal ? "picRuler" : "picRulerV");
  setAutoFillBackground(true);
  QPalette bar = palette();
  bar.setColor(QPalette::Window, background);
  setPalette(bar);
  // The bar is 330 twips thick across its length: its height when horizontal, its width when
  // upright.
  const int thickness = pixelsOf(330);
  if (orientation == Qt::Horizontal)
    setFixedHeight(thickness);
  else
    setFixedWidth(thickness);
}

void Ruler::setCentimetres(bool on) {
  centimetres_ = on;
  update();
}

void Ruler::setScroll(int pixels) {
  scroll_ = pixels;
  update();
}

void Ruler::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  QFont font("Arial");
  font.setPixelSize(pixelsOf(150));
  painter.setFont(font);
  const bool across = orientation_ == Qt::Horizontal;
  // Ticks grow from edge - 1 toward the outer side, so the numbers go into the space left between
  // a tick's tip and the outer edge.
  const int edge = across ? height() : width(); // the inner edge, next to the picture
  // Inches: a tick every eighth; centimetres: every millimetre. Lengths in twips.
  const double step = centimetres_ ? 1440.0 / 25.4 : 1440.0 / 8;
  // The first tick sits 0.05 cm in for centimetres or 30 twips in for inches. On the inch scale,
  // tick i lies at 30 + 180·i twips, so the 1-inch tick (i = 8) lies at 1470 twips.
  const double start = centimetres_ ? 1440 * 0.05 / 2.54 : 30;
  const int perUnit = centimetres_ ? 10 : 8;
  // Horizontal scales run 21 cm or 9 in, upright ones 10 cm or 5 in. The loop includes the end
  // tick, so 9 in × 8 gives 73 ticks.
  const int units = centimetres_ ? (across ? 21 : 10) : (across ? 9 : 5);
  for (int i = 0; i <= units * perUnit; ++i) {
    if (!across && !centimetres_ && i > 36) // the upright inch scale ends at 4.5 in
      break;
    double length;
    // On the inch scale, whole inches get 240 twips, other quarter inches 259, eighths 173 and
    // sixteenths 108. On the centimetre scale, whole centimetres get 0.4 cm, half centimetres 0.3
    // cm and millimetres 0.12 cm.
    if (i % perUnit == 0)
      length = centimetres_ ? 1440 * 0.4 / 2.54 : 240;
    else if (centimetres_)
      length = 1440 * (i % 5 == 0 ? 0.3 : 0.12) / 2.54;
    else
      length = i % 4 == 0 ? 259 : i % 2 == 0 ? 173 : 108;
    // Subtracting the scroll offset keeps each tick over the same point of the scrolled picture.
    const int at = pixelsOf(start + i * step) - scroll_;
    const int reach = pixelsOf(length);
    if (across)
      painter.drawLine(at, edge - 1, at, edge - 1 - reach);
    else
      painter.drawLine(edge - 1, at, edge - 1 - reach, at);
    // A number goes at each whole unit except zero, centred in a 40-pixel-wide box (20 pixels high
    // on the upright ruler) around the tick.
    if (i % perUnit == 0 && i > 0) {
      const QString number = QString::number(i / perUnit);
      if (across)
        painter.drawText(QRect(at - 20, 0, 40, edge - reach), Qt::AlignCenter, number);
      else
        painter.drawText(QRect(0, at - 10, edge - reach, 20), Qt::AlignCenter, number);
    }
  }
}

} // namespace qm::ui
