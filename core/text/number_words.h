#pragma once
// A whole number in words. Every word starts with a blank so words join by concatenation;
// the words are in lower case except the leading " Negative" of a number below zero.
#include "core/text/words_options.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qm::text {

// Reads the "and" after "hundred" (international style, "Disable 'and' ") and the hyphen.
std::string EnglishWords(std::int64_t n, const WordsOptions &options);
// Reads the hyphen.
std::string SpanishWords(std::int64_t n, const WordsOptions &options);
std::string FrenchWords(std::int64_t n);

std::string numberWords(std::int64_t n, const WordsOptions &options);

// Room enough for the words of any 64-bit number in any language: at most seven groups
// below a thousand (the trillions are spelled in groups too), each with its group word, and
// the sign. The longest there is takes 265 bytes; this leaves room to spare.
inline constexpr std::size_t kMaxNumberWords = 512;

// How writeNumberWords cases the words: as numberWords gives them; as CapitalizeWords(words,
// true) makes them; or so, but with the joining "y" / "et" kept in lower case, as the whole
// part of a words line with Adjust case reads.
enum class WordCase { Lower = 0, Capitals = 1, CapitalsLowerJoins = 2 };

// numberWords written at `out`, which holds kMaxNumberWords bytes; returns how many it wrote.
std::size_t writeNumberWords(char *out, std::int64_t n, const WordsOptions &options,
                             WordCase wordCase = WordCase::Lower);

} // namespace qm::text
