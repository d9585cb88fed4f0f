// Word pairs and the answers Compare gives for them, as plain data for every
// test program (native or cross-built): no test framework, no iconv. Words are
// UTF-8; convert them with ToCp1250 from cp1250.h before passing them on.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vesk_test {

// A count that the case does not state.
inline constexpr int NotGiven = -1;

struct ComparisonCase {
  const char* pattern;         // UTF-8; nullptr for a null word
  std::uint32_t mode;          // the mode argument of SetPattern
  const char* candidate;       // UTF-8; nullptr for a null word
  const char* patternCodes;    // the stored pattern codes, or nullptr
  const char* candidateCodes;  // the candidate's codes, or nullptr
  int patternMatched;          // PatternMatched after Compare, or NotGiven
  int candidateMatched;        // CandidateMatched after Compare, or NotGiven
  int unmatched;               // length rule: unmatched codes of both words, or NotGiven
  int longerMatched;           // length rule: the greater of the two counts, or NotGiven
  std::int32_t answer;         // what Compare gives
};

// A test word as messages show it.
inline const char* Shown(const char* word) { return word != nullptr ? word : "(null)"; }

// A case as messages show it: "pattern (mode N) / candidate".
inline std::string Described(const ComparisonCase& row) {
  return std::string(Shown(row.pattern)) + " (mode " + std::to_string(row.mode) + ") / " + Shown(row.candidate);
}

// Short for NotGiven in the rows below.
inline constexpr int NA = NotGiven;

// Modes 0 and 1: the stem test, then a case ending (0) or any short rest (1).
inline constexpr ComparisonCase StemCases[] = {
    // pattern                mode candidate                 pattern codes          candidate codes          PM  CM  d  m  answer
    {"kot",                   0, "kotami",                  "KOT",                 "KOTAmI",                 3,  3, NA, NA, 1},
    {"kot",                   0, "kotek",                   "KOT",                 "KOTEK",                  3,  3, NA, NA, 0},
    {"kot",                   0, "kota.",                   "KOT",                 "KOTA@",                  3,  3, NA, NA, 0},
    {"kot",                   0, "kocie",                   "KOT",                 "KOcE",                   3,  3, NA, NA, 1},
    {"dom",                   0, "domowego",                "DOM",                 "DOMOWEGO",               3,  3, NA, NA, 0},
    {"stół",                  0, "stołu",                   "STol",                "STOlU",                  4,  4, NA, NA, 1},
    {"kwiecień",              0, "kwietnia",                "KwEcEn",              "KwETnA",                 6,  5, NA, NA, 1},
    {"Kraków",                0, "Krakowa",                 "KRAKoW",              "KRAKOWA",                6,  6, NA, NA, 1},
    {"Kraków",                0, "Krokowa",                 "KRAKoW",              "KROKOWA",                2,  2, NA, NA, 0},
    {"woda",                  0, "wódka",                   "WOD",                 "WoDKA",                  3,  3, NA, NA, 0},
    {"imię",                  0, "imienia",                 "Im",                  "ImEnA",                  2,  4, NA, NA, 1},
    {"imię",                  0, "imiona",                  "Im",                  "ImONA",                  2,  4, NA, NA, 1},
    {"zwierzę",               0, "zwierząt",                "ZwEr",                "ZwEraT",                 4,  6, NA, NA, 1},
    {"zwierzę",               0, "zwierzętami",             "ZwEr",                "ZwEreTAmI",              4,  6, NA, NA, 1},
    {"zwierzę",               0, "zwierzęcia",              "ZwEr",                "ZwErecA",                4,  6, NA, NA, 1},
    {"zwierzę",               0, "zwierzęta",               "ZwEr",                "ZwEreTA",                4,  6, NA, NA, 1},
    {"cielę",                 0, "cielęta",                 "cEL",                 "cELeTA",                 3,  5, NA, NA, 1},
    {"ramię",                 0, "ramiona",                 "RAm",                 "RAmONA",                 3,  5, NA, NA, 1},
    {"mieszczanin",           0, "mieszczanie",             "mExtAnIN",            "mExtAnE",                6,  6, NA, NA, 1},
    {"mieszczanin",           0, "mieszczani",              "mExtAnIN",            "mExtAnI",                7,  7, NA, NA, 0},
    {"muzeum",                0, "muzea",                   "MUZEUM",              "MUZEA",                  4,  4, NA, NA, 1},
    {"muzeum",                0, "muzeu",                   "MUZEUM",              "MUZEU",                  5,  5, NA, NA, 0},
    {"muzeum",                0, "muzeów",                  "MUZEUM",              "MUZEoW",                 4,  4, NA, NA, 1},
    {"Czech",                 0, "czeski",                  "tEh",                 "tESkI",                  2,  2, NA, NA, 0},
    {"najprawdopodobniej",    0, "najprawdopodobniejszy",   "NAJPRAWDOPODOBnEJ",   "NAJPRAWDOPODOBnEJxY",   17, 17, NA, NA, 1},
    {"dom",                   1, "domkiem",                 "DOM",                 "DOMkEM",                 3,  3, NA, NA, 1},
    {"dom",                   1, "domowego",                "DOM",                 "DOMOWEGO",               3,  3, NA, NA, 0},
    {"woda",                  1, "wódka",                   "WOD",                 "WoDKA",                  3,  3, NA, NA, 1},
    {"Czech",                 1, "czeski",                  "tEh",                 "tESkI",                  2,  3, NA, NA, 1},
    {"Czech",                 1, "Czesi",                   "tEh",                 "tEsI",                   3,  3, NA, NA, 1},
    {"Włochy",                1, "włoski",                  "WlOh",                "WlOSkI",                 3,  4, NA, NA, 1},
    {"mózg",                  1, "móżdżek",                 "MoZG",                "MoijEK",                 3,  4, NA, NA, 1},
    {"miazga",                1, "miażdży",                 "mAZG",                "mAijY",                  3,  4, NA, NA, 1},
    {"muzeum",                1, "muzeu",                   "MUZEUM",              "MUZEU",                  5,  5, NA, NA, 0},
};

