// Scenario tests: the recorded scripts replayed against their answers, and the runner's script
// language on small screens of its own (interstitials on game time, locales, escapes, echo).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/game_field.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/shared.h"
#include "screens/game_scenes.h"
#include "tests/runner_scenes.h"
#include "tests/scenario_runs.h"
#include "tools/sim/scenario_runner.h"

namespace {

namespace fs = std::filesystem;
using testing_support::scenarios::readFile;
using testing_support::scenarios::RunResult;

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// A line diff of the two texts ("  " same, "- " only expected, "+ " only actual), so a changed
// answer shows where it is among the others.
std::string lineDiff(const std::string& expected, const std::string& actual) {
  const auto a = splitLines(expected);
  const auto b = splitLines(actual);
  std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
  for (std::size_t i = a.size(); i-- > 0;) {
    for (std::size_t j = b.size(); j-- > 0;) {
      common[i][j] =
          a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  std::string diff = "--- expected\n+++ actual\n";
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      diff += "  " + a[i++] + "\n";
      ++j;
    } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
      diff += "- " + a[i++] + "\n";
    } else {
      diff += "+ " + b[j++] + "\n";
    }
  }
  if (a == b) diff += "(the texts differ only in their final newline)\n";
  return diff;
}

RunResult runScript(const std::string& script,
                    std::function<void(platform::SceneRegistry&)> scenes = registerRunnerScenes,
                    std::string storePath = "", bool echo = false) {
  sim::RunnerOptions options;
  options.storePath = std::move(storePath);
  options.seed = 1;
  options.registerScenes = std::move(scenes);
  options.echo = echo;
  std::istringstream in(script);
  std::ostringstream out, err;
  RunResult result;
  result.status = sim::runScenario(in, out, err, options);
  result.out = out.str();
  result.err = err.str();
  return result;
}

// --- The recorded scenarios ---

const fs::path kScenarioDir = DOTPATTERN_SCENARIO_DIR;

