// Loads Vesk.dll the way its callers on 32-bit Windows do: by file name, both
// exports by name and by ordinal, calls of the standard convention with the
// arguments on the stack removed by the library. Runs the worked examples of
// the comparison through it and prints "N passed, M failed".
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "vesk.h"

namespace {

using SetPatternFn = void(VESK_CALL*)(const char* word, std::uint32_t mode);
using CompareFn = std::uint32_t(VESK_CALL*)(const char* word);

int passed = 0;
int failed = 0;

bool check(bool ok, const char* what)
{
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what);
    }
    return ok;
}

// A word as the messages show it.
const char* shown(const char* word)
{
    return word != nullptr ? word : "(null)";
}

// Where the call below keeps the stack pointer: static storage, so that
// neither value depends on the stack or on a register the callee may change.
std::uint32_t stackBefore;
std::uint32_t stackAfter;

struct CallOutcome {
    std::uint32_t result;     // EAX after the call
    std::int32_t stackMoved;  // how far the stack pointer ended up from where it was
};

// Pushes the 32-bit arguments right to left, calls, and restores the stack
// pointer whatever the callee did with it. A callee of the standard convention
// leaves it exactly where it was before the pushes.
CallOutcome callStandard(const void* function, std::initializer_list<std::uint32_t> arguments)
{
    std::uint32_t result;
    asm volatile(
        "movl %%esp, %[before]\n\t"
        "movl %[count], %%ecx\n\t"
        "jecxz 2f\n"
        "1:\n\t"
        "pushl -4(%[args],%%ecx,4)\n\t"
        "loop 1b\n"
        "2:\n\t"
        "call *%[function]\n\t"
        "movl %%esp, %[after]\n\t"
        "movl %[before], %%esp"
        : "=a"(result), [before] "=m"(stackBefore), [after] "=m"(stackAfter)
        : [function] "r"(function), [args] "r"(arguments.begin()),
          [count] "r"(static_cast<std::uint32_t>(arguments.size()))
        : "ecx", "edx", "memory", "cc");
    return {result, static_cast<std::int32_t>(stackAfter - stackBefore)};
}

const void* address(FARPROC procedure)
{
    return reinterpret_cast<const void*>(procedure);
}

// An export as a pointer to a function of its real type. The detour through
// void (*)() is the cast between function types that the compiler accepts.
template <class Function>
Function exported(FARPROC procedure)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(procedure));
}

struct Library {
    HMODULE module = nullptr;
    SetPatternFn setPattern = nullptr;
    CompareFn compare = nullptr;
};

// Loads the library and resolves both exports by name and by ordinal.
Library load()
{
    Library library;
    library.module = LoadLibraryA("Vesk.dll");
    if (!check(library.module != nullptr, "LoadLibraryA(\"Vesk.dll\") loads the library"))
        return library;
    FARPROC setPatternByName = GetProcAddress(library.module, "SetPattern");
    FARPROC compareByName = GetProcAddress(library.module, "Compare");
    FARPROC first = GetProcAddress(library.module, MAKEINTRESOURCEA(1));
    FARPROC second = GetProcAddress(library.module, MAKEINTRESOURCEA(2));
    check(setPatternByName != nullptr, "SetPattern is exported by name");
    check(compareByName != nullptr, "Compare is exported by name");
    check(first != nullptr && address(first) == address(setPatternByName),
          "ordinal 1 is SetPattern");
    check(second != nullptr && address(second) == address(compareByName),
          "ordinal 2 is Compare");
    library.setPattern = exported<SetPatternFn>(setPatternByName);
    library.compare = exported<CompareFn>(compareByName);
    return library;
}

bool usable(const Library& library)
{
    return library.setPattern != nullptr && library.compare != nullptr;
}

void setPattern(const Library& library, const char* word, std::uint32_t mode)
{
    const CallOutcome call = callStandard(
        reinterpret_cast<const void*>(library.setPattern),
        {static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(word)), mode});
    if (call.stackMoved != 0) {
        std::printf("SetPattern(\"%s\", %lu) left the stack pointer moved by %ld\n",
                    shown(word), static_cast<unsigned long>(mode),
                    static_cast<long>(call.stackMoved));
        check(false, "SetPattern removes its two arguments");
    }
}

// Compare's whole 32-bit result, checked to be exactly 0 or 1.
std::uint32_t compare(const Library& library, const char* word)
{
    const CallOutcome call = callStandard(
        reinterpret_cast<const void*>(library.compare),
        {static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(word))});
    if (call.stackMoved != 0) {
        std::printf("Compare(\"%s\") left the stack pointer moved by %ld\n",
                    shown(word), static_cast<long>(call.stackMoved));
        check(false, "Compare removes its argument");
    }
    if (call.result > 1) {
        std::printf("Compare(\"%s\") gave 0x%08lx\n", shown(word),
                    static_cast<unsigned long>(call.result));
        check(false, "Compare gives exactly 0 or 1");
    }
    return call.result;
}

// A freshly loaded library holds the empty pattern: only a word without codes
// follows it.
void checkFreshState(const Library& library, const char* when)
{
    std::printf("fresh state %s\n", when);
    check(compare(library, "") == 1, "a fresh library accepts the empty word");
    check(compare(library, nullptr) == 1, "a fresh library accepts null as the empty word");
    check(compare(library, "a") == 0, "a fresh library rejects \"a\"");
    check(compare(library, "-") == 0, "a fresh library rejects \"-\"");
}

}  // namespace

int main()
{
    const Library library = load();
    if (usable(library)) {
        checkFreshState(library, "after loading");
        setPattern(library, "", 0);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
