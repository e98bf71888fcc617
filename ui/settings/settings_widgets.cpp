/*
 * Draws the settings window's banner and the sample of the register lists; every position given in
 * twips goes through px to become pixels. The banner paints its gradient as one vertical line per
 * pixel column and then its bold text. The register sample keeps only a reference to the store, so
 * the store must outlive it, and it reads bar colour and ticks afresh on each paint without
 * repainting itself when they change.
 */
#include "ui/settings/settings_widgets.h"

#include "core/app/twips.h"
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace qm::ui {
namespace {

int px(double twips) {
  return app::pixelsOf(twips);
}

// Linear step from start to end across the width, rounded to the nearest integer: start 0, end
// 200, x 50, width 100 gives 100; x 0 gives start and x equal to width gives end.
int blend(int start, int end, int x, int width) {
  return static_cast<int>(std::lround(start + (end - start) * double(x) / width));
}

} // namespace

SettingsBanner::SettingsBanner(QWidget *parent) : QWidget(parent) {
  setObjectName("Picture1");
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  setFixedHeight(22);
}

void SettingsBanner::setText(const QString &text) {
  text_ = text;
  // Only schedules a repaint; the new text shows on the next paint event.
  update();
}

void SettingsBanner::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // The title bar's colour, fading towards its lighter end as the active caption does.
  const QColor start = palette().color(QPalette::Active, QPalette::Highlight);
  const QColor end = start.lighter(175);
  // At least 1, so blend never divides by zero while the widget has no width yet.
  const int width = std::max(1, this->width());
  // Runs to x equal to width inclusive, so the last column is exactly the lighter end colour.
  for (int x = 0; x <= width; ++x) {
    painter.setPen(QColor(blend(start.red(), end.red(), x, width),
                          blend(start.green(), end.green(), x, width),
                          blend(start.blue(), end.blue(), x, width)));
    painter.drawLine(x, 0, x, height());
  }
  painter.setPen(palette().color(QPalette::HighlightedText));
  // Text starts 70 twips in from the left and is centred vertically in the bar.
  painter.drawText(QRect(px(70), 0, width, height()), Qt::AlignVCenter | Qt::AlignLeft, text_);
}

RegisterSample::RegisterSample(const settings::SettingsStore &store, QWidget *parent)
    : QWidget(parent), store_(store) {
  setObjectName("Picture2");
  // A little wider than the lists' 2325 twips, so that the sample texts fit the fonts here.
  setFixedSize(px(2625), px(1425));
}

void RegisterSample::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  // With Check10 ticked the whole sample is plain white; otherwise the bar colour fills it and
  // white bands 300 twips high at 0, 600 and 1200 leave alternate rows coloured, with 0 meaning
  // the system button face.
  if (store_.ticked("Check10")) {
    painter.fillRect(rect(), Qt::white);
  } else {
    painter.fillRect(rect(), store_.barColor == 0 ? buttonFace : colorOf(store_.barColor));
    for (int top : {0, 600, 1200})
      painter.fillRect(QRect(0, px(top), width(), px(300)), Qt::white);
  }
  // Grid lines are drawn only while Check7 is unticked: a line every 300 twips down the sample,
  // plus one upright line at 1200 twips between the item and subitem columns.
  if (!store_.ticked("Check7")) {
    painter.setPen(buttonFace.darker(115));
    for (int y : {7, 300, 600, 900, 1200, 1500})
      painter.drawLine(0, px(y), width(), px(y));
    painter.drawLine(px(1200), 0, px(1200), height());
  }
  painter.setPen(Qt::black);
  const QFontMetrics metrics(font());
  // y is the top of the text, so the ascent is added to turn it into the baseline that drawText
  // expects.
  const auto text = [&](int x, int y, const char *words) {
    painter.drawText(px(x), px(y) + metrics.ascent(), words);
  };
  text(100, 60, "Item one");
  text(1300, 60, "Subitem one");
  text(100, 360, "Item two");
  text(1300, 360, "Subitem two");
  text(100, 660, "Item three");
  text(100, 960, "Item four");
  text(1300, 960, "Subitem four");
}

} // namespace qm::ui
