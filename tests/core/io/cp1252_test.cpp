#include "core/io/cp1252.h"

#include <gtest/gtest.h>

using namespace qm::io;

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MapsTheWindowsSpecificsAndMarksWhatItCannotHold) {
  EXPECT_EQ(cp1252ToUtf8("\x80\xE9\x93\x94"), "€é“”");
  EXPECT_EQ(utf8ToCp1252("Señor Müller €5"), "Se\xF1or M\xFCller \x80" "5");
  EXPECT_EQ(utf8ToCp1252("日本"), "??");
  // A stray byte that is not UTF-8 is kept as it is rather than dropped.
  EXPECT_EQ(utf8ToCp1252("a\xE9z"), "a\xE9z");
}
