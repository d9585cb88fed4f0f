// Pattern setting: the word that later candidates are judged against.
#pragma once

#include <cstdint>

namespace vesk {

// Modes with a stem test; every other mode judges by matched lengths alone.
inline constexpr std::uint16_t ModeCaseEnding = 0;  // stem, then a Polish case ending
inline constexpr std::uint16_t ModeShortRest = 1;   // stem, then any short rest

// Patterns longer than this, after the final-vowel cut, leave mode 0 for mode 1.
inline constexpr int LongestCaseEndingPattern = 16;

// Transcribes word (cp1250, or null for the empty word) into the pattern and
// stores the mode (the low 16 bits of mode), the ending class and the tail
// tolerance; in modes 0 and 1 it drops a final vowel.
void SetPattern(const char* word, std::uint32_t mode);

}  // namespace vesk
