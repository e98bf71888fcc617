/*
 * Tests spelling numbers in English, Spanish and French words and composing the whole amount line
 * of a cheque. numberWords is checked against exact tables. AmountToWords adds capitals, the
 * separator, the fraction or currency names and the filler run. CapitalizeWords is checked on its
 * own. The option helpers take WordsOptions by value and return the changed copy, so they nest, as
 * in hyphen(withFillers(english())).
 */
#include "core/text/amount_words.h"
#include "core/text/capitalize_words.h"
#include "core/text/number_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm::text {
namespace {

// Default options, which the tables show spell English with every flag off.
WordsOptions english() {
  return {};
}
WordsOptions spanish() {
  WordsOptions o;
  o.language = WordLanguage::Spanish;
  return o;
}
WordsOptions french() {
  WordsOptions o;
  o.language = WordLanguage::French;
  return o;
}
WordsOptions international(WordsOptions o) {
  o.international = true;
  return o;
}
WordsOptions hyphen(WordsOptions o) {
  o.hyphen = true;
  return o;
}
WordsOptions noAnd(WordsOptions o) {
  o.noAnd = true;
  return o;
}

struct NumberCase {
  std::int64_t n;
  WordsOptions options;
  const char *words;
};

class NumberWordsTable : public ::testing::TestWithParam<NumberCase> {};

// Every spelled number starts with a blank.
TEST_P(NumberWordsTable, SpellsExactly) {
  EXPECT_EQ(numberWords(GetParam().n, GetParam().options), GetParam().words) << GetParam().n;
}

// English puts "and" after hundred only in the international style, and noAnd removes it there.
// The hyphen only joins tens and units, and negatives start with "Negative". INT64_MIN spells in
// full, its top groups stacking in front of "trillion" (9,223,372 trillion ...).
INSTANTIATE_TEST_SUITE_P(
    English, NumberWordsTable,
    ::testing::Values(
        NumberCase{0, english(), " zero"}, NumberCase{13, english(), " thirteen"},
        NumberCase{21, english(), " twenty one"}, NumberCase{21, hyphen(english()), " twenty-one"},
        NumberCase{300, english(), " three hundred"},
        NumberCase{100, international(english()), " one hundred"},
        NumberCase{105, international(english()), " one hundred and five"},
        NumberCase{105, noAnd(international(english())), " one hundred five"},
        NumberCase{105, english(), " one hundred five"},
        NumberCase{1005, international(english()), " one thousand five"},
        NumberCase{1234, hyphen(english()), " one thousand two hundred thirty-four"},
        NumberCase{100'000'000, english(), " one hundred million"},
        NumberCase{2'000'000'000'017, english(), " two trillion seventeen"},
        NumberCase{-100, english(), " Negative one hundred"},
        NumberCase{INT64_MIN, english(),
                   " Negative nine million two hundred twenty three thousand three hundred "
                   "seventy two trillion thirty six billion eight hundred fifty four million "
                   "seven hundred seventy five thousand eight hundred eight"}));

// Spanish writes 21 as "veinte y uno", and the hyphen option replaces " y ". 100 alone is "cien"
// but "ciento" before more digits, 1,000 is "mil", millón takes a plural, and the group word for
// 10^9 is "billion".
INSTANTIATE_TEST_SUITE_P(
    Spanish, NumberWordsTable,
    ::testing::Values(
        NumberCase{0, spanish(), " cero"}, NumberCase{1, spanish(), " un"},
        NumberCase{16, spanish(), " dieciséis"}, NumberCase{21, spanish(), " veinte y uno"},
        NumberCase{32, hyphen(spanish()), " treinta-dos"}, NumberCase{100, spanish(), " cien"},
        NumberCase{101, spanish(), " ciento un"}, NumberCase{500, spanish(), " quinientos"},
        NumberCase{700, spanish(), " setecientos"}, NumberCase{900, spanish(), " novecientos"},
        NumberCase{999, spanish(), " novecientos noventa y nueve"},
        NumberCase{1000, spanish(), " mil"}, NumberCase{1100, spanish(), " mil cien"},
        NumberCase{1500, spanish(), " mil quinientos"}, NumberCase{100'000, spanish(), " cien mil"},
        NumberCase{101'000, spanish(), " ciento un mil"},
        NumberCase{201'000, spanish(), " doscientos un mil"},
        // A one that ends a group before its group word is "un"; at the end it stays "uno".
        NumberCase{21'000, spanish(), " veinte y un mil"},
        NumberCase{21'021, spanish(), " veinte y un mil veinte y uno"},
        NumberCase{181'000, spanish(), " ciento ochenta y un mil"},
        NumberCase{31'000, hyphen(spanish()), " treinta-un mil"},
        NumberCase{41'100'000, spanish(), " cuarenta y un millones cien mil"},
        NumberCase{61'000'000'000, spanish(), " sesenta y un billion"},
        NumberCase{1'000'000, spanish(), " un millón"},
        NumberCase{2'700'000, spanish(), " dos millones setecientos mil"},
        NumberCase{100'000'000, spanish(), " cien millones"},
        NumberCase{-5, spanish(), " Negative cinco"}));

// French keeps "vingt et un" and "soixante et onze" even with the hyphen option. "quatre-vingts"
// and "cents" keep their s only at the end or before "millions", and "mille" never takes one.
INSTANTIATE_TEST_SUITE_P(
    French, NumberWordsTable,
    ::testing::Values(
        NumberCase{0, french(), " zéro"}, NumberCase{17, french(), " dix-sept"},
        NumberCase{21, hyphen(french()), " vingt et un"}, NumberCase{22, french(), " vingt-deux"},
        NumberCase{71, french(), " soixante et onze"},
        NumberCase{77, french(), " soixante-dix-sept"}, NumberCase{80, french(), " quatre-vingts"},
        NumberCase{81, french(), " quatre-vingt-un"},
        NumberCase{91, french(), " quatre-vingt-onze"},
        NumberCase{99, french(), " quatre-vingt-dix-neuf"}, NumberCase{100, french(), " cent"},
        NumberCase{180, french(), " cent quatre-vingts"}, NumberCase{200, french(), " deux cents"},
        NumberCase{201, french(), " deux cent un"}, NumberCase{1000, french(), " mille"},
        NumberCase{2171, french(), " deux mille cent soixante et onze"},
        NumberCase{21'000, french(), " vingt et un mille"},
        NumberCase{80'000, french(), " quatre-vingt mille"},
        NumberCase{101'000, french(), " cent un mille"},
        NumberCase{200'000, french(), " deux cent mille"},
        NumberCase{1'000'000, french(), " un million"},
        NumberCase{21'000'000, french(), " vingt et un millions"},
        NumberCase{80'000'000, french(), " quatre-vingts millions"},
        NumberCase{100'000'000, french(), " cent millions"},
        NumberCase{200'000'000, french(), " deux cents millions"}));

// A run of kFillerLength stars ends each line when fillers are on; otherwise blanks of the same
// length end it.
const std::string kStars(kFillerLength, '*');
const std::string kBlanks(kFillerLength, ' ');

WordsOptions withFillers(WordsOptions o) {
  o.fillers = true;
  return o;
}
// Naming a currency also turns on the international style, which is why kEuro says "hundred and
// thirty-four".
WordsOptions named(WordsOptions o, const char *currency, const char *fraction) {
  o.international = true;
  o.currencyName = currency;
  o.fractionName = fraction;
  return o;
}
WordsOptions separator(WordsOptions o, const char *text) {
  o.separator = text;
  return o;
}
WordsOptions adjustCase(WordsOptions o) {
  o.adjustCase = true;
  return o;
}
WordsOptions noFraction(WordsOptions o) {
  o.noFraction = true;
  return o;
}
WordsOptions spellFraction(WordsOptions o) {
  o.spellFraction = true;
  return o;
}
WordsOptions omitSuffixes(WordsOptions o) {
  o.omitCurrencySuffix = true;
  o.omitFractionSuffix = true;
  return o;
}

struct LineCase {
  const char *amount;
  WordsOptions options;
  std::string line; // the whole line, filler run included
};

class AmountLineTable : public ::testing::TestWithParam<LineCase> {};

// Only the line is compared; the second-line output is checked in its own test.
TEST_P(AmountLineTable, ComposesTheWholeLine) {
  EXPECT_EQ(AmountToWords(GetParam().amount, GetParam().options, app::Locale::enUS()).line,
            GetParam().line);
}

const WordsOptions kPlain = separator(hyphen(withFillers(english())), "&");
const WordsOptions kEuro = separator(hyphen(withFillers(named(english(), "euro", "cent"))), "and");

// The first word is capitalised, and without a separator the whole part and fraction are joined by
// two blanks. noFraction keeps the cents but drops "/100" and the filler. Named forms add "s" or
// "es", write the cents without a leading zero and write "only" or "solamente" when there are no
// cents. French keeps the /100 form.
INSTANTIATE_TEST_SUITE_P(
    Examples, AmountLineTable,
    ::testing::Values(
        LineCase{"1234.56", kPlain, " One thousand two hundred thirty-four & 56/100 " + kStars},
        LineCase{"1234.56", adjustCase(kPlain),
                 " One Thousand Two Hundred Thirty-Four & 56/100 " + kStars},
        LineCase{"21.05", separator(english(), "&"), " Twenty one & 05/100 " + kBlanks},
        LineCase{"0", separator(english(), "&"), " Zero & 00/100 " + kBlanks},
        LineCase{"1234.56", noFraction(kPlain), " One thousand two hundred thirty-four & 56 "},
        LineCase{"1234.56", kEuro,
                 " One thousand two hundred and thirty-four euros and 56 cents " + kStars},
        LineCase{"1.00", kEuro, " One euro only " + kStars},
        LineCase{"1521.30", separator(withFillers(named(spanish(), "dolar", "centavo")), "con"),
                 " Mil quinientos veinte y uno dolares con 30 centavos " + kStars},
        LineCase{"2171.80", separator(withFillers(named(french(), "euro", "centime")), "et"),
                 " Deux mille cent soixante et onze et 80/100 " + kStars},
        // Edge cases.
        LineCase{"0.50", kEuro, " Zero euros and 50 cents " + kStars},
        LineCase{"2.01", kEuro, " Two euros and 1 cent " + kStars},
        LineCase{"1.02", kEuro, " One euro and 2 cents " + kStars},
        LineCase{"105", adjustCase(kEuro), " One Hundred And Five Euros only " + kStars},
        LineCase{"-100", kPlain, " Negative one hundred & 00/100 " + kStars},
        LineCase{"-0.50", kPlain, " Negative zero & 50/100 " + kStars},
        LineCase{"100", english(), " One hundred  00/100 " + kBlanks},
        LineCase{"100000000", english(), " One hundred million  00/100 " + kBlanks},
        LineCase{"1000000", spanish(), " Un millón  00/100 " + kBlanks},
        LineCase{"100000000", french(), " Cent millions  00/100 " + kBlanks},
        LineCase{"700", spanish(), " Setecientos  00/100 " + kBlanks},
        LineCase{"31000", hyphen(spanish()), " Treinta-un mil  00/100 " + kBlanks},
        LineCase{"21021", named(spanish(), "dolar", "centavo"),
                 " Veinte y un mil veinte y uno dolares solamente " + kBlanks},
        LineCase{"0", spanish(), " Cero  00/100 " + kBlanks},
        LineCase{"0", french(), " Zéro  00/100 " + kBlanks},
        // Rounding is exact decimal, half away from zero.
        LineCase{"0.125", kPlain, " Zero & 13/100 " + kStars},
        LineCase{"1.005", kPlain, " One & 01/100 " + kStars},
        LineCase{"2.675", kPlain, " Two & 68/100 " + kStars},
        LineCase{"99.995", kPlain, " One hundred & 00/100 " + kStars},
        LineCase{"-0.005", kPlain, " Negative zero & 01/100 " + kStars},
        LineCase{"1,234.5", kPlain, " One thousand two hundred thirty-four & 50/100 " + kStars},
        LineCase{"12abc", kPlain, " Twelve & 00/100 " + kStars},
        // Spanish named form: plural "es", spelled fraction keeps its capitals, whole keeps " y ".
        LineCase{"21.21",
                 adjustCase(spellFraction(separator(named(spanish(), "dolar", "centavo"), "con"))),
                 " Veinte y Uno Dolares con Veinte Y Uno Centavos " + kBlanks},
        LineCase{"3", adjustCase(named(spanish(), "dolar", "centavo")),
                 " Tres Dolares Solamente " + kBlanks},
        LineCase{"3", named(spanish(), "dolar", "centavo"), " Tres dolares solamente " + kBlanks},
        LineCase{"3.03", omitSuffixes(separator(named(english(), "euro", "cent"), "and")),
                 " Three euro and 3 cent " + kBlanks},
        LineCase{"3.25", spellFraction(kEuro), " Three euros and twenty-five cents " + kStars},
        // French ignores the named form and the adjust-case "Et" stays lower in the whole part.
        LineCase{"71.10", adjustCase(separator(named(french(), "euro", "centime"), "et")),
                 " Soixante et Onze et 10/100 " + kBlanks}));

// With two-line print the second line is the filler run. Without it, the second line is absent
// while fillers are on and "" once they are off.
TEST(AmountToWords, SecondLineFollowsFillersAndTwoLinePrint) {
  WordsOptions o = kPlain;
  o.twoLines = true;
  EXPECT_EQ(AmountToWords("5", o, app::Locale::enUS()).amountWord2, kStars);
  o.twoLines = false;
  EXPECT_FALSE(AmountToWords("5", o, app::Locale::enUS()).amountWord2.has_value());
  o.fillers = false;
  EXPECT_EQ(AmountToWords("5", o, app::Locale::enUS()).amountWord2, "");
}

// The French locale reads the comma as the decimal mark, so "1234,5" gives 50/100.
TEST(AmountToWords, ReadsTheAmountInTheLocale) {
  EXPECT_EQ(AmountToWords("1234,5", french(), app::Locale::frFR()).line,
            " Mille deux cent trente-quatre  50/100 " + kBlanks);
}

// Adjust case: the whole part reads as the number's words through CapitalizeWords (after a
// hyphen too), except that the joining "y" and "et" stay in lower case.
TEST(AmountToWords, AdjustCaseCapitalisesEveryWordButTheJoins) {
  // Every number below 2200 plus large ones that mix joins, plurals and big group words.
  std::vector<std::int64_t> numbers;
  for (std::int64_t n = 0; n < 2200; ++n)
    numbers.push_back(n);
  for (std::int64_t n : {21'071LL, 80'000LL, 1'000'000LL, 81'181'080LL, 200'000'000LL,
                         71'000'000'000'091LL, 9'001'021'071'080'100LL})
    numbers.push_back(n);
  // The expected whole part is numberWords capitalised with hyphen starts included, then each " Y
  // " or " Et " join turned back to lower case.
  for (WordsOptions o : {english(), hyphen(english()), international(english()), spanish(),
                         hyphen(spanish()), french()}) {
    const char *join = o.language == WordLanguage::Spanish  ? " Y "
                       : o.language == WordLanguage::French ? " Et "
                                                            : nullptr;
    for (const std::int64_t n : numbers) {
      std::string whole = CapitalizeWords(numberWords(n, o), true);
      for (auto at = join ? whole.find(join) : std::string::npos; at != std::string::npos;
           at = whole.find(join, at + 1))
        whole[at + 1] = static_cast<char>(whole[at + 1] - 'A' + 'a');
      WordsOptions adjusted = adjustCase(o);
      const auto line = AmountToWords(std::to_string(n), adjusted, app::Locale::enUS()).line;
      // Only the whole part and the blank after it are compared, so the fraction and filler do not
      // matter here.
      EXPECT_EQ(line.substr(0, whole.size() + 1), whole + " ") << n;
    }
  }
}

// A letter after a blank or at the start is raised, and after a hyphen only when afterHyphen is
// set. The rest of each word is never lowered, accented letters are raised too, and blanks and
// digits pass through unchanged.
TEST(CapitalizeWords, UppersWordStartsAndNeverLowers) {
  struct Case {
    const char *text;
    bool afterHyphen;
    const char *expected;
  };
  for (const Case &c :
       {Case{"", false, ""}, Case{"   ", true, "   "}, Case{"12.50", true, "12.50"},
        Case{"jean-paul  smith", false, "Jean-paul  Smith"},
        Case{"jean-paul  smith", true, "Jean-Paul  Smith"},
        Case{" twenty-one", true, " Twenty-One"}, Case{"McDONALD inc", false, "McDONALD Inc"},
        Case{"élise à paris", false, "Élise À Paris"}, Case{"a -b", true, "A -B"}})
    EXPECT_EQ(CapitalizeWords(c.text, c.afterHyphen), c.expected) << c.text;
}

} // namespace
} // namespace qm::text
