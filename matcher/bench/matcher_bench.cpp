// Speed of the matcher beside Hunspell, with a loop that only reads the words
// as the floor, on two kinds of input:
// - word pairs from the Polish Hunspell dictionary, the hard case: every
//   candidate shares the first letters of its base word (mode 0);
// - running text, as a caller scans it: a million words of Polish text, cut
//   into one stretch per pattern of a fixed set (modes 0, 1 and 2); most words
//   share nothing with their pattern. Hunspell judges a sample of it.
//
// Each benchmark iteration judges every word of its input once:
// - Compare: one SetPattern per base word or pattern, then Compare on each
//   of its candidates;
// - Hunspell: the stems of each base word once, then the stems of each
//   candidate; a candidate is a form of the base when their stems share one;
// - strlen: reads the bytes of each candidate and nothing else.
// After the runs a table per input gives nanoseconds per word, the ratios,
// and the allocations counted inside SetPattern and Compare, which must be
// none.

#include "allocation_counter.h"
#include "word_files.h"

#include <benchmark/benchmark.h>
#include <hunspell.h>
#include <iconv.h>
#include <vesk.h>

#include <algorithm>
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
#ifndef VESK_BENCH_TOKENS
#define VESK_BENCH_TOKENS "tokens.tsv"
#endif

namespace {

using vesk::bench::AllocationScope;
using vesk::bench::Candidate;
using vesk::bench::CountedAllocations;
using vesk::bench::RunningText;
using vesk::bench::Word;
using vesk::bench::WordGroup;
using vesk::bench::WordGroups;
using vesk::bench::WordText;

constexpr const char* kAffixFile = "/usr/share/hunspell/pl_PL.aff";
constexpr const char* kDictionaryFile = "/usr/share/hunspell/pl_PL.dic";

// Hunspell judges every this-many-th word of the running text.
constexpr std::size_t kHunspellEvery = 100;

// The patterns that scan the running text: words of 3 to 18 letters, many of
// them common in the text, the others with the ending classes, each with its
// mode; 17 in each of modes 0, 1 and 2.
struct ScanPattern {
    const char* utf8;
    std::uint32_t mode;
};

constexpr ScanPattern kScanPatterns[] = {
    {"kot", 0},         {"plik", 1},         {"katalog", 2},
    {"użytkownik", 0},  {"polecenie", 1},    {"program", 2},
    {"system", 0},      {"opcja", 1},        {"wartość", 2},
    {"zmienna", 0},     {"strona", 1},       {"podręcznik", 2},
    {"funkcja", 0},     {"argument", 1},     {"błąd", 2},
    {"proces", 0},      {"sygnał", 1},       {"urządzenie", 2},
    {"pamięć", 0},      {"ścieżka", 1},      {"nazwa", 2},
    {"domyślny", 0},    {"konfiguracja", 1}, {"dokumentacja", 2},
    {"informacja", 0},  {"wiersz", 1},       {"znak", 2},
    {"czas", 0},        {"liczba", 1},       {"numer", 2},
    {"adres", 0},       {"serwer", 1},       {"sieć", 2},
    {"hasło", 0},       {"grupa", 1},        {"dostęp", 2},
    {"uprawnienie", 0}, {"biblioteka", 1},   {"wywołanie", 2},
    {"struktura", 0},   {"wskaźnik", 1},     {"rozmiar", 2},
    {"zwierzę", 0},     {"imię", 1},         {"mieszczanin", 2},
    {"muzeum", 0},      {"Czech", 1},        {"mózg", 2},
    {"niebezpieczeństwo", 0}, {"najprawdopodobniej", 1}, {"odpowiedzialność", 2},
};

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
    void SetBase(const WordGroup& group) { SetPattern(group.base.cp1250, group.mode); }
    bool IsForm(const Word& candidate) { return Compare(candidate.cp1250) == 1; }
};

class ByHunspell {
public:
    explicit ByHunspell(Hunhandle* speller) : speller_(speller) {}
    void SetBase(const WordGroup& group) { base_.emplace(speller_, group.base.iso8859_2); }
    bool IsForm(const Word& candidate) { return Stems(speller_, candidate.iso8859_2).SharesOneWith(*base_); }

private:
    Hunhandle* speller_;
    std::optional<Stems> base_;
};

// Judges every candidate, giving each and its answer to onAnswer.
template <typename Way, typename OnAnswer>
void JudgeGroups(const WordGroups& judged, Way& way, OnAnswer onAnswer) {
    for (const auto& group : judged.groups) {
        way.SetBase(group);
        for (std::size_t i = group.first; i < group.first + group.count; ++i) {
            onAnswer(judged.candidates[i], way.IsForm(judged.candidates[i].word));
        }
    }
}

