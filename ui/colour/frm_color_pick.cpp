/*
 * Builds the colour picker around pick_, a colour::ColorPick that holds the chosen colour and the
 * text and value for every control. Each input (a swatch press, a chart press or drag, a slider
 * move, a typed HSL or RGB number, or leaving a box) first changes pick_, and refresh then copies
 * pick_ back into every slider, box and the sample. refreshing_ is set during refresh, so the
 * valueChanged signals it causes do not feed back into pick_. OK calls pick_.accept; Cancel,
 * Escape and the close box reach pick_.cancel through reject; theColor reads the result
 * afterwards.
 */
#include "ui/colour/frm_color_pick.h"

#include "core/app/twips.h"
#include "ui/app/key_filter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace qm::ui {
namespace {

using colour::HslBox;

// Converts twips to pixels through app::pixelsOf.
int px(double twips) {
  return app::pixelsOf(twips);
}

// Moves between ColorNumber and QColor through the colour helpers for the red, green and blue
// parts.
QColor qcolor(colour::ColorNumber number) {
  return QColor(colour::redPart(number), colour::greenPart(number), colour::bluePart(number));
}
colour::ColorNumber numberOf(const QColor &color) {
  return colour::rgbColor(color.red(), color.green(), color.blue());
}

// The chart: every hue across, from light at the top to dark at the bottom.
QImage colorChart(int width, int height) {
  // Hue runs from 0 in the first column to 239 in the last, and luminance from 220 at the top to
  // 30 at the bottom, at full saturation 240. In a 100-pixel-wide chart, column 50 gets hue
  // 50*239/99, which is 120. The max(1, …) keeps a one-pixel size from dividing by zero.
  QImage chart(width, height, QImage::Format_RGB32);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      const int hue = x * 239 / std::max(1, width - 1);
      const int luminance = 220 - y * 190 / std::max(1, height - 1);
      chart.setPixelColor(x, y, qcolor(colour::hslToRgb(hue, 240, luminance)));
    }
  return chart;
}

} // namespace

// Picture2: the chosen colour with the sample text, as the rows of a list for the bar
// colour.
class ColorSample : public QWidget {
public:
  ColorSample(bool isOne, bool hideGrid, QWidget *parent)
      : QWidget(parent), isOne_(isOne), hideGrid_(hideGrid) {
    setObjectName("Picture2");
    setFixedSize(px(1410), px(870));
  }
  void setColor(colour::ColorNumber color) {
    color_ = color;
    update();
  }

protected:
  // For the bar colour, h is the widget height in twips: white bands cover 0 to 150 and 470 to
  // 770, leaving coloured rows from 150 to 470 and from 770 to 870. Grid lines sit at 470, 150 and
  // 770. The text starts at 210 inside the first coloured row, or at 300 on a plain sample.
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.fillRect(rect(), qcolor(color_));
    const int h = 870;
    int textTop = 300;
    if (!isOne_) {
      painter.fillRect(QRect(0, 0, width(), px(150)), Qt::white);
      painter.fillRect(QRect(0, px(h - 400), width(), px(300)), Qt::white);
      if (!hideGrid_) {
        // The grid colour is the palette's Button colour made darker by a factor of 115, with its
        // value divided by 1.15.
        painter.setPen(QApplication::palette().color(QPalette::Button).darker(115));
        for (int y : {h - 400, 150, h - 100})
          painter.drawLine(0, px(y), width(), px(y));
      }
      textTop = 210;
    }
    painter.setPen(Qt::black);
    // drawText takes a baseline, so the ascent is added to put the text's top at the twip mark.
    painter.drawText(px(150), px(textTop) + fontMetrics().ascent(), "Sample text");
  }

private:
  bool isOne_;
  bool hideGrid_;
  colour::ColorNumber color_ = 0;
};

