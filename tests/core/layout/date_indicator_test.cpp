/*
 * Checks the date indicator: which letters it prints for a date format and a words language, how
 * its settings are kept as date.indicator lines in an extras file beside other keys, how a
 * hand-edited file is held in range, and how typed values are taken or refused. DateIndicator is a
 * plain value (on, belowThousandths, font, sizeTenths) that is compared as a whole with ==, so a
 * round trip or an unchanged refusal can be checked in one comparison.
 */
#include "core/layout/date_indicator.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm::layout;
using qm::test::TempFolder;

TEST(DateIndicator, LettersFollowTheFormatAndTheWordsLanguage) {
  struct {
    int format;
    int language; // 0 English, 1 Spanish, 2 French
    const char *printed;
  } cases[] = {
      {15, 0, "MMDDYYYY"}, {16, 0, "DDMMYYYY"}, {17, 0, "YYYYMMDD"}, {17, 1, "YYYYMMDD"},
      {17, 2, "AAAAMMJJ"}, {16, 2, "DDMMYYYY"}, {18, 0, ""},         {19, 2, ""},
      {14, 0, ""},         {2, 0, ""},          {21, 0, ""},         {0, 0, ""},
  };
  // Only formats 15, 16 and 17 print letters. French changes only format 17 (AAAAMMJJ), so format
  // 16 stays DDMMYYYY in French, and Spanish prints the English letters.
  DateIndicator indicator;
  indicator.on = true;
  for (const auto &c : cases)
    EXPECT_EQ(printedIndicator(indicator, c.format, c.language), c.printed) << c.format;
  // Once switched off, even a lettered format prints nothing.
  indicator.on = false;
  EXPECT_EQ(printedIndicator(indicator, 17, 0), "");
  // A partial date's digits keep their letters; a count that matches neither gets none.
  EXPECT_EQ(lettersOfDigits("AAAAMMJJ", 4), "MMJJ");
  // Four digits take the trailing letters of a year-first pattern (MMJJ) but the leading ones of a
  // day-first pattern (DDMM). Eight take the whole pattern, and six match neither length, so they
  // get none.
  EXPECT_EQ(lettersOfDigits("DDMMYYYY", 4), "DDMM");
  EXPECT_EQ(lettersOfDigits("DDMMYYYY", 8), "DDMMYYYY");
  EXPECT_EQ(lettersOfDigits("DDMMYYYY", 6), "");
  // spacedLetters puts one space between letters and none at either end.
  EXPECT_EQ(spacedLetters("AAAAMMJJ"), "A A A A M M J J");
  EXPECT_EQ(spacedLetters(""), "");
}

// Turning it on writes one line beside the other features' settings; turning it off again
// leaves the file as the other features had it, and an account that never turns it on gets
// no file.
TEST(DateIndicator, KeptInTheExtrasFileBesideOtherSettings) {
  TempFolder dir;
  const auto file = dir / "Extras1.ini";
  // An indicator left at its defaults writes nothing, so no file is created for it.
  ASSERT_TRUE(saveDateIndicator(file, DateIndicator{}));
  EXPECT_FALSE(std::filesystem::exists(file));

  dir.write("Extras1.ini", "sheet.next=2\n");
  DateIndicator indicator;
  indicator.on = true;
  ASSERT_TRUE(saveDateIndicator(file, indicator));
  // Only the on flag differs from the defaults, so only date.indicator=1 is added; the existing
  // sheet.next line is kept after it.
  EXPECT_EQ(dir.read("Extras1.ini"), "date.indicator=1\nsheet.next=2\n");

  indicator.belowThousandths = 250;
  indicator.font = "Liberation Sans Narrow";
  indicator.sizeTenths = 65;
  ASSERT_TRUE(saveDateIndicator(file, indicator));
  // Each setting away from its default gets its own line: 250 thousandths print as 0.250 and 65
  // tenths print as 6.5.
  EXPECT_EQ(dir.read("Extras1.ini"),
            "date.indicator=1\ndate.indicator.below=0.250\n"
            "date.indicator.font=Liberation Sans Narrow\ndate.indicator.size=6.5\n"
            "sheet.next=2\n");
  // Reading the file back gives an indicator equal to the saved one, font included.
  EXPECT_EQ(loadDateIndicator(file), indicator);

  // Going back to the defaults removes every date.indicator line and leaves sheet.next alone.
  indicator = DateIndicator{};
  ASSERT_TRUE(saveDateIndicator(file, indicator));
  EXPECT_EQ(dir.read("Extras1.ini"), "sheet.next=2\n");
}

