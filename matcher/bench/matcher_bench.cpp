// Speed of the matcher beside Hunspell on word pairs from the Polish Hunspell
// dictionary, with a loop that only reads the words as the floor.
//
// Each benchmark iteration walks every pair once:
// - Compare: one SetPattern per base word, then Compare on each candidate;
// - Hunspell: the stems of each base word once, then the stems of each
//   candidate; a candidate is a form of the base when their stems share one;
// - strlen: reads the bytes of each candidate and nothing else.
// After the runs a table gives nanoseconds per pair, the ratios, and the
// allocations counted inside SetPattern and Compare, which must be none.

#include "allocation_counter.h"
#include "word_pairs.h"

#include <benchmark/benchmark.h>
#include <hunspell.h>
#include <vesk.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#ifndef VESK_BENCH_PAIRS
#define VESK_BENCH_PAIRS "pairs.tsv"
#endif

namespace {

using vesk::bench::AllocationScope;
using vesk::bench::Candidate;
using vesk::bench::CountedAllocations;
using vesk::bench::Word;
using vesk::bench::WordPairs;

constexpr const char* kAffixFile = "/usr/share/hunspell/pl_PL.aff";
constexpr const char* kDictionaryFile = "/usr/share/hunspell/pl_PL.dic";
constexpr std::uint32_t kCompareMode = 0;

constexpr const char* kCompareName = "Compare";
constexpr const char* kHunspellName = "Hunspell";
constexpr const char* kStrlenName = "strlen";

// The stems Hunspell gives for one word; owns the list it returns.
class Stems {
public:
    Stems(Hunhandle* speller, const char* word) : speller_(speller) { count_ = Hunspell_stem(speller, &list_, word); }
    ~Stems() { Hunspell_free_list(speller_, &list_, count_); }
    Stems(const Stems&) = delete;
    Stems& operator=(const Stems&) = delete;

