// Transcription of cp1250 words into code strings.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "comparison.h"
#include "pattern.h"
#include "test_support.h"
#include "transcription.h"

namespace vesk_test {
namespace {

using vesk::Code;
using vesk::CodeStringSize;
using vesk::TranscribeWord;

// One table row: a word and the codes it must give, each code written as a character. Small
// letters stand for Polish letters, letter groups and softened consonants, capitals for plain
// Latin letters, and @ for a byte that is no letter. So D is a plain d, while d is the group dz.
struct TranscriptionCase {
  std::string word;  // UTF-8
  std::string codes;
};

// googletest finds this by argument-dependent lookup and prints a failing row through it; without
// it the row would appear as a dump of its bytes.
void PrintTo(const TranscriptionCase& row, std::ostream* out) { *out << row.word << " -> " << row.codes; }

// Takes the word already in cp1250. The length comes from the returned end pointer, not from a
// search for a zero, so a wrong end shows up as a mismatch.
std::string Transcribed(const std::string& cp1250) {
  Code target[CodeStringSize];
  const Code* end = TranscribeWord(cp1250.c_str(), target);
  return {reinterpret_cast<const char*>(target), static_cast<std::size_t>(end - target)};
}

class TranscriptionTable : public testing::TestWithParam<TranscriptionCase> {};

TEST_P(TranscriptionTable, GivesTheCodes) {
  EXPECT_EQ(Transcribed(ToCp1250(GetParam().word)), GetParam().codes);
}

// An i after a softened consonant vanishes before a vowel and keeps its own code otherwise: dzień
// reads dzi, e, ń and gives yEn, but dziś gives yIs. Groups are taken from left to right:
// szczęście is sz, cz, ę, ś, ci, e, hence xtescE.
INSTANTIATE_TEST_SUITE_P(Words, TranscriptionTable, testing::Values(
    TranscriptionCase{"dzień", "yEn"},
    TranscriptionCase{"dziś", "yIs"},
    TranscriptionCase{"dzik", "yIK"},
    TranscriptionCase{"dzieci", "yEcI"},
    TranscriptionCase{"dzwon", "dWON"},
    TranscriptionCase{"dźwięk", "yweK"},
    TranscriptionCase{"dżem", "jEM"},
    TranscriptionCase{"dżdżownica", "jjOWnICA"},
    TranscriptionCase{"źdźbło", "zyBlO"},
    TranscriptionCase{"ŹDŹBŁO", "zyBlO"},
    TranscriptionCase{"Łódź", "loy"},
    TranscriptionCase{"szkoła", "xKOlA"},
    TranscriptionCase{"szczęście", "xtescE"},
    TranscriptionCase{"Chrząszcz", "hraxt"},
    TranscriptionCase{"rzeka", "rEKA"},
    TranscriptionCase{"drzwi", "DrwI"},
    TranscriptionCase{"chleb", "hLEB"},
    TranscriptionCase{"chichot", "hIhOT"},
    TranscriptionCase{"Czech", "tEh"},
    TranscriptionCase{"hi", "HI"},
    TranscriptionCase{"cień", "cEn"},
    TranscriptionCase{"ci", "cI"},
    TranscriptionCase{"biały", "bAlY"},
    TranscriptionCase{"bił", "bIl"},
    TranscriptionCase{"miód", "moD"},
    TranscriptionCase{"wiśnia", "wIsnA"},
    TranscriptionCase{"ziemia", "zEmA"},
    TranscriptionCase{"źle", "zLE"},
    TranscriptionCase{"życie", "iYcE"},
    TranscriptionCase{"ŻYCIE", "iYcE"},
    TranscriptionCase{"nie", "nE"},
    TranscriptionCase{"nić", "nIc"},
    TranscriptionCase{"dni", "DnI"},
    TranscriptionCase{"konia", "KOnA"},
    TranscriptionCase{"mieszczanin", "mExtAnIN"},
    TranscriptionCase{"Zielona Góra", "zELONA@GoRA"},
    TranscriptionCase{"čas", "@AS"},
    TranscriptionCase{"a-b 1", "A@B@@"},
    TranscriptionCase{"", ""}));

// Upper-case and mixed-case forms of the same groups.
INSTANTIATE_TEST_SUITE_P(LetterCase, TranscriptionTable, testing::Values(
    TranscriptionCase{"Sz", "x"},
    TranscriptionCase{"sZ", "x"},
    TranscriptionCase{"SZ", "x"},
    TranscriptionCase{"DZIEŃ", "yEn"},
    TranscriptionCase{"dZiEń", "yEn"},
    TranscriptionCase{"CHLEB", "hLEB"},
    TranscriptionCase{"ŁÓDŹ", "loy"},
    TranscriptionCase{"DŻEM", "jEM"},
    TranscriptionCase{"RZEKA", "rEKA"},
    TranscriptionCase{"MIESZCZANIN", "mExtAnIN"}));

// An i softens only b, c, f, g, k, m, n, p, s, w and z, and is absorbed only
// before a vowel.
INSTANTIATE_TEST_SUITE_P(SofteningI, TranscriptionTable, testing::Values(
    TranscriptionCase{"bia", "bA"}, TranscriptionCase{"fia", "fA"},
    TranscriptionCase{"gia", "gA"}, TranscriptionCase{"kia", "kA"},
    TranscriptionCase{"pia", "pA"}, TranscriptionCase{"sia", "sA"},
    TranscriptionCase{"bi", "bI"}, TranscriptionCase{"ki-", "kI@"},
    TranscriptionCase{"kit", "kIT"}, TranscriptionCase{"dzi", "yI"},
    TranscriptionCase{"dzit", "yIT"}, TranscriptionCase{"ji", "JI"},
    TranscriptionCase{"li", "LI"}, TranscriptionCase{"ri", "RI"},
    TranscriptionCase{"ti", "TI"}, TranscriptionCase{"di", "DI"},
    TranscriptionCase{"xia", "XIA"}, TranscriptionCase{"ąi", "aI"},
    TranscriptionCase{"ki", "kI"}, TranscriptionCase{"k i", "K@I"}));

// A Polish letter never starts a group; a non-letter never joins one.
INSTANTIATE_TEST_SUITE_P(Groups, TranscriptionTable, testing::Values(
    TranscriptionCase{"żz", "iZ"}, TranscriptionCase{"źi", "zI"},
    TranscriptionCase{"c-h", "C@H"}, TranscriptionCase{"d.z", "D@Z"},
    TranscriptionCase{"dz", "d"}, TranscriptionCase{"dzia", "yA"},
    TranscriptionCase{"cz", "t"}, TranscriptionCase{"rz", "r"},
    TranscriptionCase{"qvx", "QVX"}));

std::string Repeated(char letter, std::size_t count) { return std::string(count, letter); }

INSTANTIATE_TEST_SUITE_P(NineteenCodes, TranscriptionTable, testing::Values(
    TranscriptionCase{Repeated('a', 20), Repeated('A', 19)},
    TranscriptionCase{Repeated('a', 18) + "sz", Repeated('A', 18) + "x"},
    TranscriptionCase{Repeated('a', 17) + "sz", Repeated('A', 17) + "x"},
    TranscriptionCase{Repeated('a', 18) + "dzia", Repeated('A', 18) + "y"},
    TranscriptionCase{Repeated('a', 18) + "bi", Repeated('A', 18) + "b"},
    TranscriptionCase{Repeated('a', 17) + "dzie", Repeated('A', 17) + "yE"},
    TranscriptionCase{"Konstantynopolitańczykowianeczka", "KONSTANTYNOPOLITAnt"}));

// The eighteen Polish letters, capital and small alike.
INSTANTIATE_TEST_SUITE_P(PolishLetters, TranscriptionTable, testing::Values(
    TranscriptionCase{"Ąą", "aa"}, TranscriptionCase{"Ćć", "cc"},
    TranscriptionCase{"Ęę", "ee"}, TranscriptionCase{"Łł", "ll"},
    TranscriptionCase{"Ńń", "nn"}, TranscriptionCase{"Óó", "oo"},
    TranscriptionCase{"Śś", "ss"}, TranscriptionCase{"Źź", "zz"},
    TranscriptionCase{"Żż", "ii"}));

TEST(Transcription, EveryOtherAccentedLetterIsNoLetter) {
  const std::string accented =
      "ŠŤŽšťžŞşĽľŔÁÂĂÄĹÇČÉËĚÍÎĎĐŇÔŐÖŘŮÚŰÜÝŢßŕáâăäĺçčéëěíîďđňôőöřůúűüýţ";
  const std::string bytes = ToCp1250(accented);
  // Guards against a conversion that loses letters: with an empty result the loop below would
  // check nothing and pass.
  ASSERT_GT(bytes.size(), 60u);
  for (const char byte : bytes) {
    const char word[] = {byte, 0};
    // The mask undoes sign extension where char is signed: byte 8a would print as ffffff8a without
    // it.
    EXPECT_EQ(Transcribed(word), "@") << "byte " << std::hex << (static_cast<int>(byte) & 0xFF);
  }
}

TEST(Transcription, EveryByteOutsideTheLettersIsNoLetter) {
  const std::string polish = ToCp1250("ĄąĆćĘęŁłŃńÓóŚśŹźŻż");
  // Zero is left out because it would be the terminator of an empty word.
  for (int byte = 1; byte < 256; ++byte) {
    const bool latin = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    if (latin || polish.find(static_cast<char>(byte)) != std::string::npos) continue;
    const char word[] = {static_cast<char>(byte), 0};
    EXPECT_EQ(Transcribed(word), "@") << "byte " << byte;
  }
}

TEST(Transcription, NullIsTheEmptyWord) {
  Code target[CodeStringSize];
  // The filler is not zero, so a zero in target[0] afterwards must have been written by the call.
  std::memset(target, 0x55, sizeof target);
  EXPECT_EQ(TranscribeWord(nullptr, target), target);
  EXPECT_EQ(target[0], 0);
}

TEST(Transcription, ReturnsTheTerminatorAndWritesNothingAfterIt) {
  for (const std::string word : {"", "kot", "dżdżownica", "Konstantynopolitańczykowianeczka"}) {
    // Four spare elements past the stated size let the last loop notice an overrun without leaving
    // the array.
    Code target[CodeStringSize + 4];
    std::memset(target, 0x55, sizeof target);
    const std::string bytes = ToCp1250(word);
    Code* end = TranscribeWord(bytes.c_str(), target);
    // This has to stop the test on failure, since the next line reads through end.
    ASSERT_LE(end - target, 19) << word;
    EXPECT_EQ(*end, 0) << word;
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(target)), static_cast<std::size_t>(end - target)) << word;
    // sizeof counts bytes, so this bound meets the array's end as long as a Code is one byte wide.
    for (Code* after = end + 1; after < target + sizeof target; ++after) EXPECT_EQ(*after, 0x55) << word;
  }
}

