// Candidate comparison: the answers of Compare after SetPattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "comparison.h"
#include "pattern.h"
#include "test_support.h"

namespace vesk_test {
namespace {

using namespace vesk;

// One fixture runs all four tables. A new table needs its own INSTANTIATE line below and an entry
// in ComparisonTables, or the tests built on AllCases pass it by.
class Comparison : public testing::TestWithParam<ComparisonCase> {
 protected:
  void SetUp() override { LoadAfresh(); }
};

TEST_P(Comparison, Answers) {
  const ComparisonCase& row = GetParam();
  SetPattern(Word(row.pattern).get(), row.mode);
  EXPECT_EQ(Compare(Word(row.candidate).get()), row.answer);

  // A null column means that the row states no codes. The check for null has to stay, as comparing
  // a std::string with a null pointer is undefined.
  if (row.patternCodes != nullptr) {
    EXPECT_EQ(PatternCodes(), row.patternCodes);
  }
  if (row.candidateCodes != nullptr) {
    EXPECT_EQ(CandidateCodes(), row.candidateCodes);
  }
  if (row.patternMatched != NotGiven) {
    EXPECT_EQ(State.PatternMatched, row.patternMatched);
  }
  if (row.candidateMatched != NotGiven) {
    EXPECT_EQ(State.CandidateMatched, row.candidateMatched);
  }

  const int pl = State.PatternLength;
  const int cl = State.CandidateLength;
  const int pm = State.PatternMatched;
  const int cm = State.CandidateMatched;
  // Codes left over on both sides, column d: "kot" against "kotlinami" gives (3 - 3) + (9 - 3) = 6
  // and is refused with 3 matched, while "kotkami" leaves 4 and is accepted.
  if (row.unmatched != NotGiven) {
    EXPECT_EQ((pl - pm) + (cl - cm), row.unmatched);
  }
  if (row.longerMatched != NotGiven) {
    EXPECT_EQ(std::max(pm, cm), row.longerMatched);
  }
}

INSTANTIATE_TEST_SUITE_P(StemAndRest, Comparison, testing::ValuesIn(StemCases));
INSTANTIATE_TEST_SUITE_P(LengthRule, Comparison, testing::ValuesIn(LengthRuleCases));
INSTANTIATE_TEST_SUITE_P(EdgeCases, Comparison, testing::ValuesIn(EdgeCases));
INSTANTIATE_TEST_SUITE_P(CaseEndings, Comparison, testing::ValuesIn(CaseEndingCases));

class BeforeAnyPattern : public testing::TestWithParam<FreshLoadCase> {
 protected:
  void SetUp() override { LoadAfresh(); }
};

// No SetPattern runs here, so the state as loaded is judged. It differs from an empty pattern set
// in mode 0: "a" gets 0 here but 1 after SetPattern("", 0).
TEST_P(BeforeAnyPattern, OnlyAWordWithoutCodesIsAccepted) {
  EXPECT_EQ(Compare(Word(GetParam().candidate).get()), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(FreshLoad, BeforeAnyPattern, testing::ValuesIn(FreshLoadCases));

// Every case of the tables, grouped by pattern and mode.
std::vector<ComparisonCase> AllCases() {
  std::vector<ComparisonCase> all;
  for (const auto table : ComparisonTables) all.insert(all.end(), table.begin(), table.end());
  return all;
}

TEST(ComparisonOrder, AnAnswerDependsOnlyOnThePatternAndTheWord) {
  const std::vector<ComparisonCase> all = AllCases();
  for (const ComparisonCase& row : all) {
    SetPattern(Word(row.pattern).get(), row.mode);
    const Word candidate(row.candidate);
    ASSERT_EQ(Compare(candidate.get()), row.answer);
    ASSERT_EQ(Compare(candidate.get()), row.answer) << "repeated at once";
    // These answers are dropped; the calls matter only for what they leave in State. SetPattern is
    // not repeated, so the last check fails if one of them changes something the next comparison
    // relies on.
    for (const ComparisonCase& other : all) Compare(Word(other.candidate).get());
    EXPECT_EQ(Compare(candidate.get()), row.answer) << "after every other candidate";
  }
}

TEST(ComparisonOrder, CompareLeavesThePatternFields) {
  SetPattern(Word("zwierzę").get(), 0);
  // A copy, not a reference, so later calls cannot change it. The memcmp below covers
  // CodeStringSize bytes, including those after the pattern's terminator.
  const MatchState before = State;
  // Against the stored pattern "ZwEr" these are a declined form, an unrelated word, the empty word
  // and a word with more than the 19 codes that are kept.
  for (const char* word : {"zwierzętami", "kot", "", "Konstantynopolitańczykowianeczka"}) {
    Compare(Word(word).get());
    EXPECT_EQ(std::memcmp(State.PatternBuffer, before.PatternBuffer, CodeStringSize), 0) << word;
    EXPECT_EQ(State.PatternLength, before.PatternLength) << word;
    EXPECT_EQ(State.MatchMode, before.MatchMode) << word;
    EXPECT_EQ(State.PatternEnding, before.PatternEnding) << word;
    EXPECT_EQ(State.TailTolerance, before.TailTolerance) << word;
  }
}

TEST(CallersWord, IsUnchangedByEitherCall) {
  for (const ComparisonCase& row : AllCases()) {
    // A null word has no buffer to compare, and ToCp1250 would have to build a string_view from a
    // null pointer.
    if (row.pattern == nullptr || row.candidate == nullptr) continue;
    const std::string pattern = ToCp1250(row.pattern);
    const std::string candidate = ToCp1250(row.candidate);
    std::vector<char> patternCopy(pattern.c_str(), pattern.c_str() + pattern.size() + 1);
    std::vector<char> candidateCopy(candidate.c_str(), candidate.c_str() + candidate.size() + 1);
    patternCopy.push_back('x');  // a byte after the terminator must stay too
    candidateCopy.push_back('x');
    SetPattern(patternCopy.data(), row.mode);
    Compare(candidateCopy.data());
    EXPECT_EQ(std::string(patternCopy.data()), pattern);
    EXPECT_EQ(patternCopy.back(), 'x');
    EXPECT_EQ(std::string(candidateCopy.data()), candidate);
    EXPECT_EQ(candidateCopy.back(), 'x');
  }
}

}  // namespace
}  // namespace vesk_test
