#include "transcription.h"

#include <array>
#include <string_view>

namespace vesk {
namespace {

// Consonants that take their soft code when an i follows them.
constexpr std::string_view SoftenedByI = "BCFGKMNPSWZ";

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

constexpr Code SoftCode(Code capital) { return static_cast<Code>(capital - 'A' + 'a'); }

// A code's place in the code tables, code - FirstCode: the index of the
// step table.
using CodeIndex = std::size_t;

constexpr CodeIndex IndexOf(Code code) { return code - FirstCode; }

// The place of every byte's code from LetterCodeTable.
constexpr std::array<std::uint8_t, 256> ByteCodeIndex = [] {
  std::array<std::uint8_t, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = static_cast<std::uint8_t>(IndexOf(LetterCodeTable[byte]));
  }
  return table;
}();

constexpr CodeIndex CodeIndexAt(const unsigned char* byte) { return ByteCodeIndex[*byte]; }

// What a step does besides writing its code. The code of its byte and the
// code of the byte after it decide it; only SoftI and Dz look further.
enum class Rule : std::uint8_t {
  OneByte,  // the letter's own code, or "@"
  Pair,     // a letter pair: both bytes
  SoftI,    // a consonant softened by the i after it: the i too when a vowel follows it
  Dz,       // d and z: dź when an i follows the z, the i too before a vowel; else dz
};

struct Step {
  Code code;
  Rule rule;
};

// A row per code, a column per code of the next byte. 64 columns, a power of
// two, make the place of a step a shift and an add.
inline constexpr std::size_t StepColumns = 64;
static_assert(CodeTableSize <= StepColumns);
using StepTable = std::array<std::array<Step, StepColumns>, CodeTableSize>;

constexpr StepTable MakeSteps() {
  StepTable steps{};
  for (CodeIndex code = 0; code < CodeTableSize; ++code) {
    for (Step& step : steps[code]) step = {static_cast<Code>(FirstCode + code), Rule::OneByte};
  }
  for (const char consonant : SoftenedByI) {
    const auto code = static_cast<Code>(consonant);
    steps[IndexOf(code)][IndexOf('I')] = {SoftCode(code), Rule::SoftI};
  }
  for (const LetterPair& pair : LetterPairs) {
    steps[IndexOf(pair.first)][IndexOf(pair.second)] = {pair.code, Rule::Pair};
  }
  steps[IndexOf('D')][IndexOf('Z')] = {'d', Rule::Dz};
  return steps;
}

// The step that starts at a code, by the code of the byte after it.
constexpr StepTable Steps = MakeSteps();

namespace transcription_checks {

// A step that starts at a code writes a code, whatever byte follows.
constexpr bool StepsWriteOnlyCodes() {
  for (const char code : CodeAlphabet) {
    for (const Step& step : Steps[IndexOf(static_cast<Code>(code))]) {
      if (!IsCode(step.code)) return false;
    }
  }
  return true;
}

// Only a letter joins a group: after "@", the code of every non-letter and
// of the terminator, a step takes its own byte alone. So no step reads past
// a non-letter.
constexpr bool GroupsHoldOnlyLetters() {
  for (const auto& row : Steps) {
    if (row[IndexOf('@')].rule != Rule::OneByte) return false;
  }
  return LetterCodeTable[0] == '@' && Steps[IndexOf('@')][IndexOf('I')].rule == Rule::OneByte;
}

}  // namespace transcription_checks

static_assert(transcription_checks::StepsWriteOnlyCodes());
static_assert(transcription_checks::GroupsHoldOnlyLetters());

constexpr bool IsVowelAt(const unsigned char* byte) { return (CodeClassTable[CodeIndexAt(byte)] & ClassVowel) != 0; }

}  // namespace

// One step per code: the step table gives the code and the rule from the
// codes of the step's first byte and the next. A byte further on is read only
// when the bytes before it are letters, so no read passes the terminator; once
// the last code is written, nothing more is read.
Code* TranscribeWord(const char* source, Code* target) {
  Code* out = target;
  if (source != nullptr) {
    const auto* byte = reinterpret_cast<const unsigned char*>(source);
    Code* const full = target + MaxCodes;
    while (*byte != 0) {
      Step step = Steps[CodeIndexAt(byte)][CodeIndexAt(byte + 1)];
      std::size_t consumed = 1;
      if (step.rule != Rule::OneByte) [[unlikely]] {
        consumed = 2;
        if (step.rule == Rule::SoftI) {  // byte + 1 is the i
          consumed = IsVowelAt(byte + 2) ? 2 : 1;
        } else if (step.rule == Rule::Dz && CodeIndexAt(byte + 2) == IndexOf('I')) {  // byte + 1 is the z
          step.code = 'y';
          if (IsVowelAt(byte + 3)) consumed = 3;
        }
      }
      *out++ = step.code;
      byte += consumed;
      if (out == full) break;
    }
  }
  *out = CodeStringEnd;
  return out;
}

}  // namespace vesk