// The rules of the transcription written out one by one, as plainly as they
// are stated, to hold the table-driven TranscribeWord against. The byte after
// the word's end has the code "@", as the terminator has.
std::string TranscribedByTheRules(const std::string& cp1250) {
  using vesk::ClassVowel;
  using vesk::HasClass;
  using vesk::LetterCodeTable;
  const auto code = [&](std::size_t k) -> Code {
    return k < cp1250.size() ? LetterCodeTable[static_cast<unsigned char>(cp1250[k])] : '@';
  };
  const auto bytesWithI = [&](std::size_t i) -> std::size_t { return HasClass(code(i + 1), ClassVowel) ? 2 : 1; };
  const std::string_view softenedByI = "BCFGKMNPSWZ";

  std::string codes;
  for (std::size_t k = 0; k < cp1250.size() && codes.size() < vesk::MaxCodes;) {
    const Code current = code(k);
    const Code next = code(k + 1);
    const auto pair = [&](Code first, Code second) { return current == first && next == second; };
    if (next == 'I' && softenedByI.find(static_cast<char>(current)) != std::string_view::npos) {
      codes += static_cast<char>(current - 'A' + 'a');
      k += bytesWithI(k + 1);
    } else if (pair('D', 'Z') && code(k + 2) == 'I') {
      codes += 'y';
      k += 1 + bytesWithI(k + 2);
    } else if (pair('D', 'Z')) {
      codes += 'd';
      k += 2;
    } else if (pair('C', 'H') || pair('C', 'Z') || pair('D', 'i') || pair('D', 'z') || pair('R', 'Z') ||
               pair('S', 'Z')) {
      codes += pair('C', 'H') ? 'h' : pair('C', 'Z') ? 't' : pair('D', 'i') ? 'j' : pair('D', 'z') ? 'y'
             : pair('R', 'Z') ? 'r' : 'x';
      k += 2;
    } else {
      codes += static_cast<char>(current);
      k += 1;
    }
  }
  return codes;
}

