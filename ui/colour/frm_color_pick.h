#pragma once
// frmColorPick: choose one colour from swatches, a colour chart, brightness, hue and
// saturation sliders or red, green and blue numbers. The choices and their arithmetic
// live in colour::ColorPick; the window shows it.
#include "core/colour/color_pick.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QSlider;

namespace qm::ui {

class ColorSample;

class FrmColorPick : public QDialog {
  Q_OBJECT
public:
  // `isOne`: a main-window colour (plain sample) rather than the bar colour (sample rows,
  // with grid lines unless `hideGrid`). A starting colour of 0 starts on red.
  FrmColorPick(colour::ColorNumber startColor, bool isOne, bool hideGrid,
               QWidget *parent = nullptr);

  colour::ColorNumber theColor() const { return pick_.theColor(); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void reject() override;

private:
  void refresh();
  void pickFromChart(const QPoint &point);
  void moveHighlight(int swatch);

  colour::ColorPick pick_;
  std::array<QFrame *, colour::ColorPick::kSwatches> swatches_{};
  QFrame *highlight_;
  QLabel *chart_;
  ColorSample *sample_;
  std::array<QSlider *, 3> sliders_{}; // by HslBox: Brightness, Hue, Saturation
  std::array<QLineEdit *, 3> hslBoxes_{};
  std::array<QLineEdit *, 3> rgbBoxes_{};
  int highlighted_ = 0;
  bool colorPress_ = false;
  bool refreshing_ = false;
};

} // namespace qm::ui
