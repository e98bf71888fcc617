#pragma once
// A whole number in words. Every word starts with a blank so words join by concatenation;
// the words are in lower case except the leading " Negative" of a number below zero.
#include "core/text/words_options.h"

#include <cstdint>
#include <string>

namespace qm::text {

// Reads the "and" after "hundred" (international style, "Disable 'and' ") and the hyphen.
std::string EnglishWords(std::int64_t n, const WordsOptions &options);
// Reads the hyphen.
std::string SpanishWords(std::int64_t n, const WordsOptions &options);
std::string FrenchWords(std::int64_t n);

std::string numberWords(std::int64_t n, const WordsOptions &options);

} // namespace qm::text
