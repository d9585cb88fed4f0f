// The one process-wide match state that carries a pattern from SetPattern to
// every later Compare.
#pragma once

#include <cstdint>

#include "letter_codes.h"

namespace vesk {

// Ending classes of a pattern; exactly one holds at a time.
inline constexpr std::uint16_t EndingNone = 0;
inline constexpr std::uint16_t EndingAnin = 1;      // -anin
inline constexpr std::uint16_t EndingNasalE = 2;    // -ę
inline constexpr std::uint16_t EndingUm = 4;        // -um
inline constexpr std::uint16_t EndingVowelCh = 8;   // vowel + ch
inline constexpr std::uint16_t EndingZetStop = 16;  // z or ź + d, g, dź

struct MatchState {
  // Pattern fields: written only by SetPattern, every one on every call.
  Code PatternBuffer[CodeStringSize];
  // Comparison fields: written only by Compare and its alignment.
  Code CandidateBuffer[CodeStringSize];
  // Set once by LibraryMain; every operation reaches the buffers through them.
  Code* PatternCodes;
  Code* CandidateCodes;
  std::uint8_t PatternLength;
  std::uint8_t CandidateLength;
  std::uint8_t PatternMatched;
  std::uint8_t CandidateMatched;
  std::uint16_t MatchMode;
  std::uint16_t PatternEnding;
  std::uint16_t TailTolerance;
};

// Zero when the library is loaded; LibraryMain then sets the two pointers.
extern MatchState State;

// The platform's load notifications.
enum class LoadNotice { ProcessAttach, ThreadAttach, ThreadDetach, ProcessDetach };

// Entry point for the load notifications: on attaching to a process it points
// PatternCodes and CandidateCodes at the buffers. Every notice succeeds.
bool LibraryMain(LoadNotice notice);

}  // namespace vesk
