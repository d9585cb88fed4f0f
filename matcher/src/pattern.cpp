#include "pattern.h"

#include <array>
#include <string_view>

#include "match_state.h"
#include "transcription.h"

namespace vesk {
namespace {

// True when the n codes end with the codes of ending.
bool EndsWith(const Code* codes, int n, std::string_view ending) {
  const int size = static_cast<int>(ending.size());
  if (n < size) return false;
  for (int k = 0; k < size; ++k) {
    if (codes[n - size + k] != static_cast<Code>(ending[k])) return false;
  }
  return true;
}

// The classes decided on the codes as transcribed, in modes 0 and 1, in the
// order they are tried. Each needs a stem of a few codes before its ending,
// so that a short word that merely ends in the same letters, such as się or
// tłum, is judged as any other word: three codes before -anin and -um, two
// before -ę, whose own code the final-vowel cut removes.
struct TranscribedEnding {
  std::uint16_t ending;
  std::string_view codes;
  int stemCodes;  // the fewest codes before the ending
};

constexpr std::array<TranscribedEnding, 3> TranscribedEndings = {{
    //  class         codes   stem
    {EndingAnin,    "AnIN", 3},  // mieszczanin, Polanin
    {EndingNasalE,  "e",    2},  // imię, zwierzę
    {EndingUm,      "UM",   3},  // muzeum
}};

// A word of fewer codes keeps its final vowel (ja, się): the stem it would
// leave is too short to tell forms of the word from other words.
constexpr int ShortestWordToCut = 3;

// EndingVowelCh and EndingZetStop let a candidate change the stem's last
// codes; the stem needs codes of its own before them (ech, Eh, gets neither).
constexpr int ShortestChangingStem = 3;

std::uint16_t EndingAsTranscribed(const Code* codes, int n) {
  for (const TranscribedEnding& ending : TranscribedEndings) {
    if (n >= static_cast<int>(ending.codes.size()) + ending.stemCodes && EndsWith(codes, n, ending.codes)) {
      return ending.ending;
    }
  }
  return EndingNone;
}

// EndingVowelCh and EndingZetStop, decided on the stored codes in mode 1 only.
std::uint16_t EndingOfStem(const Code* codes, int n) {
  if (n < ShortestChangingStem) return EndingNone;
  const Code last = codes[n - 1];
  const Code beforeLast = codes[n - 2];
  if (last == 'h' && HasClass(beforeLast, ClassVowel)) return EndingVowelCh;
  const bool zet = beforeLast == 'Z' || beforeLast == 'z';
  const bool stop = last == 'D' || last == 'G' || last == 'g' || last == 'y';
  if (zet && stop) return EndingZetStop;
  return EndingNone;
}

}  // namespace

void SetPattern(const char* word, std::uint32_t mode) {
  MatchState& state = State;
  Code* const codes = state.PatternCodes;

  int n = static_cast<int>(TranscribeWord(word, codes) - codes);
  state.MatchMode = static_cast<std::uint16_t>(mode & 0xFFFFu);
  state.PatternEnding = EndingNone;
  state.TailTolerance = state.MatchMode == ModeCaseEnding ? CaseEndingTail : ShortRestTail;

  if (state.MatchMode == ModeCaseEnding || state.MatchMode == ModeShortRest) {
    state.PatternEnding = EndingAsTranscribed(codes, n);
    // Final-vowel cut: at most one code.
    if (n >= ShortestWordToCut && HasClass(codes[n - 1], ClassVowel)) {
      --n;
      codes[n] = CodeStringEnd;
    }
  }
  state.PatternLength = static_cast<std::uint8_t>(n);

  if (state.MatchMode == ModeCaseEnding && state.PatternLength > LongestCaseEndingPattern) {
    state.MatchMode = ModeShortRest;  // keeps CaseEndingTail and its class
  }
  if (state.MatchMode == ModeShortRest && state.PatternEnding == EndingNone) {
    state.PatternEnding = EndingOfStem(codes, state.PatternLength);
  }
}

}  // namespace vesk
