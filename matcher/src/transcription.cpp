#include "transcription.h"

#include <array>
#include <string_view>

namespace vesk {
namespace {

// A lookup by code, for "@" to "z": true for the codes in the set.
using CodeSet = std::array<bool, CodeTableSize>;

constexpr bool IsIn(const CodeSet& set, Code code) { return IsInCodeTables(code) && set[code - FirstCode]; }

constexpr CodeSet MakeCodeSet(std::string_view codes) {
  CodeSet set{};
  for (const char code : codes) set[static_cast<Code>(code) - FirstCode] = true;
  return set;
}

// Consonants that take their soft code when an i follows them.
constexpr CodeSet SoftenedByI = MakeCodeSet("BCFGKMNPSWZ");

// Two letters that become one code.
struct LetterPair {
  Code first;
  Code second;
  Code code;
};

constexpr std::array<LetterPair, 6> LetterPairs = {{
    //            first second code
    /* ch */ {'C', 'H', 'h'},
    /* cz */ {'C', 'Z', 't'},
    /* rz */ {'R', 'Z', 'r'},
    /* sz */ {'S', 'Z', 'x'},
    /* dż */ {'D', 'i', 'j'},
    /* dź */ {'D', 'z', 'y'},
}};

// The first codes of LetterPairs: only these need the pairs searched.
constexpr CodeSet StartsALetterPair = [] {
  CodeSet set{};
  for (const LetterPair& pair : LetterPairs) set[pair.first - FirstCode] = true;
  return set;
}();

struct Step {
  Code code;
  int consumed;
};

Code CodeAt(const unsigned char* byte) { return LetterCodeTable[*byte]; }

constexpr Code SoftCode(Code capital) { return static_cast<Code>(capital - 'A' + 'a'); }

// The i after a soft consonant is consumed with it only when a vowel follows.
int BytesWithI(const unsigned char* i) { return HasClass(CodeAt(i + 1), ClassVowel) ? 2 : 1; }

// The code that starts at byte, which is no terminator. A byte further on
// than the next one is read only when the bytes before it are letters, so no
// read passes the terminator.
Step NextStep(const unsigned char* byte) {
  const Code code = CodeAt(byte);
  const Code next = CodeAt(byte + 1);
  if (next == 'I' && IsIn(SoftenedByI, code)) {
    return {SoftCode(code), BytesWithI(byte + 1)};
  }
  if (code == 'D' && next == 'Z') {
    if (CodeAt(byte + 2) == 'I') return {'y', 1 + BytesWithI(byte + 2)};  // dzi
    return {'d', 2};
  }
  if (IsIn(StartsALetterPair, code)) {
    for (const LetterPair& pair : LetterPairs) {
      if (pair.first == code && pair.second == next) return {pair.code, 2};
    }
  }
  return {code, 1};
}

}  // namespace

Code* TranscribeWord(const char* source, Code* target) {
  Code* out = target;
  if (source != nullptr) {
    const auto* byte = reinterpret_cast<const unsigned char*>(source);
    while (*byte != 0) {
      const Step step = NextStep(byte);
      *out++ = step.code;
      byte += step.consumed;
      if (out - target == static_cast<std::ptrdiff_t>(MaxCodes)) break;
    }
  }
  *out = CodeStringEnd;
  return out;
}

}  // namespace vesk
