/*
 * Holds the record's defaults and the conversions between its inch texts and the integer units the
 * editor checks and draws with. Values are kept as text in the user's decimal mark. thousandthsOf
 * and inchesOf read either mark, inchesText writes three decimals back, and twipsOf turns
 * thousandths into twips at 1440 per inch with a single rounding.
 */
#include "core/layout/layout_record.h"

#include "core/app/numbers.h"

#include <algorithm>
#include <cstdlib>

namespace qm::layout {

// Written with '.'; callers run useDecimalSeparator afterwards to match the user's mark.
void LayoutRecord::setDefaultPositions() {
  positions[static_cast<int>(Field::Date)] = {"3.750", "4.940", "0.750", ""};
  positions[static_cast<int>(Field::PartialYear)] = {"4.925", "5.125", "0.750", ""};
  positions[static_cast<int>(Field::Payee)] = {"0.900", "4.000", "1.160", ""};
  positions[static_cast<int>(Field::Amount)] = {"4.750", "5.450", "1.150", ""};
  positions[static_cast<int>(Field::WordAmount)] = {"0.300", "4.750", "1.475", "0.125"};
  positions[static_cast<int>(Field::Memo)] = {"0.550", "2.600", "2.250", ""};
  positions[static_cast<int>(Field::Signature)] = {"3.500", "5.580", "2.350", ""};
  positions[static_cast<int>(Field::Notes)] = {"2.200", "3.500", "0.410", "0.125"};
  marginTop = "5";
  marginRight = "2.875";
  landscape = true;
}

void LayoutRecord::setDefaultFonts() {
  // Reads defaultFontName and defaultFontSize, so these are set first. Every row takes that name
  // and size, plain; Payee and Amount get the size plus 1000 thousandths, one point larger, Payee
  // is bold and the words are italic.
  const auto size = app::readsAsNumber(defaultFontSize);
  const auto larger = app::plainDecimal(app::Decimal::fromScaled(size.scaled(3) + 1000, 3));
  const std::string name = defaultFontName;
  for (auto &row : fonts)
    row = {name, defaultFontSize, "", ""};
  font(FontRowId::Payee) = {name, larger, "X", ""};
  font(FontRowId::Amount) = {name, larger, "", ""};
  font(FontRowId::WordAmount).italic = "X";
}

void LayoutRecord::useDecimalSeparator(char decimalSeparator) {
  // Only '.' is replaced, so a second call changes nothing; the font name, font size and alignment
  // items are not touched.
  if (decimalSeparator == '.')
    return;
  auto swap = [decimalSeparator](std::string &text) {
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
  };
  for (auto &position : positions) {
    swap(position.xStart);
    swap(position.xEnd);
    swap(position.yPos);
    swap(position.ySpace);
  }
  for (auto *value : {&marginRight, &marginTop, &offsetX, &offsetY, &pageWidth, &pageHeight})
    swap(*value);
}

std::array<std::array<std::string, 4>, kFieldCount> showPositions(const LayoutRecord &record) {
  std::array<std::array<std::string, 4>, kFieldCount> grid;
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    const auto &position = record.positions[i];
    // The grid has no Name column; Partial year shows the Date's height, and rows without line
    // spacing show an empty Y Space.
    const bool spaced = field == Field::WordAmount || field == Field::Notes;
    grid[i] = {position.xStart, position.xEnd,
               field == Field::PartialYear ? record.at(Field::Date).yPos : position.yPos,
               spaced ? position.ySpace : std::string()};
  }
  return grid;
}

namespace {
// Either mark reads as the decimal point, so a file written under another locale still
// reads; the record itself keeps whatever text it holds.
std::string normalised(const std::string &text, char decimalSeparator) {
  std::string out = text;
  std::replace(out.begin(), out.end(), decimalSeparator, '.');
  return out;
}

// Rounds halves away from zero: 1740400 / 1000 gives 1740, and -1500 / 1000 gives -2.
long divideRounded(long long numerator, long long denominator) {
  const long long half = denominator / 2;
  return static_cast<long>(numerator >= 0 ? (numerator + half) / denominator
                                          : -((-numerator + half) / denominator));
}
} // namespace

long thousandthsOf(const std::string &inches, char decimalSeparator) {
  // No page is 100,000 inches wide: a larger figure in a damaged file is held there, so
  // that no position or sum of positions overflows on its way to twips.
  constexpr long long kLimit = 100'000'000;
  const long long value = app::readsAsNumber(normalised(inches, decimalSeparator)).scaled(3);
  return static_cast<long>(std::clamp(value, -kLimit, kLimit));
}

long twipsOf(const std::string &inches, char decimalSeparator, long addTwips) {
  return twipsOfThousandths(thousandthsOf(inches, decimalSeparator), addTwips);
}

long twipsOfThousandths(long long thousandths, long addTwips) {
  // The added twips are scaled by 1000 so that only one rounding happens: 1160 thousandths plus 70
  // twips is (1670400 + 70000) / 1000, which rounds to 1740.
  return divideRounded(thousandths * 1440 + static_cast<long long>(addTwips) * 1000, 1000);
}

double inchesOf(const std::string &inches, char decimalSeparator) {
  return app::readsAsNumber(normalised(inches, decimalSeparator)).toDouble();
}

std::string inchesText(long thousandths, char decimalSeparator) {
  // The sign is written apart and the fraction padded to three digits: with '.', -1050 gives
  // "-1.050" and 5 gives "0.005".
  const bool negative = thousandths < 0;
  const long value = std::labs(thousandths);
  std::string fraction = std::to_string(value % 1000);
  fraction.insert(0, 3 - fraction.size(), '0');
  return (negative ? "-" : "") + std::to_string(value / 1000) + decimalSeparator + fraction;
}

} // namespace qm::layout
