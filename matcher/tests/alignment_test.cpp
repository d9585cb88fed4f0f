// Alignment of a candidate's codes with the pattern's codes.
#include <gtest/gtest.h>

#include <string>

#include "alignment.h"
#include "comparison.h"
#include "pattern.h"
#include "test_support.h"

namespace vesk_test {
namespace {

using namespace vesk;

// A row holds code strings, not words, so the walk is tested without transcription.
struct WalkCase {
  std::string pattern;    // codes
  std::string candidate;  // codes
  // The counts are stated apart because the two sides can use up different numbers of codes: "pES"
  // against "PSA" takes 3 from the pattern and 2 from the candidate.
  int patternMatched;
  int candidateMatched;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// WalkCase.
void PrintTo(const WalkCase& row, std::ostream* out) { *out << row.pattern << " / " << row.candidate; }

class Walk : public testing::TestWithParam<WalkCase> {
 protected:
  void SetUp() override { LoadAfresh(); }
};

TEST_P(Walk, ConsumesTheCodes) {
  const WalkCase& row = GetParam();
  // Both strings must be put in place before AlignCandidate, which takes no arguments; its results
  // are read back from State.
  PutCodeStrings(row.pattern, row.candidate);
  AlignCandidate();
  EXPECT_EQ(State.PatternMatched, row.patternMatched);
  EXPECT_EQ(State.CandidateMatched, row.candidateMatched);
}

INSTANTIATE_TEST_SUITE_P(Simple, Walk, testing::Values(
    //      pattern   candidate  PM CM
    WalkCase{"",       "",         0, 0},
    WalkCase{"",       "KOT",      0, 0},
    WalkCase{"KOT",    "",         0, 0},
    WalkCase{"KOT",    "KOT",      3, 3},
    WalkCase{"KOT",    "KOTAmI",   3, 3},
    WalkCase{"KOTAmI", "KOT",      3, 3},
    WalkCase{"K@T",    "K@T",      3, 3},
    // At the first codes a near step is allowed, an alternation is not.
    WalkCase{"pES",    "PSA",      3, 2},
    WalkCase{"AS",     "ES",       0, 0},
    WalkCase{"DOM",    "TOM",      0, 0}));

// Walks on code strings that show the budgets and the special path.
INSTANTIATE_TEST_SUITE_P(Budgets, Walk, testing::Values(
    //      pattern     candidate  PM CM
    WalkCase{"BLl",     "blL",     2, 2},
    WalkCase{"SoToToT", "SOcOcOc", 5, 5},
    WalkCase{"ziC",     "zEGEC",   2, 3},
    WalkCase{"SlN",     "sln",     2, 2},
    WalkCase{"ZETs",    "ZTEs",    4, 4},
    WalkCase{"BzN",     "BEzEN",   3, 5},
    WalkCase{"cwT",     "TEwEc",   2, 3},
    // After the resync the special path takes a left-out code, never a change.
    WalkCase{"SoToT",   "SOTOT",   3, 3}));

// Each row serves both tests below: the code strings are the input of the first and the expected
// transcription in the second. Pattern codes are the stored form, after the final-vowel cut, so
// "okno" is listed as "OKN".
struct WordWalkCase {
  const char* pattern;    // UTF-8
  const char* candidate;  // UTF-8
  std::string patternCodes;
  std::string candidateCodes;
  int patternMatched;
  int candidateMatched;
  // Matched counts alone do not settle this answer: "woda" against "wódka" uses up all 3 pattern
  // codes, yet mode 0 gives 0 because the rest "KA" is no case ending.
  int modeZeroAnswer;
};

void PrintTo(const WordWalkCase& row, std::ostream* out) { *out << row.pattern << " / " << row.candidate; }

class WordWalk : public testing::TestWithParam<WordWalkCase> {
 protected:
  void SetUp() override { LoadAfresh(); }
};

TEST_P(WordWalk, ConsumesTheCodesGivenDirectly) {
  const WordWalkCase& row = GetParam();
  PutCodeStrings(row.patternCodes, row.candidateCodes);
  AlignCandidate();
  EXPECT_EQ(State.PatternMatched, row.patternMatched);
  EXPECT_EQ(State.CandidateMatched, row.candidateMatched);
}

TEST_P(WordWalk, ComesFromTheWordsAndGivesTheModeZeroAnswer) {
  const WordWalkCase& row = GetParam();
  // SetPattern transcribes the word into State before it returns, so the temporary Word may end
  // with the statement.
  SetPattern(Word(row.pattern).get(), 0);
  EXPECT_EQ(Compare(Word(row.candidate).get()), row.modeZeroAnswer);
  EXPECT_EQ(PatternCodes(), row.patternCodes);
  EXPECT_EQ(CandidateCodes(), row.candidateCodes);
  EXPECT_EQ(State.PatternMatched, row.patternMatched);
  EXPECT_EQ(State.CandidateMatched, row.candidateMatched);
}

INSTANTIATE_TEST_SUITE_P(UsingUpThePattern, WordWalk, testing::Values(
    //          pattern     candidate   pattern codes candidate codes PM CM mode 0
    WordWalkCase{"kwiat",    "kwiecie",  "KwAT",       "KwEcE",        4, 4, 1},
    WordWalkCase{"stół",     "stołu",    "STol",       "STOlU",        4, 4, 1},
    WordWalkCase{"miasto",   "mieście",  "mAST",       "mEscE",        4, 4, 1},
    WordWalkCase{"kwiecień", "kwietnia", "KwEcEn",     "KwETnA",       6, 5, 1},
    WordWalkCase{"okno",     "okien",    "OKN",        "OkEN",         3, 4, 1},
    WordWalkCase{"pies",     "psa",      "pES",        "PSA",          3, 2, 1},
    WordWalkCase{"woda",     "wódka",    "WOD",        "WoDKA",        3, 3, 0}));

// In these rows the walk halts with pattern codes left over, and mode 0 answers 0: "KwAT" against
// "KwETnA" gets no further than "Kw", 2 of 4.
INSTANTIATE_TEST_SUITE_P(StoppingEarly, WordWalk, testing::Values(
    //          pattern     candidate   pattern codes candidate codes PM CM mode 0
    WordWalkCase{"siostra",  "sióstr",   "sOSTR",      "soSTR",        3, 3, 0},
    WordWalkCase{"Kraków",   "Krokowa",  "KRAKoW",     "KROKOWA",      2, 2, 0},
    WordWalkCase{"kwiat",    "kwietnia", "KwAT",       "KwETnA",       2, 2, 0},
    WordWalkCase{"dom",      "tom",      "DOM",        "TOM",          0, 0, 0}));

// The same pair is refused in mode 0 above; mode 1 takes any short rest, so "KA" passes. "woda" is
// plain ASCII, the same bytes in UTF-8 and cp1250, and needs no Word.
TEST(WordWalkInModeOne, WodaAcceptsWodka) {
  SetPattern("woda", 1);
  EXPECT_EQ(Compare(Word("wódka").get()), 1);
}

}  // namespace
}  // namespace vesk_test
