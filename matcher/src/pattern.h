// Pattern setting: the word that later candidates are judged against.
#pragma once

#include <cstdint>

namespace vesk {

// Patterns longer than this, after the final-vowel cut, leave mode 0 for mode
// 1: a longer stem leaves a candidate fewer than three of its 19 codes for
// the ending, so the cut at 19 codes would spoil a case ending.
inline constexpr int LongestCaseEndingPattern = 16;

// Transcribes word (cp1250, or null for the empty word) into the pattern and
// stores the mode (the low 16 bits of mode), the ending class and the tail
// tolerance; in modes 0 and 1 it drops a final vowel.
void SetPattern(const char* word, std::uint32_t mode);

}  // namespace vesk