FrmColorPick::FrmColorPick(colour::ColorNumber startColor, bool isOne, bool hideGrid,
                           QWidget *parent)
    : QDialog(parent),
      pick_(startColor, numberOf(QApplication::palette().color(QPalette::Button))) {
  setObjectName("frmColorPick");
  setWindowTitle(" Color Picker");

  // The ampersand makes Alt+K the shortcut; OK is the default button for Enter.
  auto *ok = new QPushButton("O&K");
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto *cancel = new QPushButton("Cancel");
  cancel->setObjectName("CancelButton");
  cancel->setAutoDefault(false);
  // OK records the choice with pick_.accept and then ends the dialog directly, without going
  // through reject.
  connect(ok, &QPushButton::clicked, this, [this] {
    pick_.accept();
    done(QDialog::Accepted);
  });
  // Cancel goes through the reject override, so pick_.cancel runs.
  connect(cancel, &QPushButton::clicked, this, &FrmColorPick::reject);

  auto *predefined = new QGroupBox("Predefined");
  predefined->setObjectName("Frame1");
  // Entering the swatch frame shows the highlight again.
  predefined->installEventFilter(this);
  auto *grid = new QGridLayout(predefined);
  grid->setSpacing(6);
  // The highlight is a child of the frame placed by geometry, not in the grid, and stays hidden
  // until showEvent places it.
  highlight_ = new QFrame(predefined);
  highlight_->setObjectName("Shape1");
  highlight_->setStyleSheet("border: 2px dotted black;");
  highlight_->hide();
  // Five swatches per row: swatch i goes to row i/5 and column i%5, so swatch 7 sits in row 1,
  // column 2.
  for (int i = 0; i < colour::ColorPick::kSwatches; ++i) {
    auto *swatch = new QFrame;
    swatch->setObjectName(QString("Picture1(%1)").arg(i));
    swatch->setFixedSize(px(330), px(330));
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, qcolor(pick_.swatch(i)));
    swatch->setPalette(palette);
    swatch->installEventFilter(this);
    grid->addWidget(swatch, i / 5, i % 5);
    swatches_[i] = swatch;
  }

  auto *pickFrame = new QGroupBox("Pick");
  auto *pickLayout = new QVBoxLayout(pickFrame);
  chart_ = new QLabel;
  chart_->setObjectName("picPick");
  // The image is the same size as the label, so a mouse position in the label is also a pixel
  // position in the image.
  chart_->setPixmap(QPixmap::fromImage(colorChart(px(2145), px(870))));
  chart_->setFixedSize(px(2145), px(870));
  chart_->setCursor(Qt::CrossCursor);
  chart_->installEventFilter(this);
  pickLayout->addWidget(chart_);

  auto *sampleFrame = new QGroupBox("Sample");
  auto *sampleLayout = new QVBoxLayout(sampleFrame);
  sample_ = new ColorSample(isOne, hideGrid, sampleFrame);
  sampleLayout->addWidget(sample_);

  auto *custom = new QGroupBox("Custom");
  auto *customGrid = new QGridLayout(custom);
  // Sliders run from the row's low value to 240, so Brightness cannot go below 70 by slider.
  const struct {
    HslBox box;
    const char *slider, *text, *caption;
    int low;
  } hslRows[] = {{HslBox::Brightness, "Slider1", "litText", "Brightness", 70},
                 {HslBox::Hue, "Slider2", "hueText", "Hue", 0},
                 {HslBox::Saturation, "Slider3", "satText", "Saturation", 0}};
  const char *rgbNames[][2] = {{"Text1", "Red"}, {"Text2", "Green"}, {"Text3", "Blue"}};
  for (int row = 0; row < 3; ++row) {
    const auto &h = hslRows[row];
    // Controls are stored by the box's enum value, which is the index that refresh walks, not by
    // layout row.
    const int at = static_cast<int>(h.box);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(h.slider);
    slider->setRange(h.low, 240);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    // refresh calls setValue, which emits valueChanged; without the guard, every refresh would
    // send its own values back into pick_.
    connect(slider, &QSlider::valueChanged, this, [this, box = h.box](int value) {
      if (refreshing_)
        return;
      pick_.sliderMoved(box, value);
      refresh();
    });
    auto *box = new QLineEdit;
    box->setObjectName(h.text);
    box->setFixedWidth(40);
    box->installEventFilter(this);
    // Typed text passes through typedHsl and setHsl, then refresh. When the value ends at a limit
    // (0, or 239 for hue and 240 otherwise), the whole text is selected.
    connect(box, &QLineEdit::textEdited, this, [this, box, which = h.box](const QString &text) {
      pick_.setHsl(which, colour::ColorPick::typedHsl(text.toStdString()));
      refresh();
      const int value = pick_.hslValue(which);
      if (value == 0 || value == (which == HslBox::Hue ? 239 : 240))
        box->selectAll();
    });
    customGrid->addWidget(new QLabel(h.caption), row, 0);
    customGrid->addWidget(slider, row, 1);
    customGrid->addWidget(box, row, 2);
    sliders_[at] = slider;
    hslBoxes_[at] = box;

    auto *rgb = new QLineEdit;
    rgb->setObjectName(rgbNames[row][0]);
    rgb->setFixedWidth(40);
    rgb->installEventFilter(this);
    // The layout row 0, 1 or 2 is passed as the part number: Red, Green, Blue.
    connect(rgb, &QLineEdit::textEdited, this, [this, row](const QString &text) {
      pick_.setRgb(row, text.toStdString());
      refresh();
    });
    customGrid->addWidget(new QLabel(rgbNames[row][1]), row, 3, Qt::AlignRight);
    customGrid->addWidget(rgb, row, 4);
    rgbBoxes_[row] = rgb;
  }

  auto *buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto *top = new QHBoxLayout;
  top->addWidget(predefined);
  top->addWidget(pickFrame);
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(sampleFrame);
  bottom->addWidget(custom, 1);
  auto *right = new QVBoxLayout;
  right->addLayout(top);
  right->addLayout(bottom);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(buttons);
  layout->addLayout(right, 1);

  // The window is fixed at the size its layout asks for.
  setFixedSize(sizeHint());
  // Centred on the primary screen; with no screen, the default position stays.
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // The first refresh fills every control from pick_.
  refresh();
}

