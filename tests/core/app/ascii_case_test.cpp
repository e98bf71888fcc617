#include "core/app/ascii_case.h"

#include <gtest/gtest.h>

using namespace qm::app;

// Only the plain letters change case: the bytes of other characters (an é in Windows-1252
// or UTF-8) stay as they are, whatever locale the desktop set.
TEST(AsciiCase, OnlyPlainLettersChange) {
  EXPECT_EQ(upperAscii("Generic / Text Only 1"), "GENERIC / TEXT ONLY 1");
  EXPECT_EQ(lowerAscii("Layout2.DAT"), "layout2.dat");
  EXPECT_EQ(upperAscii("caf\xe9"), "CAF\xe9");
  EXPECT_EQ(lowerAscii("Caf\xc3\x89"), "caf\xc3\x89");
  EXPECT_TRUE(equalIgnoringCase("FPayee1.DAT", "fpayee1.dat"));
  EXPECT_FALSE(equalIgnoringCase("FPayee1.dat", "FPayee1.da"));
  EXPECT_TRUE(startsWithIgnoringCase("Acme Corp", "aCM"));
  EXPECT_FALSE(startsWithIgnoringCase("Ac", "Acme"));
}
