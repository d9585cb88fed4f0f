// vesk-host run as a user runs it: arguments, standard input, and what it
// prints and exits with.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Starts vesk-host as a separate process for each case and checks its exit status, standard output
// and error text. The fixture gives each test a temporary directory; Run() puts the input there,
// ties the child's three standard streams to files, waits for its end and reads the files back.
// Files instead of pipes mean that the child cannot block on a full pipe while the test waits. The
// cases expect status 0 when the words were judged, 1 for an unusable library and 2 for wrong
// arguments; for a word without a cp1250 form they ask only for a nonzero status.
extern char** environ;

namespace {

// Where the host's standard output goes.
enum class Output {
  File,        // a file, read back afterwards
  Full,        // /dev/full: every write fails with ENOSPC
  ClosedPipe,  // a pipe whose reading end is closed: every write fails with EPIPE
};

// An exitStatus of -1 means that the child did not start or did not exit normally, for instance
// because a signal ended it.
struct Outcome {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class Host : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() writes the final name over the six X characters, so this must be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/vesk-host-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
  }
  void TearDown() override {
    // rmdir() removes only an empty directory, so the files go first. A file that was never made
    // does no harm, as the result of unlink() is ignored.
    for (const char* name : {"/in", "/out", "/err"}) unlink((directory_ + name).c_str());
    rmdir(directory_.c_str());
  }

  // Runs the host with these arguments and this standard input.
  Outcome Run(std::vector<std::string> arguments, const std::string& input = "", Output output = Output::File) {
    const std::string in = directory_ + "/in", out = directory_ + "/out", err = directory_ + "/err";
    std::ofstream(in, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    int pipeEnds[2] = {-1, -1};
    switch (output) {
      case Output::File:
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        break;
      case Output::Full:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
      case Output::ClosedPipe:
        if (pipe(pipeEnds) != 0) {
          ADD_FAILURE() << "cannot make a pipe";
          return {};
        }
        close(pipeEnds[0]);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    arguments.insert(arguments.begin(), VESK_HOST_PATH);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    Outcome outcome;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, VESK_HOST_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] != -1) close(pipeEnds[1]);
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << VESK_HOST_PATH;
      return outcome;
    }
    int status = 0;
    waitpid(child, &status, 0);
    outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (output == Output::File) outcome.out = ReadFile(out);
    outcome.err = ReadFile(err);
    return outcome;
  }

  std::string directory_;
};

// Input the library cannot be given, and output that cannot be written: the
// host reports each on standard error and ends with status 1.
struct FaultCase {
  const char* fault;
  std::vector<std::string> arguments;  // after the library's path
  std::string input;
  Output output;
  std::string out;  // what standard output receives, when it is a file
  std::string reported;
};

void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.fault; }

using std::string_literals::operator""s;

class HostFault : public Host, public testing::WithParamInterface<FaultCase> {};

TEST_P(HostFault, IsReportedAndFails) {
  const FaultCase& row = GetParam();
  std::vector<std::string> arguments = row.arguments;
  arguments.insert(arguments.begin(), VESK_LIBRARY_PATH);
  const Outcome outcome = Run(arguments, row.input, row.output);
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.out, row.out);
  EXPECT_NE(outcome.err.find(row.reported), std::string::npos) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(Faults, HostFault, testing::Values(
    // A zero byte would cut the word short: the line is skipped, the others are judged.
    FaultCase{"zero byte inside a line", {"kot", "0"}, "kota\nkot\0xyz\nkotek\n"s, Output::File,
              "kota 1\nkotek 0\n", "line 2 holds a zero byte; skipped"},
    FaultCase{"line of a zero byte alone", {"kot", "0"}, "\0\nkota\n"s, Output::File,
              "kota 1\n", "line 1 holds a zero byte; skipped"},
    FaultCase{"zero byte before a carriage return", {"kot", "0"}, "kotami\0\r\n"s, Output::File,
              "", "line 1 holds a zero byte; skipped"},
    // Answers that cannot be written are not lost in silence.
    FaultCase{"full output, candidates as arguments", {"kot", "0", "kota", "kotek"}, "", Output::Full,
              "", "cannot write the answers: No space left on device"},
    FaultCase{"full output, candidates from standard input", {"kot", "0"}, "kota\nkotek\n", Output::Full,
              "", "cannot write the answers: No space left on device"},
    FaultCase{"closed pipe", {"kot", "0", "kota"}, "", Output::ClosedPipe,
              "", "cannot write the answers: Broken pipe"}));

TEST_F(Host, JudgesCandidatesGivenAsArguments) {
  const Outcome outcome = Run({VESK_LIBRARY_PATH, "kot", "0", "kota", "kotami", "kotek"});
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "kota 1\nkotami 1\nkotek 0\n");
  EXPECT_EQ(outcome.err, "");
}

