// Near codes: the codes that each letter code alternates with in inflection,
// and the check of one mismatch between pattern and candidate.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "letter_codes.h"

namespace vesk {

// A code's near codes. The start is the code's entry in NearCodeIndex, where
// its list begins in NearCodeLists. The starts are fixed data, written out in
// each row so that the row shows the index entry it makes; the pool holds the
// lists in the fixed order NearCodeListOrder, and ListsStandInOrderAtTheirStarts
// proves that the starts, the lengths of the lists and that order agree.
struct NearCodeRow {
  Code code;
  std::uint8_t start;
  std::string_view near;
};

// Every code with near codes; all other codes share the empty list at 0.
inline constexpr std::array<NearCodeRow, 40> NearCodeRows = {{
    // code  start  near codes, in order
    {'A', 103, "E"},      // a
    {'B',   1, "b"},      // b
    {'C',   3, "cTtKk"},  // c
    {'D',   9, "dy"},     // d
    {'E', 105, "OAo"},    // e
    {'F',  12, "f"},      // f
    {'G',  14, "gid"},    // g
    {'K',  18, "ktC"},    // k
    {'L',  22, "l"},      // l
    {'M',  24, "m"},      // m
    {'N',  26, "n"},      // n
    {'O', 109, "Eo"},     // o
    {'P',  28, "p"},      // p
    {'R',  30, "r"},      // r
    {'S',  32, "sx"},     // s
    {'T',  35, "cC"},     // t
    {'W',  38, "w"},      // w
    {'Z',  40, "zi"},     // z
    {'a', 112, "e"},      // ą
    {'b',  43, "B"},      // soft b (bi)
    {'c',  45, "TC"},     // ć, ci
    {'d',  48, "DyGgi"},  // dz
    {'e', 114, "a"},      // ę
    {'f',  54, "F"},      // soft f (fi)
    {'g',  56, "Gid"},    // soft g (gi)
    {'h',  60, "xs"},     // ch
    {'i',  63, "ZzGgd"},  // ż
    {'k',  69, "KtC"},    // soft k (ki)
    {'l',  73, "L"},      // ł
    {'m',  75, "M"},      // soft m (mi)
    {'n',  77, "N"},      // ń, ni
    {'o', 116, "OE"},     // ó
    {'p',  79, "P"},      // soft p (pi)
    {'r',  81, "R"},      // rz
    {'s',  83, "Sxh"},    // ś, si
    {'t',  87, "KkC"},    // cz
    {'w',  91, "W"},      // soft w (wi)
    {'x',  93, "Ssh"},    // sz
    {'y',  97, "Dd"},     // dź, dzi
    {'z', 100, "Zi"},     // ź, zi
}};

// Ends every list, and is the whole of the empty list at position 0.
inline constexpr Code NearListEnd = '@';
inline constexpr std::size_t NearCodeListsSize = 119;

// The order in which the lists follow the empty list in the pool.
inline constexpr std::string_view NearCodeListOrder = "BCDFGKLMNPRSTWZ" "bcdfghiklmnprstwxyz" "AEOaeo";

constexpr std::array<Code, NearCodeListsSize> MakeNearCodeLists() {
  std::array<Code, NearCodeListsSize> pool{};
  pool[0] = NearListEnd;
  for (const NearCodeRow& row : NearCodeRows) {
    std::size_t position = row.start;
    for (const char code : row.near) pool[position++] = static_cast<Code>(code);
    pool[position] = NearListEnd;
  }
  return pool;
}

constexpr std::array<std::uint8_t, CodeTableSize> MakeNearCodeIndex() {
  std::array<std::uint8_t, CodeTableSize> index{};
  for (const NearCodeRow& row : NearCodeRows) index[row.code - FirstCode] = row.start;
  return index;
}

// The lists one after another, each ended by "@".
inline constexpr std::array<Code, NearCodeListsSize> NearCodeLists = MakeNearCodeLists();
// Where each code's list begins in NearCodeLists, for "@" to "z".
inline constexpr std::array<std::uint8_t, CodeTableSize> NearCodeIndex = MakeNearCodeIndex();

// True when b stands in a's list, by a walk of the list from a's start.
constexpr bool StandsInNearList(Code a, Code b) {
  if (!IsInCodeTables(a)) return false;
  for (std::size_t position = NearCodeIndex[a - FirstCode]; NearCodeLists[position] != NearListEnd; ++position) {
    if (NearCodeLists[position] == b) return true;
  }
  return false;
}

// Each code's list as a set of codes, bit b - FirstCode for the code b: one
// lookup in place of a walk, for the alignment's every mismatch.
using NearCodeSet = std::uint64_t;
static_assert(CodeTableSize <= 64, "a set holds a bit for every code");

constexpr std::array<NearCodeSet, CodeTableSize> MakeNearCodeSets() {
  std::array<NearCodeSet, CodeTableSize> sets{};
  for (std::size_t a = 0; a < CodeTableSize; ++a) {
    for (std::size_t b = 0; b < CodeTableSize; ++b) {
      if (StandsInNearList(static_cast<Code>(FirstCode + a), static_cast<Code>(FirstCode + b))) {
        sets[a] |= NearCodeSet{1} << b;
      }
    }
  }
  return sets;
}

inline constexpr std::array<NearCodeSet, CodeTableSize> NearCodeSets = MakeNearCodeSets();

// True when b stands in a's list. The terminating zero has the empty list,
// and no list holds it.
constexpr bool IsNearCode(Code a, Code b) {
  return IsInCodeTables(a) && IsInCodeTables(b) && ((NearCodeSets[a - FirstCode] >> (b - FirstCode)) & 1) != 0;
}

constexpr bool IsNearConsonant(Code a, Code b) { return HasClass(a, ClassConsonant) && IsNearCode(a, b); }

constexpr bool IsSameOrNearCode(Code a, Code b) { return a == b || IsNearCode(a, b); }

// The result kind of CheckAlternation.
enum Kind : std::uint8_t {
  KindNone = 0,
  KindChange = 1,         // one code changed into the other; both are consumed
  KindSkipPattern = 2,    // the pattern's code is left out
  KindSkipCandidate = 4,  // the candidate's code is left out
};

// Judges the mismatch of p1 (pattern) and c1 (candidate), with p0, c0 the
// codes before them and p2, c2 the codes after them (a terminating zero at a
// string's end). True when it is an allowed alternation; kind tells which.
// A terminating zero counts like "@": no class bits, no near codes, equal
// only to another terminating zero. So a string's last code takes part in no
// vowel change and is never a left-out "E".
bool CheckAlternation(Code p0, Code c0, Code p1, Code c1, Code p2, Code c2, Kind& kind);

namespace near_code_checks {

// The lists stand in NearCodeListOrder right after the empty list, without
// gaps, and each starts where its row says.
constexpr bool ListsStandInOrderAtTheirStarts() {
  std::size_t expected = 1;
  for (const char code : NearCodeListOrder) {
    std::size_t found = NearCodeRows.size();
    for (std::size_t k = 0; k < NearCodeRows.size(); ++k) {
      if (NearCodeRows[k].code == static_cast<Code>(code)) found = k;
    }
    if (found == NearCodeRows.size() || NearCodeRows[found].start != expected) return false;
    expected += NearCodeRows[found].near.size() + 1;
  }
  return expected == NearCodeListsSize && NearCodeListOrder.size() == NearCodeRows.size();
}

constexpr bool ListsHoldOnlyCodes() {
  for (const NearCodeRow& row : NearCodeRows) {
    for (const char code : row.near) {
      const auto c = static_cast<Code>(code);
      if (!IsInCodeTables(c) || c == NearListEnd) return false;
    }
  }
  return true;
}

constexpr bool ConsonantsNearOnlyConsonantsAndVowelsOnlyVowels() {
  for (const NearCodeRow& row : NearCodeRows) {
    for (const char code : row.near) {
      const auto near = static_cast<Code>(code);
      if (HasClass(row.code, ClassConsonant) != HasClass(near, ClassConsonant)) return false;
      if (HasClass(row.code, ClassVowel) != HasClass(near, ClassVowel)) return false;
    }
  }
  return true;
}

constexpr bool NearnessIsSymmetric() {
  for (int a = FirstCode; a <= LastCode; ++a) {
    for (int b = FirstCode; b <= LastCode; ++b) {
      if (IsNearCode(static_cast<Code>(a), static_cast<Code>(b)) !=
          IsNearCode(static_cast<Code>(b), static_cast<Code>(a))) {
        return false;
      }
    }
  }
  return true;
}

// The sets hold what the lists hold, for every code and the terminating zero.
constexpr bool SetsAgreeWithTheLists() {
  for (int a = FirstCode; a <= LastCode; ++a) {
    for (int b = FirstCode - 1; b <= LastCode; ++b) {
      const auto near = static_cast<Code>(b < FirstCode ? CodeStringEnd : b);
      if (IsNearCode(static_cast<Code>(a), near) != StandsInNearList(static_cast<Code>(a), near)) return false;
    }
  }
  return !IsNearCode(CodeStringEnd, CodeStringEnd);
}

constexpr bool NoCodeIsNearItself() {
  for (int a = FirstCode; a <= LastCode; ++a) {
    if (IsNearCode(static_cast<Code>(a), static_cast<Code>(a))) return false;
  }
  return true;
}

}  // namespace near_code_checks

static_assert(near_code_checks::ListsStandInOrderAtTheirStarts());
static_assert(near_code_checks::ListsHoldOnlyCodes());
static_assert(near_code_checks::ConsonantsNearOnlyConsonantsAndVowelsOnlyVowels());
static_assert(near_code_checks::NearnessIsSymmetric());
static_assert(near_code_checks::NoCodeIsNearItself());
static_assert(near_code_checks::SetsAgreeWithTheLists());

}  // namespace vesk
