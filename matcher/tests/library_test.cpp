// Vesk.so as a caller uses it: loaded at run time, its exports found by name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "comparison_cases.h"
#include "cp1250.h"
#include "vesk.h"

namespace vesk_test {
namespace {

// The types of the exports as vesk.h declares them, VESK_CALL included.
using SetPatternFunction = decltype(&::SetPattern);
using CompareFunction = decltype(&::Compare);

// Loads the library afresh for each test and unloads it afterwards.
class Library : public testing::Test {
 protected:
  // A failed ASSERT ends SetUp and GoogleTest then skips the test body, so the tests can use both
  // function pointers without checking them. TearDown still runs.
  void SetUp() override {
    // RTLD_NOLOAD loads nothing and gives a handle only for a library that is already resident.
    // Null therefore shows that the last dlclose really unloaded it, so the dlopen below starts
    // from the library's initial data.
    ASSERT_EQ(dlopen(VESK_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded from an earlier test";
    handle_ = dlopen(VESK_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    setPattern_ = reinterpret_cast<SetPatternFunction>(dlsym(handle_, "SetPattern"));
    compare_ = reinterpret_cast<CompareFunction>(dlsym(handle_, "Compare"));
    ASSERT_NE(setPattern_, nullptr);
    ASSERT_NE(compare_, nullptr);
  }
  void TearDown() override {
    // The handle is still null when SetUp stopped before or at its second dlopen.
    if (handle_ != nullptr) dlclose(handle_);
  }

  void SetPattern(const char* utf8, uint32_t mode) {
    if (utf8 == nullptr) return setPattern_(nullptr, mode);
    // The converted bytes live only until this call returns, so a later Compare runs after the
    // pattern argument is gone.
    setPattern_(ToCp1250(utf8).c_str(), mode);
  }
  int32_t Compare(const char* utf8) {
    if (utf8 == nullptr) return compare_(nullptr);
    return compare_(ToCp1250(utf8).c_str());
  }

  void* handle_ = nullptr;
  SetPatternFunction setPattern_ = nullptr;
  CompareFunction compare_ = nullptr;
};

TEST_F(Library, AnswersBeforeAnyPattern) {
  for (const FreshLoadCase& row : FreshLoadCases) {
    EXPECT_EQ(Compare(row.candidate), row.answer) << Shown(row.candidate);
  }
}

TEST_F(Library, GivesTheAnswersOfTheTables) {
  for (const auto table : ComparisonTables) {
    for (const ComparisonCase& row : table) {
      SetPattern(row.pattern, row.mode);
      EXPECT_EQ(Compare(row.candidate), row.answer) << Described(row);
    }
  }
}

// The two answers are compared with each other, not with a fixed value.
TEST_F(Library, NullPatternIsTheEmptyWord) {
  for (uint32_t mode : {0u, 1u, 2u}) {
    for (const char* candidate : {"", "a", "ego", "kot", "kotek", "Konstantynopolitańczyk"}) {
      SetPattern(nullptr, mode);
      const int32_t fromNull = Compare(candidate);
      SetPattern("", mode);
      EXPECT_EQ(Compare(candidate), fromNull) << "mode " << mode << ", " << candidate;
    }
  }
}

TEST_F(Library, OnlyTheLowSixteenBitsOfTheModeCount) {
  for (const ComparisonCase& row : StemCases) {
    SetPattern(row.pattern, row.mode);
    const int32_t answer = Compare(row.candidate);
    // For a row of mode 1, 0x10000 gives 65537, whose low sixteen bits are still 1. The yardstick
    // is the library's own answer to the plain mode.
    for (uint32_t high : {0x10000u, 0x20000u, 0xFFFF0000u}) {
      SetPattern(row.pattern, row.mode | high);
      EXPECT_EQ(Compare(row.candidate), answer) << Described(row) << " with high bits " << std::hex << high;
    }
  }
}

}  // namespace
}  // namespace vesk_test
