// Helpers of the matcher's in-process tests.
#pragma once

#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "comparison_cases.h"
#include "cp1250.h"
#include "match_state.h"

namespace vesk_test {

// A code string as text.
inline std::string Text(const vesk::Code* codes) { return reinterpret_cast<const char*>(codes); }

inline std::string PatternCodes() { return Text(vesk::State.PatternCodes); }
inline std::string CandidateCodes() { return Text(vesk::State.CandidateCodes); }

// The state of a freshly loaded library.
inline void LoadAfresh() {
  vesk::State = vesk::MatchState{};
  vesk::LibraryMain(vesk::LoadNotice::ProcessAttach);
}

// Writes codes given as text into a code buffer with its terminator.
inline std::uint8_t PutCodes(vesk::Code* buffer, std::string_view codes) {
  std::memcpy(buffer, codes.data(), codes.size());
  buffer[codes.size()] = vesk::CodeStringEnd;
  return static_cast<std::uint8_t>(codes.size());
}

// Places the pattern's and the candidate's code strings in the match state,
// as SetPattern and Compare leave them for the alignment.
inline void PutCodeStrings(std::string_view pattern, std::string_view candidate) {
  vesk::State.PatternLength = PutCodes(vesk::State.PatternCodes, pattern);
  vesk::State.CandidateLength = PutCodes(vesk::State.CandidateCodes, candidate);
}

inline void PrintTo(const ComparisonCase& row, std::ostream* out) { *out << Described(row); }

inline void PrintTo(const FreshLoadCase& row, std::ostream* out) { *out << Shown(row.candidate); }

}  // namespace vesk_test
