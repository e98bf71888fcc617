// The date format indicator of Canadian cheques, as a user turns it on from the command line
// and finds it on the printed cheque.
#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

using namespace qm::test;

namespace {

// One word of the `pdftotext -bbox` output: only its left and right edges, its top and its text
// are kept. The centre is the horizontal midpoint, so a box from 100 to 104 has its centre at 102.
struct Box {
  double left, top, right;
  std::string text;
  double centre() const { return (left + right) / 2; }
};

// The one-character words of `pdftotext -bbox`, left to right.
std::vector<Box> singleCharacters(const std::string &html) {
  std::vector<Box> boxes;
  // The last group takes exactly one character other than "<" before "</word>", so words of two or
  // more characters never match.
  const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<])</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator();
       ++it)
    boxes.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
  // Sorting by left edge makes index i of the letters and index i of the digits the same date
  // position, which the pairing loop below relies on.
  std::sort(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) { return a.left < b.left; });
  return boxes;
}

// With the date fixed at 2026-12-24, the block date reads 20261224 or 24122026 depending on the
// account's DateFormat.
ProgramResult printCheque(const TempFolder &data, const std::filesystem::path &pdf) {
  return quillmark(data, {"--locale", "en_US", "--today", "2026-12-24", "print", "--payee", "Acme",
                          "--amount", "10", "--pdf", pdf.string()});
}

} // namespace

TEST(DateIndicatorCli, PrintedUnderTheDigitsOfTheBlockDate) {
  struct {
    std::vector<std::string> settings;
    std::string digits;
    std::string letters;
  } cases[] = {
      {{"DateFormat=17"}, "20261224", "YYYYMMDD"},
      {{"DateFormat=17", "Language=2"}, "20261224", "AAAAMMJJ"},
      {{"DateFormat=16"}, "24122026", "DDMMYYYY"},
  };
  for (const auto &c : cases) {
    TempFolder data;
    auto settings = c.settings;
    // The spacing and the indicator switch follow each case's own settings, so every case prints
    // with the indicator on.
    settings.insert(settings.end(), {"BSpacing=3", "date.indicator=1"});
    ASSERT_TRUE(addHome(data, settings, "100.00"));
    const auto pdf = data / "cheque.pdf";
    const auto printed = printCheque(data, pdf);
    ASSERT_EQ(printed.status, 0) << printed.err;

    // The letters found here are taken as the indicator line, and their first top anchors the
    // search for the date digits.
    const auto html = pdfToText(pdf, {"-bbox"}).out;
    const auto boxes = singleCharacters(html);
    std::vector<Box> letters, digits;
    for (const auto &box : boxes)
      if (std::isalpha(static_cast<unsigned char>(box.text[0])))
        letters.push_back(box);
    ASSERT_EQ(letters.size(), 8u) << html;
    // Tops grow downward, so only digits from 4 to 20 above the letters count: with letters at top
    // 300, digits with a top from 280 to 296 are kept, and other digits on the cheque fall outside
    // the band.
    for (const auto &box : boxes)
      if (std::isdigit(static_cast<unsigned char>(box.text[0])) && box.top < letters[0].top - 4 &&
          box.top > letters[0].top - 20)
        digits.push_back(box);
    ASSERT_EQ(digits.size(), 8u) << html;
    std::string readLetters, readDigits;
    for (std::size_t i = 0; i < 8; ++i) {
      readLetters += letters[i].text;
      readDigits += digits[i].text;
      // Each letter is centred under its digit, on one line below the date.
      EXPECT_NEAR(letters[i].centre(), digits[i].centre(), 0.6) << i << "\n" << html;
      EXPECT_NEAR(letters[i].top, letters[0].top, 0.1);
    }
    EXPECT_EQ(readLetters, c.letters);
    EXPECT_EQ(readDigits, c.digits);
  }
}

TEST(DateIndicatorCli, SetListedAndRefused) {
  TempFolder data;
  ASSERT_TRUE(addHome(data));
  // An account that leaves it off gets no extras file, and lists nothing of it.
  auto r = quillmark(data, {"settings", "set", "date.indicator=0"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(std::filesystem::exists(data / "Extras1.ini"));
  EXPECT_EQ(quillmark(data, {"settings"}).out.find("date.indicator"), std::string::npos);

  r = quillmark(data, {"settings", "set", "date.indicator=1", "date.indicator.size=6.5"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The extras file holds the two keys in the order they were set, each ending in a newline.
  EXPECT_EQ(data.read("Extras1.ini"), "date.indicator=1\ndate.indicator.size=6.5\n");
  const auto listed = quillmark(data, {"settings"}).out;
  EXPECT_NE(listed.find("\ndate.indicator=1\ndate.indicator.size=6.5\n"), std::string::npos)
      << listed;

  const std::string settingsBefore = data.read("Default1.dat");
  // The whole call is refused because 2 lies outside 0.050 to 1.000 inch, so the valid Language=2
  // given with it must not be written either.
  r = quillmark(data, {"settings", "set", "Language=2", "date.indicator.below=2"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("from 0.050 to 1.000 inch"), std::string::npos) << r.err;
  EXPECT_EQ(data.read("Default1.dat"), settingsBefore); // nothing of a refused call is kept
  EXPECT_EQ(data.read("Extras1.ini"), "date.indicator=1\ndate.indicator.size=6.5\n");
}
