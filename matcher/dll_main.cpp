// The entry of Vesk.dll for the 32-bit Windows loader's notices. The C
// runtime's start-up code of the library calls DllMain; each notice is handed
// on to LibraryMain, whose answer (always success) goes back to the loader.
#include <windows.h>

#include "match_state.h"

namespace {

vesk::LoadNotice NoticeOf(DWORD reason) {
  switch (reason) {
    case DLL_PROCESS_ATTACH: return vesk::LoadNotice::ProcessAttach;
    case DLL_THREAD_ATTACH: return vesk::LoadNotice::ThreadAttach;
    case DLL_THREAD_DETACH: return vesk::LoadNotice::ThreadDetach;
    default: return vesk::LoadNotice::ProcessDetach;
  }
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  return vesk::LibraryMain(NoticeOf(reason)) ? TRUE : FALSE;
}
