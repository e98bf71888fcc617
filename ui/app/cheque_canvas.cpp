/*
 * Paints the cheque face at its fixed size. The paper is a rounded sheet inset from the edge,
 * filled with a background picture or with a gradient and wave pattern. Ink lines, a caption and
 * an optional signature picture are drawn over it. Each setter stores its value and calls
 * update(), so paintEvent redraws with the latest colour, background and signature.
 */
#include "ui/app/cheque_canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace qm::ui {

ChequeCanvas::ChequeCanvas(QWidget *parent) : QWidget(parent), color_(0xD2, 0xE2, 0xEA) {
  setObjectName("Shape1");
  setFixedSize(face::kWidth, face::kHeight);
  setAutoFillBackground(false);
}

void ChequeCanvas::setFaceColor(const QColor &color) {
  color_ = color;
  update();
}

void ChequeCanvas::setBackgroundPicture(const QPixmap &picture) {
  background_ = picture;
  update();
}

void ChequeCanvas::setSignature(const QPixmap &picture) {
  signature_ = picture;
  update();
}

void ChequeCanvas::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Ink contrasts with the face colour. The default colour's lightness is (234 + 210) / 2 = 222,
  // above 110, so the ink is darker(260).
  const QColor ink = color_.lightness() > 110 ? color_.darker(260) : color_.lighter(260);
  const QRectF paper = QRectF(rect()).adjusted(6, 6, -6, -6);

  p.fillRect(rect(), color_.darker(108));
  QPainterPath sheet;
  sheet.addRoundedRect(paper, 6, 6);
  if (!background_.isNull()) {
    // The picture is clipped to the rounded sheet and stretched to fill the paper rectangle.
    p.setClipPath(sheet);
    p.drawPixmap(paper.toRect(), background_);
    p.setClipping(false);
  } else {
    QLinearGradient shade(paper.topLeft(), paper.bottomRight());
    shade.setColorAt(0, color_.lighter(106));
    shade.setColorAt(1, color_.darker(103));
    p.fillPath(sheet, shade);
    // A fine wave pattern across the paper, as printed cheque stock has.
    p.save();
    p.setClipPath(sheet);
    QColor wave = color_.darker(112);
    wave.setAlpha(70);
    p.setPen(QPen(wave, 0.7));
    // Rows run from 40 px above to 40 px below the widget, 9 px apart. Each row's wave swings up
    // to 4 px, so edge rows still cover the corners of the paper.
    for (int row = -40; row < height() + 40; row += 9) {
      QPainterPath line;
      line.moveTo(0, row);
      for (int x = 0; x <= width(); x += 6)
        line.lineTo(x, row + 4 * std::sin(x / 23.0 + row / 17.0));
      p.drawPath(line);
    }
    p.restore();
  }
  p.setPen(QPen(ink, 1.6));
  p.drawPath(sheet);
  p.setPen(QPen(ink, 0.6));
  p.drawRoundedRect(paper.adjusted(4, 4, -4, -4), 4, 4);

  // The lines the fields stand on.
  p.setPen(QPen(ink, 1));
  const int right = width() - face::kMargin - 4;
  p.drawLine(face::kMargin + 88, face::kPayLineY, 520, face::kPayLineY);
  p.drawLine(face::kMargin, face::kWordsLineY, right - 70, face::kWordsLineY);
  p.drawLine(face::kMargin + 46, face::kMemoLineY, 330, face::kMemoLineY);
  p.drawLine(face::kSignatureLeft, face::kSignatureLineY, right, face::kSignatureLineY);
  QFont small = font();
  small.setPointSizeF(6.5);
  p.setFont(small);
  p.drawText(
      QRect(face::kSignatureLeft, face::kSignatureLineY + 1, right - face::kSignatureLeft, 12),
      Qt::AlignRight, "AUTHORIZED SIGNATURE");

  if (!signature_.isNull()) {
    // Ink over paper: the picture's white lets the cheque show through.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // A signature taller than 48 px is scaled down to 48 px high; a shorter one is drawn at its
    // own size.
    const QPixmap shown = signature_.height() > 48
                              ? signature_.scaledToHeight(48, Qt::SmoothTransformation)
                              : signature_;
    // The signature is drawn 10 px from the right end of the signature line, its bottom 2 px above
    // the line.
    p.drawPixmap(right - shown.width() - 10, face::kSignatureLineY - shown.height() - 2, shown);
    // Normal blending is set back so the multiply mode doesn't outlast the signature.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
}

} // namespace qm::ui
