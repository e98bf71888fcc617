// The words line is spelled again on every keystroke in the amount box and for every cheque
// of a batch, and every register date is read back when the register is sorted or searched:
// all of them must stay cheap.
//
// Each words benchmark spells a round of amounts of every size, so no single path is
// measured alone. Its floor is what any spelling costs at least: handing back a finished
// line (or number) of the same length as a new string.
#include "core/text/amount_words.h"
#include "core/text/number_words.h"
#include "core/text/parse_date.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace qm;

constexpr std::array<const char *, 16> kAmounts = {
    "1234.56",  "87654321.99", "12.05",   "100",   "2171.80", "999999.01", "45.5",  "3000000",
    "21021.21", "0.75",        "1521.37", "71.10", "80000",   "600.60",    "19.99", "1000000.00"};

constexpr std::array<std::int64_t, 16> kNumbers = {1234,  87654321, 12,    100,    2171, 999999,
                                                   45,    3000000,  21021, 0,      1521, 71,
                                                   80000, 600,      19,    1000000};

text::WordsOptions optionsFor(text::WordLanguage language) {
  text::WordsOptions o;
  o.language = language;
  o.fillers = true;
  switch (language) {
  case text::WordLanguage::English: // a dollar cheque: "... and 56/100 ****"
    o.hyphen = true;
    o.separator = "and";
    break;
  case text::WordLanguage::Spanish: // the named currency: "... dolares con 37 centavos ****"
    o.international = true;
    o.separator = "con";
    o.currencyName = "dolar";
    o.fractionName = "centavo";
    break;
  case text::WordLanguage::French:
    o.separator = "et";
    break;
  }
  return o;
}

// Every word capitalised and the cents spelled too: the most work a line can take.
text::WordsOptions heaviestOptions() {
  text::WordsOptions o = optionsFor(text::WordLanguage::English);
  o.international = true;
  o.adjustCase = true;
  o.spellFraction = true;
  o.currencyName = "euro";
  o.fractionName = "cent";
  return o;
}

void wordsLine(benchmark::State &state, const text::WordsOptions &options) {
  const app::Locale locale = app::Locale::enUS();
  std::size_t i = 0;
  for (auto _ : state) {
    auto words = text::AmountToWords(kAmounts[i++ % kAmounts.size()], options, locale);
    benchmark::DoNotOptimize(words);
  }
}
void BM_WordsLine(benchmark::State &state, text::WordLanguage language) {
  wordsLine(state, optionsFor(language));
}
BENCHMARK_CAPTURE(BM_WordsLine, english, text::WordLanguage::English);
BENCHMARK_CAPTURE(BM_WordsLine, spanish, text::WordLanguage::Spanish);
BENCHMARK_CAPTURE(BM_WordsLine, french, text::WordLanguage::French);
void BM_WordsLineCapitalisedSpelledCents(benchmark::State &state) {
  wordsLine(state, heaviestOptions());
}
BENCHMARK(BM_WordsLineCapitalisedSpelledCents);

void BM_WordsLineFloor(benchmark::State &state) {
  const app::Locale locale = app::Locale::enUS();
  const auto options = optionsFor(text::WordLanguage::English);
  std::vector<std::string> lines;
  for (const char *amount : kAmounts)
    lines.push_back(text::AmountToWords(amount, options, locale).line);
  std::size_t i = 0;
  for (auto _ : state) {
    text::AmountWords words{lines[i++ % lines.size()], std::nullopt};
    benchmark::DoNotOptimize(words);
  }
}
BENCHMARK(BM_WordsLineFloor);

void BM_NumberWords(benchmark::State &state, text::WordLanguage language) {
  const auto options = optionsFor(language);
  std::size_t i = 0;
  for (auto _ : state) {
    auto words = text::numberWords(kNumbers[i++ % kNumbers.size()], options);
    benchmark::DoNotOptimize(words);
  }
}
BENCHMARK_CAPTURE(BM_NumberWords, english, text::WordLanguage::English);
BENCHMARK_CAPTURE(BM_NumberWords, spanish, text::WordLanguage::Spanish);
BENCHMARK_CAPTURE(BM_NumberWords, french, text::WordLanguage::French);

void BM_NumberWordsFloor(benchmark::State &state) {
  const auto options = optionsFor(text::WordLanguage::English);
  std::vector<std::string> spelled;
  for (const auto n : kNumbers)
    spelled.push_back(text::numberWords(n, options));
  std::size_t i = 0;
  for (auto _ : state) {
    std::string words = spelled[i++ % spelled.size()];
    benchmark::DoNotOptimize(words);
  }
}
BENCHMARK(BM_NumberWordsFloor);

void BM_ParseDate(benchmark::State &state, const char *text) {
  const app::Locale locale = app::Locale::enUS();
  for (auto _ : state)
    benchmark::DoNotOptimize(text::parseDate(text, locale));
}
BENCHMARK_CAPTURE(BM_ParseDate, digits, "01/05/2006");
BENCHMARK_CAPTURE(BM_ParseDate, fallbackOrder, "13/05/06");
BENCHMARK_CAPTURE(BM_ParseDate, monthName, "Thursday, January 05, 2006");
BENCHMARK_CAPTURE(BM_ParseDate, notADate, "Smith & Sons");

} // namespace
