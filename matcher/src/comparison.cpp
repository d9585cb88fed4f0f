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

// The lengths and match counts of the state, as whole numbers: no difference
// of them wraps at 8 bits.
struct Counts {
  int patternLength;
  int candidateLength;
  int patternMatched;
  int candidateMatched;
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
  const auto rest = static_cast<std::size_t>(n.candidateLength - n.candidateMatched);
  if (rest > LongestCaseEnding) return false;
  return std::binary_search(PackedCaseEndings.begin(), PackedCaseEndings.end(),
                            Packed(state.CandidateCodes + n.candidateMatched, rest));
}

// EndingNasalE: after the whole stem, -ęć-/-ęt-/-ąt- or -eń-/-on- (imię,
// imienia; zwierzę, zwierzęta).
bool NasalStemContinues(Code x, Code y) {
  return (IsSameOrNearCode(x, 'e') && IsSameOrNearCode(y, 'c')) ||
         (IsSameOrNearCode(x, 'E') && IsSameOrNearCode(y, 'n'));
}

// EndingVowelCh and EndingZetStop: the pattern's last code, unmatched, stands
// in the candidate as "S" (Czech, czeski), or its last two as "i" "j" (mózg,
// móżdżek).
bool ChangedStemEndFits(const MatchState& state) {
  const Counts n = CountsOf(state);
  const Code* const changed = state.CandidateCodes + n.candidateMatched;  // where the candidate left the stem
  const Code* const unmatched = state.PatternCodes + n.patternMatched;    // the pattern's last code
  if (state.PatternEnding == EndingVowelCh) {
    return changed[0] == 'S' && changed[-1] == unmatched[-1] && changed[-2] == unmatched[-2];
  }
  if (state.PatternEnding == EndingZetStop) {
    return changed[0] == 'j' && changed[-1] == 'i';
  }
  return false;
}

// ModeCaseEnding and ModeShortRest: the pattern's whole stem, within the
// ending class's allowances, followed by at most TailTolerance codes. May
// advance CandidateMatched past codes that the allowances take into the stem.
bool PassesStemTest(MatchState& state) {
  const Counts n = CountsOf(state);
  const std::uint16_t ending = state.PatternEnding;
  const Code* const rest = state.CandidateCodes + n.candidateMatched;
  bool whole = n.patternMatched == n.patternLength;

  if (whole) {
    if (ending == EndingNasalE && n.candidateLength - n.candidateMatched >= 2 && NasalStemContinues(rest[0], rest[1])) {
      state.CandidateMatched = static_cast<std::uint8_t>(n.candidateMatched + 2);
    }
  } else if ((ending == EndingAnin || ending == EndingUm) && n.patternMatched == n.patternLength - 2) {
    whole = true;  // mieszczanie, muzea: the stem without the ending's last two codes
  }
  const bool lastCodeUnmatched = n.patternMatched == n.patternLength - 1;
  if (!whole && state.MatchMode == ModeShortRest && lastCodeUnmatched && n.candidateMatched >= 2 &&
      ChangedStemEndFits(state)) {
    whole = true;
    state.CandidateMatched = static_cast<std::uint8_t>(n.candidateMatched + 1);
  }
  if (!whole) return false;
  return n.candidateLength - state.CandidateMatched <= state.TailTolerance;
}

// Every mode but ModeCaseEnding and ModeShortRest: judged by matched and
// unmatched lengths alone.
bool PassesLengthRule(const MatchState& state) {
  const Counts n = CountsOf(state);
  const int patternLeft = n.patternLength - n.patternMatched;
  if (patternLeft > 3 || n.patternMatched < 2 || n.candidateMatched < 2) return false;
  const int unmatched = patternLeft + (n.candidateLength - n.candidateMatched);
  const int longerMatched = std::max(n.patternMatched, n.candidateMatched);
  if (longerMatched <= 4) return unmatched <= 4;
  if (longerMatched == 5) return unmatched <= 6;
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
