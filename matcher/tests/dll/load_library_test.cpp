// Loads Vesk.dll the way its callers on 32-bit Windows do: by file name, both
// exports by name and by ordinal, calls of the standard convention whose
// arguments the library removes from the stack. Runs the worked examples of
// the comparison through it and closes with "N passed, M failed".
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "comparison_cases.h"
#include "cp1250.h"
#include "vesk.h"

namespace {

using vesk_test::ComparisonCase;
using vesk_test::Shown;
using vesk_test::Word;

// The types of the exports as vesk.h declares them, VESK_CALL included.
using SetPatternFunction = decltype(&::SetPattern);
using CompareFunction = decltype(&::Compare);

int passed = 0;
int failed = 0;

bool Check(bool ok, const char* what) {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    std::printf("FAILED: %s\n", what);
  }
  return ok;
}

// Where CallStandard keeps the stack pointer: static storage, so that neither
// value depends on the stack or on a register that the callee may change.
std::uint32_t stackBefore;
std::uint32_t stackAfter;

struct CallOutcome {
  std::uint32_t result;     // EAX after the call
  std::int32_t stackMoved;  // where the stack pointer ended up, against where it was
};

// Pushes the 32-bit arguments right to left and calls, as every caller of the
// standard convention does; then puts the stack pointer back, whatever the
// callee did with it. A callee of that convention leaves it where it was
// before the pushes.
CallOutcome CallStandard(const void* function, std::initializer_list<std::uint32_t> arguments) {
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

std::uint32_t Argument(const char* word) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(word));
}

const void* Address(FARPROC procedure) { return reinterpret_cast<const void*>(procedure); }

// An export as a pointer to a function of its real type. The detour through
// void (*)() is the cast between function types that the compiler accepts.
template <class Function>
Function Exported(FARPROC procedure) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(procedure));
}

struct Library {
  HMODULE module = nullptr;
  SetPatternFunction setPattern = nullptr;
  CompareFunction compare = nullptr;

  bool usable() const { return setPattern != nullptr && compare != nullptr; }
};

// Loads the library and finds both exports by name and by ordinal.
Library Load() {
  Library library;
  library.module = LoadLibraryA("Vesk.dll");
  if (!Check(library.module != nullptr, "LoadLibraryA(\"Vesk.dll\") loads the library")) return library;
  const FARPROC setPattern = GetProcAddress(library.module, "SetPattern");
  const FARPROC compare = GetProcAddress(library.module, "Compare");
  const FARPROC first = GetProcAddress(library.module, MAKEINTRESOURCEA(1));
  const FARPROC second = GetProcAddress(library.module, MAKEINTRESOURCEA(2));
  Check(setPattern != nullptr, "SetPattern is exported by name");
  Check(compare != nullptr, "Compare is exported by name");
  Check(first != nullptr && Address(first) == Address(setPattern), "ordinal 1 is SetPattern");
  Check(second != nullptr && Address(second) == Address(compare), "ordinal 2 is Compare");
  library.setPattern = Exported<SetPatternFunction>(setPattern);
  library.compare = Exported<CompareFunction>(compare);
  return library;
}

void CallSetPattern(const Library& library, const char* word, std::uint32_t mode) {
  const CallOutcome call =
      CallStandard(reinterpret_cast<const void*>(library.setPattern), {Argument(word), mode});
  if (!Check(call.stackMoved == 0, "SetPattern removes its two arguments from the stack"))
    std::printf("  SetPattern(\"%s\", %lu) moved the stack pointer by %ld\n", Shown(word),
                static_cast<unsigned long>(mode), static_cast<long>(call.stackMoved));
}

// Compare's whole 32-bit result; a result other than 0 or 1 is a failure.
std::uint32_t CallCompare(const Library& library, const char* word) {
  const CallOutcome call = CallStandard(reinterpret_cast<const void*>(library.compare), {Argument(word)});
  if (!Check(call.stackMoved == 0, "Compare removes its argument from the stack"))
    std::printf("  Compare(\"%s\") moved the stack pointer by %ld\n", Shown(word),
                static_cast<long>(call.stackMoved));
  if (!Check(call.result <= 1, "Compare gives exactly 0 or 1"))
    std::printf("  Compare(\"%s\") gave 0x%08lx\n", Shown(word), static_cast<unsigned long>(call.result));
  return call.result;
}

