// A long session through the scenario runner: thousands of classic levels and arcade runs in one
// run, with the process's resident memory sampled as it goes, to show that nothing piles up.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

#include "screens/game_scenes.h"
#include "tools/sim/scenario_runner.h"

namespace {

constexpr int kSampleEvery = 1000;
// Right patterns in each arcade run before the lifted finger that ends it.
constexpr int kPatternsPerRun = 2;

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The dots of a `print text Pattern` answer: the digits inside its quotes, in order.
std::string dotsOf(const std::string& answer) {
  std::string dots;
  const auto open = answer.find('"');
  for (auto i = open == std::string::npos ? answer.size() : open; i < answer.size(); ++i) {
    if (answer[i] >= '1' && answer[i] <= '9') dots += answer[i];
  }
  return dots;
}

// A player that writes the script as the run goes: the runner reads it line by line through this
// buffer, and each time it wants a line the player has seen the answers of the previous ones. The
// patterns are read off the screen, so every level is played right whatever the random source.
class Player final : public std::streambuf {
 public:
  Player(benchmark::State& state, std::ostringstream& answers, int levels, int runs)
      : state_(state), answers_(answers), levels_(levels), runs_(runs) {
    sample("rss_MB_start");
    queue({"start", "click Classic_btn", "settle", "click normal", "settle", "click Level1_btn",
           "settle"});
    askPattern();
  }

  int levelsPlayed() const { return levelsPlayed_; }
  int runsPlayed() const { return runsPlayed_; }
  // From the start of the run to its latest sample, while the runner still holds everything.
  double growth() const { return latest_ - first_; }

 private:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (lines_.empty()) plan();
    answers_.str("");
    if (lines_.empty()) return traits_type::eof();
    current_ = std::move(lines_.front()) + '\n';
    lines_.pop_front();
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(*gptr());
  }

  void queue(std::initializer_list<std::string> lines) {
    for (const auto& line : lines)
      lines_.push_back(line);
  }

  void askPattern() {
    queue({"print text Pattern"});
    awaitingPattern_ = true;
  }

  void drawPattern(const std::string& dots) {
    std::string draw = "draw";
    for (char dot : dots)
      draw += std::string(" ") + dot;
    queue({"wait 0.3", draw, "lift", "settle"});
  }

  // The next lines, once the ones before have run.
  void plan() {
    if (awaitingPattern_) {
      awaitingPattern_ = false;
      const std::string dots = dotsOf(answers_.str());
      if (levelsPlayed_ < levels_) {
        drawPattern(dots);
        ++questions_;
      } else if (patterns_ < kPatternsPerRun) {
        drawPattern(dots);
        ++patterns_;
        askPattern();
      } else {
        // A finger lifted after one dot ends the run.
        queue({"wait 0.3", std::string("touch down Dot") + dots.substr(0, 1), "lift", "settle",
               "expect scene ArcadeResult",
               "expect text Score \"" + std::to_string(100 * kPatternsPerRun) + "\""});
        patterns_ = 0;
        ++runsPlayed_;
        if (runsPlayed_ % kSampleEvery == 0) sample("rss_MB_runs_" + thousands(runsPlayed_));
        if (runsPlayed_ < runs_) {
          queue({"click Retry_btn", "settle"});
          askPattern();
        }
      }
      return;
    }
    if (levelsPlayed_ >= levels_) return;
    if (questions_ < 3) {
      askPattern();
      return;
    }
    queue({"expect scene Result", "expect text RightCnt \"3\"", "expect store mygame_level1 3"});
    questions_ = 0;
    ++levelsPlayed_;
    if (levelsPlayed_ % kSampleEvery == 0) sample("rss_MB_levels_" + thousands(levelsPlayed_));
    if (levelsPlayed_ < levels_) {
      queue({"click Retry_btn", "settle"});
    } else if (runs_ > 0) {
      queue({"start", "click Arcade_btn", "settle", "click easy", "settle"});
    } else {
      return;
    }
    askPattern();
  }

  static std::string thousands(int count) {
    char name[16];
    std::snprintf(name, sizeof name, "%03dk", count / 1000);
    return name;
  }

  void sample(const std::string& name) {
    latest_ = residentMegabytes();
    state_.counters[name] = latest_;
    if (first_ < 0) first_ = latest_;
  }

  benchmark::State& state_;
  std::ostringstream& answers_;
  const int levels_;
  const int runs_;
  std::deque<std::string> lines_;
  std::string current_;
  bool awaitingPattern_ = false;
  int questions_ = 0;
  int patterns_ = 0;
  int levelsPlayed_ = 0;
  int runsPlayed_ = 0;
  double first_ = -1;
  double latest_ = 0;
};

// Arguments: classic levels, then arcade runs, all in one runner with its store in memory.
void BM_SoakThroughRunner(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  const int runs = static_cast<int>(state.range(1));
  for (auto _ : state) {
    std::ostringstream answers;
    Player player(state, answers, levels, runs);
    std::istream script(&player);
    std::ostringstream errors;
    sim::RunnerOptions options;
    options.registerScenes = screens::registerGameScenes;
    options.seed = 1;
    const int status = sim::runScenario(script, answers, errors, options);
    if (status != sim::kScenarioPassed) {
      state.SkipWithError(("the soak script stopped: " + errors.str()).c_str());
      break;
    }
    if (player.levelsPlayed() != levels || player.runsPlayed() != runs) {
      state.SkipWithError("the soak script ended early");
      break;
    }
    state.counters["rss_MB_growth"] = player.growth();
  }
}
BENCHMARK(BM_SoakThroughRunner)
    ->Args({1000, 1000})
    ->Args({10000, 10000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
