#include "alignment.h"

#include <cstdint>

#include "match_state.h"
#include "near_codes.h"

namespace vesk {
namespace {

// Budgets of one walk.
constexpr std::int8_t MostNearSteps = 2;
constexpr std::int8_t MostRepairs = 2;
constexpr std::int8_t MostSkips = 1;

struct Walk {
  std::uint8_t PatternPos = 0;
  std::uint8_t CandidatePos = 0;
  bool Deviated = false;  // a near-consonant or alternation step was taken
  bool Resynced = false;  // an exact step has followed a deviation
  std::int8_t NearSteps = 0;
  std::int8_t Repairs = 0;
  std::int8_t Skips = 0;
};

// Each step answers whether the walk goes on; a stop consumes nothing.
//
// Inflection changes a stem only near its end, so deviations stand only at
// the end of what the walk consumes: once an exact code has followed them
// (Resynced), the stem is over and the codes after it are the ending, which
// the comparison judges. The next step therefore ends the walk, whatever it
// is, except on the special path of the alternation step.

bool ExactStep(Walk& walk) {
  if (walk.Resynced) return false;
  if (walk.Deviated) walk.Resynced = true;
  ++walk.PatternPos;
  ++walk.CandidatePos;
  return true;
}

bool NearConsonantStep(Walk& walk) {
  if (walk.Resynced) return false;
  walk.Deviated = true;
  if (++walk.NearSteps > MostNearSteps) return false;
  ++walk.PatternPos;
  ++walk.CandidatePos;
  return true;
}

bool AlternationStep(Walk& walk, const Code* pattern, const Code* candidate) {
  const std::uint8_t p = walk.PatternPos;
  const std::uint8_t c = walk.CandidatePos;
  if (p == 0 || c == 0) return false;
  Kind kind = KindNone;
  if (!CheckAlternation(pattern[p - 1], candidate[c - 1], pattern[p], candidate[c], pattern[p + 1],
                        candidate[c + 1], kind)) {
    return false;
  }
  if (walk.Resynced) {
    // The special path: one more left-out code right after one exact code,
    // when exactly one alternation and no near step came before. It admits a
    // fleeting e that stands one code later or earlier in the other word
    // (Z E T s against Z T E s), or two fleeting e one code apart (B z N
    // against B E z E N). It costs a near step and the last alternation.
    if (kind == KindChange || walk.Repairs != 1 || walk.NearSteps != 0) return false;
    walk.NearSteps += 1;
    walk.Resynced = false;
    walk.Skips -= 1;
  } else {
    walk.Deviated = true;
  }
  if (++walk.Repairs > MostRepairs) return false;
  if (kind == KindSkipPattern || kind == KindSkipCandidate) ++walk.Skips;
  if (walk.Skips > MostSkips) return false;
  switch (kind) {
    case KindChange:
      ++walk.PatternPos;
      ++walk.CandidatePos;
      break;
    case KindSkipPattern:
      ++walk.PatternPos;
      break;
    case KindSkipCandidate:
      ++walk.CandidatePos;
      break;
    case KindNone:
      break;
  }
  return true;
}

bool TakeStep(Walk& walk, const Code* pattern, const Code* candidate) {
  const Code p = pattern[walk.PatternPos];
  const Code c = candidate[walk.CandidatePos];
  if (c == p) return ExactStep(walk);
  if (IsNearConsonant(p, c)) return NearConsonantStep(walk);
  return AlternationStep(walk, pattern, candidate);
}

}  // namespace

void AlignCandidate() {
  MatchState& state = State;
  const Code* const pattern = state.PatternCodes;
  const Code* const candidate = state.CandidateCodes;
  Walk walk;
  while (walk.PatternPos < state.PatternLength && walk.CandidatePos < state.CandidateLength) {
    if (!TakeStep(walk, pattern, candidate)) break;
  }
  state.PatternMatched = walk.PatternPos;
  state.CandidateMatched = walk.CandidatePos;
}

}  // namespace vesk