// Calls check(word) for every word of up to length bytes from alphabet,
// each after prefix.
template <typename Check>
void ForEveryWord(const std::string& prefix, const std::string& alphabet, std::size_t length, Check check) {
  check(prefix);
  if (length == 0) return;
  for (const char byte : alphabet) ForEveryWord(prefix + byte, alphabet, length - 1, check);
}

// Writes of TranscribeWord against the rules: the codes, the terminator, and
// nothing after it in a buffer that had other bytes.
void ExpectTheRules(const std::string& word, int& faults) {
  Code target[CodeStringSize + 4];
  std::memset(target, 0x55, sizeof target);
  const Code* end = TranscribeWord(word.c_str(), target);
  const std::string expected = TranscribedByTheRules(word);
  bool right = Text(target) == expected && end == target + expected.size();
  for (const Code* after = target + expected.size() + 1; after < target + sizeof target; ++after) {
    right = right && *after == 0x55;
  }
  if (!right && ++faults <= 10) {
    ADD_FAILURE() << "bytes \"" << word << "\": " << Text(target) << ", the rules give " << expected;
  }
}

// Every byte that starts or ends a letter group, a vowel, a consonant that an
// i does not soften, a capital and a non-letter (ż and ź in cp1250).
const std::string GroupBytes = std::string("abcdhirszZt-") + '\xBF' + '\x9F';

