// Transcription of a cp1250 word into its code string.
#pragma once

#include "letter_codes.h"

namespace vesk {

// Writes the code string of source (zero-terminated cp1250, or null for the
// empty word) into target, which has room for CodeStringSize bytes: at most
// MaxCodes codes, then the terminating zero. Returns a pointer to that zero.
// Reads source no further than its terminator.
Code* TranscribeWord(const char* source, Code* target);

}  // namespace vesk
