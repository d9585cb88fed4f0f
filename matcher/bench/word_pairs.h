// The benchmark's word pairs, read from the file that scripts/bench-pairs.sh
// writes: groups of a base word and its candidates, each word held in both
// cp1250 (for the matcher) and ISO-8859-2 (for Hunspell's Polish dictionary).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vesk::bench {

struct Word {
    const char* cp1250;
    const char* iso8859_2;
};

struct Candidate {
    Word word;
    bool own; // a form of the group's base word by the dictionary
};

struct WordGroup {
    Word base;
    std::size_t first; // candidates [first, first + count) of WordPairs::candidates
    std::size_t count;
};

struct WordPairs {
    std::vector<WordGroup> groups;
    std::vector<Candidate> candidates;
    std::vector<char> text; // every word, zero-terminated; the pointers above point here
};

// Reads the pairs from path. On failure the result is empty and error says why.
WordPairs ReadWordPairs(const std::string& path, std::string& error);

} // namespace vesk::bench
