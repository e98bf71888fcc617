#include "core/app/picture_rotation.h"

#include <gtest/gtest.h>

namespace qm::app {
namespace {

// 1 2 3
// 4 5 6
const PixelPicture kSource{3, 2, {1, 2, 3, 4, 5, 6}};

TEST(PictureRotation, TurnsByWholeQuarterTurns) {
  struct Case {
    int angle;
    PixelPicture expected;
  };
  const Case cases[] = {
      {0, kSource},
      {5, {2, 3, {3, 6, 2, 5, 1, 4}}}, // anticlockwise: the right column becomes the top row
      {2, {2, 3, {4, 1, 5, 2, 6, 3}}}, // clockwise: the bottom row becomes the left column
      {3, {3, 2, {6, 5, 4, 3, 2, 1}}}, // half a turn
      {6, kSource},                    // about a whole turn
  };
  for (const auto &[angle, expected] : cases)
    EXPECT_EQ(rotatePicture(kSource, angle), expected) << "angle " << angle;
}

TEST(PictureRotation, ThreeQuarterTurnsBackIsTheSource) {
  EXPECT_EQ(rotatePicture(rotatePicture(kSource, 5), 2), kSource);
}

TEST(PictureRotation, EmptyOrMisshapenPicturesGiveNothing) {
  EXPECT_EQ(rotatePicture({}, 5), PixelPicture{});
  EXPECT_EQ(rotatePicture({2, 2, {1, 2, 3}}, 5), PixelPicture{});
}

} // namespace
} // namespace qm::app