TEST(Transcription, FollowsTheRulesOnEveryShortWordOfTheGroupLetters) {
  int faults = 0;
  ForEveryWord("", GroupBytes, 5, [&](const std::string& word) { ExpectTheRules(word, faults); });
  EXPECT_EQ(faults, 0);
}

TEST(Transcription, FollowsTheRulesAtTheNineteenthCode) {
  int faults = 0;
  for (const std::size_t lead : {15u, 16u, 17u, 18u}) {
    ForEveryWord(std::string(lead, 'a'), GroupBytes, 4, [&](const std::string& word) { ExpectTheRules(word, faults); });
  }
  EXPECT_EQ(faults, 0);
}

// Words placed so that their last byte is the last readable byte: the page
// after it faults on any read.
class PageEnd {
 public:
  // Maps two adjoining pages and closes the second to all access, which leaves size_ usable bytes
  // directly before the faulting ones.
  PageEnd() : size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
    void* pages = mmap(nullptr, 2 * size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::runtime_error("mmap failed");
    base_ = static_cast<char*>(pages);
    if (mprotect(base_ + size_, size_, PROT_NONE) != 0) throw std::runtime_error("mprotect failed");
  }
  ~PageEnd() { munmap(base_, 2 * size_); }
  // A copy would unmap the same pages a second time.
  PageEnd(const PageEnd&) = delete;
  PageEnd& operator=(const PageEnd&) = delete;

  // Copies bytes so that they end at the page's end; returns their start.
  const char* Place(const std::string& bytes) {
    // The bytes must fit in one page and bring their own terminator. With a page of 4096 bytes, dz
    // and its zero are 3 bytes and start at offset 4093. Each call writes over the end of the same
    // page, so a word lasts until the next call.
    char* start = base_ + size_ - bytes.size();
    std::memcpy(start, bytes.data(), bytes.size());
    return start;
  }

 private:
  std::size_t size_;
  char* base_;
};

// Endings that make the transcription look ahead as far as it can.
const std::vector<std::string> LookAheadWords = {
    "", "d", "dz", "dzi", "dzie", "c", "ch", "cz", "ci", "cia", "s", "si", "sz", "r", "rz",
    "b", "bi", "bia", "kot", "źdźbło", "dżdżownica", "aaaaaaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaadzi",
};

// The copy in ordinary memory supplies the expected codes; the same word at the page's end must
// give them too.
TEST(Transcription, ReadsNothingPastTheTerminator) {
  PageEnd page;
  for (const std::string& word : LookAheadWords) {
    const std::string bytes = ToCp1250(word);
    const char* placed = page.Place(bytes + '\0');
    Code target[CodeStringSize];
    // The call that fills target sits in the length argument. That works in either order of
    // evaluation, because the first argument is just an address and the constructor reads the
    // codes after both are evaluated.
    EXPECT_EQ(Transcribed(bytes), std::string(reinterpret_cast<const char*>(target),
                                              static_cast<std::size_t>(TranscribeWord(placed, target) - target)));
  }
}

// Nothing is expected explicitly: the test passes by not faulting. In each mode the pattern and
// then the candidate are put at the same place with the same bytes, so a word is compared with
// itself.
TEST(Transcription, PatternAndCandidateAreReadNoFurtherThanTheirTerminators) {
  PageEnd page;
  for (const std::string& word : LookAheadWords) {
    const std::string bytes = ToCp1250(word) + '\0';
    for (std::uint32_t mode : {0u, 1u, 2u}) {
      vesk::SetPattern(page.Place(bytes), mode);
      vesk::Compare(page.Place(bytes));
    }
  }
}

}  // namespace
}  // namespace vesk_test
