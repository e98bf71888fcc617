#include "core/text/number_words.h"

#include <array>
#include <cstring>
#include <string_view>

namespace qm::text {
namespace {

// Spelling runs on every keystroke in the amount box, so the words are put together from
// tables made at compile time, in each case they are shown in, and written into a buffer the
// caller holds (kMaxNumberWords bytes: far more than the longest words plus the 32 bytes a
// last copy may reach past them); one string made at the end is far cheaper than one grown
// word by word.
//
// Every word is held in 16 bytes and copied as a block of 16, then the write goes on after
// its own length: one move a word instead of a copy sized at run time. The tens and units of
// a group (0 to 99), where the languages have most of their rules, are held whole in 32 bytes
// for every form they take, made at compile time by the rules below.
struct Word {
  char text[16];
  std::uint8_t size;
};

constexpr bool startsWord(char before) {
  return before == ' ' || before == '-';
}

// The word as it is in `wordCase`: the first letter after a blank or a hyphen in upper case,
// as CapitalizeWords(words, true) makes it (ASCII letters and the accented Latin-1 letters,
// two bytes in UTF-8). Words start with their blank, so in the words of a number each word's
// capitals depend on that word alone.
constexpr Word word(std::string_view text, WordCase wordCase) {
  Word w{};
  for (std::size_t i = 0; i < text.size(); ++i)
    w.text[i] = text[i];
  w.size = static_cast<std::uint8_t>(text.size());
  if (wordCase == WordCase::Lower)
    return w;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!startsWord(text[i - 1]) || text[i] == ' ')
      continue;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') {
      w.text[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
        w.text[i + 1] = static_cast<char>(next - 0x20);
    }
  }
  return w;
}

// A joining word ("y", "et") stays in lower case in the whole part of an adjusted line.
constexpr Word joinWord(std::string_view text, WordCase wordCase) {
  return word(text, wordCase == WordCase::CapitalsLowerJoins ? WordCase::Lower : wordCase);
}

template <std::size_t N>
constexpr std::array<Word, N> words(const std::array<std::string_view, N> &texts,
                                    WordCase wordCase) {
  std::array<Word, N> out{};
  for (std::size_t i = 0; i < N; ++i)
    out[i] = word(texts[i], wordCase);
  return out;
}

// The words for 0 to 99 in one of their forms.
struct Phrase {
  char text[32];
  std::uint8_t size;
};

// Puts a phrase together at compile time, as Out writes words at run time; a phrase too long
// for its 32 bytes stops the build.
class PhraseMaker {
public:
  constexpr void put(const Word &w) {
    for (std::size_t i = 0; i < w.size; ++i)
      phrase_.text[phrase_.size++] = w.text[i];
  }
  constexpr void put(char c) { phrase_.text[phrase_.size++] = c; }
  constexpr void joinLastWith(char c, const Word &last) {
    phrase_.text[phrase_.size - last.size] = c;
  }
  constexpr Phrase phrase() const { return phrase_; }

private:
  Phrase phrase_{};
};

// The phrases for 0 to 99 that `rule` makes.
template <typename Rule> constexpr std::array<Phrase, 100> phrases(Rule rule) {
  std::array<Phrase, 100> out{};
  for (std::uint64_t r = 0; r < 100; ++r) {
    PhraseMaker maker;
    rule(maker, r);
    out[r] = maker.phrase();
  }
  return out;
}

class Out {
public:
  explicit Out(char *at) : at_(at) {}
  void put(const Word &w) {
    std::memcpy(at_, w.text, sizeof w.text);
    at_ += w.size;
  }
  void put(const Phrase &p) {
    std::memcpy(at_, p.text, sizeof p.text);
    at_ += p.size;
  }
  void put(char c) { *at_++ = c; }
  // The words of units start with a blank; after a hyphen that blank becomes the hyphen.
  void joinLastWith(char c, const Word &last) { at_[-static_cast<std::ptrdiff_t>(last.size)] = c; }
  char *at() const { return at_; }

private:
  char *at_;
};

constexpr std::uint64_t kThousand = 1'000;
constexpr std::uint64_t kMillion = 1'000'000;
constexpr std::uint64_t kBillion = 1'000'000'000;
constexpr std::uint64_t kTrillion = 1'000'000'000'000;

// The group words as each language says them; Spanish and French say " millón" / " million"
// for a group of exactly one million.
struct GroupWords {
  Word trillion, billion, million, oneMillion, thousand;
};

