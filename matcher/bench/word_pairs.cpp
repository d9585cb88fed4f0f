/*
 * Loads the pairs file in two passes: the first checks and splits each line and appends its two
 * spellings to one text block, the second builds groups and candidates that point into that block.
 * A base line opens a group, and the lines up to the next base become its candidates, stored side
 * by side. One bad line discards the whole result.
 */
#include "word_pairs.h"

#include <fstream>
#include <string_view>

namespace vesk::bench {

namespace {

struct Line {
    std::string_view kind;
    std::string_view cp1250;
    std::string_view iso8859_2;
};

// The views in out point into line and last only until it is changed. Only the first two tabs
// split, so a further tab stays in the last field.
bool SplitLine(std::string_view line, Line& out) {
    const auto tab1 = line.find('\t');
    const auto tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) {
        return false;
    }
    out = {line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1)};
    return out.kind == "base" || out.kind == "own" || out.kind == "other";
}

} // namespace

WordPairs ReadWordPairs(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path + " (scripts/bench.sh writes it)";
        return {};
    }

    // First pass: the words as offsets into one text block, so that the block
    // can grow before any pointer into it is taken.
    struct Entry {
        bool base;
        bool own;
        std::size_t cp1250;
        std::size_t iso8859_2;
    };
    std::vector<Entry> entries;
    std::vector<char> text;
    const auto keep = [&text](std::string_view word) {
        const std::size_t at = text.size();
        text.insert(text.end(), word.begin(), word.end());
        text.push_back('\0');
        return at;
    };

    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        Line fields;
        // A candidate ahead of the first base is refused, since the second pass adds it to
        // groups.back().
        if (!SplitLine(line, fields) || (entries.empty() && fields.kind != "base")) {
            error = path + ":" + std::to_string(number) + ": not a line of the pairs file";
            return {};
        }
        entries.push_back({fields.kind == "base", fields.kind == "own", keep(fields.cp1250), keep(fields.iso8859_2)});
    }

    WordPairs pairs;
    // The text has its final size from here on. Moving the vector keeps its buffer and so the
    // pointers; a copy's words would still point into the original's text.
    pairs.text = std::move(text);
    const auto word = [&pairs](const Entry& entry) {
        return Word{pairs.text.data() + entry.cp1250, pairs.text.data() + entry.iso8859_2};
    };
    for (const Entry& entry : entries) {
        if (entry.base) {
            // Lines base, own, other, base give the ranges [0, 2) and [2, 2); a base without
            // candidates keeps an empty range.
            pairs.groups.push_back({word(entry), pairs.candidates.size(), 0});
        } else {
            pairs.candidates.push_back({word(entry), entry.own});
            ++pairs.groups.back().count;
        }
    }
    if (pairs.candidates.empty()) {
        error = path + " holds no pairs";
        return {};
    }
    return pairs;
}

} // namespace vesk::bench
