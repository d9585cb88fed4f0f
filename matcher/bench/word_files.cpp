#include "word_files.h"

#include <array>
#include <fstream>

namespace vesk::bench {

namespace {

// Splits a line into exactly N tab-separated fields.
template <std::size_t N>
bool SplitLine(std::string_view line, std::array<std::string_view, N>& fields) {
    for (std::size_t k = 0; k + 1 < N; ++k) {
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return false;
        }
        fields[k] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    fields[N - 1] = line;
    return line.find('\t') == std::string_view::npos;
}

// Calls onLine(fields) for every line of the file, which must have N fields
// each, and stops at the first line that it refuses.
template <std::size_t N, typename OnLine>
bool ReadLines(const std::string& path, std::string& error, OnLine onLine) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path + " (the build makes it: cmake --build --preset release)";
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::array<std::string_view, N> fields;
        if (!SplitLine(line, fields) || !onLine(fields)) {
            error = path + ":" + std::to_string(number) + ": not a line of this file";
            return false;
        }
    }
    return true;
}

// Where a word's two forms stand in a WordText.
struct Kept {
    std::size_t cp1250;
    std::size_t iso8859_2;
};

} // namespace

std::size_t WordText::Keep(std::string_view word) {
    const std::size_t at = bytes_.size();
    bytes_.insert(bytes_.end(), word.begin(), word.end());
    bytes_.push_back('\0');
    return at;
}

WordPairs ReadWordPairs(const std::string& path, std::string& error) {
    struct Entry {
        bool base;
        bool own;
        Kept word;
    };
    WordPairs pairs;
    std::vector<Entry> entries;
    const bool read = ReadLines<3>(path, error, [&](const std::array<std::string_view, 3>& fields) {
        const std::string_view kind = fields[0];
        if ((kind != "base" && kind != "own" && kind != "other") || (entries.empty() && kind != "base")) {
            return false;
        }
        entries.push_back({kind == "base", kind == "own", {pairs.text.Keep(fields[1]), pairs.text.Keep(fields[2])}});
        return true;
    });
    if (!read) {
        return {};
    }

    WordGroups& judged = pairs.judged;
    for (const Entry& entry : entries) {
        const Word word = pairs.text.At(entry.word.cp1250, entry.word.iso8859_2);
        if (entry.base) {
            judged.groups.push_back({word, 0, judged.candidates.size(), 0});
        } else {
            judged.candidates.push_back({word, entry.own});
            ++judged.groups.back().count;
        }
    }
    if (judged.candidates.empty()) {
        error = path + " holds no pairs";
        return {};
    }
    return pairs;
}

RunningText ReadRunningText(const std::string& path, std::string& error) {
    RunningText running;
    std::vector<Kept> kept;
    const bool read = ReadLines<2>(path, error, [&](const std::array<std::string_view, 2>& fields) {
        if (fields[0].empty()) {
            return false;
        }
        kept.push_back({running.text.Keep(fields[0]), running.text.Keep(fields[1])});
        return true;
    });
    if (!read) {
        return {};
    }
    running.words.reserve(kept.size());
    for (const Kept& word : kept) {
        running.words.push_back(running.text.At(word.cp1250, word.iso8859_2));
    }
    if (running.words.empty()) {
        error = path + " holds no words";
    }
    return running;
}

} // namespace vesk::bench
