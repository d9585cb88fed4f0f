// Letter codes: the one-byte codes that words are transcribed into, the
// cp1250 byte-to-code table and the class bits of every code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vesk {

using Code = std::uint8_t;

// A code string holds at most MaxCodes codes and its terminating zero.
inline constexpr std::size_t MaxCodes = 19;
inline constexpr std::size_t CodeStringSize = MaxCodes + 1;
inline constexpr Code CodeStringEnd = 0;

// The code tables cover "@" to "z"; they are indexed by code - FirstCode.
inline constexpr Code FirstCode = '@';
inline constexpr Code LastCode = 'z';
inline constexpr std::size_t CodeTableSize = LastCode - FirstCode + 1;

constexpr bool IsInCodeTables(Code code) { return code >= FirstCode && code <= LastCode; }

// The fifty codes that a code string can hold: "@" for no letter, the
// capitals for the Latin letters, and the small codes for the Polish letters,
// the letter groups and the consonants softened by i. The other values from
// "@" to "z" (q, u, v and those between "Z" and "a") are no codes.
inline constexpr std::string_view CodeAlphabet = "@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnoprstwxyz";
static_assert(CodeAlphabet.size() == 50);

constexpr bool IsCode(Code code) {
  return code != CodeStringEnd && CodeAlphabet.find(static_cast<char>(code)) != std::string_view::npos;
}

inline constexpr std::uint8_t ClassConsonant = 1;
inline constexpr std::uint8_t ClassVowel = 2;
inline constexpr std::uint8_t ClassSoft = 4;
inline constexpr std::uint8_t ClassHardDental = 8;

// The eighteen Polish letters of cp1250; every other byte above the ASCII
// letters is no letter.
struct PolishLetter {
  std::uint8_t capital;
  std::uint8_t small;
  Code code;
};

inline constexpr std::array<PolishLetter, 9> PolishLetters = {{
    //          capital small  code
    /* Ą ą */ {0xA5, 0xB9, 'a'},
    /* Ć ć */ {0xC6, 0xE6, 'c'},
    /* Ę ę */ {0xCA, 0xEA, 'e'},
    /* Ł ł */ {0xA3, 0xB3, 'l'},
    /* Ń ń */ {0xD1, 0xF1, 'n'},
    /* Ó ó */ {0xD3, 0xF3, 'o'},
    /* Ś ś */ {0x8C, 0x9C, 's'},
    /* Ź ź */ {0x8F, 0x9F, 'z'},
    /* Ż ż */ {0xAF, 0xBF, 'i'},
}};

constexpr std::array<Code, 256> MakeLetterCodeTable() {
  std::array<Code, 256> table{};
  for (auto& code : table) code = '@';
  for (int letter = 'A'; letter <= 'Z'; ++letter) {
    table[letter] = static_cast<Code>(letter);
    table[letter - 'A' + 'a'] = static_cast<Code>(letter);
  }
  for (const PolishLetter& letter : PolishLetters) {
    table[letter.capital] = letter.code;
    table[letter.small] = letter.code;
  }
  return table;
}

// Code of every cp1250 byte: Latin letters fold to capitals, Polish letters
// get small codes, everything else is "@".
inline constexpr std::array<Code, 256> LetterCodeTable = MakeLetterCodeTable();

struct CodeClassRow {
  std::uint8_t bits;
  std::string_view codes;
};

inline constexpr std::array<CodeClassRow, 5> CodeClassRows = {{
    //   bits                               codes
    {0,                                  "@[\\]^_`quv"},
    {ClassConsonant,                     "BFGHKMPQVWXghk"},
    {ClassVowel,                         "AEIOUYaeo"},
    {ClassConsonant | ClassSoft,         "CJLbcdfijmnprstwxyz"},
    {ClassConsonant | ClassHardDental,   "DNRSTZl"},
}};

// True when every code from "@" to "z" stands in exactly one row.
constexpr bool CodeClassRowsCoverEachCodeOnce() {
  std::array<int, CodeTableSize> seen{};
  for (const CodeClassRow& row : CodeClassRows) {
    for (const char code : row.codes) {
      const auto c = static_cast<Code>(code);
      if (!IsInCodeTables(c)) return false;
      ++seen[c - FirstCode];
    }
  }
  for (const int count : seen) {
    if (count != 1) return false;
  }
  return true;
}
static_assert(CodeClassRowsCoverEachCodeOnce());

constexpr std::array<std::uint8_t, CodeTableSize> MakeCodeClassTable() {
  std::array<std::uint8_t, CodeTableSize> table{};
  for (const CodeClassRow& row : CodeClassRows) {
    for (const char code : row.codes) table[static_cast<Code>(code) - FirstCode] = row.bits;
  }
  return table;
}

// Class bits of the codes "@" to "z".
inline constexpr std::array<std::uint8_t, CodeTableSize> CodeClassTable = MakeCodeClassTable();

// Class bits of a code. The terminating zero, the one value outside the
// table that reaches a class test, has none.
constexpr std::uint8_t ClassOf(Code code) {
  return IsInCodeTables(code) ? CodeClassTable[code - FirstCode] : 0;
}

constexpr bool HasClass(Code code, std::uint8_t bits) { return (ClassOf(code) & bits) != 0; }

}  // namespace vesk
