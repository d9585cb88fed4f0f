#include "pattern.h"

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

// Classes decided on the codes as transcribed, in modes 0 and 1.
std::uint16_t EndingAsTranscribed(const Code* codes, int n) {
  if (n >= 7 && EndsWith(codes, n, "AnIN")) return EndingAnin;
  if (n >= 3 && EndsWith(codes, n, "e")) return EndingNasalE;
  if (n >= 5 && EndsWith(codes, n, "UM")) return EndingUm;
  return EndingNone;
}

// Classes decided on the stored codes, in mode 1 only.
std::uint16_t EndingOfStem(const Code* codes, int n) {
  if (n < 3) return EndingNone;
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
  state.TailTolerance = state.MatchMode == ModeCaseEnding ? 3 : 4;

  if (state.MatchMode == ModeCaseEnding || state.MatchMode == ModeShortRest) {
    state.PatternEnding = EndingAsTranscribed(codes, n);
    // Final-vowel cut: at most one code, and only from words of 3 codes or more.
    if (n >= 3 && HasClass(codes[n - 1], ClassVowel)) {
      --n;
      codes[n] = CodeStringEnd;
    }
  }
  state.PatternLength = static_cast<std::uint8_t>(n);

  if (state.MatchMode == ModeCaseEnding && state.PatternLength > LongestCaseEndingPattern) {
    state.MatchMode = ModeShortRest;  // keeps tolerance 3 and its class
  }
  if (state.MatchMode == ModeShortRest && state.PatternEnding == EndingNone) {
    state.PatternEnding = EndingOfStem(codes, state.PatternLength);
  }
}

}  // namespace vesk
