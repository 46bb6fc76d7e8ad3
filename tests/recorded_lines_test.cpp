// The runner's backlog of log lines and device calls: bounded, and saying so when it dropped some.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "hosts/headless/recorded_lines.h"
#include "tests/runner_scenes.h"
#include "tools/sim/scenario_runner.h"

namespace {

using hosts::headless::RecordedLines;

TEST(RecordedLines, KeepsTheLatestAndCountsWhatWent) {
  RecordedLines recorded;
  for (std::size_t i = 0; i < RecordedLines::kKept + 3; ++i)
    recorded.add("line " + std::to_string(i));
  EXPECT_EQ(recorded.dropped(), 3u);
  ASSERT_EQ(recorded.lines().size(), RecordedLines::kKept);
  EXPECT_EQ(recorded.lines().front(), "line 3");
  EXPECT_EQ(recorded.take().back(), "line " + std::to_string(RecordedLines::kKept + 2));
  EXPECT_EQ(recorded.dropped(), 0u);
  EXPECT_TRUE(recorded.lines().empty());
}

// A script that lets the log pile up past the backlog: `print log` says how many lines went
// before the ones it prints, and a failed expect says so too.
TEST(RecordedLines, TheRunnerSaysWhenItDroppedLogLines) {
  std::string script = "start\n";
  for (std::size_t i = 0; i < RecordedLines::kKept + 2; ++i)
    script += "ad close\n";
  const std::string note = "# 2 earlier lines dropped: the runner keeps the latest " +
                           std::to_string(RecordedLines::kKept) + " not yet printed";
  const std::string line = "log \"ad close: no interstitial is showing\"";
  auto run = [](const std::string& text, std::string& out, std::string& err) {
    sim::RunnerOptions options;
    options.registerScenes = registerRunnerScenes;
    std::istringstream in(text);
    std::ostringstream answers, errors;
    int status = sim::runScenario(in, answers, errors, options);
    out = answers.str();
    err = errors.str();
    return status;
  };

  std::string out, err;
  ASSERT_EQ(run(script + "print log\nprint log\n", out, err), sim::kScenarioPassed) << err;
  std::istringstream printed(out);
  std::string first, second;
  std::getline(printed, first);
  std::getline(printed, second);
  EXPECT_EQ(first, note);
  EXPECT_EQ(second, line);
  // Everything printed once: the second print has nothing left, the note included.
  EXPECT_EQ(out.size(), note.size() + 1 + (line.size() + 1) * RecordedLines::kKept);

  EXPECT_EQ(run(script + "expect log \"time is up\"\n", out, err), sim::kScenarioFailed);
  EXPECT_NE(err.find("got " + note + "; " + line), std::string::npos) << err.substr(0, 300);
}

}  // namespace
