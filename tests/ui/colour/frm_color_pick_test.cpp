/*
 * Checks the colour picker window. It covers the starting colour shown in the hue, saturation and
 * lightness boxes, picking from a swatch and from the chart, clamping of typed values, sliders
 * that follow the boxes, and Cancel bringing the start back. The fixture looks up children by
 * object name and records a failure for any name it cannot find.
 */
#include "core/colour/mod_hsl.h"
#include "tests/support/ui/ui_test_support.h"
#include "ui/colour/frm_color_pick.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace qm::ui {
namespace {

using colour::rgbColor;

class ColorPickWindow : public ::testing::Test {
protected:
  void SetUp() override { test::ensureApplication(); }

  // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions that
  // return void. A missing child is reported and null is returned.
  template <typename W = QWidget> W *child(QWidget &window, const char *name) {
    auto *widget = window.findChild<W *>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QString text(QWidget &window, const char *name) { return child<QLineEdit>(window, name)->text(); }
  // Setting focus, selecting all and pressing Backspace empty the box through real key events, so
  // the window handles the edit as it would a user's.
  void type(QWidget &window, const char *name, const QString &typed) {
    auto *box = child<QLineEdit>(window, name);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
  }
  // Moving focus to OK makes the window handle leaving the box. Out-of-range values are corrected
  // at that point.
  void leave(QWidget &window) { child(window, "OKButton")->setFocus(Qt::TabFocusReason); }
};

TEST_F(ColorPickWindow, ShowsTheStartingColourAndTakesASwatchOrAPointOfTheChart) {
  FrmColorPick picker(15393746, true, false);
  picker.show();
  QApplication::setActiveWindow(&picker);
  test::saveScreenshot(&picker, "color_picker");
  EXPECT_EQ(picker.windowTitle(), " Color Picker");
  EXPECT_EQ(text(picker, "hueText"), "132");
  EXPECT_EQ(text(picker, "satText"), "87");
  EXPECT_EQ(text(picker, "litText"), "209");
  EXPECT_EQ(text(picker, "Text1"), "210");
  EXPECT_EQ(child<QSlider>(picker, "Slider2")->value(), 132);

  QTest::mouseClick(child(picker, "Picture1(8)"), Qt::LeftButton);
  const auto hsl = colour::rgbToHsl(rgbColor(192, 192, 255));
  // The expected colour is the swatch's RGB sent through rgbToHsl and back through hslToRgb, which
  // is what the picker is expected to report.
  EXPECT_EQ(picker.theColor(), colour::hslToRgb(hsl.hue, hsl.saturation, hsl.luminance));

  auto *chart = child<QLabel>(picker, "picPick");
  const QPoint point(30, 20);
  // The pixel under the click point is read from the chart's pixmap before the click, so the
  // expected value follows whatever the chart draws.
  const QColor under = chart->pixmap().toImage().pixelColor(point);
  QTest::mousePress(chart, Qt::LeftButton, {}, point);
  QTest::mouseRelease(chart, Qt::LeftButton, {}, point);
  const auto chosen = colour::rgbToHsl(rgbColor(under.red(), under.green(), under.blue()));
  EXPECT_EQ(picker.theColor(), colour::hslToRgb(chosen.hue, chosen.saturation, chosen.luminance));
}

TEST_F(ColorPickWindow, BoxesAndSlidersRecolourAndCancelGivesTheStartBack) {
  FrmColorPick picker(0, false, true);
  picker.show();
  QApplication::setActiveWindow(&picker);
  EXPECT_EQ(picker.theColor(), rgbColor(255, 1, 0)) << "0 opens on red";

  type(picker, "hueText", "300");
  // The typed 300 becomes 239 in the box and on the slider at once. Lightness 20 only becomes 70
  // after the box is left.
  EXPECT_EQ(text(picker, "hueText"), "239");
  EXPECT_EQ(child<QSlider>(picker, "Slider2")->value(), 239);
  type(picker, "litText", "20");
  leave(picker);
  EXPECT_EQ(text(picker, "litText"), "70");
  EXPECT_EQ(picker.theColor(), colour::hslToRgb(239, 240, 70));

  // Moving Slider3 updates satText. A blue value of 999 typed into Text3 is replaced by the blue
  // part of the resulting colour.
  child<QSlider>(picker, "Slider3")->setValue(100);
  EXPECT_EQ(text(picker, "satText"), "100");
  type(picker, "Text3", "999");
  leave(picker);
  EXPECT_EQ(text(picker, "Text3"), QString::number(colour::bluePart(picker.theColor())));

  child<QAbstractButton>(picker, "CancelButton")->click();
  // Cancel drops every edit, and theColor() then gives 255.
  EXPECT_EQ(picker.theColor(), 255);
}

} // namespace
} // namespace qm::ui
