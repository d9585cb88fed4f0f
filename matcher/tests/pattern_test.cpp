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

// One word and mode with the state that SetPattern must leave. The codes are given twice, before
// and after the cut of a final vowel: "mama" in mode 0 is transcribed as MAMA and stored as MAM.
struct PatternCase {
  const char* word;  // UTF-8, or nullptr
  std::uint32_t mode;
  std::string transcribed;
  std::string stored;
  // Counts the stored codes, not the transcribed ones.
  int patternLength;
  // The mode in force afterwards: the low sixteen bits of the argument, or 1 where a long pattern
  // has left mode 0.
  int matchMode;
  // One of 0, 1, 2, 4, 8 and 16 in the rows below; 0 means that no ending class applies.
  int patternEnding;
  // Follows the mode asked for, not the one in force: 3 for mode 0 and 4 for the others, so a
  // pattern switched from 0 to 1 keeps 3.
  int tailTolerance;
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

// The stored codes decide classes 8 and 16: "Włochy" in mode 1 loses its Y and then ends in h,
// which gives 8, and "miazga" loses its A and then ends in ZG, which gives 16. Class 2 goes with a
// dropped e: "imię" in mode 0 keeps Im and gets 2, but in mode 2 it keeps Ime and gets 0.
// "najprawdopodobniej" has 17 codes, so its mode 0 becomes 1 while its tolerance stays 3.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, PatternSetting, testing::Values(
    //         word                      mode    transcribed             stored                 PL mode ending tolerance
    PatternCase{"mama",                  0,      "MAMA",                 "MAM",                  3, 0, 0, 3},
    PatternCase{"mama",                  1,      "MAMA",                 "MAM",                  3, 1, 0, 4},
    PatternCase{"mama",                  2,      "MAMA",                 "MAMA",                 4, 2, 0, 4},
    PatternCase{"mama",                  65536,  "MAMA",                 "MAM",                  3, 0, 0, 3},
    PatternCase{"imię",                  0,      "Ime",                  "Im",                   2, 0, 2, 3},
    PatternCase{"imię",                  2,      "Ime",                  "Ime",                  3, 2, 0, 4},
    PatternCase{"zwierzę",               0,      "ZwEre",                "ZwEr",                 4, 0, 2, 3},
    PatternCase{"mieszczanin",           0,      "mExtAnIN",             "mExtAnIN",             8, 0, 1, 3},
    PatternCase{"muzeum",                0,      "MUZEUM",               "MUZEUM",               6, 0, 4, 3},
    PatternCase{"Czech",                 0,      "tEh",                  "tEh",                  3, 0, 0, 3},
    PatternCase{"Czech",                 1,      "tEh",                  "tEh",                  3, 1, 8, 4},
    PatternCase{"Włochy",                1,      "WlOhY",                "WlOh",                 4, 1, 8, 4},
    PatternCase{"mózg",                  1,      "MoZG",                 "MoZG",                 4, 1, 16, 4},
    PatternCase{"miazga",                1,      "mAZGA",                "mAZG",                 4, 1, 16, 4},
    PatternCase{"gwóźdź",                1,      "GWozy",                "GWozy",                5, 1, 16, 4},
    PatternCase{"się",                   0,      "se",                   "se",                   2, 0, 0, 3},
    PatternCase{"idea",                  0,      "IDEA",                 "IDE",                  3, 0, 0, 3},
    PatternCase{"najprawdopodobniej",    0,      "NAJPRAWDOPODOBnEJ",    "NAJPRAWDOPODOBnEJ",   17, 1, 0, 3},
    PatternCase{"nieprawdopodobieństwo", 0,      "nEPRAWDOPODObEnSTWO",  "nEPRAWDOPODObEnSTW",  18, 1, 0, 3},
    PatternCase{"",                      1,      "",                     "",                     0, 1, 0, 4},
    PatternCase{nullptr,                 1,      "",                     "",                     0, 1, 0, 4}));