// Sets the row's pattern and compares its candidate.
std::uint32_t Answer(const Library& library, const ComparisonCase& row) {
  const Word pattern(row.pattern);
  const Word candidate(row.candidate);
  CallSetPattern(library, pattern.get(), row.mode);
  return CallCompare(library, candidate.get());
}

void CheckAnswer(const ComparisonCase& row, std::uint32_t answer, const char* what) {
  if (!Check(answer == static_cast<std::uint32_t>(row.answer), what))
    std::printf("  %s: Compare gave %lu, expected %ld\n", vesk_test::Described(row).c_str(),
                static_cast<unsigned long>(answer), static_cast<long>(row.answer));
}

// Straight after loading, the pattern is the empty word of mode 0.
void CheckFreshLoad(const Library& library, const char* when) {
  for (const vesk_test::FreshLoadCase& row : vesk_test::FreshLoadCases) {
    const Word candidate(row.candidate);
    const std::uint32_t answer = CallCompare(library, candidate.get());
    if (!Check(answer == static_cast<std::uint32_t>(row.answer), "Compare before any SetPattern"))
      std::printf("  %s: Compare(\"%s\") gave %lu, expected %ld\n", when, Shown(row.candidate),
                  static_cast<unsigned long>(answer), static_cast<long>(row.answer));
  }
}

void CheckTables(const Library& library) {
  for (const auto table : vesk_test::ComparisonTables) {
    for (const ComparisonCase& row : table) CheckAnswer(row, Answer(library, row), "a worked example");
  }
}

// A worked example whose candidate has codes and is a form of its pattern:
// a word that the empty pattern of a fresh load rejects.
constexpr std::size_t AcceptedCaseIndex() {
  std::size_t index = 0;
  for (const ComparisonCase& row : vesk_test::StemCases) {
    if (row.answer == 1 && row.candidate != nullptr && row.candidate[0] != '\0') break;
    ++index;
  }
  return index;
}
static_assert(AcceptedCaseIndex() < std::size(vesk_test::StemCases), "the stem cases hold an accepted candidate");
constexpr const ComparisonCase& AcceptedCase = vesk_test::StemCases[AcceptedCaseIndex()];

struct ThreadCall {
  const Library* library;
  const char* word;
  std::uint32_t answer;
};

DWORD WINAPI CompareOnThread(LPVOID parameter) {
  auto* call = static_cast<ThreadCall*>(parameter);
  call->answer = CallCompare(*call->library, call->word);
  return 0;
}

// A thread that starts and ends sends the library its thread notices. They
// leave the pattern as it was, and a call on that thread sees the same pattern.
void CheckThreadNotices(const Library& library) {
  const ComparisonCase& row = AcceptedCase;
  CheckAnswer(row, Answer(library, row), "the pattern is set before a thread starts");
  const Word candidate(row.candidate);
  ThreadCall call{&library, candidate.get(), 2};
  const HANDLE thread = CreateThread(nullptr, 0, CompareOnThread, &call, 0, nullptr);
  if (!Check(thread != nullptr, "a thread starts while the library is loaded")) return;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  CheckAnswer(row, call.answer, "Compare on another thread sees the pattern");
  CheckAnswer(row, CallCompare(library, candidate.get()), "the pattern outlasts a thread's start and end");
}

// Unloading keeps nothing: loaded again, the library starts from the empty
// pattern. Unloads the library at the end.
void CheckReload(const Library& library) {
  const ComparisonCase& row = AcceptedCase;
  CheckAnswer(row, Answer(library, row), "the pattern is set before unloading");
  Check(FreeLibrary(library.module) != 0, "FreeLibrary unloads the library");
  Check(GetModuleHandleA("Vesk.dll") == nullptr, "Vesk.dll is no longer loaded after FreeLibrary");
  const Library again = Load();
  if (!again.usable()) return;
  CheckFreshLoad(again, "loaded again");
  const Word candidate(row.candidate);
  Check(CallCompare(again, candidate.get()) == 0, "no pattern survives unloading");
  Check(FreeLibrary(again.module) != 0, "FreeLibrary unloads the library again");
}

}  // namespace

int main() {
  const Library library = Load();
  if (library.usable()) {
    CheckFreshLoad(library, "after loading");
    CheckTables(library);
    CheckThreadNotices(library);
    CheckReload(library);
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
