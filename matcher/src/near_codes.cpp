#include "near_codes.h"

namespace vesk {
namespace {

// "E" changing with a vowel needs the same soft consonant before it in both
// words; after it the side without "E" has a hard dental and the side with
// "E" one of that dental's near codes.
bool EChangeFits(Code p0, Code c0, Code dentalAfter, Code nearAfter) {
  return p0 == c0 && HasClass(p0, ClassSoft) && HasClass(dentalAfter, ClassHardDental) &&
         IsNearCode(dentalAfter, nearAfter);
}

// The "Y" of -cyj-, -syj-, -zyj- left out against -cj-, -sj-, -zj-.
bool YLeftOut(Code p0, Code c0, Code y, Code jAfterY, Code jInstead) {
  return y == 'Y' && jAfterY == 'J' && jInstead == 'J' && p0 == c0 && (p0 == 'C' || p0 == 'S' || p0 == 'Z');
}

}  // namespace

bool CheckAlternation(Code p0, Code c0, Code p1, Code c1, Code p2, Code c2, Kind& kind) {
  kind = KindNone;
  if (!HasClass(p0, ClassConsonant) || !HasClass(c0, ClassConsonant)) return false;

  // A changed vowel.
  if (HasClass(p1, ClassVowel) && IsNearCode(p1, c1) && HasClass(p2, ClassConsonant) && IsSameOrNearCode(p2, c2)) {
    if (p1 == 'E' && !EChangeFits(p0, c0, c2, p2)) return false;
    if (c1 == 'E' && !EChangeFits(p0, c0, p2, c2)) return false;
    kind = KindChange;
    return true;
  }
  // The pattern's fleeting "E".
  if (p1 == 'E' && HasClass(p2, ClassConsonant) && IsSameOrNearCode(p2, c1)) {
    kind = KindSkipPattern;
    return true;
  }
  // The pattern's "Y" before "J".
  if (YLeftOut(p0, c0, p1, p2, c1)) {
    kind = KindSkipPattern;
    return true;
  }
  // The candidate's fleeting "E".
  if (c1 == 'E' && HasClass(p1, ClassConsonant) && IsSameOrNearCode(p1, c2)) {
    kind = KindSkipCandidate;
    return true;
  }
  // The candidate's "Y" before "J".
  if (YLeftOut(p0, c0, c1, c2, p1)) {
    kind = KindSkipCandidate;
    return true;
  }
  return false;
}

}  // namespace vesk
