// What a screen reader's player hears and meets on the game's screens, on the headless host: the
// announcer's lines screen by screen through a level and an arcade run, and each screen's controls
// in reading order with their roles and lock hints.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "hosts/common/announcer.h"
#include "hosts/common/screen_controls.h"
#include "platform/object.h"
#include "platform/random.h"
#include "tests/keyboard_game.h"

namespace {

class ScreenReaderTest : public KeyboardGameTest {
 protected:
  // The same patterns every run, so what is told can be written down.
  ScreenReaderTest() { platform::seedRandom(19); }

  // After each frame, as the page does: the announcer on what the frame left.
  void afterFrame() override {
    std::string said = announcer.step(engine);
    if (!said.empty()) told[engine.sceneName()].push_back(said);
  }
  // A typed answer, lifted with Enter.
  void answer(const std::string& keys) {
    type(keys + "\n");
    frames(20);
    settle();
  }
  std::string pattern() const { return engine.find("Pattern")->label()->text(); }
  // Each control as "role name: text [hint]" (on for a switch that is on), in reading order.
  std::vector<std::string> controls() const {
    static const char* const kRoles[] = {"heading", "text", "button", "switch"};
    std::vector<std::string> out;
    for (const hosts::ScreenControl& c : hosts::screenControls(engine, nullptr, {})) {
      std::string line =
          std::string(kRoles[static_cast<int>(c.kind)]) + " " + c.name + ": " + c.text;
      if (!c.locked.empty()) line += " [" + c.locked + "]";
      if (c.on) line += " (on)";
      out.push_back(line);
    }
    return out;
  }

  hosts::Announcer announcer;
  std::map<std::string, std::vector<std::string>> told;
};

TEST_F(ScreenReaderTest, EachScreenIsToldAsItArrivesAndThePlayAsItGoes) {
  press("Classic_btn");
  press("normal");
  press("Level1_btn");
  for (int question = 1; question <= 3; ++question) {
    frames(30);  // the dots open a moment after the screen has faded in
    std::string keys = pattern();
    // The second answer starts on a dot the pattern does not start on.
    if (question == 2) keys = std::string(1, keys[0] == '1' ? '2' : '1');
    answer(keys);
  }
  ASSERT_EQ(engine.sceneName(), "Result");
  frames(60);
  // The result's interstitial is closed first.
  if (ads.covering()) press("AdClose");
  press("Home_btn");
  press("Arcade_btn");
  press("easy");
  frames(30);
  answer(pattern());
  // The rest of the run's minute goes by without an answer.
  for (int i = 0; i < 70 && engine.sceneName() == "Arcade"; ++i)
    frames(60);
  settle();
  if (ads.covering()) press("AdClose");
  settle();
  const std::map<std::string, std::vector<std::string>> expected = {
      {"Home", {"Dot Pattern", "Dot Pattern"}},
      {"Classic_screen", {"Classic"}},
      {"chapterScreen", {"Normal"}},
      {"gameScreen",
       {"Level 1. Pattern 1 5 8 . 5 seconds", "Right", "Pattern 4 2 7 ", "Wrong: 4 was next",
        "Pattern 2 3 4 ", "Right"}},
      {"Result", {"Level 1 result. 2 right. 1 wrong. Silver medal"}},
      {"Arcade_Lvl_Difficulty", {"Arcade"}},
      // The next pattern is the same screen again: its score, not its title; the countdown at
      // its tens and its last three seconds, and the run's end when the time is up.
      {"Arcade",
       {"Arcade run. score 0. Pattern 1268. 60 seconds", "Right", "score 100. Pattern 986",
        "50 seconds", "40 seconds", "30 seconds", "20 seconds", "10 seconds", "3 seconds",
        "2 seconds", "1 second", "Time's up"}},
      {"ArcadeResult", {"Run over. score 100. best 100"}},
  };
  EXPECT_EQ(told, expected);
}

// The 4×4 board is told as its screen arrives.
TEST_F(ScreenReaderTest, TheLargerBoardIsToldAsItsScreenArrives) {
  hosts::Announcer fresh;
  ASSERT_TRUE(engine.load("gameScreen_4x"));
  settle();
  // No level was chosen: the level number shows 0.
  EXPECT_EQ(fresh.step(engine), "Level 0. 4 by 4 board. Pattern " + pattern());
}

TEST_F(ScreenReaderTest, ControlsReadTopToBottomWithTheirRolesAndWhatOpensALockedOne) {
  std::vector<std::string> levels = {"heading Title: Normal", "button Level1_btn: 1"};
  for (int level = 2; level <= 20; ++level) {
    const std::string number = std::to_string(level);
    std::string line = "button Level";
    line.append(number).append("_btn: ").append(number);
    line += " [Locked: win a medal in every level before it.]";
    levels.push_back(line);
  }
  struct Screen {
    const char* name;
    std::vector<std::string> controls;
  };
  const std::string unlocking =
      "text Unlocking: 18 gold medals in Normal open Memorize;\n15 in each chapter open the next.";
  const Screen screens[] = {
      {"Home",
       {"heading Title: Dot Pattern", "text Tagline: Remember the pattern. Draw it back.",
        "button Classic_btn: Classic", "button Arcade_btn: Arcade",
        "button HowToPlay_btn: How to play", "button Rate_btn: Rate", "button Exit_btn: Quit",
        "switch Sound_toggle: Mute music"}},
      {"Classic_screen",
       {"heading Title: Classic", "button normal: 1  Normal", "text normal_golds: 0/20 gold",
        "button memorize: 2  Memorize [Locked: 18 gold medals in Normal open it.]",
        "text memorize_golds: Needs 18 gold in Normal",
        "button reverse: 3  Reverse [Locked: 15 gold medals in Memorize open it.]",
        "text reverse_golds: Needs 15 gold in Memorize",
        "button alfabeto: 4  Alfabeto [Locked: 15 gold medals in Reverse open it.]",
        "text alfabeto_golds: Needs 15 gold in Reverse",
        "button advanced: Advanced 4x4 [Locked: 15 gold medals in Alfabeto open it.]",
        "text advanced_golds: Needs 15 gold in Alfabeto", unlocking}},
      {"chapterScreen", levels},
  };
  for (const Screen& screen : screens) {
    ASSERT_TRUE(engine.load(screen.name));
    frames(2);
    EXPECT_EQ(controls(), screen.controls) << screen.name;
  }
}

}  // namespace
