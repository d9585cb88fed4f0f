// The one process-wide match state that carries a pattern from SetPattern to
// every later Compare.
#pragma once

#include <array>
#include <cstdint>

#include "letter_codes.h"

namespace vesk {

// The values of MatchMode. Modes 0 and 1 have a stem test; every other mode
// judges by matched lengths alone.
inline constexpr std::uint16_t ModeCaseEnding = 0;  // stem, then a Polish case ending
inline constexpr std::uint16_t ModeShortRest = 1;   // stem, then any short rest

// The values of TailTolerance: the most codes after the stem that a mode-0
// pattern allows (a long one switched to mode 1 keeps it), and every other.
inline constexpr std::uint16_t CaseEndingTail = 3;
inline constexpr std::uint16_t ShortRestTail = 4;

// The values of PatternEnding, the pattern's ending class; exactly one holds
// at a time, never a combination.
inline constexpr std::uint16_t EndingNone = 0;
inline constexpr std::uint16_t EndingAnin = 1;      // -anin: mieszczanin
inline constexpr std::uint16_t EndingNasalE = 2;    // -ę: imię, zwierzę
inline constexpr std::uint16_t EndingUm = 4;        // -um: muzeum
inline constexpr std::uint16_t EndingVowelCh = 8;   // vowel + ch: Czech, Włochy
inline constexpr std::uint16_t EndingZetStop = 16;  // z or ź + d, g, dź: mózg, gwóźdź

inline constexpr std::array<std::uint16_t, 6> EndingClasses = {
    EndingNone, EndingAnin, EndingNasalE, EndingUm, EndingVowelCh, EndingZetStop,
};

// The matcher's whole state, one record for the process. Its fields fall into
// three groups, each with its own writers, which interleave in the record's
// fixed order of fields:
// - pattern fields: written only by SetPattern, every one on every call;
// - comparison fields: written only by Compare and its alignment, each one
//   before it is read, so nothing carries over between candidates;
// - the two code pointers.
struct MatchState {
  Code PatternBuffer[CodeStringSize];    // pattern field: the pattern's codes
  Code CandidateBuffer[CodeStringSize];  // comparison field: the last candidate's codes

  // Set once by LibraryMain; the operations reach the code strings only
  // through them, so where the strings live is decided in one place.
  Code* PatternCodes;
  Code* CandidateCodes;

  std::uint8_t PatternLength;  // pattern field: codes in PatternBuffer

  // Comparison fields.
  std::uint8_t CandidateLength;   // codes in CandidateBuffer
  std::uint8_t PatternMatched;    // pattern codes that the last walk consumed
  std::uint8_t CandidateMatched;  // candidate codes that the walk and the ending allowances consumed

  // Pattern fields.
  std::uint16_t MatchMode;
  std::uint16_t PatternEnding;
  std::uint16_t TailTolerance;  // the most candidate codes after the stem, in modes 0 and 1
};

// Zero when the library is loaded; LibraryMain then sets the two pointers.
extern MatchState State;

// The platform's load notifications.
enum class LoadNotice { ProcessAttach, ThreadAttach, ThreadDetach, ProcessDetach };

// Entry point for the load notifications: on attaching to a process it points
// PatternCodes and CandidateCodes at the buffers. Every notice succeeds.
bool LibraryMain(LoadNotice notice);

}  // namespace vesk