constexpr Word kNegative = word(" Negative", WordCase::Lower);

// One table per case, made by `make` for each, in the order of WordCase.
template <typename Table, typename Make> constexpr std::array<Table, 3> inEveryCase(Make make) {
  return {make(WordCase::Lower), make(WordCase::Capitals), make(WordCase::CapitalsLowerJoins)};
}

// ---- English ----

struct EnglishTable {
  std::array<Word, 20> small;
  std::array<Word, 10> tens;
  Word hundred, hundredAnd;
  GroupWords groups;
  std::array<std::array<Phrase, 100>, 2> tensAndUnits; // [hyphen]
};

// The tens and units: " twenty one", or " twenty-one" with the hyphen.
template <typename Writer>
constexpr void putEnglishTens(Writer &out, std::uint64_t r, const EnglishTable &t, bool hyphen) {
  if (r < 20) {
    out.put(t.small[r]);
  } else {
    out.put(t.tens[r / 10]);
    if (r % 10 != 0) {
      out.put(t.small[r % 10]);
      if (hyphen)
        out.joinLastWith('-', t.small[r % 10]);
    }
  }
}

constexpr auto kEnglish = inEveryCase<EnglishTable>([](WordCase c) {
  EnglishTable t{words<20>({" zero",    " one",     " two",       " three",    " four",
                            " five",    " six",     " seven",     " eight",    " nine",
                            " ten",     " eleven",  " twelve",    " thirteen", " fourteen",
                            " fifteen", " sixteen", " seventeen", " eighteen", " nineteen"},
                           c),
                 words<10>({"", "", " twenty", " thirty", " forty", " fifty", " sixty", " seventy",
                            " eighty", " ninety"},
                           c),
                 word(" hundred", c),
                 word(" hundred and", c),
                 {word(" trillion", c), word(" billion", c), word(" million", c),
                  word(" million", c), word(" thousand", c)},
                 {}};
  for (const bool hyphen : {false, true})
    t.tensAndUnits[hyphen] =
        phrases([&](PhraseMaker &out, std::uint64_t r) { putEnglishTens(out, r, t, hyphen); });
  return t;
});

// ---- Spanish ----

struct SpanishTable {
  std::array<Word, 20> small;
  std::array<Word, 10> tens;
  // The hundreds as the unit word joined to "cientos", with one hundred alone reading
  // " cien" and the irregular 500, 700 and 900.
  std::array<Word, 10> hundreds;
  Word cien, y, uno;
  GroupWords groups;
  std::array<std::array<std::array<Phrase, 100>, 2>, 2> tensAndUnits; // [hyphen][at the end]
};

// The tens and units: " veinte y dos", or " veinte-dos" with the hyphen. A one that ends the
// number reads "uno" ("veinte y uno dolares"); before a group word it is "un", as in "ciento
// un mil": "veinte y un mil", "cuarenta y un millones".
template <typename Writer>
constexpr void putSpanishTens(Writer &out, std::uint64_t r, const SpanishTable &t, bool hyphen,
                              bool atTheEnd) {
  if (r < 20) {
    out.put(t.small[r]);
  } else {
    out.put(t.tens[r / 10]);
    if (r % 10 != 0) {
      const Word &unit = r % 10 == 1 && atTheEnd ? t.uno : t.small[r % 10];
      if (hyphen) {
        out.put(unit);
        out.joinLastWith('-', unit);
      } else {
        out.put(t.y);
        out.put(unit);
      }
    }
  }
}

constexpr auto kSpanish = inEveryCase<SpanishTable>([](WordCase c) {
  SpanishTable t{
      words<20>({" cero",   " un",        " dos",        " tres",      " cuatro",
                 " cinco",  " seis",      " siete",      " ocho",      " nueve",
                 " diez",   " once",      " doce",       " trece",     " catorce",
                 " quince", " dieciséis", " diecisiete", " dieciocho", " diecinueve"},
                c),
      words<10>({"", "", " veinte", " treinta", " cuarenta", " cincuenta", " sesenta", " setenta",
                 " ochenta", " noventa"},
                c),
      words<10>({"", " ciento", " doscientos", " trescientos", " cuatrocientos", " quinientos",
                 " seiscientos", " setecientos", " ochocientos", " novecientos"},
                c),
      word(" cien", c),
      joinWord(" y", c),
      word(" uno", c),
      {word(" trillion", c), word(" billion", c), word(" millones", c), word(" millón", c),
       word(" mil", c)},
      {}};
  for (const bool hyphen : {false, true})
    for (const bool atTheEnd : {false, true})
      t.tensAndUnits[hyphen][atTheEnd] = phrases(
          [&](PhraseMaker &out, std::uint64_t r) { putSpanishTens(out, r, t, hyphen, atTheEnd); });
  return t;
});

