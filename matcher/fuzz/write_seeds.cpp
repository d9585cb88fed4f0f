// Writes the fuzz target's seed corpus from the worked comparison examples:
// one input per pattern and mode argument, holding all of that pattern's
// candidates, in the fuzz target's input layout (mode argument, little-endian,
// then the cp1250 words separated by zero bytes; a null word is empty).
//
//   matcher_fuzz_seeds DIRECTORY     (the committed one is matcher/fuzz/corpus)

#include "comparison_cases.h"
#include "cp1250.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace {

struct Seed {
    const char* pattern;
    std::uint32_t mode;
    std::string bytes;
};

std::string Word(const char* utf8) { return utf8 == nullptr ? std::string() : vesk_test::ToCp1250(utf8); }

void Add(std::vector<Seed>& seeds, std::span<const vesk_test::ComparisonCase> cases) {
    for (const auto& example : cases) {
        const std::string pattern = Word(example.pattern);
        Seed* seed = nullptr;
        for (Seed& known : seeds) {
            if (Word(known.pattern) == pattern && known.mode == example.mode) {
                seed = &known;
            }
        }
        if (seed == nullptr) {
            std::string bytes;
            for (int shift = 0; shift < 32; shift += 8) {
                bytes.push_back(static_cast<char>((example.mode >> shift) & 0xFF));
            }
            seed = &seeds.emplace_back(Seed{example.pattern, example.mode, bytes + pattern});
        }
        seed->bytes += '\0' + Word(example.candidate);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    std::vector<Seed> seeds;
    for (const auto table : vesk_test::ComparisonTables) Add(seeds, table);

    for (std::size_t i = 0; i < seeds.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/seed-%02zu", i + 1);
        std::ofstream out(argv[1] + std::string(name), std::ios::binary);
        out << seeds[i].bytes;
        if (!out) {
            std::fprintf(stderr, "cannot write %s%s\n", argv[1], name);
            return 1;
        }
    }
    std::printf("%zu seeds written to %s\n", seeds.size(), argv[1]);
    return 0;
}
