#include "core/text/number_words.h"

#include <array>
#include <string_view>

namespace qm::text {
namespace {

using Words = std::array<std::string_view, 20>;

constexpr Words kEnglishSmall = {" zero",    " one",     " two",       " three",    " four",
                                 " five",    " six",     " seven",     " eight",    " nine",
                                 " ten",     " eleven",  " twelve",    " thirteen", " fourteen",
                                 " fifteen", " sixteen", " seventeen", " eighteen", " nineteen"};
constexpr std::array<std::string_view, 10> kEnglishTens = {
    "", "", " twenty", " thirty", " forty", " fifty", " sixty", " seventy", " eighty", " ninety"};

constexpr Words kSpanishSmall = {
    " cero",    " un",     " dos",       " tres",       " cuatro",    " cinco",     " seis",
    " siete",   " ocho",   " nueve",     " diez",       " once",      " doce",      " trece",
    " catorce", " quince", " dieciséis", " diecisiete", " dieciocho", " diecinueve"};
constexpr std::array<std::string_view, 10> kSpanishTens = {
    "",           "",         " veinte",  " treinta", " cuarenta",
    " cincuenta", " sesenta", " setenta", " ochenta", " noventa"};

constexpr Words kFrenchSmall = {" zéro",   " un",    " deux",     " trois",    " quatre",
                                " cinq",   " six",   " sept",     " huit",     " neuf",
                                " dix",    " onze",  " douze",    " treize",   " quatorze",
                                " quinze", " seize", " dix-sept", " dix-huit", " dix-neuf"};
constexpr std::array<std::string_view, 10> kFrenchTens = {
    "", "", " vingt", " trente", " quarante", " cinquante", " soixante", "", " quatre-vingt", ""};

// The group sizes from the largest, with the group word of each language; Spanish and
// French say " millón" / " million" for a group of exactly one million.
struct Group {
  std::uint64_t size;
  std::string_view english;
  std::string_view spanish;
  std::string_view french;
};
constexpr std::uint64_t kThousand = 1'000;
constexpr std::uint64_t kMillion = 1'000'000;
constexpr std::array<Group, 5> kGroups = {{
    {1'000'000'000'000ULL, " trillion", " trillion", " trillion"},
    {1'000'000'000ULL, " billion", " billion", " billion"},
    {kMillion, " million", " millones", " millions"},
    {kThousand, " thousand", " mil", " mille"},
    {1ULL, "", "", ""},
}};

std::uint64_t magnitude(std::int64_t n) {
  return n < 0 ? 0ULL - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// The language's words for 0 to 999 appended to `out`; `next` says which group word follows.
using AppendBelowThousand = void (*)(std::string &out, std::uint64_t e, std::uint64_t next,
                                     const WordsOptions &options);
using GroupWord = std::string_view Group::*;

std::string_view groupWord(const Group &group, GroupWord word, std::uint64_t m) {
  if (m == 1 && group.size == kMillion && word == &Group::spanish)
    return " millón";
  if (m == 1 && group.size == kMillion && word == &Group::french)
    return " million";
  return group.*word;
}

// Walks the groups from the trillions down; a group of a thousand or more (only above the
// trillions) is spelled whole. Groups that are 0 are left out.
void appendGroups(std::string &out, std::uint64_t e, AppendBelowThousand below, GroupWord word,
                  const WordsOptions &options) {
  if (e < 1000) {
    below(out, e, 1, options);
    return;
  }
  for (const Group &group : kGroups) {
    if (e < group.size)
      continue;
    const std::uint64_t m = e / group.size;
    if (m >= 1000)
      appendGroups(out, m, below, word, options);
    else
      below(out, m, group.size, options);
    out += groupWord(group, word, m);
    e -= m * group.size;
  }
}

std::string withSign(std::int64_t n) {
  std::string out;
  out.reserve(128);
  if (n < 0)
    out += " Negative";
  return out;
}

// ---- English ----

void appendEnglish(std::string &out, std::uint64_t e, std::uint64_t, const WordsOptions &options) {
  const std::uint64_t h = e / 100;
  const std::uint64_t r = e % 100;
  if (h > 0) {
    out += kEnglishSmall[h];
    out += (r > 0 && options.international && !options.noAnd) ? " hundred and" : " hundred";
  }
  if (r == 0) {
    if (h == 0)
      out += kEnglishSmall[0];
  } else if (r < 20) {
    out += kEnglishSmall[r];
  } else {
    out += kEnglishTens[r / 10];
    if (r % 10 != 0) {
      out += options.hyphen ? "-" : " ";
      out += kEnglishSmall[r % 10].substr(1);
    }
  }
}

// ---- Spanish ----

// The hundreds as the unit word joined to "cientos", with one hundred alone reading " cien"
// and the irregular 500, 700 and 900.
constexpr std::array<std::string_view, 10> kSpanishHundreds = {"",
                                                               " ciento",
                                                               " doscientos",
                                                               " trescientos",
                                                               " cuatrocientos",
                                                               " quinientos",
                                                               " seiscientos",
                                                               " setecientos",
                                                               " ochocientos",
                                                               " novecientos"};

void appendSpanish(std::string &out, std::uint64_t e, std::uint64_t next,
                   const WordsOptions &options) {
  if (e == 1 && next == kThousand) // " mil" alone
    return;
  const std::uint64_t h = e / 100;
  const std::uint64_t r = e % 100;
  if (e == 100) {
    out += " cien";
    return;
  }
  out += kSpanishHundreds[h];
  if (r == 0) {
    if (h == 0)
      out += kSpanishSmall[0];
  } else if (r < 20) {
    out += kSpanishSmall[r];
  } else {
    out += kSpanishTens[r / 10];
    if (r % 10 != 0) {
      out += options.hyphen ? "-" : " y ";
      // A one that ends the number reads "uno" ("veinte y uno dolares"); before a group word
      // it is "un", as in "ciento un mil": "veinte y un mil", "cuarenta y un millones".
      out += r % 10 == 1 && next == 1 ? std::string_view("uno") : kSpanishSmall[r % 10].substr(1);
    }
  }
}

// ---- French ----

// "cent" and "quatre-vingt" take their plural s only where nothing, or only the millions
// word, follows them.
void appendFrench(std::string &out, std::uint64_t e, std::uint64_t next, const WordsOptions &) {
  if (e == 1 && next == kThousand) // " mille" alone
    return;
  const std::uint64_t h = e / 100;
  const std::uint64_t r = e % 100;
  if (h == 1) {
    out += " cent";
  } else if (h > 1) {
    out += kFrenchSmall[h];
    out += r == 0 && (next == 1 || next == kMillion) ? " cents" : " cent";
  }
  if (r == 0) {
    if (h == 0)
      out += kFrenchSmall[0];
  } else if (r < 20) {
    out += kFrenchSmall[r];
  } else if (r / 10 == 7 || r / 10 == 9) {
    out += r / 10 == 7 ? " soixante" : " quatre-vingt";
    if (r == 71) {
      out += " et onze";
    } else {
      out += "-";
      out += kFrenchSmall[r % 10 + 10].substr(1);
    }
  } else {
    out += kFrenchTens[r / 10];
    const std::uint64_t u = r % 10;
    if (r == 80 && next != kThousand)
      out += "s";
    else if (u == 1 && r != 81)
      out += " et un";
    else if (u != 0) {
      out += "-";
      out += kFrenchSmall[u].substr(1);
    }
  }
}

} // namespace

std::string EnglishWords(std::int64_t n, const WordsOptions &options) {
  std::string out = withSign(n);
  appendGroups(out, magnitude(n), appendEnglish, &Group::english, options);
  return out;
}

std::string SpanishWords(std::int64_t n, const WordsOptions &options) {
  std::string out = withSign(n);
  appendGroups(out, magnitude(n), appendSpanish, &Group::spanish, options);
  return out;
}

std::string FrenchWords(std::int64_t n) {
  std::string out = withSign(n);
  appendGroups(out, magnitude(n), appendFrench, &Group::french, WordsOptions{});
  return out;
}

std::string numberWords(std::int64_t n, const WordsOptions &options) {
  switch (options.language) {
  case WordLanguage::Spanish:
    return SpanishWords(n, options);
  case WordLanguage::French:
    return FrenchWords(n);
  case WordLanguage::English:
    break;
  }
  return EnglishWords(n, options);
}

} // namespace qm::text