// One timed pass: how many candidates the way accepts.
template <typename Way>
std::uint64_t CountAccepted(const WordGroups& judged, Way& way) {
    std::uint64_t accepted = 0;
    JudgeGroups(judged, way, [&accepted](const Candidate&, bool form) { accepted += form ? 1 : 0; });
    return accepted;
}

// The floor: reads the bytes of each candidate and nothing else.
std::uint64_t ReadCandidates(const WordGroups& judged) {
    std::uint64_t bytes = 0;
    for (const auto& candidate : judged.candidates) {
        const std::size_t length = std::strlen(candidate.word.cp1250);
        benchmark::DoNotOptimize(length);
        bytes += length;
    }
    return bytes;
}

// Runs pass once per iteration with allocation counting open around it, adds
// the allocations to allocations (summed over every run of the benchmark,
// repetitions included) and reports words per second.
template <typename Pass>
void RunWords(benchmark::State& state, const WordGroups& judged, std::uint64_t& allocations, Pass pass) {
    const std::uint64_t allocationsBefore = CountedAllocations();
    std::uint64_t result = 0;
    for (auto _ : state) {
        AllocationScope counting;
        result += pass();
        benchmark::DoNotOptimize(result);
    }
    const auto total = static_cast<double>(state.iterations()) * static_cast<double>(judged.candidates.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
    state.counters["words"] = static_cast<double>(judged.candidates.size());
    allocations += CountedAllocations() - allocationsBefore;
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

    // Nanoseconds per word, or nothing when the benchmark did not run.
    std::optional<double> NsPerWord(const std::string& name) const {
        const auto at = kept_.find(name);
        return at == kept_.end() ? std::nullopt : std::optional(at->second.nsPerWord);
    }

private:
    struct Kept {
        double nsPerWord;
        bool median;
    };

    void Keep(const Run& run) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const auto wordsAt = run.counters.find("words");
        if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median) || wordsAt == run.counters.end()) {
            return;
        }
        const std::string name = run.run_name.function_name;
        if (const auto at = kept_.find(name); at != kept_.end() && at->second.median) {
            return;
        }
        const double nsPerIteration = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        kept_[name] = {nsPerIteration / wordsAt->second.value, median};
    }

    std::map<std::string, Kept> kept_;
};