    bool SharesOneWith(const Stems& other) const {
        for (int i = 0; i < count_; ++i) {
            for (int j = 0; j < other.count_; ++j) {
                if (std::strcmp(list_[i], other.list_[j]) == 0) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    Hunhandle* speller_;
    char** list_ = nullptr;
    int count_ = 0;
};

// The two ways of deciding whether a candidate is a form of a base word: the
// base is set once, then each of its candidates is judged.
class ByCompare {
public:
    void SetBase(const Word& base) { SetPattern(base.cp1250, kCompareMode); }
    bool IsForm(const Word& candidate) { return Compare(candidate.cp1250) == 1; }
};

class ByHunspell {
public:
    explicit ByHunspell(Hunhandle* speller) : speller_(speller) {}
    void SetBase(const Word& base) { base_.emplace(speller_, base.iso8859_2); }
    bool IsForm(const Word& candidate) { return Stems(speller_, candidate.iso8859_2).SharesOneWith(*base_); }

private:
    Hunhandle* speller_;
    std::optional<Stems> base_;
};

// Judges every pair, giving each candidate and its answer to onAnswer.
template <typename Way, typename OnAnswer>
void JudgePairs(const WordPairs& pairs, Way& way, OnAnswer onAnswer) {
    for (const auto& group : pairs.groups) {
        way.SetBase(group.base);
        for (std::size_t i = group.first; i < group.first + group.count; ++i) {
            onAnswer(pairs.candidates[i], way.IsForm(pairs.candidates[i].word));
        }
    }
}

// One timed pass: how many candidates the way accepts.
template <typename Way>
std::uint64_t CountAccepted(const WordPairs& pairs, Way& way) {
    std::uint64_t accepted = 0;
    JudgePairs(pairs, way, [&accepted](const Candidate&, bool form) { accepted += form ? 1 : 0; });
    return accepted;
}

// The floor: reads the bytes of each candidate and nothing else.
std::uint64_t ReadCandidates(const WordPairs& pairs) {
    std::uint64_t bytes = 0;
    for (const auto& candidate : pairs.candidates) {
        const std::size_t length = std::strlen(candidate.word.cp1250);
        benchmark::DoNotOptimize(length);
        bytes += length;
    }
    return bytes;
}

// Runs pass once per iteration with allocation counting open around it, adds
// the allocations to allocations (summed over every run of the benchmark,
// repetitions included) and reports pairs per second and the share of
// accepted pairs.
template <typename Pass>
void RunPairs(benchmark::State& state, const WordPairs& pairs, bool answers, std::uint64_t& allocations, Pass pass) {
    const std::uint64_t allocationsBefore = CountedAllocations();
    std::uint64_t result = 0;
    for (auto _ : state) {
        AllocationScope counting;
        result += pass();
        benchmark::DoNotOptimize(result);
    }
    const auto total = static_cast<double>(state.iterations()) * static_cast<double>(pairs.candidates.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
    state.counters["pairs"] = static_cast<double>(pairs.candidates.size());
    allocations += CountedAllocations() - allocationsBefore;
    if (answers) {
        state.counters["accepted"] = static_cast<double>(result) / total;
    }
}

// Prints the usual console output and keeps a figure per benchmark, taken
// from the median when repetitions are asked for.
class TableReporter : public benchmark::ConsoleReporter {
public:
    TableReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            Keep(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Nanoseconds per pair, or nothing when the benchmark did not run.
    std::optional<double> NsPerPair(const std::string& name) const {
        const auto at = kept_.find(name);
        return at == kept_.end() ? std::nullopt : std::optional(at->second.nsPerPair);
    }

private:
    struct Kept {
        double nsPerPair;
        bool median;
    };

    void Keep(const Run& run) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const auto pairsAt = run.counters.find("pairs");
        if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median) || pairsAt == run.counters.end()) {
            return;
        }
        const std::string name = run.run_name.function_name;
        if (const auto at = kept_.find(name); at != kept_.end() && at->second.median) {
            return;
        }
        const double nsPerIteration = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        kept_[name] = {nsPerIteration / pairsAt->second.value, median};
    }

    std::map<std::string, Kept> kept_;
};

double Percent(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// Untimed: how often each way accepts the base words' own forms and the forms
// of other words, and how often the two ways agree.
void PrintAnswers(const WordPairs& pairs, Hunhandle* speller) {
    struct Tally {
        std::uint64_t pairs = 0;
        std::uint64_t byCompare = 0;
        std::uint64_t byHunspell = 0;
    } own, other;
    std::vector<bool> compareAnswers;
    ByCompare compare;
    JudgePairs(pairs, compare, [&](const Candidate&, bool form) { compareAnswers.push_back(form); });

    std::uint64_t agree = 0;
    std::size_t next = 0;
    ByHunspell hunspell(speller);
    JudgePairs(pairs, hunspell, [&](const Candidate& candidate, bool form) {
        const bool byCompare = compareAnswers[next++];
        Tally& tally = candidate.own ? own : other;
        tally.pairs += 1;
        tally.byCompare += byCompare ? 1 : 0;
        tally.byHunspell += form ? 1 : 0;
        agree += byCompare == form ? 1 : 0;
    });
    std::printf("Accepted, own forms / forms of other words: Compare %.1f%% / %.1f%%, Hunspell %.1f%% / %.1f%%; "
                "they agree on %.1f%% of the pairs.\n",
                Percent(own.byCompare, own.pairs), Percent(other.byCompare, other.pairs),
                Percent(own.byHunspell, own.pairs), Percent(other.byHunspell, other.pairs),
                Percent(agree, own.pairs + other.pairs));
}

// Allocations counted in each benchmark over all of its runs.
struct Allocations {
    std::uint64_t compare = 0;
    std::uint64_t hunspell = 0;
    std::uint64_t strlen = 0;
};

// Prints the table; returns false when SetPattern or Compare allocated.
bool PrintTable(const TableReporter& reporter, const WordPairs& pairs, const Allocations& allocations) {
    std::size_t own = 0;
    for (const auto& candidate : pairs.candidates) {
        own += candidate.own ? 1 : 0;
    }
    std::printf("\nWord pairs: %zu (%zu base words; %zu own forms, %zu forms of other words sharing the first letters)\n",
                pairs.candidates.size(), pairs.groups.size(), own, pairs.candidates.size() - own);

    const auto compare = reporter.NsPerPair(kCompareName);
    const auto hunspell = reporter.NsPerPair(kHunspellName);
    const auto floor = reporter.NsPerPair(kStrlenName);

    std::printf("\n%-28s %10s %10s %12s\n", "", "ns/pair", "/ strlen", "Hunspell /");
    const auto row = [&](const char* label, std::optional<double> nsPerPair) {
        if (!nsPerPair) {
            std::printf("%-28s %10s\n", label, "not run");
            return;
        }
        std::printf("%-28s %10.1f", label, *nsPerPair);
        if (floor) {
            std::printf(" %9.1fx", *nsPerPair / *floor);
        }
        if (hunspell) {
            std::printf(" %11.1fx", *hunspell / *nsPerPair);
        }
        std::printf("\n");
    };
    row("Compare (mode 0)", compare);
    row("Hunspell_stem, shared stem", hunspell);
    row("strlen (floor)", floor);

    std::printf("\nAllocations over the whole run: inside SetPattern and Compare %llu, Hunspell %llu, strlen %llu\n",
                static_cast<unsigned long long>(allocations.compare),
                static_cast<unsigned long long>(allocations.hunspell),
                static_cast<unsigned long long>(allocations.strlen));
    if (allocations.compare != 0) {
        std::printf("FAILED: SetPattern and Compare must not allocate.\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    std::string path = VESK_BENCH_PAIRS;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--pairs=")) {
            path = argument.substr(8);
        } else {
            std::fprintf(stderr, "usage: %s [benchmark options] [--pairs=FILE]\n", argv[0]);
            return 2;
        }
    }

    std::string error;
    const WordPairs pairs = vesk::bench::ReadWordPairs(path, error);
    if (pairs.candidates.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    Hunhandle* speller = Hunspell_create(kAffixFile, kDictionaryFile);
    if (speller == nullptr) {
        std::fprintf(stderr, "cannot load %s (hunspell-pl)\n", kDictionaryFile);
        return 2;
    }

    Allocations allocations;
    benchmark::RegisterBenchmark(kCompareName, [&](benchmark::State& state) {
        ByCompare way;
        RunPairs(state, pairs, true, allocations.compare, [&] { return CountAccepted(pairs, way); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kHunspellName, [&](benchmark::State& state) {
        ByHunspell way(speller);
        RunPairs(state, pairs, true, allocations.hunspell, [&] { return CountAccepted(pairs, way); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kStrlenName, [&](benchmark::State& state) {
        RunPairs(state, pairs, false, allocations.strlen, [&] { return ReadCandidates(pairs); });
    })->Unit(benchmark::kMicrosecond);

    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const bool clean = PrintTable(reporter, pairs, allocations);
    PrintAnswers(pairs, speller);
    Hunspell_destroy(speller);
    return clean ? 0 : 1;
}
