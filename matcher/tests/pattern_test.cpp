// Pattern setting: stored codes, mode, ending class and tail tolerance.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "comparison.h"
#include "pattern.h"
#include "test_support.h"
#include "transcription.h"

namespace vesk_test {
namespace {

using namespace vesk;

struct PatternCase {
  const char* word;  // UTF-8, or nullptr
  std::uint32_t mode;
  std::string transcribed;
  std::string stored;
  int patternLength;
  int matchMode;
  std::uint16_t patternEnding;
  std::uint16_t tailTolerance;
};

// GoogleTest finds this overload through the namespace of the type and names a failing row with
// it; otherwise it would print the bytes of the struct.
void PrintTo(const PatternCase& row, std::ostream* out) { *out << Shown(row.word) << " (mode " << row.mode << ")"; }

class PatternSetting : public testing::TestWithParam<PatternCase> {
 protected:
  // Resets the global match state, so that no row can pass on values left by the row before it.
  void SetUp() override { LoadAfresh(); }
};

TEST_P(PatternSetting, StoresEveryField) {
  const PatternCase& row = GetParam();
  const Word word(row.word);
  Code transcribed[CodeStringSize];
  // Transcribes into a local buffer first, so that a failure shows whether the codes were already
  // wrong before the cut or only after SetPattern.
  TranscribeWord(word.get(), transcribed);
  EXPECT_EQ(Text(transcribed), row.transcribed);

  SetPattern(word.get(), row.mode);
  EXPECT_EQ(PatternCodes(), row.stored);
  EXPECT_EQ(State.PatternLength, row.patternLength);
  EXPECT_EQ(State.MatchMode, row.matchMode);
  EXPECT_EQ(State.PatternEnding, row.patternEnding);
  EXPECT_EQ(State.TailTolerance, row.tailTolerance);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, PatternSetting, testing::Values(
    //         word                      mode    transcribed             stored                 PL MatchMode       PatternEnding  TailTolerance
    PatternCase{"mama",                  0,      "MAMA",                 "MAM",                  3, ModeCaseEnding, EndingNone,    CaseEndingTail},
    PatternCase{"mama",                  1,      "MAMA",                 "MAM",                  3, ModeShortRest,  EndingNone,    ShortRestTail},
    PatternCase{"mama",                  2,      "MAMA",                 "MAMA",                 4, 2,              EndingNone,    ShortRestTail},
    PatternCase{"mama",                  65536,  "MAMA",                 "MAM",                  3, ModeCaseEnding, EndingNone,    CaseEndingTail},
    PatternCase{"imię",                  0,      "Ime",                  "Im",                   2, ModeCaseEnding, EndingNasalE,  CaseEndingTail},
    PatternCase{"imię",                  2,      "Ime",                  "Ime",                  3, 2,              EndingNone,    ShortRestTail},
    PatternCase{"zwierzę",               0,      "ZwEre",                "ZwEr",                 4, ModeCaseEnding, EndingNasalE,  CaseEndingTail},
    PatternCase{"mieszczanin",           0,      "mExtAnIN",             "mExtAnIN",             8, ModeCaseEnding, EndingAnin,    CaseEndingTail},
    PatternCase{"muzeum",                0,      "MUZEUM",               "MUZEUM",               6, ModeCaseEnding, EndingUm,      CaseEndingTail},
    PatternCase{"Czech",                 0,      "tEh",                  "tEh",                  3, ModeCaseEnding, EndingNone,    CaseEndingTail},
    PatternCase{"Czech",                 1,      "tEh",                  "tEh",                  3, ModeShortRest,  EndingVowelCh, ShortRestTail},
    PatternCase{"Włochy",                1,      "WlOhY",                "WlOh",                 4, ModeShortRest,  EndingVowelCh, ShortRestTail},
    PatternCase{"mózg",                  1,      "MoZG",                 "MoZG",                 4, ModeShortRest,  EndingZetStop, ShortRestTail},
    PatternCase{"miazga",                1,      "mAZGA",                "mAZG",                 4, ModeShortRest,  EndingZetStop, ShortRestTail},
    PatternCase{"gwóźdź",                1,      "GWozy",                "GWozy",                5, ModeShortRest,  EndingZetStop, ShortRestTail},
    PatternCase{"się",                   0,      "se",                   "se",                   2, ModeCaseEnding, EndingNone,    CaseEndingTail},
    PatternCase{"idea",                  0,      "IDEA",                 "IDE",                  3, ModeCaseEnding, EndingNone,    CaseEndingTail},
    PatternCase{"najprawdopodobniej",    0,      "NAJPRAWDOPODOBnEJ",    "NAJPRAWDOPODOBnEJ",   17, ModeShortRest,  EndingNone,    CaseEndingTail},
    PatternCase{"nieprawdopodobieństwo", 0,      "nEPRAWDOPODObEnSTWO",  "nEPRAWDOPODObEnSTW",  18, ModeShortRest,  EndingNone,    CaseEndingTail},
    PatternCase{"",                      1,      "",                     "",                     0, ModeShortRest,  EndingNone,    ShortRestTail},
    PatternCase{nullptr,                 1,      "",                     "",                     0, ModeShortRest,  EndingNone,    ShortRestTail}));

INSTANTIATE_TEST_SUITE_P(EdgeCases, PatternSetting, testing::Values(
    //         word                      mode    transcribed             stored                 PL MatchMode       PatternEnding  TailTolerance
    PatternCase{"kot",                   65537,  "KOT",                  "KOT",                  3, ModeShortRest,  EndingNone,    ShortRestTail},
    PatternCase{"kot",                   0xFFFF0002u, "KOT",             "KOT",                  3, 2,              EndingNone,    ShortRestTail},
    PatternCase{"kot",                   65535,  "KOT",                  "KOT",                  3, 65535,          EndingNone,    ShortRestTail},
    // Nothing is cut in modes 2 and above, and the class stays EndingNone.
    PatternCase{"muzeum",                2,      "MUZEUM",               "MUZEUM",               6, 2,              EndingNone,    ShortRestTail},
    PatternCase{"Czech",                 3,      "tEh",                  "tEh",                  3, 3,              EndingNone,    ShortRestTail},
    // Fewer than 3 codes keep their final vowel.
    PatternCase{"ja",                    0,      "JA",                   "JA",                   2, ModeCaseEnding, EndingNone,    CaseEndingTail},
    PatternCase{"się",                   1,      "se",                   "se",                   2, ModeShortRest,  EndingNone,    ShortRestTail},
    // At most one vowel is dropped; a trailing non-letter keeps it.
    PatternCase{"kota.",                 0,      "KOTA@",                "KOTA@",                5, ModeCaseEnding, EndingNone,    CaseEndingTail},
    PatternCase{"aaa",                   0,      "AAA",                  "AA",                   2, ModeCaseEnding, EndingNone,    CaseEndingTail},
    // EndingAnin needs 7 codes.
    PatternCase{"anin",                  0,      "AnIN",                 "AnIN",                 4, ModeCaseEnding, EndingNone,    CaseEndingTail},
    PatternCase{"Polanin",               0,      "POLAnIN",              "POLAnIN",              7, ModeCaseEnding, EndingAnin,    CaseEndingTail},
    PatternCase{"Polanin",               1,      "POLAnIN",              "POLAnIN",              7, ModeShortRest,  EndingAnin,    ShortRestTail},
    // EndingUm needs 5 codes.
    PatternCase{"reum",                  0,      "REUM",                 "REUM",                 4, ModeCaseEnding, EndingNone,    CaseEndingTail},
    // EndingVowelCh and EndingZetStop only in mode 1, and only from 3 codes on.
    PatternCase{"mózg",                  0,      "MoZG",                 "MoZG",                 4, ModeCaseEnding, EndingNone,    CaseEndingTail},
    PatternCase{"ech",                   1,      "Eh",                   "Eh",                   2, ModeShortRest,  EndingNone,    ShortRestTail},
    PatternCase{"drozd",                 1,      "DROZD",                "DROZD",                5, ModeShortRest,  EndingZetStop, ShortRestTail},
    PatternCase{"Czech",                 65537,  "tEh",                  "tEh",                  3, ModeShortRest,  EndingVowelCh, ShortRestTail},
    // The switch counts the codes left after the cut: 18 codes ending in a vowel
    // leave mode 0, 17 stay in it.
    PatternCase{"aaaaaaaaaaaaaaaako",    0,      "AAAAAAAAAAAAAAAAKO",   "AAAAAAAAAAAAAAAAK",   17, ModeShortRest,  EndingNone,    CaseEndingTail},
    PatternCase{"aaaaaaaaaaaaaaaka",     0,      "AAAAAAAAAAAAAAAKA",    "AAAAAAAAAAAAAAAK",    16, ModeCaseEnding, EndingNone,    CaseEndingTail},
    // A switched pattern gets EndingVowelCh and EndingZetStop too.
    PatternCase{"aaaaaaaaaaaaaaaech",    0,      "AAAAAAAAAAAAAAAEh",    "AAAAAAAAAAAAAAAEh",   17, ModeShortRest,  EndingVowelCh, CaseEndingTail},
    PatternCase{"aaaaaaaaaaaaaaazga",    0,      "AAAAAAAAAAAAAAAZGA",   "AAAAAAAAAAAAAAAZG",   17, ModeShortRest,  EndingZetStop, CaseEndingTail},
    // A word longer than 19 codes: the tests look at the 19th code.
    PatternCase{"Konstantynopolitańczykowianeczka", 0, "KONSTANTYNOPOLITAnt", "KONSTANTYNOPOLITAnt", 19, ModeShortRest,  EndingNone,    CaseEndingTail},
    PatternCase{"aaaaaaaaaaaaaaaaaaaaaaa", 0, "AAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAA", 18, ModeShortRest,  EndingNone,    CaseEndingTail},
    PatternCase{"",                      0,      "",                     "",                     0, ModeCaseEnding, EndingNone,    CaseEndingTail},
    PatternCase{nullptr,                 2,      "",                     "",                     0, 2,              EndingNone,    ShortRestTail}));

// The pattern fields that SetPattern writes, as one comparable value.
std::string PatternFields() {
  // The separators keep neighbouring numbers apart: without them, length 1 with mode 16 would read
  // the same as length 11 with mode 6.
  return PatternCodes() + "|" + std::to_string(State.PatternLength) + "|" + std::to_string(State.MatchMode) + "|" +
         std::to_string(State.PatternEnding) + "|" + std::to_string(State.TailTolerance);
}

// Takes the fields and two answers of "kot" straight after a fresh load as the yardstick, then
// sets "kot" again after twelve combinations of earlier word and mode. The two Compare calls would
// also notice a leftover that the fields do not show.
TEST(PatternReplacement, NothingOfAnEarlierPatternCarriesOver) {
  const std::string later = ToCp1250("kot");
  LoadAfresh();
  SetPattern(later.c_str(), 0);
  const std::string alone = PatternFields();
  const int kotaAlone = Compare("kota");
  const int kotekAlone = Compare("kotek");

  // These words leave different traces: the first fills all 19 codes and turns mode 0 into 1,
  // "mieszczanin" gets class 1 in mode 0, "Czech" class 8 in mode 1 and "imię" class 2 in mode 0.
  for (const char* earlier : {"Konstantynopolitańczykowianeczka", "mieszczanin", "Czech", "imię"}) {
    for (std::uint32_t earlierMode : {0u, 1u, 2u}) {
      SetPattern(Word(earlier).get(), earlierMode);
      SetPattern(later.c_str(), 0);
      EXPECT_EQ(PatternFields(), alone) << earlier;
      EXPECT_EQ(Compare("kota"), kotaAlone) << earlier;
      EXPECT_EQ(Compare("kotek"), kotekAlone) << earlier;
    }
  }
}

// Sets "kot" in mode 1 before both calls, so that each has to overwrite a length of 3 and real
// codes. A null that was merely ignored would leave KOT behind and differ from the empty word. In
// mode 0 both must give "|0|0|0|3".
TEST(PatternReplacement, NullAndTheEmptyWordLeaveTheSameState) {
  for (std::uint32_t mode : {0u, 1u, 2u, 65536u}) {
    SetPattern("kot", 1);
    SetPattern(nullptr, mode);
    const std::string fromNull = PatternFields();
    SetPattern("kot", 1);
    SetPattern("", mode);
    EXPECT_EQ(PatternFields(), fromNull) << mode;
  }
}

// Runs a comparison first, so that the candidate's fields hold its results when the second
// SetPattern comes, and checks them against a copy of the whole state. A change of pattern must
// not touch them.
TEST(PatternReplacement, LeavesTheComparisonFields) {
  LoadAfresh();
  SetPattern("kot", 0);
  Compare("kotami");
  const MatchState before = State;
  SetPattern(Word("mieszczanin").get(), 1);
  // Compares the full size of the buffer, so a change behind the terminator counts too.
  EXPECT_EQ(std::memcmp(State.CandidateBuffer, before.CandidateBuffer, CodeStringSize), 0);
  EXPECT_EQ(State.CandidateLength, before.CandidateLength);
  EXPECT_EQ(State.PatternMatched, before.PatternMatched);
  EXPECT_EQ(State.CandidateMatched, before.CandidateMatched);
}

TEST(PatternReplacement, KeepsTheCodesInThePatternBuffer) {
  LoadAfresh();
  SetPattern("mama", 0);
  // Compares addresses, not text: after SetPattern the code pointer must point to the start of the
  // state's own buffer. The next check then reads the cut codes from that buffer directly.
  EXPECT_EQ(State.PatternCodes, State.PatternBuffer);
  EXPECT_EQ(Text(State.PatternBuffer), "MAM");
}

}  // namespace
}  // namespace vesk_test