// ---- French ----

struct FrenchTable {
  std::array<Word, 20> small;
  std::array<Word, 10> tens;
  Word cent, cents, soixante, quatreVingt, et;
  GroupWords groups;
  std::array<std::array<Phrase, 100>, 2> tensAndUnits; // [before "mille"]
};

// The tens and units: 70 to 79 and 90 to 99 count on from soixante and quatre-vingt, 21, 31,
// .. 71 join with "et", and quatre-vingts takes its s unless "mille" follows.
template <typename Writer>
constexpr void putFrenchTens(Writer &out, std::uint64_t r, const FrenchTable &t,
                             bool beforeThousand) {
  if (r < 20) {
    out.put(t.small[r]);
  } else if (r / 10 == 7 || r / 10 == 9) {
    out.put(r / 10 == 7 ? t.soixante : t.quatreVingt);
    if (r == 71) {
      out.put(t.et);
      out.put(t.small[11]);
    } else {
      out.put(t.small[r % 10 + 10]);
      out.joinLastWith('-', t.small[r % 10 + 10]);
    }
  } else {
    out.put(t.tens[r / 10]);
    const std::uint64_t u = r % 10;
    if (r == 80 && !beforeThousand) {
      out.put('s');
    } else if (u == 1 && r != 81) {
      out.put(t.et);
      out.put(t.small[1]);
    } else if (u != 0) {
      out.put(t.small[u]);
      out.joinLastWith('-', t.small[u]);
    }
  }
}

constexpr auto kFrench = inEveryCase<FrenchTable>([](WordCase c) {
  FrenchTable t{
      words<20>({" zéro",     " un",     " deux",  " trois",    " quatre",   " cinq",    " six",
                 " sept",     " huit",   " neuf",  " dix",      " onze",     " douze",   " treize",
                 " quatorze", " quinze", " seize", " dix-sept", " dix-huit", " dix-neuf"},
                c),
      words<10>({"", "", " vingt", " trente", " quarante", " cinquante", " soixante", "",
                 " quatre-vingt", ""},
                c),
      word(" cent", c),
      word(" cents", c),
      word(" soixante", c),
      word(" quatre-vingt", c),
      joinWord(" et", c),
      {word(" trillion", c), word(" billion", c), word(" millions", c), word(" million", c),
       word(" mille", c)},
      {}};
  for (const bool beforeThousand : {false, true})
    t.tensAndUnits[beforeThousand] = phrases(
        [&](PhraseMaker &out, std::uint64_t r) { putFrenchTens(out, r, t, beforeThousand); });
  return t;
});

// One group below the trillions, when `e` reaches it: its words, then its group word. The
// size is a constant so that the division is a multiplication.
template <std::uint64_t Size, typename Below>
void putGroup(Out &out, std::uint64_t &e, const Word &groupWord, const Below &below) {
  if (e < Size)
    return;
  const std::uint64_t m = e / Size;
  below(out, m, Size);
  out.put(groupWord);
  e -= m * Size;
}

// Walks the groups from the trillions down; a group of a thousand or more (only above the
// trillions) is spelled whole. Groups that are 0 are left out. `below` writes the words for
// 0 to 999 given the size of the group word that follows (1 for none).
template <typename Below>
void putGroups(Out &out, std::uint64_t e, const GroupWords &groups, const Below &below) {
  if (e < 1000) {
    below(out, e, 1);
    return;
  }
  if (e >= kTrillion) {
    const std::uint64_t m = e / kTrillion;
    if (m >= 1000)
      putGroups(out, m, groups, below);
    else
      below(out, m, kTrillion);
    out.put(groups.trillion);
    e -= m * kTrillion;
  }
  putGroup<kBillion>(out, e, groups.billion, below);
  if (e >= kMillion)
    putGroup<kMillion>(out, e, e / kMillion == 1 ? groups.oneMillion : groups.million, below);
  putGroup<kThousand>(out, e, groups.thousand, below);
  if (e > 0)
    below(out, e, 1);
}

// The words for 0 to 999 of each language; `next` is the size of the group word that follows
// (1 for none). Nothing is said for a zero hundreds or tens and units, but a number that is
// all zero is " zero".

