// libFuzzer target: the matcher under hostile words.
//
// An input is a 32-bit mode argument (four bytes, little-endian; missing bytes
// count as zero), then the pattern word, then candidate words, the words
// separated by zero bytes. Every byte value but zero can stand in a word.
// Each word is copied into a heap buffer of exactly its own size with the
// terminator last, so AddressSanitizer stops any read past a terminator.
//
// On every input the target checks:
// - Compare answers exactly 0 or 1, and the same again for the same word, also
//   after other candidates;
// - SetPattern leaves the comparison fields of the match state as they were,
//   and Compare leaves the pattern fields;
// - neither call writes the caller's word, and neither allocates;
// - the lengths and match counts keep their bounds, the code strings hold only
//   codes and their terminator, mode, ending class and tail tolerance keep
//   their ranges, and the code pointers keep designating the buffers;
// - a null word counts as the empty word, and the upper 16 bits of the mode
//   argument are ignored.

#include "match_state.h"

#include <vesk.h>

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using vesk::Code;
using vesk::CodeStringSize;
using vesk::MaxCodes;
using vesk::State;

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "matcher_fuzz: %s\n", what);
        std::abort();
    }
}

// Allocations are counted while a call into the matcher runs, on the
// calling thread only: libFuzzer's own threads allocate when they please.
thread_local bool insideMatcher = false;
thread_local std::size_t allocationsInside = 0;

void OnAllocation(const volatile void*, std::size_t) {
    if (insideMatcher) {
        ++allocationsInside;
    }
}
void OnRelease(const volatile void*) {}

template <typename Call>
auto InsideMatcher(Call call) {
    allocationsInside = 0;
    insideMatcher = true;
    const auto result = call();
    insideMatcher = false;
    Check(allocationsInside == 0, "SetPattern or Compare allocated");
    return result;
}

// A caller's word: its bytes in a buffer of exactly their size plus the
// terminator, and the input bytes it came from, to tell whether a call
// wrote it.
class CallerWord {
public:
    explicit CallerWord(std::string_view bytes)
        : size_(bytes.size() + 1), buffer_(new char[size_]), original_(bytes) {
        std::copy(bytes.begin(), bytes.end(), buffer_.get());
        buffer_[size_ - 1] = '\0';
    }

    const char* get() const { return buffer_.get(); }
    bool empty() const { return original_.empty(); }

    void CheckUnwritten() const {
        Check(std::memcmp(buffer_.get(), original_.data(), original_.size()) == 0 && buffer_[size_ - 1] == '\0',
              "a call wrote the caller's word");
    }

private:
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    std::string_view original_;
};

struct PatternFields {
    Code buffer[CodeStringSize];
    std::uint8_t length;
    std::uint16_t mode;
    std::uint16_t ending;
    std::uint16_t tolerance;

    static PatternFields Now() {
        PatternFields fields{};
        std::memcpy(fields.buffer, State.PatternBuffer, sizeof fields.buffer);
        fields.length = State.PatternLength;
        fields.mode = State.MatchMode;
        fields.ending = State.PatternEnding;
        fields.tolerance = State.TailTolerance;
        return fields;
    }
    bool operator==(const PatternFields&) const = default;
};

struct ComparisonFields {
    Code buffer[CodeStringSize];
    std::uint8_t length;
    std::uint8_t patternMatched;
    std::uint8_t candidateMatched;

    static ComparisonFields Now() {
        ComparisonFields fields{};
        std::memcpy(fields.buffer, State.CandidateBuffer, sizeof fields.buffer);
        fields.length = State.CandidateLength;
        fields.patternMatched = State.PatternMatched;
        fields.candidateMatched = State.CandidateMatched;
        return fields;
    }
    bool operator==(const ComparisonFields&) const = default;
};

void CheckCodeString(const Code* codes, std::uint8_t length, const char* what) {
    Check(length <= MaxCodes, what);
    Check(std::all_of(codes, codes + length, vesk::IsCode), what);
    Check(codes[length] == 0, what);
}

void CheckPointers() {
    Check(State.PatternCodes == State.PatternBuffer && State.CandidateCodes == State.CandidateBuffer,
          "a code pointer no longer designates its buffer");
}