// Every mode other than 0 and 1 (here 2): matched and unmatched lengths alone.
inline constexpr ComparisonCase LengthRuleCases[] = {
    // pattern        mode candidate           pattern codes  candidate codes   PM CM  d  m  answer
    {"kot",           2, "kotek",             "KOT",         "KOTEK",           3, 3, 2, 3, 1},
    {"kot",           2, "kotkami",           "KOT",         "KOTKAmI",         3, 3, 4, 3, 1},
    {"kot",           2, "kotlinami",         "KOT",         "KOTLINAmI",       3, 3, 6, 3, 0},
    {"kot",           2, "ko",                "KOT",         "KO",              2, 2, 1, 2, 1},
    {"kot",           2, "kto",               "KOT",         "KTO",             1, 1, NA, NA, 0},
    {"słowo",         2, "słowami",           "SlOWO",       "SlOWAmI",         4, 4, 4, 4, 1},
    {"słowo",         2, "słowotwórczy",      "SlOWO",       "SlOWOTWoRtY",     5, 5, 6, 5, 1},
    {"słowo",         2, "słowotwórczych",    "SlOWO",       "SlOWOTWoRtYh",    5, 5, 7, 5, 0},
    {"Kraków",        2, "Krakowianinami",    "KRAKoW",      "KRAKOwAnINAmI",   6, 6, 7, 6, 1},
    {"samochodowy",   2, "samolot",           "SAMOhODOWY",  "SAMOLOT",         4, 4, NA, NA, 0},
    {"a",             2, "a",                 "A",           "A",               1, 1, NA, NA, 0},
};