double Percent(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// One input of the benchmark: the words that Compare and strlen go through,
// those that Hunspell goes through (all of them, or a sample), and the
// allocations counted in each of its benchmarks.
struct Input {
    std::string name; // prefix of its benchmarks' names
    const WordGroups* judged;
    const WordGroups* byHunspell;
    std::uint64_t compareAllocations = 0;
    std::uint64_t hunspellAllocations = 0;
    std::uint64_t strlenAllocations = 0;

    std::string Benchmark(const char* way) const { return name + "/" + way; }
};

void RegisterInput(Input& input, Hunhandle* speller) {
    benchmark::RegisterBenchmark(input.Benchmark("Compare").c_str(), [&input](benchmark::State& state) {
        ByCompare way;
        RunWords(state, *input.judged, input.compareAllocations, [&] { return CountAccepted(*input.judged, way); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(input.Benchmark("Hunspell").c_str(), [&input, speller](benchmark::State& state) {
        ByHunspell way(speller);
        RunWords(state, *input.byHunspell, input.hunspellAllocations,
                 [&] { return CountAccepted(*input.byHunspell, way); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(input.Benchmark("strlen").c_str(), [&input](benchmark::State& state) {
        RunWords(state, *input.judged, input.strlenAllocations, [&] { return ReadCandidates(*input.judged); });
    })->Unit(benchmark::kMicrosecond);
}

// Prints an input's table; returns false when SetPattern or Compare allocated.
bool PrintTable(const TableReporter& reporter, const Input& input, const char* unit, const char* compareLabel) {
    const auto compare = reporter.NsPerWord(input.Benchmark("Compare"));
    const auto hunspell = reporter.NsPerWord(input.Benchmark("Hunspell"));
    const auto floor = reporter.NsPerWord(input.Benchmark("strlen"));

    std::printf("\n%-28s %10s %10s %12s\n", "", (std::string("ns/") + unit).c_str(), "/ strlen", "Hunspell /");
    const auto row = [&](const char* label, std::optional<double> nsPerWord) {
        if (!nsPerWord) {
            std::printf("%-28s %10s\n", label, "not run");
            return;
        }
        std::printf("%-28s %10.1f", label, *nsPerWord);
        if (floor) {
            std::printf(" %9.1fx", *nsPerWord / *floor);
        }
        if (hunspell) {
            std::printf(" %11.1fx", *hunspell / *nsPerWord);
        }
        std::printf("\n");
    };
    row(compareLabel, compare);
    row("Hunspell_stem, shared stem", hunspell);
    row("strlen (floor)", floor);

    std::printf("\nAllocations over the whole run: inside SetPattern and Compare %llu, Hunspell %llu, strlen %llu\n",
                static_cast<unsigned long long>(input.compareAllocations),
                static_cast<unsigned long long>(input.hunspellAllocations),
                static_cast<unsigned long long>(input.strlenAllocations));
    if (input.compareAllocations != 0) {
        std::printf("FAILED: SetPattern and Compare must not allocate.\n");
        return false;
    }
    return true;
}

// Untimed: each way's answer for every word that both judge, in order.
template <typename Way>
std::vector<bool> Answers(const WordGroups& judged, Way way) {
    std::vector<bool> answers;
    JudgeGroups(judged, way, [&answers](const Candidate&, bool form) { answers.push_back(form); });
    return answers;
}

// Untimed: how often each way accepts the base words' own forms and the forms
// of other words, and how often the two ways agree.
void PrintPairAnswers(const WordGroups& judged, Hunhandle* speller) {
    struct Tally {
        std::uint64_t pairs = 0;
        std::uint64_t byCompare = 0;
        std::uint64_t byHunspell = 0;
    } own, other;
    const std::vector<bool> byCompare = Answers(judged, ByCompare());
    const std::vector<bool> byHunspell = Answers(judged, ByHunspell(speller));
    std::uint64_t agree = 0;
    for (std::size_t i = 0; i < judged.candidates.size(); ++i) {
        Tally& tally = judged.candidates[i].own ? own : other;
        tally.pairs += 1;
        tally.byCompare += byCompare[i] ? 1 : 0;
        tally.byHunspell += byHunspell[i] ? 1 : 0;
        agree += byCompare[i] == byHunspell[i] ? 1 : 0;
    }
    std::printf("Accepted, own forms / forms of other words: Compare %.1f%% / %.1f%%, Hunspell %.1f%% / %.1f%%; "
                "they agree on %.1f%% of the pairs.\n",
                Percent(own.byCompare, own.pairs), Percent(other.byCompare, other.pairs),
                Percent(own.byHunspell, own.pairs), Percent(other.byHunspell, other.pairs),
                Percent(agree, own.pairs + other.pairs));
}

// Untimed: how often each way accepts a word of the running text as a form
// of its pattern, on the sample that both judge.
void PrintRunningTextAnswers(const WordGroups& sample, Hunhandle* speller) {
    const std::vector<bool> byCompare = Answers(sample, ByCompare());
    const std::vector<bool> byHunspell = Answers(sample, ByHunspell(speller));
    const auto count = [](const std::vector<bool>& answers) {
        return static_cast<std::uint64_t>(std::count(answers.begin(), answers.end(), true));
    };
    std::uint64_t agree = 0;
    for (std::size_t i = 0; i < byCompare.size(); ++i) {
        agree += byCompare[i] == byHunspell[i] ? 1 : 0;
    }
    std::printf("Accepted on the sample: Compare %.2f%%, Hunspell %.2f%% of the words; they agree on %.2f%%.\n",
                Percent(count(byCompare), byCompare.size()), Percent(count(byHunspell), byHunspell.size()),
                Percent(agree, byCompare.size()));
}

// A UTF-8 word in another character set, or nothing when it has no form there.
std::optional<std::string> Converted(std::string_view utf8, const char* charset) {
    const iconv_t descriptor = iconv_open(charset, "UTF-8");
    if (descriptor == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out(utf8.size(), '\0'); // one byte per character at most
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    const bool converted = iconv(descriptor, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(descriptor);
    if (!converted) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

// The scan patterns in both character sets, with their modes.
struct Patterns {
    WordText text;
    std::vector<WordGroup> groups; // no candidates yet
};

bool MakePatterns(Patterns& patterns) {
    std::vector<std::pair<std::size_t, std::size_t>> kept;
    for (const ScanPattern& pattern : kScanPatterns) {
        const auto cp1250 = Converted(pattern.utf8, "CP1250");
        const auto iso8859_2 = Converted(pattern.utf8, "ISO-8859-2");
        if (!cp1250 || !iso8859_2) {
            std::fprintf(stderr, "cannot convert the pattern %s\n", pattern.utf8);
            return false;
        }
        kept.emplace_back(patterns.text.Keep(*cp1250), patterns.text.Keep(*iso8859_2));
    }
    for (std::size_t k = 0; k < kept.size(); ++k) {
        patterns.groups.push_back({patterns.text.At(kept[k].first, kept[k].second), kScanPatterns[k].mode, 0, 0});
    }
    return true;
}

// The running text cut into one stretch per pattern, in order: each pattern
// judges every every-th word of its own stretch.
WordGroups Scan(const RunningText& running, const Patterns& patterns, std::size_t every) {
    WordGroups scan;
    const std::size_t words = running.words.size();
    const std::size_t stretches = patterns.groups.size();
    for (std::size_t k = 0; k < stretches; ++k) {
        WordGroup group = patterns.groups[k];
        group.first = scan.candidates.size();
        for (std::size_t i = k * words / stretches; i < (k + 1) * words / stretches; i += every) {
            scan.candidates.push_back({running.words[i], false});
        }
        group.count = scan.candidates.size() - group.first;
        scan.groups.push_back(group);
    }
    return scan;
}

// Letters of a UTF-8 word: its bytes that start a character.
std::size_t Letters(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

void PrintRunningTextHeading(const WordGroups& scan, const WordGroups& sample) {
    std::size_t fewest = SIZE_MAX;
    std::size_t most = 0;
    std::map<std::uint32_t, std::size_t> perMode;
    for (const ScanPattern& pattern : kScanPatterns) {
        fewest = std::min(fewest, Letters(pattern.utf8));
        most = std::max(most, Letters(pattern.utf8));
        ++perMode[pattern.mode];
    }
    std::string modes;
    for (const auto& [mode, count] : perMode) {
        modes += (modes.empty() ? "" : ", ") + std::to_string(count) + " in mode " + std::to_string(mode);
    }
    std::printf("\nRunning text: %zu words of Polish manual pages, message catalogs and fortunes; %zu patterns of %zu to "
                "%zu letters (%s), each judging its own stretch of the text; Hunspell on every %zuth word (%zu words)\n",
                scan.candidates.size(), scan.groups.size(), fewest, most, modes.c_str(), kHunspellEvery,
                sample.candidates.size());
}

void PrintPairsHeading(const WordGroups& judged) {
    std::size_t own = 0;
    for (const auto& candidate : judged.candidates) {
        own += candidate.own ? 1 : 0;
    }
    std::printf("\nWord pairs: %zu (%zu base words; %zu own forms, %zu forms of other words sharing the first letters)\n",
                judged.candidates.size(), judged.groups.size(), own, judged.candidates.size() - own);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    std::string pairsPath = VESK_BENCH_PAIRS;
    std::string tokensPath = VESK_BENCH_TOKENS;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--pairs=")) {
            pairsPath = argument.substr(8);
        } else if (argument.starts_with("--tokens=")) {
            tokensPath = argument.substr(9);
        } else {
            std::fprintf(stderr, "usage: %s [benchmark options] [--pairs=FILE] [--tokens=FILE]\n", argv[0]);
            return 2;
        }
    }

    std::string error;
    const vesk::bench::WordPairs pairs = vesk::bench::ReadWordPairs(pairsPath, error);
    if (pairs.judged.candidates.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const RunningText running = vesk::bench::ReadRunningText(tokensPath, error);
    if (running.words.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    Patterns patterns;
    if (!MakePatterns(patterns)) {
        return 2;
    }
    const WordGroups scan = Scan(running, patterns, 1);
    const WordGroups sample = Scan(running, patterns, kHunspellEvery);

    Hunhandle* speller = Hunspell_create(kAffixFile, kDictionaryFile);
    if (speller == nullptr) {
        std::fprintf(stderr, "cannot load %s (hunspell-pl)\n", kDictionaryFile);
        return 2;
    }

    Input pairInput{"Pairs", &pairs.judged, &pairs.judged};
    Input runningInput{"RunningText", &scan, &sample};
    RegisterInput(pairInput, speller);
    RegisterInput(runningInput, speller);

    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    PrintPairsHeading(pairs.judged);
    bool clean = PrintTable(reporter, pairInput, "pair", "Compare (mode 0)");
    PrintPairAnswers(pairs.judged, speller);

    PrintRunningTextHeading(scan, sample);
    clean = PrintTable(reporter, runningInput, "word", "Compare (modes 0, 1, 2)") && clean;
    PrintRunningTextAnswers(sample, speller);

    Hunspell_destroy(speller);
    return clean ? 0 : 1;
}