TEST(DateIndicator, AHandEditedFileStaysInRange) {
  TempFolder dir;
  dir.write("Extras1.ini", "date.indicator=yes\ndate.indicator.below=9\n"
                           "date.indicator.size=abc\n");
  auto read = loadDateIndicator(dir / "Extras1.ini");
  // Only 1 turns the indicator on, so "yes" leaves it off.
  EXPECT_FALSE(read.on);
  // Loading clamps an out-of-range figure (9 inches) to the maximum, whereas assignIndicator below
  // refuses one; an unreadable size falls back to the default.
  EXPECT_EQ(read.belowThousandths, kIndicatorBelowMax);
  EXPECT_EQ(read.sizeTenths, kIndicatorTenthsDefault);
  dir.write("Extras1.ini", "date.indicator=1\ndate.indicator.size=3\n");
  read = loadDateIndicator(dir / "Extras1.ini");
  EXPECT_TRUE(read.on);
  // A size of 3 is below the range and is raised to the minimum.
  EXPECT_EQ(read.sizeTenths, kIndicatorTenthsMin);
}

TEST(DateIndicator, TypedValuesAreTakenOrRefused) {
  struct {
    const char *key;
    const char *value;
    bool taken;
  } cases[] = {
      {"date.indicator.below", "0.2", true},
      {"date.indicator.below", ".05", true},
      {"date.indicator.below", "1", true},
      {"date.indicator.below", "0.04", false},
      {"date.indicator.below", "1.001", false},
      {"date.indicator.below", "-0.2", false},
      {"date.indicator.below", "0.2in", false},
      {"date.indicator.below", "", false},
      {"date.indicator.size", "6", true},
      {"date.indicator.size", "7.5", true},
      {"date.indicator.size", "8", true},
      {"date.indicator.size", "8.5", false},
      {"date.indicator.size", "5", false},
      {"date.indicator.size", "seven", false},
      {"date.indicator", "1", true},
      {"date.indicator", "0", true},
      {"date.indicator", "yes", false},
      {"date.indicator.font", "Arial", true},
  };
  // Each case starts from a fresh indicator. A refusal is truthy, so !refusal means the value was
  // taken, and a refused value must leave the indicator exactly as it was. In these cases below
  // takes 0.05 to 1 with no unit suffix, and size takes 6 to 8.
  for (const auto &c : cases) {
    DateIndicator indicator;
    const auto before = indicator;
    const auto refusal = assignIndicator(indicator, c.key, c.value);
    EXPECT_EQ(!refusal, c.taken) << c.key << "=" << c.value;
    if (refusal) {
      EXPECT_EQ(indicator, before) << c.key << "=" << c.value;
    }
  }
  // Keys are matched whole, so a longer key that only starts with a known key is not recognised.
  EXPECT_TRUE(isIndicatorKey("date.indicator.size"));
  EXPECT_FALSE(isIndicatorKey("date.indicators"));

  // The layout editor's boxes use the user's decimal separator.
  DateIndicator indicator;
  // setBelow and setSize return falsy when they accept. "0,3" read with ',' is 300 thousandths,
  // and it is shown back with three decimals and the same separator.
  EXPECT_FALSE(setBelow(indicator, "0,3", ','));
  EXPECT_EQ(indicator.belowThousandths, 300);
  EXPECT_EQ(belowText(indicator, ','), "0,300");
  EXPECT_FALSE(setSize(indicator, "6,5", ','));
  EXPECT_EQ(sizeText(indicator, ','), "6,5");
}
