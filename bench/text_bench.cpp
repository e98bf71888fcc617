// The words line is spelled again on every keystroke in the amount box, and every register
// date is read back when the register is sorted or searched: both must stay cheap.
#include "core/text/amount_words.h"
#include "core/text/parse_date.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qm;

void BM_AmountToWordsPlain(benchmark::State &state) {
  text::WordsOptions options;
  options.fillers = true;
  options.hyphen = true;
  options.separator = "&";
  const app::Locale locale = app::Locale::enUS();
  for (auto _ : state)
    benchmark::DoNotOptimize(text::AmountToWords("87654321.99", options, locale));
}
BENCHMARK(BM_AmountToWordsPlain);

void BM_AmountToWordsSpanishNamed(benchmark::State &state) {
  text::WordsOptions options;
  options.language = text::WordLanguage::Spanish;
  options.international = true;
  options.fillers = true;
  options.adjustCase = true;
  options.spellFraction = true;
  options.separator = "con";
  options.currencyName = "dolar";
  options.fractionName = "centavo";
  const app::Locale locale = app::Locale::enUS();
  for (auto _ : state)
    benchmark::DoNotOptimize(text::AmountToWords("1521.37", options, locale));
}
BENCHMARK(BM_AmountToWordsSpanishNamed);

void BM_AmountToWordsFrench(benchmark::State &state) {
  text::WordsOptions options;
  options.language = text::WordLanguage::French;
  options.separator = "et";
  const app::Locale locale = app::Locale::frFR();
  for (auto _ : state)
    benchmark::DoNotOptimize(text::AmountToWords("97281,80", options, locale));
}
BENCHMARK(BM_AmountToWordsFrench);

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
