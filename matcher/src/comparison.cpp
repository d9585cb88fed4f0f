#include "comparison.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "alignment.h"
#include "match_state.h"
#include "near_codes.h"
#include "pattern.h"
#include "transcription.h"

namespace vesk {
namespace {

// The rests that mode 0 accepts after the stem, as codes.
constexpr std::array<std::string_view, 26> CaseEndings = {{
    "",     // no ending
    "A",    // -a, -ia
    "Ah",   // -ach, -iach
    "AmI",  // -ami, -iami
    "E",    // -e, -ie
    "EGO",  // -ego, -iego
    "EJ",   // -ej, -iej
    "EM",   // -em, -iem
    "EMU",  // -emu, -iemu
    "I",    // -i
    "IM",   // -im
    "Ih",   // -ich
    "ImI",  // -imi
    "O",    // -o, -io
    "OM",   // -om, -iom
    "OwE",  // -owie
    "OwI",  // -owi
    "U",    // -u, -iu
    "Y",    // -y
    "YM",   // -ym
    "Yh",   // -ych
    "YmI",  // -ymi
    "a",    // -ą, -ią
    "e",    // -ę, -ię
    "mI",   // -mi
    "oW",   // -ów, -iów
}};

// Lengths and counts are taken as whole numbers: no difference wraps at 8 bits.
struct Counts {
  int PL, CL, PM, CM;
};

Counts CountsOf(const MatchState& state) {
  return {state.PatternLength, state.CandidateLength, state.PatternMatched, state.CandidateMatched};
}

// A rest of at most LongestCaseEnding codes as one number: its codes from the
// lowest byte up, zeros above them (no code is zero). The empty rest is 0.
constexpr std::size_t LongestCaseEnding = 3;
using PackedRest = std::uint32_t;

template <typename Byte>
constexpr PackedRest Packed(const Byte* codes, std::size_t count) {
  PackedRest packed = 0;
  for (std::size_t k = 0; k < count; ++k) packed |= static_cast<PackedRest>(static_cast<Code>(codes[k])) << (8 * k);
  return packed;
}

// CaseEndings packed and sorted, for a binary search in place of comparing
// the rest with every entry.
constexpr std::array<PackedRest, CaseEndings.size()> PackedCaseEndings = [] {
  std::array<PackedRest, CaseEndings.size()> packed{};
  for (std::size_t k = 0; k < CaseEndings.size(); ++k) {
    packed[k] = Packed(CaseEndings[k].data(), CaseEndings[k].size());
  }
  std::sort(packed.begin(), packed.end());
  return packed;
}();

constexpr bool CaseEndingsPackApart() {
  for (const std::string_view ending : CaseEndings) {
    if (ending.size() > LongestCaseEnding) return false;
  }
  return std::adjacent_find(PackedCaseEndings.begin(), PackedCaseEndings.end()) == PackedCaseEndings.end();
}
static_assert(CaseEndingsPackApart(), "every case ending fits a PackedRest, and no two pack alike");

bool RestIsCaseEnding(const MatchState& state) {
  const Counts n = CountsOf(state);
  const auto rest = static_cast<std::size_t>(n.CL - n.CM);
  if (rest > LongestCaseEnding) return false;
  return std::binary_search(PackedCaseEndings.begin(), PackedCaseEndings.end(),
                            Packed(state.CandidateCodes + n.CM, rest));
}

// Class 2: after the whole stem, -ęć-/-ęt-/-ąt- or -eń-/-on- (imię, imienia).
bool NasalStemContinues(Code x, Code y) {
  return (IsSameOrNearCode(x, 'e') && IsSameOrNearCode(y, 'c')) ||
         (IsSameOrNearCode(x, 'E') && IsSameOrNearCode(y, 'n'));
}

// Classes 8 and 16: the pattern's last code, unmatched, stands in the
// candidate as "S" (Czech, czeski) or its last two as "i" "j" (mózg, móżdżek).
bool ChangedStemEndFits(const MatchState& state) {
  const Code* const pattern = state.PatternCodes;
  const Code* const candidate = state.CandidateCodes;
  const Counts n = CountsOf(state);
  if (state.PatternEnding == EndingVowelCh) {
    return candidate[n.CM] == 'S' && candidate[n.CM - 1] == pattern[n.PM - 1] &&
           candidate[n.CM - 2] == pattern[n.PM - 2];
  }
  if (state.PatternEnding == EndingZetStop) {
    return candidate[n.CM] == 'j' && candidate[n.CM - 1] == 'i';
  }
  return false;
}

// Modes 0 and 1: the pattern's whole stem, within the ending class's
// allowances, followed by at most TailTolerance codes. May advance
// CandidateMatched past codes that the allowances take into the stem.
bool PassesStemTest(MatchState& state) {
  const Counts n = CountsOf(state);
  const std::uint16_t ending = state.PatternEnding;
  bool whole = n.PM == n.PL;

  if (whole) {
    if (ending == EndingNasalE && n.CL - n.CM >= 2 &&
        NasalStemContinues(state.CandidateCodes[n.CM], state.CandidateCodes[n.CM + 1])) {
      state.CandidateMatched = static_cast<std::uint8_t>(n.CM + 2);
    }
  } else if ((ending == EndingAnin || ending == EndingUm) && n.PM == n.PL - 2) {
    whole = true;
  }
  if (!whole && state.MatchMode == ModeShortRest && n.PM == n.PL - 1 && n.CM >= 2 && ChangedStemEndFits(state)) {
    whole = true;
    state.CandidateMatched = static_cast<std::uint8_t>(n.CM + 1);
  }
  if (!whole) return false;
  return n.CL - state.CandidateMatched <= state.TailTolerance;
}

// Every mode other than 0 and 1: judged by matched and unmatched lengths.
bool PassesLengthRule(const MatchState& state) {
  const Counts n = CountsOf(state);
  const int patternLeft = n.PL - n.PM;
  if (patternLeft > 3 || n.PM < 2 || n.CM < 2) return false;
  const int d = patternLeft + (n.CL - n.CM);
  const int m = std::max(n.PM, n.CM);
  if (m <= 4) return d <= 4;
  if (m == 5) return d <= 6;
  return true;
}

bool IsForm(MatchState& state) {
  switch (state.MatchMode) {
    case ModeShortRest:
      return PassesStemTest(state);
    case ModeCaseEnding:
      return PassesStemTest(state) && RestIsCaseEnding(state);
    default:
      return PassesLengthRule(state);
  }
}

}  // namespace

std::int32_t Compare(const char* word) {
  MatchState& state = State;
  state.CandidateLength = static_cast<std::uint8_t>(TranscribeWord(word, state.CandidateCodes) - state.CandidateCodes);
  AlignCandidate();
  return IsForm(state) ? 1 : 0;
}

}  // namespace vesk
