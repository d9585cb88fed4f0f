// Small libraries with the faults that check_exports.sh must report, one per
// FAULT_ macro.
#include <stdexcept>

#if defined(FAULT_DLLEXPORT)
// Exported by __declspec(dllexport): decorated names, ordinals in the order of the names.
#define EXPORTED extern "C" __declspec(dllexport)
#define CONVENTION __stdcall
#elif defined(FAULT_CALLER_POPS)
// The right names and ordinals in front of functions that leave their arguments on the stack.
#define EXPORTED extern "C"
#define CONVENTION
#else
#define EXPORTED extern "C"
#define CONVENTION __stdcall
#endif

EXPORTED void CONVENTION SetPattern(const char*, unsigned) {}

EXPORTED unsigned CONVENTION Compare(const char* word)
{
#if defined(FAULT_RUNTIME_IMPORTS)
    // Linked without the static runtime, a throw imports libgcc's and libstdc++'s DLLs.
    if (word == nullptr)
        throw std::runtime_error("null word");
#endif
    return word == nullptr || *word == '\0' ? 1 : 0;
}
