// UTF-8 to cp1250 for the matcher's tests, in plain C++ (no iconv, no test
// framework), so that every test program can write its words as UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vesk_test {

// The character of each cp1250 byte from 80 to FF (hexadecimal); 0 where the
// code page has none.
inline constexpr std::array<char32_t, 128> Cp1250UpperHalf = {
    /* 80 */ 0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    /* 88 */ 0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    /* 90 */ 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    /* 98 */ 0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    /* A0 */ 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    /* A8 */ 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    /* B0 */ 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    /* B8 */ 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    /* C0 */ 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    /* C8 */ 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    /* D0 */ 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    /* D8 */ 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    /* E0 */ 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    /* E8 */ 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    /* F0 */ 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    /* F8 */ 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The cp1250 byte of a character, or -1 when cp1250 has none.
inline int Cp1250Byte(char32_t character) {
  if (character < 0x80) return static_cast<int>(character);
  for (std::size_t k = 0; k < Cp1250UpperHalf.size(); ++k) {
    if (Cp1250UpperHalf[k] == character) return static_cast<int>(0x80 + k);
  }
  return -1;
}

// The cp1250 bytes of a UTF-8 text. Throws std::invalid_argument for text
// that is no UTF-8 or that holds a character cp1250 lacks.
inline std::string ToCp1250(std::string_view utf8) {
  std::string out;
  std::size_t k = 0;
  while (k < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[k]);
    const std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (size == 0 || k + size > utf8.size()) throw std::invalid_argument("not UTF-8: " + std::string(utf8));
    char32_t character = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t n = 1; n < size; ++n) {
      const auto next = static_cast<unsigned char>(utf8[k + n]);
      if ((next & 0xC0) != 0x80) throw std::invalid_argument("not UTF-8: " + std::string(utf8));
      character = (character << 6) | (next & 0x3F);
    }
    const int byte = Cp1250Byte(character);
    if (byte < 0) throw std::invalid_argument("no cp1250 form: " + std::string(utf8));
    out.push_back(static_cast<char>(byte));
    k += size;
  }
  return out;
}

// A word argument made from a UTF-8 test word: its cp1250 bytes, or null.
class Word {
 public:
  explicit Word(const char* utf8) {
    if (utf8 != nullptr) bytes_ = ToCp1250(utf8);
  }
  const char* get() const { return bytes_ ? bytes_->c_str() : nullptr; }

 private:
  std::optional<std::string> bytes_;
};

}  // namespace vesk_test
