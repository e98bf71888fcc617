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

// The group sizes from the largest, with the group word of each language.
struct Group {
  std::uint64_t size;
  std::string_view english;
  std::string_view spanish;
  std::string_view french;
};
constexpr std::array<Group, 5> kGroups = {{
    {1'000'000'000'000ULL, " trillion", " trillion", " trillion"},
    {1'000'000'000ULL, " billion", " billion", " billion"},
    {1'000'000ULL, " million", " millones", " millions"},
    {1'000ULL, " thousand", " mil", " mille"},
    {1ULL, "", "", ""},
}};

std::uint64_t magnitude(std::int64_t n) {
  return n < 0 ? 0ULL - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

void replaceAll(std::string &text, std::string_view from, std::string_view to) {
  for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

std::string withSign(std::int64_t n, std::string words) {
  return n < 0 ? " Negative" + words : words;
}

// ---- English ----

std::string englishWords(std::uint64_t e, const WordsOptions &options);

// Group counts of a thousand or more only occur above the trillions; they are spelled whole.
std::string englishBelowThousand(std::uint64_t e, const WordsOptions &options) {
  if (e >= 1000)
    return englishWords(e, options);
  std::string out;
  const std::uint64_t h = e / 100;
  const std::uint64_t r = e % 100;
  if (h > 0) {
    out += englishWords(h, options);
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
  return out;
}

std::string englishWords(std::uint64_t e, const WordsOptions &options) {
  if (e < 1000)
    return englishBelowThousand(e, options);
  std::string out;
  for (const Group &group : kGroups) {
    if (e < group.size)
      continue;
    const std::uint64_t m = e / group.size;
    out += englishBelowThousand(m, options);
    out += group.english;
    e -= m * group.size;
  }
  return out;
}

// ---- Spanish ----

std::string spanishWords(std::uint64_t e, const WordsOptions &options);

// Run at the end of every piece, so a group of exactly one hundred reads " cien".
void spanishCorrections(std::string &text) {
  replaceAll(text, "cincocientos", "quinientos");
  replaceAll(text, "sietecientos", "setecientos");
  replaceAll(text, "nuevecientos", "novecientos");
  if (text == " ciento")
    text = " cien";
}

std::string spanishBelowThousand(std::uint64_t e, const WordsOptions &options) {
  if (e >= 1000)
    return spanishWords(e, options);
  std::string out;
  const std::uint64_t h = e / 100;
  const std::uint64_t r = e % 100;
  if (h > 0)
    out += h == 1 ? std::string(" ciento") : spanishWords(h, options) + "cientos";
  if (r == 0) {
    if (h == 0)
      out += kSpanishSmall[0];
  } else if (r < 20) {
    out += kSpanishSmall[r];
  } else {
    out += kSpanishTens[r / 10];
    if (r % 10 != 0) {
      out += options.hyphen ? "-" : " y ";
      out += r % 10 == 1 ? std::string_view("uno") : kSpanishSmall[r % 10].substr(1);
    }
  }
  spanishCorrections(out);
  return out;
}

std::string spanishWords(std::uint64_t e, const WordsOptions &options) {
  if (e < 1000)
    return spanishBelowThousand(e, options);
  std::string out;
  for (const Group &group : kGroups) {
    if (e < group.size)
      continue;
    const std::uint64_t m = e / group.size;
    if (m == 1 && group.size == 1'000)
      out += " mil";
    else if (m == 1 && group.size == 1'000'000)
      out += " un millón";
    else
      out += spanishBelowThousand(m, options) + std::string(group.spanish);
    e -= m * group.size;
  }
  spanishCorrections(out);
  return out;
}

// ---- French ----

std::string frenchWords(std::uint64_t e);

// What follows a group decides the plural of "cent" and "quatre-vingt".
enum class FrenchNext { Nothing, Mille, Millions, Other };

std::string frenchBelowThousand(std::uint64_t e, FrenchNext next) {
  if (e >= 1000)
    return frenchWords(e);
  std::string out;
  const std::uint64_t h = e / 100;
  const std::uint64_t r = e % 100;
  if (h == 1) {
    out += " cent";
  } else if (h > 1) {
    out += frenchWords(h);
    const bool plural = r == 0 && (next == FrenchNext::Nothing || next == FrenchNext::Millions);
    out += plural ? " cents" : " cent";
  }
  if (r == 0) {
    if (h == 0)
      out += kFrenchSmall[0];
  } else if (r < 20) {
    out += kFrenchSmall[r];
  } else if (r / 10 == 7 || r / 10 == 9) {
    out += r / 10 == 7 ? " soixante" : " quatre-vingt";
    const std::uint64_t u = r % 10 + 10;
    out += u == 11 && r / 10 == 7 ? std::string(" et onze")
                                  : "-" + std::string(kFrenchSmall[u].substr(1));
  } else {
    out += kFrenchTens[r / 10];
    const std::uint64_t u = r % 10;
    if (u == 0 && r == 80 && next != FrenchNext::Mille)
      out += "s";
    else if (u == 1 && r / 10 != 8)
      out += " et un";
    else if (u != 0)
      out += "-" + std::string(kFrenchSmall[u].substr(1));
  }
  return out;
}

std::string frenchWords(std::uint64_t e) {
  if (e < 1000)
    return frenchBelowThousand(e, FrenchNext::Nothing);
  std::string out;
  for (const Group &group : kGroups) {
    if (e < group.size)
      continue;
    const std::uint64_t m = e / group.size;
    if (m == 1 && group.size == 1'000) {
      out += " mille";
    } else if (m == 1 && group.size == 1'000'000) {
      out += " un million";
    } else {
      const FrenchNext next = group.size == 1           ? FrenchNext::Nothing
                              : group.size == 1'000     ? FrenchNext::Mille
                              : group.size == 1'000'000 ? FrenchNext::Millions
                                                        : FrenchNext::Other;
      out += frenchBelowThousand(m, next);
      out += group.french;
    }
    e -= m * group.size;
  }
  return out;
}

} // namespace

std::string EnglishWords(std::int64_t n, const WordsOptions &options) {
  return withSign(n, englishWords(magnitude(n), options));
}

std::string SpanishWords(std::int64_t n, const WordsOptions &options) {
  return withSign(n, spanishWords(magnitude(n), options));
}

std::string FrenchWords(std::int64_t n) {
  return withSign(n, frenchWords(magnitude(n)));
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