// The mode is reduced to sixteen bits but not limited to the known values: 65537 becomes 1,
// 0xFFFF0002 becomes 2 and 65535 stays 65535. Truncation to 19 codes comes before the cut of the
// vowel. The long word of a's therefore shrinks to 19 codes and then to 18, while the other long
// word ends in t at its 19th code and keeps all 19.
INSTANTIATE_TEST_SUITE_P(EdgeCases, PatternSetting, testing::Values(
    //         word                      mode    transcribed             stored                 PL mode ending tolerance
    PatternCase{"kot",                   65537,  "KOT",                  "KOT",                  3, 1, 0, 4},
    PatternCase{"kot",                   0xFFFF0002u, "KOT",             "KOT",                  3, 2, 0, 4},
    PatternCase{"kot",                   65535,  "KOT",                  "KOT",                  3, 65535, 0, 4},
    // Nothing is cut in modes 2 and above, and the class stays 0.
    PatternCase{"muzeum",                2,      "MUZEUM",               "MUZEUM",               6, 2, 0, 4},
    PatternCase{"Czech",                 3,      "tEh",                  "tEh",                  3, 3, 0, 4},
    // Fewer than 3 codes keep their final vowel.
    PatternCase{"ja",                    0,      "JA",                   "JA",                   2, 0, 0, 3},
    PatternCase{"się",                   1,      "se",                   "se",                   2, 1, 0, 4},
    // At most one vowel is dropped; a trailing non-letter keeps it.
    PatternCase{"kota.",                 0,      "KOTA@",                "KOTA@",                5, 0, 0, 3},
    PatternCase{"aaa",                   0,      "AAA",                  "AA",                   2, 0, 0, 3},
    // Class 1 needs 7 codes.
    PatternCase{"anin",                  0,      "AnIN",                 "AnIN",                 4, 0, 0, 3},
    PatternCase{"Polanin",               0,      "POLAnIN",              "POLAnIN",              7, 0, 1, 3},
    PatternCase{"Polanin",               1,      "POLAnIN",              "POLAnIN",              7, 1, 1, 4},
    // Class 4 needs 5 codes.
    PatternCase{"reum",                  0,      "REUM",                 "REUM",                 4, 0, 0, 3},
    // Classes 8 and 16 only in mode 1, and only from 3 codes on.
    PatternCase{"mózg",                  0,      "MoZG",                 "MoZG",                 4, 0, 0, 3},
    PatternCase{"ech",                   1,      "Eh",                   "Eh",                   2, 1, 0, 4},
    PatternCase{"drozd",                 1,      "DROZD",                "DROZD",                5, 1, 16, 4},
    PatternCase{"Czech",                 65537,  "tEh",                  "tEh",                  3, 1, 8, 4},
    // The switch counts the codes left after the cut: 18 codes ending in a vowel
    // leave mode 0, 17 stay in it.
    PatternCase{"aaaaaaaaaaaaaaaako",    0,      "AAAAAAAAAAAAAAAAKO",   "AAAAAAAAAAAAAAAAK",   17, 1, 0, 3},
    PatternCase{"aaaaaaaaaaaaaaaka",     0,      "AAAAAAAAAAAAAAAKA",    "AAAAAAAAAAAAAAAK",    16, 0, 0, 3},
    // A switched pattern gets classes 8 and 16 too.
    PatternCase{"aaaaaaaaaaaaaaaech",    0,      "AAAAAAAAAAAAAAAEh",    "AAAAAAAAAAAAAAAEh",   17, 1, 8, 3},
    PatternCase{"aaaaaaaaaaaaaaazga",    0,      "AAAAAAAAAAAAAAAZGA",   "AAAAAAAAAAAAAAAZG",   17, 1, 16, 3},
    // A word longer than 19 codes: the tests look at the 19th code.
    PatternCase{"Konstantynopolitańczykowianeczka", 0, "KONSTANTYNOPOLITAnt", "KONSTANTYNOPOLITAnt", 19, 1, 0, 3},
    PatternCase{"aaaaaaaaaaaaaaaaaaaaaaa", 0, "AAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAA", 18, 1, 0, 3},
    PatternCase{"",                      0,      "",                     "",                     0, 0, 0, 3},
    PatternCase{nullptr,                 2,      "",                     "",                     0, 2, 0, 4}));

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