void FrmColorPick::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The swatches have their places only once the window is laid out.
  moveHighlight(highlighted_);
}

// Texts are set only when they differ, because setText would reset the caret and selection in the
// box being typed in. refreshing_ stays set until the sample is updated.
void FrmColorPick::refresh() {
  refreshing_ = true;
  for (int at = 0; at < 3; ++at) {
    const auto box = static_cast<HslBox>(at);
    if (hslBoxes_[at]->text().toStdString() != pick_.hslText(box))
      hslBoxes_[at]->setText(QString::fromStdString(pick_.hslText(box)));
    sliders_[at]->setValue(pick_.hslValue(box));
    if (rgbBoxes_[at]->text().toStdString() != pick_.rgbText(at))
      rgbBoxes_[at]->setText(QString::fromStdString(pick_.rgbText(at)));
  }
  sample_->setColor(pick_.theColor());
  refreshing_ = false;
}

void FrmColorPick::moveHighlight(int swatch) {
  highlighted_ = swatch;
  // The frame is 3 pixels larger on each side, and lower() puts it beneath its sibling swatches,
  // so only a border shows around the swatch.
  highlight_->setGeometry(swatches_[swatch]->geometry().adjusted(-3, -3, 3, 3));
  highlight_->show();
  highlight_->lower();
}

void FrmColorPick::pickFromChart(const QPoint &point) {
  // The colour is read from the displayed pixmap; points outside it, as when a drag leaves the
  // label, are ignored.
  const QImage chart = chart_->pixmap().toImage();
  if (!chart.rect().contains(point))
    return;
  pick_.choose(numberOf(chart.pixelColor(point)));
  refresh();
}

bool FrmColorPick::eventFilter(QObject *watched, QEvent *event) {
  const auto *widget = static_cast<QWidget *>(watched);
  if (watched == chart_) {
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      // colorPress_ tracks a left-button drag: moves pick only while it is set, and any release
      // clears it.
      colorPress_ = true;
      pickFromChart(mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseMove && colorPress_) {
      pickFromChart(mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonRelease) {
      colorPress_ = false;
    } else if (event->type() == QEvent::Enter) {
      // Taking focus makes a box being typed in lose focus, so its FocusOut handling runs.
      chart_->setFocus();
    }
    return QDialog::eventFilter(watched, event);
  }
  for (int i = 0; i < colour::ColorPick::kSwatches; ++i) {
    if (watched != swatches_[i])
      continue;
    if (event->type() == QEvent::MouseButtonPress) {
      // Only a press chooses a swatch; entering one just moves the highlight.
      pick_.chooseSwatch(i);
      refresh();
    } else if (event->type() == QEvent::Enter) {
      moveHighlight(i);
      sample_->setFocus();
    }
    return QDialog::eventFilter(watched, event);
  }
  if (widget->objectName() == "Frame1") {
    if (event->type() == QEvent::Enter)
      highlight_->show();
    return QDialog::eventFilter(watched, event);
  }
  // The remaining watched objects are the six line edits; anything else goes to the base filter.
  auto *box = qobject_cast<QLineEdit *>(const_cast<QWidget *>(widget));
  if (box == nullptr)
    return QDialog::eventFilter(watched, event);
  // std::find returns the end of the array when the box is not found, which gives 3, so an index
  // below 3 names the box.
  const int hslAt = int(std::find(hslBoxes_.begin(), hslBoxes_.end(), box) - hslBoxes_.begin());
  const int rgbAt = int(std::find(rgbBoxes_.begin(), rgbBoxes_.end(), box) - rgbBoxes_.begin());
  switch (event->type()) {
  case QEvent::KeyPress:
    // A refused key is consumed before the line edit sees it.
    if (numericKeyRefused(*static_cast<QKeyEvent *>(event), box->text()))
      return true;
    break;
  case QEvent::FocusIn:
    // Deferred until after the focus event, so that a mouse click placing the caret does not undo
    // the selection.
    QTimer::singleShot(0, box, &QLineEdit::selectAll);
    break;
  case QEvent::FocusOut:
    // Losing focus because another window became active does not count as leaving the box.
    if (static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
      break;
    if (hslAt < 3)
      pick_.hslLeft(static_cast<HslBox>(hslAt));
    else if (rgbAt < 3)
      pick_.rgbLeft(rgbAt);
    refresh();
    break;
  default:
    break;
  }
  return QDialog::eventFilter(watched, event);
}

// pick_.cancel runs before the dialog ends with Rejected.
void FrmColorPick::reject() {
  pick_.cancel();
  QDialog::done(QDialog::Rejected);
}

void FrmColorPick::closeEvent(QCloseEvent *event) {
  // The close box is ignored here and rejected instead, so it cancels like the Cancel button.
  event->ignore();
  reject();
}

} // namespace qm::ui
