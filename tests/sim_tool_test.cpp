// The dotpattern-sim executable itself: its flags, exit statuses and messages, scripts on standard
// input, and a store file kept between two runs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/scenario_runs.h"

namespace {

namespace fs = std::filesystem;
using testing_support::scenarios::readFile;
using testing_support::scenarios::RunResult;

// Runs the built executables through the shell and compares exit status, standard output and
// standard error with exact expectations. The fixture gives a test its own folder; sim() hands the
// simulator's path to run(), which quotes the command, sends both outputs to files in that folder,
// feeds the script through a pipe and reads the files back once the process has ended. The last
// test calls sim() twice on one store file, so what the second run prints can only have come from
// disk.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  // Within single quotes the shell takes all but the quote itself literally, so a quote closes the
  // string, adds an escaped one and reopens it: it's becomes 'it'\''s'.
  for (char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class SimTool : public testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep tests running in parallel processes out of each other's
    // folders.
    dir = fs::temp_directory_path() /
          ("dotpattern-sim-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the tool with `script` on its standard input.
  RunResult sim(const std::vector<std::string>& args, const std::string& script) {
    return run(DOTPATTERN_SIM, args, script);
  }

  // A pipe opened for writing carries only the child's input, hence the two output files. A later
  // call overwrites them, so their contents are copied into the result before returning.
  RunResult run(const std::string& program, const std::vector<std::string>& args,
                const std::string& script) {
    std::string command = shellQuoted(program);
    for (const auto& arg : args)
      command += " " + shellQuoted(arg);
    command +=
        " >" + shellQuoted((dir / "out").string()) + " 2>" + shellQuoted((dir / "err").string());
    // The tool may stop reading at a failing line; a write after that must not kill the test.
    auto previous = std::signal(SIGPIPE, SIG_IGN);
    FILE* pipe = ::popen(command.c_str(), "w");
    RunResult result;
    if (pipe == nullptr) {
      std::signal(SIGPIPE, previous);
      ADD_FAILURE() << "cannot start " << command;
      return result;
    }
    // The count written is not checked, because a tool that stops at a failing line legitimately
    // leaves the rest unread.
    std::fwrite(script.data(), 1, script.size(), pipe);
    // Closing flushes what is still buffered, signals end of input and waits for the exit. SIGPIPE
    // must stay ignored until then, and the output files are complete only afterwards.
    const int raw = ::pclose(pipe);
    std::signal(SIGPIPE, previous);
    // -1 cannot be mistaken for an exit status, which lies between 0 and 255.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = readFile(dir / "out");
    result.err = readFile(dir / "err");
    return result;
  }
};

struct ToolCase {
  const char* what;
  std::vector<std::string> args;
  std::string script;
  int status;
  std::string out;
  std::string err;
};

TEST_F(SimTool, ExitStatusesAndMessages) {
  const std::string usage =
      "usage: dotpattern-sim [--store PATH] [--seed N] [--render [--phone[=RATIO]] [--still] "
      "[--check-repaint]] [SCRIPT | -] | --version\n";
  // Status 1 means a well-formed script failed while running, 2 that a command or flag was not
  // understood. Blank and comment lines count in the reported line number, and the empty output
  // shows that a print after the failing line never ran.
  const ToolCase cases[] = {
      {"passes",
       {"-"},
       "start\nprint text Title\nexpect scene Home\n",
       0,
       "text Title \"Dot Pattern\"\n",
       ""},
      {"reads stdin without a script",
       {"--seed", "3"},
       "start\nprint scene\n",
       0,
       "scene Home\n",
       ""},
      {"failed expect",
       {"-"},
       "start\n\nexpect text Title \"Dot\"\nprint scene\n",
       1,
       "",
       "line 3: expected text Title \"Dot\", got text Title \"Dot Pattern\"\n"},
      {"no scene yet",
       {"-"},
       "# nothing started\nprint text Title\n",
       1,
       "",
       "line 2: no scene is running (use start)\n"},
      {"unknown scene", {"-"}, "start Nowhere\n", 1, "", "line 1: no scene Nowhere\n"},
      {"not a command",
       {"-"},
       "start\nfly away\nprint scene\n",
       2,
       "",
       "line 2: not a command: fly away\n"},
      {"unterminated quote",
       {"-"},
       "start\nexpect text Title \"Dot\n",
       2,
       "",
       "line 2: not a command: expect text Title \"Dot (unterminated quote)\n"},
      {"unknown expect",
       {"-"},
       "start\nexpect colour red\n",
       2,
       "",
       "line 2: not a command: expect colour red\n"},
      {"bad seed",
       {"--seed", "x"},
       "",
       2,
       "",
       "dotpattern-sim: --seed needs a whole number from 0 to 4294967295, got x\n" + usage},
      {"two scripts",
       {"a.sim", "b.sim"},
       "",
       2,
       "",
       "dotpattern-sim: one script at most, got a.sim and b.sim\n" + usage},
  };
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult run = sim(c.args, c.script);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// What the store keeps survives the process; what the game holds in memory does not.
// Both executables name the one version the build knows and, built from a checkout, the
// revision.
TEST_F(SimTool, VersionLine) {
  // The pattern covers only what follows the name and version, and must match it to the end,
  // newline included.
  const std::regex revision(DOTPATTERN_FROM_CHECKOUT ? R"( \(git [0-9a-f]{12}(-dirty)?\)\n)"
                                                     : R"(\n)");
  for (const std::string program : {DOTPATTERN_SIM, DOTPATTERN_GAME}) {
    SCOPED_TRACE(program);
    const RunResult result = run(program, {"--version"}, "");
    const std::string name = fs::path(program).filename().string() + " " + DOTPATTERN_VERSION;
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // This has to stop the test on failure, since substr below throws when the output is shorter
    // than the name.
    ASSERT_TRUE(result.out.starts_with(name)) << result.out;
    EXPECT_TRUE(std::regex_match(result.out.substr(name.size()), revision)) << result.out;
  }
}

TEST_F(SimTool, StoreFileSurvivesASecondRun) {
  const std::string store = (dir / "store.db").string();
  const RunResult first = sim({"--store", store, "-"}, R"(start
store mygame_level1 3
click Arcade_btn
settle
click easy
expect field highScoreSetter.selectedDifficulty 1
)");
  ASSERT_EQ(first.status, 0) << first.err;

  // Printing before start shows the value comes from the file. The difficulty, 1 at the end of the
  // first run, is expected back at 0.
  const RunResult second = sim({"--store", store}, R"(print store mygame_level1
start
expect field highScoreSetter.selectedDifficulty 0
)");
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, "store mygame_level1 3\n");
}

}  // namespace