// Edges of the rules: extra allowances, modes, odd words and odd arguments.
inline constexpr ComparisonCase EdgeCases[] = {
    // pattern                   mode   candidate                     pattern codes  candidate codes  PM CM  d  m  answer
    // EndingNasalE adds nothing with a single code after the stem.
    {"imię",                     0,     "imię",                       "Im",          "Ime",           2, 2, NA, NA, 1},
    {"imię",                     0,     "imie",                       "Im",          "ImE",           2, 2, NA, NA, 1},
    {"imię",                     0,     "imieniem",                   "Im",          "ImEnEM",        2, 4, NA, NA, 1},
    // EndingAnin and EndingUm: exactly two codes short.
    {"mieszczanin",              0,     "mieszczan",                  "mExtAnIN",    "mExtAN",        6, 6, NA, NA, 1},
    // EndingVowelCh needs the pattern's own codes before the "S", not near ones.
    {"Czech",                    1,     "keski",                      "tEh",         "KESkI",         2, 2, NA, NA, 0},
    // The length rule leaves at most 3 pattern codes unmatched, however long the match.
    {"warszawianka",             2,     "Warszaw",                    "WARxAwANKA",  "WARxAW",        6, 6, 4, 6, 0},
    // One word across the modes.
    {"dom",                      0,     "domkiem",                    "DOM",         "DOMkEM",        3, 3, NA, NA, 0},
    {"dom",                      2,     "domowego",                   "DOM",         "DOMOWEGO",      3, 3, 5, 3, 0},
    {"mózg",                     0,     "móżdżek",                    "MoZG",        "MoijEK",        3, 3, NA, NA, 0},
    // Letter case does not count.
    {"kot",                      0,     "KOT",                        "KOT",         "KOT",           3, 3, NA, NA, 1},
    // Only the first 19 codes of each word take part.
    {"Konstantynopolitańczyk",   0,     "Konstantynopolitańczykowi",  "KONSTANTYNOPOLITAnt", "KONSTANTYNOPOLITAnt", 19, 19, NA, NA, 1},
    {"Konstantynopolitańczyk",   1,     "Konstantynopolitańczykowi",  "KONSTANTYNOPOLITAnt", "KONSTANTYNOPOLITAnt", 19, 19, NA, NA, 1},
    {"Konstantynopolitańczyk",   2,     "Konstantynopolitańczykowi",  "KONSTANTYNOPOLITAnt", "KONSTANTYNOPOLITAnt", 19, 19, NA, NA, 1},
    // A punctuation mark is one code of the rest.
    {"kot",                      1,     "kota.",                      "KOT",         "KOTA@",         3, 3, NA, NA, 1},
    // The empty pattern: the stem is whole at once.
    {"",                         0,     "a",                          "",            "A",             0, 0, NA, NA, 1},
    {"",                         0,     "ego",                        "",            "EGO",           0, 0, NA, NA, 1},
    {"",                         0,     "kot",                        "",            "KOT",           0, 0, NA, NA, 0},
    {"",                         0,     "",                           "",            "",              0, 0, NA, NA, 1},
    {"",                         1,     "kota",                       "",            "KOTA",          0, 0, NA, NA, 1},
    {"",                         1,     "kotek",                      "",            "KOTEK",         0, 0, NA, NA, 0},
    {"",                         2,     "kot",                        "",            "KOT",           0, 0, NA, NA, 0},
    {"",                         2,     "",                           "",            "",              0, 0, NA, NA, 0},
    // A null word is the empty word.
    {nullptr,                    0,     "a",                          "",            "A",             0, 0, NA, NA, 1},
    {nullptr,                    1,     "kota",                       "",            "KOTA",          0, 0, NA, NA, 1},
    {"",                         0,     nullptr,                      "",            "",              0, 0, NA, NA, 1},
    {"kot",                      0,     nullptr,                      "KOT",         "",              0, 0, NA, NA, 0},
    // Only the low 16 bits of the mode count.
    {"kot",                      65536, "kota",                       "KOT",         "KOTA",          3, 3, NA, NA, 1},
    {"kot",                      65536, "kotek",                      "KOT",         "KOTEK",         3, 3, NA, NA, 0},
    {"kot",                      65537, "kotek",                      "KOT",         "KOTEK",         3, 3, NA, NA, 1},
    {"kot",                      0x20000 | 2, "kotek",                "KOT",         "KOTEK",         3, 3, 2, 3, 1},
    // A pattern's last code takes part in no vowel change.
    {"się",                      0,     "są",                         "se",          "Sa",            1, 1, NA, NA, 0},
};

