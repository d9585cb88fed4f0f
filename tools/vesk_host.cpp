// vesk-host: a caller of Vesk from outside the system. It loads the library
// at run time, sets a pattern and prints each candidate with its answer.
//
//   vesk-host LIBRARY PATTERN MODE [CANDIDATE...]
//
// Words are UTF-8 and reach the library in cp1250. Without candidate
// arguments the candidates are read from standard input, one a line.
#include <dlfcn.h>
#include <iconv.h>
#include <signal.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "vesk.h"

namespace {

// The types of the exports as vesk.h declares them, VESK_CALL included.
using SetPatternFunction = decltype(&::SetPattern);
using CompareFunction = decltype(&::Compare);

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

void Complain(const std::string& message) { std::cerr << "vesk-host: " << message << '\n'; }

class Cp1250Converter {
 public:
  Cp1250Converter() : descriptor_(iconv_open("CP1250", "UTF-8")) {}
  ~Cp1250Converter() {
    if (IsOpen()) iconv_close(descriptor_);
  }
  Cp1250Converter(const Cp1250Converter&) = delete;
  Cp1250Converter& operator=(const Cp1250Converter&) = delete;

  bool IsOpen() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  // The cp1250 form of a UTF-8 word, or nothing when it has none.
  std::optional<std::string> Convert(const std::string& utf8) {
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    std::string out(utf8.size(), '\0');  // one byte per character at most
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    if (iconv(descriptor_, &in, &inLeft, &next, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t descriptor_;
};

std::optional<uint32_t> ParseMode(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  if (errno != 0 || value > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(value);
}

class Library {
 public:
  // A path without a slash is a file in the current directory, never a name
  // for the loader to look up elsewhere.
  explicit Library(const std::string& path)
      : path_(path.find('/') == std::string::npos ? "./" + path : path),
        handle_(dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~Library() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  void* Handle() const { return handle_; }

  template <typename Function>
  Function Resolve(const char* name) const {
    return reinterpret_cast<Function>(dlsym(handle_, name));
  }

 private:
  std::string path_;
  void* handle_;
};

int Run(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: vesk-host LIBRARY PATTERN MODE [CANDIDATE...]\n"
                 "Without candidates, reads them from standard input, one a line.\n";
    return ExitUsage;
  }
  const std::string libraryPath = argv[1];
  const std::optional<uint32_t> mode = ParseMode(argv[3]);
  if (!mode) {
    Complain("the mode \"" + std::string(argv[3]) + "\" is no whole number from 0 to 4294967295");
    return ExitUsage;
  }

  Library library(libraryPath);
  if (library.Handle() == nullptr) {
    const char* reason = dlerror();
    Complain("cannot load the library " + libraryPath + ": " + (reason != nullptr ? reason : "unknown error"));
    return ExitFailure;
  }
  const auto setPattern = library.Resolve<SetPatternFunction>("SetPattern");
  const auto compare = library.Resolve<CompareFunction>("Compare");
  if (setPattern == nullptr || compare == nullptr) {
    Complain("the library " + libraryPath + " does not export " + (setPattern == nullptr ? "SetPattern" : "Compare"));
    return ExitFailure;
  }

  Cp1250Converter converter;
  if (!converter.IsOpen()) {
    Complain("this system cannot convert UTF-8 to cp1250");
    return ExitFailure;
  }
  const std::optional<std::string> pattern = converter.Convert(argv[2]);
  if (!pattern) {
    Complain("the pattern \"" + std::string(argv[2]) + "\" has no cp1250 form");
    return ExitFailure;
  }
  setPattern(pattern->c_str(), *mode);

  int status = EXIT_SUCCESS;
  int writeError = 0;  // errno of the write that failed
  const auto judge = [&](const std::string& word) {
    const std::optional<std::string> candidate = converter.Convert(word);
    if (!candidate) {
      Complain("the word \"" + word + "\" has no cp1250 form; skipped");
      status = ExitFailure;
      return;
    }
    if (!(std::cout << word << ' ' << compare(candidate->c_str()) << '\n')) writeError = errno;
  };

  if (argc > 4) {
    for (int k = 4; k < argc && std::cout; ++k) judge(argv[k]);
  } else {
    std::string line;
    for (long number = 1; std::cout && std::getline(std::cin, line); ++number) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find('\0') != std::string::npos) {
        // The library would see only the part before the zero.
        Complain("line " + std::to_string(number) + " holds a zero byte; skipped");
        status = ExitFailure;
        continue;
      }
      judge(line);
    }
  }
  if (std::cout && !std::cout.flush()) writeError = errno;
  if (!std::cout) {
    Complain(std::string("cannot write the answers: ") + (writeError != 0 ? std::strerror(writeError) : "unknown error"));
    return ExitFailure;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe is a write error to report, not a silent end.
  signal(SIGPIPE, SIG_IGN);
  return Run(argc, argv);
}
