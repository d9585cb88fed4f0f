// Candidate comparison: is a word a form of the pattern?
#pragma once

#include <cstdint>

namespace vesk {

// Transcribes word (cp1250, or null for the empty word) into the candidate,
// aligns it with the pattern and judges it by the pattern's mode and ending
// class: 1 when it is a form of the pattern, else 0.
std::int32_t Compare(const char* word);

}  // namespace vesk