// Mode 0: one example of every case ending.
inline constexpr ComparisonCase CaseEndingCases[] = {
    // pattern  mode candidate    pattern codes candidate codes PM CM  d   m  answer
    {"kot",     0, "kot",         "KOT",        "KOT",          3, 3, NA, NA, 1},
    {"ręka",    0, "rąk",         "ReK",        "RaK",          3, 3, NA, NA, 1},
    {"kot",     0, "kota",        "KOT",        "KOTA",         3, 3, NA, NA, 1},
    {"koń",     0, "konia",       "KOn",        "KOnA",         3, 3, NA, NA, 1},
    {"noga",    0, "nogach",      "NOG",        "NOGAh",        3, 3, NA, NA, 1},
    {"kot",     0, "kotami",      "KOT",        "KOTAmI",       3, 3, NA, NA, 1},
    {"las",     0, "lesie",       "LAS",        "LEsE",         3, 3, NA, NA, 1},
    {"noga",    0, "nodze",       "NOG",        "NOdE",         3, 3, NA, NA, 1},
    {"woda",    0, "wodzie",      "WOD",        "WOyE",         3, 3, NA, NA, 1},
    {"dobry",   0, "dobrego",     "DOBR",       "DOBREGO",      4, 4, NA, NA, 1},
    {"tani",    0, "taniego",     "TAn",        "TAnEGO",       3, 3, NA, NA, 1},
    {"dobry",   0, "dobrej",      "DOBR",       "DOBREJ",       4, 4, NA, NA, 1},
    {"kot",     0, "kotem",       "KOT",        "KOTEM",        3, 3, NA, NA, 1},
    {"koń",     0, "koniem",      "KOn",        "KOnEM",        3, 3, NA, NA, 1},
    {"dobry",   0, "dobremu",     "DOBR",       "DOBREMU",      4, 4, NA, NA, 1},
    {"pan",     0, "pani",        "PAN",        "PAnI",         3, 3, NA, NA, 1},
    {"tani",    0, "tanim",       "TAn",        "TAnIM",        3, 3, NA, NA, 1},
    {"tani",    0, "tanich",      "TAn",        "TAnIh",        3, 3, NA, NA, 1},
    {"tani",    0, "tanimi",      "TAn",        "TAnImI",       3, 3, NA, NA, 1},
    {"dobry",   0, "dobro",       "DOBR",       "DOBRO",        4, 4, NA, NA, 1},
    {"kot",     0, "kotom",       "KOT",        "KOTOM",        3, 3, NA, NA, 1},
    {"koń",     0, "koniom",      "KOn",        "KOnOM",        3, 3, NA, NA, 1},
    {"pan",     0, "panowie",     "PAN",        "PANOwE",       3, 3, NA, NA, 1},
    {"kot",     0, "kotowi",      "KOT",        "KOTOwI",       3, 3, NA, NA, 1},
    {"kot",     0, "kotu",        "KOT",        "KOTU",         3, 3, NA, NA, 1},
    {"stół",    0, "stołu",       "STol",       "STOlU",        4, 4, NA, NA, 1},
    {"kot",     0, "koty",        "KOT",        "KOTY",         3, 3, NA, NA, 1},
    {"dobry",   0, "dobrzy",      "DOBR",       "DOBrY",        4, 4, NA, NA, 1},
    {"dobry",   0, "dobrym",      "DOBR",       "DOBRYM",       4, 4, NA, NA, 1},
    {"dobry",   0, "dobrych",     "DOBR",       "DOBRYh",       4, 4, NA, NA, 1},
    {"dobry",   0, "dobrymi",     "DOBR",       "DOBRYmI",      4, 4, NA, NA, 1},
    {"noga",    0, "nogą",        "NOG",        "NOGa",         3, 3, NA, NA, 1},
    {"noga",    0, "nogę",        "NOG",        "NOGe",         3, 3, NA, NA, 1},
    {"koń",     0, "końmi",       "KOn",        "KOnmI",        3, 3, NA, NA, 1},
    {"kot",     0, "kotów",       "KOT",        "KOToW",        3, 3, NA, NA, 1},
    // Near misses of the list: "O" "w" needs "E" or "I" after it; an i of its
    // own after a consonant that it does not soften.
    {"pan",     0, "panow",       "PAN",        "PANOW",        3, 3, NA, NA, 0},
    {"pan",     0, "panowa",      "PAN",        "PANOWA",       3, 3, NA, NA, 0},
    {"dobry",   0, "dobria",      "DOBR",       "DOBRIA",       4, 4, NA, NA, 0},
};

// Every table of word pairs above, for the programs that run them all.
inline constexpr std::span<const ComparisonCase> ComparisonTables[] = {
    StemCases, LengthRuleCases, EdgeCases, CaseEndingCases,
};

// Compare straight after the library is loaded, before any SetPattern.
struct FreshLoadCase {
  const char* candidate;  // UTF-8; nullptr for a null word
  std::int32_t answer;
};

inline constexpr FreshLoadCase FreshLoadCases[] = {
    {"", 1},
    {nullptr, 1},
    {"a", 0},
    {"-", 0},
};

}  // namespace vesk_test
