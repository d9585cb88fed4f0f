// Near codes and the alternation check.
#include <gtest/gtest.h>

#include <string>

#include "near_codes.h"

namespace vesk_test {
namespace {

using namespace vesk;

constexpr Code End = CodeStringEnd;

TEST(NearCodes, OnlyTheCodeForChAlternatesWithSz) {
  EXPECT_TRUE(IsNearCode('h', 'x'));
  EXPECT_FALSE(IsNearCode('H', 'x'));
}

TEST(NearCodes, VowelsAreNearButNoNearConsonants) {
  EXPECT_TRUE(IsNearCode('A', 'E'));
  EXPECT_FALSE(IsNearConsonant('A', 'E'));
  EXPECT_TRUE(IsNearConsonant('K', 't'));
}

TEST(NearCodes, EqualCodesNeedNoList) {
  EXPECT_TRUE(IsSameOrNearCode('J', 'J'));
  EXPECT_FALSE(IsNearCode('J', 'J'));
}

TEST(NearCodes, NoLetterIsNearToNothing) {
  for (const char code : CodeAlphabet) {
    const auto c = static_cast<Code>(code);
    EXPECT_FALSE(IsNearCode(c, '@')) << code;
    EXPECT_FALSE(IsNearCode('@', c)) << code;
  }
}

TEST(NearCodes, TheTerminatingZeroIsNearToNothing) {
  for (const char code : CodeAlphabet) {
    const auto c = static_cast<Code>(code);
    EXPECT_FALSE(IsNearCode(c, End)) << code;
    EXPECT_FALSE(IsNearCode(End, c)) << code;
    EXPECT_FALSE(IsSameOrNearCode(c, End)) << code;
  }
  EXPECT_TRUE(IsSameOrNearCode(End, End));
}

struct AlternationCase {
  const char* pair;  // pattern / candidate
  Code p0, c0, p1, c1, p2, c2;
  bool answer;
  Kind kind;
};

void PrintTo(const AlternationCase& row, std::ostream* out) { *out << row.pair; }

class Alternation : public testing::TestWithParam<AlternationCase> {};

TEST_P(Alternation, JudgesTheMismatch) {
  const AlternationCase& row = GetParam();
  Kind kind = KindSkipCandidate;  // overwritten by every call
  EXPECT_EQ(CheckAlternation(row.p0, row.c0, row.p1, row.c1, row.p2, row.c2, kind), row.answer);
  EXPECT_EQ(kind, row.kind);
}

INSTANTIATE_TEST_SUITE_P(WordPairs, Alternation, testing::Values(
    //              pair                     p0   c0   p1   c1   p2   c2   answer kind
    AlternationCase{"las/lesie",            'L', 'L', 'A', 'E', 'S', 's', true,  KindChange},
    AlternationCase{"kwiat/kwiecie",        'w', 'w', 'A', 'E', 'T', 'c', true,  KindChange},
    AlternationCase{"niosę/niesie",         'n', 'n', 'O', 'E', 'S', 's', true,  KindChange},
    AlternationCase{"kościół/kościele",     'c', 'c', 'o', 'E', 'l', 'L', true,  KindChange},
    AlternationCase{"lesie/las",            'L', 'L', 'E', 'A', 's', 'S', true,  KindChange},
    AlternationCase{"stół/stołu",           'T', 'T', 'o', 'O', 'l', 'l', true,  KindChange},
    AlternationCase{"Bóg/Boże",             'B', 'B', 'o', 'O', 'G', 'i', true,  KindChange},
    AlternationCase{"ręka/rąk",             'R', 'R', 'e', 'a', 'K', 'K', true,  KindChange},
    AlternationCase{"kwiat/kwietnia",       'w', 'w', 'A', 'E', 'T', 'T', false, KindNone},
    AlternationCase{"Kraków/Krokowa",       'R', 'R', 'A', 'O', 'K', 'K', false, KindNone},
    AlternationCase{"pies/psa",             'p', 'P', 'E', 'S', 'S', 'A', true,  KindSkipPattern},
    AlternationCase{"kwiecień/kwietnia",    'c', 'T', 'E', 'n', 'n', 'A', true,  KindSkipPattern},
    AlternationCase{"rosyjski/Rosja",       'S', 'S', 'Y', 'J', 'J', 'A', true,  KindSkipPattern},
    AlternationCase{"okno/okien",           'K', 'k', 'N', 'E', End, 'N', true,  KindSkipCandidate},
    AlternationCase{"policja/policyjny",    'C', 'C', 'J', 'Y', End, 'J', true,  KindSkipCandidate}));

INSTANTIATE_TEST_SUITE_P(EdgeCases, Alternation, testing::Values(
    //              pair                                       p0   c0   p1   c1   p2   c2   answer kind
    // A mismatch right after a vowel or a non-letter is no alternation.
    AlternationCase{"vowel before, in the pattern",           'A', 'T', 'o', 'O', 'l', 'l', false, KindNone},
    AlternationCase{"vowel before, in the candidate",         'T', 'A', 'o', 'O', 'l', 'l', false, KindNone},
    AlternationCase{"no letter before",                       '@', '@', 'E', 'S', 'S', 'A', false, KindNone},
    AlternationCase{"terminator before",                      End, 'L', 'E', 'S', 'S', 'A', false, KindNone},
    // A change with "E" needs the same soft consonant before it.
    AlternationCase{"las/lesie after a near step",            'L', 'l', 'A', 'E', 'S', 's', false, KindNone},
    AlternationCase{"las/lesie after a hard consonant",       'T', 'T', 'A', 'E', 'S', 's', false, KindNone},
    AlternationCase{"lesie/las with the dental unchanged",    'L', 'L', 'E', 'A', 'S', 'S', false, KindNone},
    // A change without "E" needs only a same or near consonant after it.
    AlternationCase{"o/ó after a hard consonant",             'T', 'T', 'O', 'o', 'l', 'L', true,  KindChange},
    AlternationCase{"ą/ę with different consonants before",   'R', 'r', 'a', 'e', 'K', 'K', true,  KindChange},
    AlternationCase{"o/ó before unrelated consonants",        'T', 'T', 'O', 'o', 'l', 'K', false, KindNone},
    // A candidate's "E" at its last code is never left out.
    AlternationCase{"candidate E at its end",                 'K', 'K', 'N', 'E', 'N', End, false, KindNone},
    // The "J" after a left-out "Y" must be a code, not the end.
    AlternationCase{"pattern Y before the end",               'S', 'S', 'Y', 'J', End, 'A', false, KindNone},
    AlternationCase{"candidate Y before the end",             'C', 'C', 'J', 'Y', 'A', End, false, KindNone},
    AlternationCase{"Y after a consonant other than c, s, z", 'T', 'T', 'Y', 'J', 'J', 'A', false, KindNone},
    AlternationCase{"Y after different consonants",           'S', 'Z', 'Y', 'J', 'J', 'A', false, KindNone},
    AlternationCase{"candidate Y after different consonants", 'Z', 'C', 'J', 'Y', 'A', 'J', false, KindNone},
    // The pattern's last code takes part in no vowel change and is never a left-out "E".
    AlternationCase{"się/są",                                 's', 'S', 'e', 'a', End, End, false, KindNone},
    AlternationCase{"pattern E at its end",                   'p', 'P', 'E', 'S', End, 'A', false, KindNone},
    AlternationCase{"pattern o at its end",                   'T', 'T', 'o', 'O', End, 'l', false, KindNone}));

}  // namespace
}  // namespace vesk_test