// Scripts of the script language run on the runner's own screens ("runner/"), scripts of play
// on the game's ("game/").
std::vector<std::string> scenarioNames() {
  std::vector<std::string> names;
  for (const char* folder : {"runner", "game"}) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kScenarioDir / folder, error)) {
      if (entry.path().extension() == ".sim") {
        names.push_back(std::string(folder) + "/" + entry.path().stem().string());
      }
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::function<void(platform::SceneRegistry&)> scenesFor(const std::string& name) {
  if (name.starts_with("game/")) return screens::registerGameScenes;
  return registerRunnerScenes;
}

// "# exit N" on the first line names the status the script ends with; 0 without it.
int expectedStatus(const std::string& script) {
  const std::string header = "# exit ";
  if (script.rfind(header, 0) != 0) return 0;
  return std::stoi(script.substr(header.size()));
}

TEST(ScenarioDirectory, HoldsScripts) {
  EXPECT_FALSE(scenarioNames().empty()) << "no .sim files in " << kScenarioDir;
}

class Scenario : public testing::TestWithParam<std::string> {};

// Each NAME.sim must print exactly NAME.out and end with its header's status; a NAME.err beside
// it holds what must appear on standard error.
TEST_P(Scenario, PrintsRecordedAnswers) {
  const fs::path base = kScenarioDir / GetParam();
  const std::string script = readFile(base.string() + ".sim");
  const RunResult run = runScript(script, scenesFor(GetParam()));

  EXPECT_EQ(run.status, expectedStatus(script)) << "stderr: " << run.err;
  const std::string expected = readFile(base.string() + ".out");
  if (run.out != expected) {
    ADD_FAILURE() << GetParam() << ".sim printed other answers than " << GetParam() << ".out\n"
                  << lineDiff(expected, run.out);
  }
  const fs::path errFile = base.string() + ".err";
  if (fs::exists(errFile)) {
    EXPECT_EQ(run.err, readFile(errFile));
  } else {
    EXPECT_EQ(run.err, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, testing::ValuesIn(scenarioNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// --- The runner on screens made for it ---

// A screen that buys a break: an interstitial loaded on creation and shown by a button in the
// lower right corner, seen through a camera that leaves bars at the sides. It also shows a price
// in the device's number format and a label with characters that need escaping.
class AdBreak final : public platform::Component {
 public:
  static inline platform::Field<platform::Shared<platform::Interstitial>> interstitial{
      "TestAds.interstitial", nullptr};

  void onCreate() override {
    auto& ads = platform::engine().ads();
    ads.initialize("test-app");
    interstitial = ads.createInterstitial("test-unit");
    interstitial->onClosed([] { platform::log("ad closed"); });
    interstitial->load(ads.defaultRequest());
    // The field, not the screen, owns the interstitial, as the game keeps one between screens.
    button()->addClickListener([] { interstitial->show(); });
  }
};

class Clock final : public platform::Component {
 public:
  void onFrame() override {
    label()->setText(platform::shortest(static_cast<float>(platform::engine().time())));
  }
};

// An interstitial that comes up by itself half a second into the screen, over a button the player
// may be holding; the screen logs the button's clicks and the back key the game is given.
class AdLater final : public platform::Component {
 public:
  AdLater() {
    defineOperation("Show", [] { AdBreak::interstitial->show(); });
  }
  void onCreate() override {
    auto& ads = platform::engine().ads();
    AdBreak::interstitial = ads.createInterstitial("later-unit");
    AdBreak::interstitial->onClosed([] { platform::log("ad closed"); });
    AdBreak::interstitial->load(ads.defaultRequest());
    invoke("Show", 0.5f);
  }
  void onFrame() override {
    if (platform::input().backWentDown()) platform::log("back key");
  }
};

void registerTestScenes(platform::SceneRegistry& scenes) {
  scenes.add("AdLater", [](platform::Scene& scene) {
    scene.add("MainCamera").add<platform::Camera>();
    scene.add("Ads").add<AdLater>();
    scene.add("Play_btn").makeButton({80, 1000, 120, 120}, "Play").addClickListener([] {
      platform::log("play clicked");
    });
  });
  scenes.add("AdBreak", [](platform::Scene& scene) {
    scene.add("MainCamera").add<platform::Camera>().viewport = {0.1f, 0, 0.8f, 1};
    auto& show = scene.add("Show_btn");
    show.makeButton({600, 1100, 100, 100}, "Show");
    show.add<AdBreak>();
    scene.add("Price").makeLabel({0, 0, 300, 100},
                                 platform::formatFixed(59.98, platform::engine().numberFormat()));
    scene.add("Quote").makeLabel({0, 100, 300, 100}, "say \"hi\" \\ bye");
    auto& clock = scene.add("Clock");
    clock.makeLabel({0, 200, 300, 100}, "0");
    clock.add<Clock>();
  });
}

TEST(Runner, ShowsAndClosesInterstitialsOnGameTime) {
  const RunResult run = runScript(R"(screen 1000 1000
start AdBreak
expect field TestAds.interstitial set
expect viewport 0.1 0 0.8 1
# Not loaded yet: the network refuses and says so.
click Show_btn
print log
wait 1
click Show_btn
print ad
print text Clock
# The interstitial holds the game: no time passes and clicks do not reach the screen.
wait 0.5
click Show_btn
print text Clock
ad close
expect ad none 1
expect log "ad closed"
frame
print text Clock
ad close
print log
# A restart forgets the interstitial but keeps the count and the new load time.
ad delay 0.2
start AdBreak
wait 0.2
click Show_btn
print ad
start AdBreak
print ad
)",
                                  registerTestScenes);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, R"(log "ads: interstitial test-unit is not loaded; show ignored"
ad shown 1
text Clock "1.0333334"
text Clock "1.0333334"
text Clock "1.0666667"
log "ad close: no interstitial is showing"
ad shown 2
ad none 2
)");
}

// The script plays through the host frame, as a finger on a phone does: the card takes the input
// it covers and the back key closes it, a lift under the card ends the game's stroke once the card
// is gone, and while the screen has another shape than the one laid out the finger lands through
// the letterbox.
TEST(Runner, PlaysThroughTheHostFrame) {
  const RunResult run = runScript(R"(ad delay 0
screen 1000 1000
start AdLater
touch down Play_btn
wait 0.5
expect ad shown 1
lift
back
expect ad none 1
expect log "ad closed"
print log
frame
print log
back
print log
screen 1000 2000
click Play_btn
print log
)",
                                  registerTestScenes);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, R"(log "play clicked"
log "back key"
log "play clicked"
)");
}

TEST(Runner, TakesTheLocaleFromTheNextScene) {
  const RunResult run = runScript(R"(locale de
start AdBreak
expect text Price "59,98"
locale en-GB
expect text Price "59,98"
start AdBreak
expect text Price "59.98"
)",
                                  registerTestScenes);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST(Runner, QuotesAndComparesTextWithEscapes) {
  RunResult run = runScript(R"(start AdBreak
print text Quote
expect text Quote "say \"hi\" \\ bye"  # the same words, written another way
expect   text   Quote   "say \"hi\" \\ bye"
expect text Quote say
)",
                            registerTestScenes);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "text Quote \"say \\\"hi\\\" \\\\ bye\"\n");
  EXPECT_EQ(run.err,
            "line 5: expected text Quote say, got text Quote \"say \\\"hi\\\" \\\\ bye\"\n");
}

TEST(Runner, EchoesEachCommandBeforeItsAnswers) {
  const RunResult run = runScript("# a comment\nstart\n\nprint scene   # trailing\n",
                                  registerRunnerScenes, "", /*echo=*/true);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "> start\n> print scene   # trailing\nscene Home\n");
}

// Numbers far beyond any real script stop the run at once with the limit, instead of playing
// for hours or asking for a picture of gigabytes; the limits themselves are allowed.
TEST(Runner, RefusesFrameCountsHoldsWaitsAndScreensBeyondTheirLimits) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"frame 2147483647", "at most 18000 frames (5 minutes of game time) at once"},
      {"back hold 2147483647", "at most 18000 frames (5 minutes of game time) at once"},
      {"wait 300.5", "at most 300 seconds (5 minutes of game time) at once"},
      {"screen 100000 100000", "at most 8192 pixels a side"},
      {"screen 720 8193", "at most 8192 pixels a side"},
  };
  for (const auto& c : cases) {
    const RunResult run = runScript(std::string("start\n") + c.line + "\nprint scene\n");
    EXPECT_EQ(run.status, sim::kScenarioBadCommand) << c.line;
    EXPECT_EQ(run.err, std::string("line 2: ") + c.line + ": " + c.error + "\n");
    EXPECT_EQ(run.out, "");
  }
  const RunResult within =
      runScript("screen 8192 8192\nstart\nframe 18000\nback hold 18000\nwait 300\nprint scene\n");
  EXPECT_EQ(within.status, sim::kScenarioPassed) << within.err;
}

// The order of the recorded lines is checked: an expect consumes everything up to its line.
TEST(Runner, ExpectsConsumeRecordedLinesInOrder) {
  const RunResult run = runScript(R"(start
toggle Sound_toggle
toggle Sound_toggle
expect mute false
expect mute true
)");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "line 5: expected mute true, got no device calls\n");
}

}  // namespace
