// The benchmark's words, read from the files that the build makes with
// make_pairs.sh and make_tokens.sh. Each word is held in cp1250 (for the
// matcher) and in ISO-8859-2 (for Hunspell's Polish dictionary).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::bench {

struct Word {
    const char* cp1250;
    const char* iso8859_2;
};

// Words kept one after another, each zero-terminated. Take pointers only
// once every word is in: a later Keep may move the block.
class WordText {
public:
    std::size_t Keep(std::string_view word);
    Word At(std::size_t cp1250, std::size_t iso8859_2) const { return {&bytes_[cp1250], &bytes_[iso8859_2]}; }

private:
    std::vector<char> bytes_;
};

struct Candidate {
    Word word;
    bool own; // a form of the group's base word by the dictionary
};

// A base word, set once with its mode, and the candidates judged against it:
// [first, first + count) of WordGroups::candidates.
struct WordGroup {
    Word base;
    std::uint32_t mode;
    std::size_t first;
    std::size_t count;
};

struct WordGroups {
    std::vector<WordGroup> groups;
    std::vector<Candidate> candidates;
};

// The pairs file: base words of the dictionary (mode 0), each followed by its
// own forms and by forms of other words sharing its first letters.
struct WordPairs {
    WordText text;
    WordGroups judged;
};

// The running text: its words in the order they stand in the text.
struct RunningText {
    WordText text;
    std::vector<Word> words;
};

// Read a file; on failure the result holds no words and error says why.
WordPairs ReadWordPairs(const std::string& path, std::string& error);
RunningText ReadRunningText(const std::string& path, std::string& error);

} // namespace vesk::bench
