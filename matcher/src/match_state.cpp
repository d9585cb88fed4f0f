#include "match_state.h"

namespace vesk {

MatchState State;

bool LibraryMain(LoadNotice notice) {
  if (notice == LoadNotice::ProcessAttach) {
    State.PatternCodes = State.PatternBuffer;
    State.CandidateCodes = State.CandidateBuffer;
  }
  return true;
}

#if defined(__ELF__)
namespace {
// ELF has no load notifications of its own: a load-time constructor stands
// for the notice that the library has been attached to the process.
__attribute__((constructor)) void OnLibraryLoaded() { LibraryMain(LoadNotice::ProcessAttach); }
}  // namespace
#endif

}  // namespace vesk
