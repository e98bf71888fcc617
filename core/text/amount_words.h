#pragma once
// The amount of a cheque in words, as the words line under the payee.
#include "core/app/locale.h"
#include "core/text/words_options.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm::text {

// Every filler run has exactly this many characters.
inline constexpr std::size_t kFillerLength = 100;

struct AmountWords {
  std::string line; // the full words line
  // What the second words line of the main window becomes: the filler run when fillers and
  // two-line print are on, empty when fillers are off, nothing = left as it is.
  std::optional<std::string> amountWord2;
};

// `amount` is the amount as typed; it is read in the locale (or, failing that, by its
// leading number) and rounded to cents half away from zero, never through binary floating
// point.
AmountWords AmountToWords(std::string_view amount, const WordsOptions &options,
                          const app::Locale &locale);

} // namespace qm::text
