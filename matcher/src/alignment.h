// Alignment of the candidate's codes with the pattern's codes.
#pragma once

namespace vesk {

// Walks the code strings of State from their first codes and stores how many
// codes of each it consumed in PatternMatched and CandidateMatched.
void AlignCandidate();

}  // namespace vesk
