#include "platform/image_surface.h"

#include "tests/ui/printing/test_application.h"

#include <gtest/gtest.h>

namespace {

bool inkIn(const QImage &image, QRect area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != Qt::white)
        return true;
  return false;
}

TEST(ImageSurface, DrawsInTwipsAndKeepsItsDrawing) {
  qm::test::ensureApplication();
  qm::platform::ImageSurface surface;
  surface.clear(8640, 3960); // a 6 x 2.75 in cheque: 576 x 264 pixels
  surface.drawRect(50, 50, 8640 - 15, 3960 - 15);
  surface.setFont({"Arial", 10, false, false});
  // 1440 twips of Arial 10 hold about 14 "0"s; measured widths are in twips.
  const long width = surface.textWidth("0000000000");
  EXPECT_NEAR(width, 1112, 40);
  // A line of 10 point text is somewhat more than its 200 twips, and grows with the font.
  const long line = surface.textHeight();
  EXPECT_GT(line, 200);
  EXPECT_LT(line, 300);
  surface.setFont({"Arial", 20, false, false});
  EXPECT_NEAR(surface.textHeight(), 2 * line, 30);
  surface.setFont({"Arial", 10, false, false});
  surface.drawText(1500, 1500, "0000000000");
  const QImage image = surface.picture();
  EXPECT_EQ(image.size(), QSize(576, 264));
  EXPECT_TRUE(inkIn(image, QRect(100, 100, width / 15, 15)));
  EXPECT_FALSE(inkIn(image, QRect(300, 200, 50, 20)));
  surface.clear(1500, 1500);
  EXPECT_FALSE(inkIn(surface.picture(), QRect(0, 0, 100, 100)));
}

} // namespace