void putEnglish(Out &out, std::uint64_t e, const EnglishTable &t, const WordsOptions &options) {
  const std::uint64_t h = e / 100;
  const std::uint64_t r = e % 100;
  if (h > 0) {
    out.put(t.small[h]);
    out.put((r > 0 && options.international && !options.noAnd) ? t.hundredAnd : t.hundred);
  }
  if (r != 0 || h == 0)
    out.put(t.tensAndUnits[options.hyphen][r]);
}

void putSpanish(Out &out, std::uint64_t e, std::uint64_t next, const SpanishTable &t,
                const WordsOptions &options) {
  if (e == 1 && next == kThousand) // " mil" alone
    return;
  if (e == 100) {
    out.put(t.cien);
    return;
  }
  const std::uint64_t h = e / 100;
  const std::uint64_t r = e % 100;
  if (h > 0)
    out.put(t.hundreds[h]);
  if (r != 0 || h == 0)
    out.put(t.tensAndUnits[options.hyphen][next == 1][r]);
}

// "cent" takes its plural s only where nothing, or only the millions word, follows it.
void putFrench(Out &out, std::uint64_t e, std::uint64_t next, const FrenchTable &t) {
  if (e == 1 && next == kThousand) // " mille" alone
    return;
  const std::uint64_t h = e / 100;
  const std::uint64_t r = e % 100;
  if (h == 1) {
    out.put(t.cent);
  } else if (h > 1) {
    out.put(t.small[h]);
    out.put(r == 0 && (next == 1 || next == kMillion) ? t.cents : t.cent);
  }
  if (r != 0 || h == 0)
    out.put(t.tensAndUnits[next == kThousand][r]);
}

std::uint64_t magnitude(std::int64_t n) {
  return n < 0 ? 0ULL - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

std::size_t written(const char *start, const Out &out) {
  return static_cast<std::size_t>(out.at() - start);
}

std::size_t writeEnglish(char *at, std::int64_t n, const WordsOptions &options, WordCase c) {
  Out out(at);
  if (n < 0)
    out.put(kNegative);
  const EnglishTable &t = kEnglish[static_cast<std::size_t>(c)];
  putGroups(out, magnitude(n), t.groups,
            [&](Out &o, std::uint64_t e, std::uint64_t) { putEnglish(o, e, t, options); });
  return written(at, out);
}

std::size_t writeSpanish(char *at, std::int64_t n, const WordsOptions &options, WordCase c) {
  Out out(at);
  if (n < 0)
    out.put(kNegative);
  const SpanishTable &t = kSpanish[static_cast<std::size_t>(c)];
  putGroups(out, magnitude(n), t.groups, [&](Out &o, std::uint64_t e, std::uint64_t next) {
    putSpanish(o, e, next, t, options);
  });
  return written(at, out);
}

std::size_t writeFrench(char *at, std::int64_t n, WordCase c) {
  Out out(at);
  if (n < 0)
    out.put(kNegative);
  const FrenchTable &t = kFrench[static_cast<std::size_t>(c)];
  putGroups(out, magnitude(n), t.groups,
            [&](Out &o, std::uint64_t e, std::uint64_t next) { putFrench(o, e, next, t); });
  return written(at, out);
}

} // namespace

std::size_t writeNumberWords(char *out, std::int64_t n, const WordsOptions &options,
                             WordCase wordCase) {
  switch (options.language) {
  case WordLanguage::Spanish:
    return writeSpanish(out, n, options, wordCase);
  case WordLanguage::French:
    return writeFrench(out, n, wordCase);
  case WordLanguage::English:
    break;
  }
  return writeEnglish(out, n, options, wordCase);
}

std::string EnglishWords(std::int64_t n, const WordsOptions &options) {
  char words[kMaxNumberWords];
  return std::string(words, writeEnglish(words, n, options, WordCase::Lower));
}

std::string SpanishWords(std::int64_t n, const WordsOptions &options) {
  char words[kMaxNumberWords];
  return std::string(words, writeSpanish(words, n, options, WordCase::Lower));
}

std::string FrenchWords(std::int64_t n) {
  char words[kMaxNumberWords];
  return std::string(words, writeFrench(words, n, WordCase::Lower));
}

std::string numberWords(std::int64_t n, const WordsOptions &options) {
  char words[kMaxNumberWords];
  return std::string(words, writeNumberWords(words, n, options, WordCase::Lower));
}

} // namespace qm::text
