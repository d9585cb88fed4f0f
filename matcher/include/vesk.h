/* Vesk: tells whether a Polish word is an inflected form of another.
 *
 * Words are zero-terminated cp1250 strings; a null pointer is the empty word.
 * Set the pattern once with SetPattern, then ask Compare for each candidate.
 * The library keeps one pattern for the whole process: calls must not overlap.
 */
#ifndef VESK_H
#define VESK_H

#include <stdint.h>

/* The platform's standard calling convention for library exports: the callee
 * removes the arguments on 32-bit Windows; elsewhere there is only one. */
#if defined(_WIN32) && !defined(_WIN64)
#define VESK_CALL __stdcall
#else
#define VESK_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Sets the pattern word. Only the low 16 bits of mode count:
 * 0  the whole stem followed by a Polish case ending,
 * 1  the whole stem followed by any rest of at most 4 codes,
 * other values: a rule on how much of each word was matched. */
void VESK_CALL SetPattern(const char* word, uint32_t mode);

/* 1 when word is a form of the pattern, else 0. */
int32_t VESK_CALL Compare(const char* word);

#ifdef __cplusplus
}
#endif

#endif
