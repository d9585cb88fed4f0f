// The library's two exports, with C linkage and undecorated names.
#include "vesk.h"

#include "comparison.h"
#include "pattern.h"

extern "C" {

void VESK_CALL SetPattern(const char* word, uint32_t mode) { vesk::SetPattern(word, mode); }

int32_t VESK_CALL Compare(const char* word) { return vesk::Compare(word); }

}