TEST_F(Host, JudgesCandidatesFromStandardInput) {
  const Outcome outcome = Run({VESK_LIBRARY_PATH, "kot", "0"}, "kota\nkotami\r\nkotek\n");
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
  // The carriage return after "kotami" is not part of the word; otherwise it would appear before
  // the 1.
  EXPECT_EQ(outcome.out, "kota 1\nkotami 1\nkotek 0\n");
}

TEST_F(Host, PassesPolishLettersInCp1250) {
  const Outcome outcome = Run({VESK_LIBRARY_PATH, "stół", "0", "stołu", "stole", "STOŁÓW", "stol"});
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "stołu 1\nstole 1\nSTOŁÓW 1\nstol 1\n");
}

TEST_F(Host, PassesTheMode) {
  const Outcome outcome = Run({VESK_LIBRARY_PATH, "dom", "1", "domkiem", "domowego"});
  EXPECT_EQ(outcome.out, "domkiem 1\ndomowego 0\n");
}

TEST_F(Host, SkipsAWordWithoutACp1250FormAndFails) {
  const Outcome outcome = Run({VESK_LIBRARY_PATH, "kot", "0", "kota", "кот", "kotek"});
  EXPECT_NE(outcome.exitStatus, 0);
  // The refused word gets no output line, and the word after it is still judged.
  EXPECT_EQ(outcome.out, "kota 1\nkotek 0\n");
  EXPECT_NE(outcome.err.find("\"кот\" has no cp1250 form"), std::string::npos) << outcome.err;
}

TEST_F(Host, RefusesAPatternWithoutACp1250Form) {
  const Outcome outcome = Run({VESK_LIBRARY_PATH, "日本", "0", "kota"});
  EXPECT_NE(outcome.exitStatus, 0);
  // The pattern is refused before any candidate is judged, so even a good candidate gives no
  // output.
  EXPECT_EQ(outcome.out, "");
  EXPECT_NE(outcome.err.find("has no cp1250 form"), std::string::npos) << outcome.err;
}

TEST_F(Host, RefusesInvalidUtf8) {
  // 0xC5 opens a two-byte UTF-8 sequence, but a line end follows instead of the second byte. The
  // word before it has already been judged and its answer stays.
  const Outcome outcome = Run({VESK_LIBRARY_PATH, "kot", "0"}, "kota\n\xC5\n");
  EXPECT_NE(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.out, "kota 1\n");
  EXPECT_NE(outcome.err.find("has no cp1250 form"), std::string::npos) << outcome.err;
}

TEST_F(Host, ReportsAMissingLibrary) {
  const Outcome outcome = Run({directory_ + "/no-such/Vesk.so", "kot", "0", "kota"});
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_NE(outcome.err.find("cannot load the library"), std::string::npos) << outcome.err;
}

TEST_F(Host, ReportsAFileThatIsNoLibrary) {
  // Run() writes its input to this same path before it starts the child, so the library argument
  // names an existing text file.
  const Outcome outcome = Run({directory_ + "/in", "kot", "0", "kota"}, "not a library\n");
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_NE(outcome.err.find("cannot load the library"), std::string::npos) << outcome.err;
}

TEST_F(Host, ReportsALibraryWithoutTheExports) {
  const Outcome outcome = Run({LIBRARY_WITHOUT_EXPORTS_PATH, "kot", "0", "kota"});
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.out, "");
  // This library loads, so the message has to name the absent function and not a load failure.
  EXPECT_NE(outcome.err.find("does not export SetPattern"), std::string::npos) << outcome.err;
}

TEST_F(Host, TakesALibraryNameWithoutSlashFromTheCurrentDirectory) {
  // Not from the loader's search path, where a system library of that name lives.
  const Outcome outcome = Run({"libc.so.6", "kot", "0", "kota"});
  EXPECT_EQ(outcome.exitStatus, 1);
  // Had the loader found the system's library, loading would have succeeded and the complaint
  // would be about the exports.
  EXPECT_NE(outcome.err.find("cannot load the library libc.so.6"), std::string::npos) << outcome.err;
}

TEST_F(Host, ExplainsItsArguments) {
  // No arguments at all, and then a call without the mode; Run() adds the program name itself.
  for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {VESK_LIBRARY_PATH, "kot"}}) {
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_NE(outcome.err.find("usage: vesk-host LIBRARY PATTERN MODE [CANDIDATE...]"), std::string::npos);
  }
}

TEST_F(Host, RefusesAModeThatIsNoNumber) {
  // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold.
  for (const char* mode : {"x", "-1", "4294967296", ""}) {
    const Outcome outcome = Run({VESK_LIBRARY_PATH, "kot", mode, "kota"});
    EXPECT_EQ(outcome.exitStatus, 2) << mode;
    EXPECT_EQ(outcome.out, "") << mode;
    EXPECT_NE(outcome.err.find("is no whole number"), std::string::npos) << outcome.err;
  }
}

}  // namespace