void CheckPatternBounds(std::uint32_t modeArgument) {
    CheckPointers();
    CheckCodeString(State.PatternBuffer, State.PatternLength,
                    "PatternLength or PatternBuffer out of bounds after SetPattern");
    const auto mode = static_cast<std::uint16_t>(modeArgument);
    Check(State.MatchMode == mode || (mode == vesk::ModeCaseEnding && State.MatchMode == vesk::ModeShortRest),
          "MatchMode is not the mode argument");
    Check(std::find(vesk::EndingClasses.begin(), vesk::EndingClasses.end(), State.PatternEnding) !=
              vesk::EndingClasses.end(),
          "PatternEnding is not one ending class");
    Check(State.TailTolerance == (mode == vesk::ModeCaseEnding ? vesk::CaseEndingTail : vesk::ShortRestTail),
          "TailTolerance does not follow the mode argument");
}

void CheckComparisonBounds() {
    CheckPointers();
    CheckCodeString(State.CandidateBuffer, State.CandidateLength,
                    "CandidateLength or CandidateBuffer out of bounds after Compare");
    Check(State.PatternMatched <= State.PatternLength, "PatternMatched above PatternLength");
    Check(State.CandidateMatched <= State.CandidateLength, "CandidateMatched above CandidateLength");
}

void SetPatternChecked(const CallerWord& word, const char* passed, std::uint32_t modeArgument) {
    const ComparisonFields before = ComparisonFields::Now();
    InsideMatcher([&] {
        SetPattern(passed, modeArgument);
        return true;
    });
    word.CheckUnwritten();
    Check(ComparisonFields::Now() == before, "SetPattern changed a comparison field");
    CheckPatternBounds(modeArgument);
}

std::int32_t CompareChecked(const CallerWord& word, const char* passed) {
    const PatternFields pattern = PatternFields::Now();
    const std::int32_t answer = InsideMatcher([&] { return Compare(passed); });
    word.CheckUnwritten();
    Check(answer == 0 || answer == 1, "Compare answered neither 0 nor 1");
    Check(PatternFields::Now() == pattern, "Compare changed a pattern field");
    CheckComparisonBounds();
    return answer;
}

// Compares the word, again at once, and for an empty word as null too: all
// answers and the comparison fields they leave must agree.
std::int32_t CompareAll(const CallerWord& word) {
    const std::int32_t answer = CompareChecked(word, word.get());
    const ComparisonFields after = ComparisonFields::Now();
    Check(CompareChecked(word, word.get()) == answer, "a repeated Compare answered otherwise");
    Check(ComparisonFields::Now() == after, "a repeated Compare left other comparison fields");
    if (word.empty()) {
        Check(CompareChecked(word, nullptr) == answer, "Compare of null differs from the empty word");
    }
    return answer;
}

// Sets the pattern, and checks that null for an empty word and the upper 16
// bits of the mode argument make no difference.
void SetPatternAll(const CallerWord& word, std::uint32_t modeArgument) {
    const auto lowBits = static_cast<std::uint32_t>(static_cast<std::uint16_t>(modeArgument));
    SetPatternChecked(word, word.get(), lowBits);
    const PatternFields plain = PatternFields::Now();
    if (word.empty()) {
        SetPatternChecked(word, nullptr, lowBits);
        Check(PatternFields::Now() == plain, "SetPattern of null differs from the empty word");
    }
    SetPatternChecked(word, word.get(), modeArgument);
    Check(PatternFields::Now() == plain, "the upper 16 bits of the mode argument changed the pattern");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Check(__sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease) != 0, "cannot hook allocations");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t modeArgument = 0;
    const std::size_t modeBytes = std::min<std::size_t>(size, 4);
    for (std::size_t i = 0; i < modeBytes; ++i) {
        modeArgument |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    }

    std::vector<CallerWord> words;
    const std::string_view rest(reinterpret_cast<const char*>(data) + modeBytes, size - modeBytes);
    for (std::size_t start = 0;;) {
        const std::size_t end = rest.find('\0', start);
        words.emplace_back(rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }

    SetPatternAll(words.front(), modeArgument);

    std::vector<std::int32_t> answers;
    for (std::size_t i = 1; i < words.size(); ++i) {
        answers.push_back(CompareAll(words[i]));
    }
    // Later candidates never change an earlier candidate's answer.
    for (std::size_t i = 1; i < words.size(); ++i) {
        Check(CompareChecked(words[i], words[i].get()) == answers[i - 1],
              "Compare answered otherwise after other candidates");
    }
    return 0;
}
