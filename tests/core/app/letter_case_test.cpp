#include "core/app/letter_case.h"

#include <gtest/gtest.h>

using namespace qm::app;

// Names as users type them, in the alphabets the program meets, against the same names as
// the files hold them.
TEST(LetterCase, NamesCompareWhateverTheirCase) {
  const std::pair<const char *, const char *> cases[] = {
      {"Łukasz Żak", "ŁUKASZ ŻAK"},
      {"josé núñez, müller & søn", "JOSÉ NÚÑEZ, MÜLLER & SØN"},
      {"ÿ ß ÷ µ 12,50", "Ÿ ß ÷ µ 12,50"}, // no capital of one character: as it is
      {"dvořák, ľudovít, ștefan", "DVOŘÁK, ĽUDOVÍT, ȘTEFAN"},
      {"ΑΘΉΝΑ ελλάς", "ΑΘΉΝΑ ΕΛΛΆΣ"},
      {"москва, ёлка, їжак", "МОСКВА, ЁЛКА, ЇЖАК"},
      {"caf\xe9", "CAFÉ"}, // Windows-1252 bytes, as an older file holds them
  };
  for (const auto &[text, upper] : cases)
    EXPECT_EQ(upperLetters(text), upper) << text;
  EXPECT_NE(upperLetters("Łukasz"), upperLetters("Lukasz"));
}
