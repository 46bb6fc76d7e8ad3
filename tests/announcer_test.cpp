// What a screen reader's player hears and meets on the game's screens, on the headless host: the
// announcer's lines screen by screen through a level and an arcade run, each dot said back as it is
// taken, each screen's controls in reading order with their roles and lock hints, and a level won
// by pressing the board's dots by name.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "hosts/common/announcer.h"
#include "hosts/common/dot_echo.h"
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
    std::string dot = echo.step(engine);
    if (!dot.empty()) echoed.push_back(dot);
  }
  // A typed answer, lifted with Enter.
  void answer(const std::string& keys) {
    type(keys + "\n");
    frames(20);
    settle();
  }
  std::string pattern() const { return engine.find("Pattern")->label()->text(); }
  // Each control as "role name: text [hint]" (on for a switch that is on), in reading order.
  std::vector<std::string> controls(std::optional<platform::Rect> back = {}) const {
    static const char* const kRoles[] = {"heading", "text", "button", "switch"};
    std::vector<std::string> out;
    for (const hosts::ScreenControl& c : hosts::screenControls(engine, nullptr, back)) {
      std::string line =
          std::string(kRoles[static_cast<int>(c.kind)]) + " " + c.name + ": " + c.text;
      if (!c.locked.empty()) line += " [closed]";
      if (c.on) line += " (on)";
      out.push_back(line);
    }
    return out;
  }

  hosts::Announcer announcer;
  hosts::DotEcho echo;
  std::map<std::string, std::vector<std::string>> told;
  std::vector<std::string> echoed;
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
      // Every pattern as separate dots; a question's countdown at its opening and its last three
      // seconds.
      {"gameScreen",
       {"Level 1. Pattern 1, 5, 8. time left, 5 seconds", "Right", "Pattern 4, 2, 7",
        "Wrong: 4 was next", "Pattern 2, 3, 4", "Right"}},
      {"Result", {"Level 1 result. 2 right. 1 wrong. Silver medal, new best"}},
      {"Arcade_Lvl_Difficulty", {"Arcade"}},
      // The next pattern is the same screen again: its score, not its title; the run's clock at
      // its tens and each of its last five seconds, and the run's end when the time is up.
      {"Arcade",
       {"Arcade run. score 0. Pattern 1, 2, 6, 8. time left, 60 seconds", "Right",
        "score 100. Pattern 9, 8, 6", "time left, 50 seconds", "time left, 40 seconds",
        "time left, 30 seconds", "time left, 20 seconds", "time left, 10 seconds",
        "time left, 5 seconds", "time left, 4 seconds", "time left, 3 seconds",
        "time left, 2 seconds", "time left, 1 second", "Time's up"}},
      {"ArcadeResult", {"Run over. score 100, new best. best 100"}},
  };
  EXPECT_EQ(told, expected);
  // Each dot the game took, once: the second answer's wrong first dot ends it.
  const std::vector<std::string> dots = {"1", "5", "8", "1", "2", "3", "4", "1", "2", "6", "8"};
  EXPECT_EQ(echoed, dots);
}

// The 4×4 board is told as its screen arrives.
TEST_F(ScreenReaderTest, TheLargerBoardIsToldAsItsScreenArrives) {
  hosts::Announcer fresh;
  PatternNumberGenerator4x::ProgramxState::fqs = 6;
  PatternNumberGenerator4x::ProgramxState::sqs = 6;
  PatternNumberGenerator4x::ProgramxState::tqs = 6;
  ASSERT_TRUE(engine.load("gameScreen_4x"));
  settle();
  // No level was chosen: the level number shows 0. Numbers of two digits stay whole.
  EXPECT_EQ(pattern(), "5 4 11 13 3 2 ");
  EXPECT_EQ(fresh.step(engine), "Level 0. 4 by 4 board. Pattern 5, 4, 11, 13, 3, 2");
}

TEST_F(ScreenReaderTest, ControlsReadTopToBottomWithTheirRolesAndWhatOpensALockedOne) {
  // Level 1 has a silver medal, so level 2 is open.
  store.set("mygame_level1", 2);
  std::vector<std::string> levels = {"button Back: Back", "heading Title: Normal",
                                     "button Level1_btn: Level 1, silver",
                                     "button Level2_btn: Level 2"};
  for (int level = 3; level <= 20; ++level) {
    levels.push_back("button Level" + std::to_string(level) + "_btn: Level " +
                     std::to_string(level) +
                     ", Locked: win a medal in every level before it. [closed]");
  }
  struct Screen {
    const char* name;
    std::vector<std::string> controls;
  };
  const std::string unlocking =
      "text Unlocking: 18 gold medals in Normal open Memorize;\n15 in each chapter open the next.";
  const Screen screens[] = {
      {"Classic_screen",
       {"button Back: Back", "heading Title: Classic", "button normal: 1  Normal",
        "text normal_golds: 0/20 gold",
        "button memorize: 2  Memorize, Locked: 18 gold medals in Normal open it. [closed]",
        "text memorize_golds: Needs 18 gold in Normal",
        "button reverse: 3  Reverse, Locked: 15 gold medals in Memorize open it. [closed]",
        "text reverse_golds: Needs 15 gold in Memorize",
        "button alfabeto: 4  Alfabeto, Locked: 15 gold medals in Reverse open it. [closed]",
        "text alfabeto_golds: Needs 15 gold in Reverse",
        "button advanced: Advanced 4x4, Locked: 15 gold medals in Alfabeto open it. [closed]",
        "text advanced_golds: Needs 15 gold in Alfabeto", unlocking}},
      {"chapterScreen", levels},
  };
  for (const Screen& screen : screens) {
    ASSERT_TRUE(engine.load(screen.name));
    frames(2);
    EXPECT_EQ(controls(platform::Rect{0, 0, 40, 40}), screen.controls) << screen.name;
  }
}

// The question screens: one heading, the pattern as dots, the time left, and the board's dots in
// board order (with their letters in the letter chapter) and the control that lifts the finger;
// the result screens with their one heading and each count read with its caption.
TEST_F(ScreenReaderTest, QuestionsAndResultsReadAsTheyAreDrawn) {
  const platform::Rect back{0, 0, 40, 40};
  press("Classic_btn");
  press("normal");
  press("Level1_btn");
  std::vector<std::string> question = {"button Back: Back", "heading LevelNumber: Level 1",
                                       "text Timer: time left, 5 seconds", "text Pattern: 1, 5, 8"};
  for (int dot = 1; dot <= 9; ++dot)
    question.push_back("button Dot" + std::to_string(dot) + ": " + std::to_string(dot));
  question.push_back("button Done: Done");
  EXPECT_EQ(controls(back), question);

  struct Screen {
    const char* name;
    std::vector<std::string> controls;
  };
  const Screen screens[] = {
      {"Arcade",
       {"button Back: Back", "heading Score: Score 0", "text HighScore: Best 0",
        "text Timer: time left, 60 seconds", "text Pattern: 4"}},
      {"Result",
       {"button Back: Back", "heading LevelNumber: Level 1", "text Medal: No medal",
        "text Answer1: Wrong", "text Answer2: Wrong", "text Answer3: Wrong",
        "text RightCnt: Right 0", "text WrongCnt: Wrong 3", "button Retry_btn: Retry",
        "button Next_btn: Next level", "button Chapter_btn: Levels", "button Home_btn: Home"}},
      {"ArcadeResult",
       {"button Back: Back", "heading Title: Run over",
        "text RunEnd: The finger was lifted mid-pattern.", "text Score: Score 0",
        "text HighScore: Best 0", "button Retry_btn: Play again",
        "button Difficulty_btn: Difficulty", "button Home_btn: Home"}},
      {"Arcade_Lvl_Difficulty",
       {"button Back: Back", "heading Title: Arcade",
        "text Rules: 60 seconds, as many patterns as you can.\nOne wrong dot ends the run.",
        "button easy: Easy, best 0", "button medium: Medium, best 0", "button hard: Hard, best 0"}},
  };
  for (const Screen& screen : screens) {
    ASSERT_TRUE(engine.load(screen.name));
    frames(2);
    std::vector<std::string> read = controls(back);
    // The board reads as on the classic question.
    if (read.size() > 10 && read[read.size() - 10] == "button Dot1: 1")
      read.resize(read.size() - 10);
    EXPECT_EQ(read, screen.controls) << screen.name;
  }

  // The letter chapter names each dot by its number and its letter, says a dot taken so, and
  // writes the dot that was due as its pattern does, in its letter.
  chapterNumber4::chapterNumberHolder4State::chapterNumber = 4;
  ASSERT_TRUE(engine.load("gameScreenTest4"));
  frames(2);
  if (ads.covering()) press("AdClose");  // the result screens' interstitial
  std::vector<std::string> read = controls();
  ASSERT_GE(read.size(), 10u);
  EXPECT_EQ(read[read.size() - 10], "button Dot1: 1, A");
  EXPECT_EQ(read[read.size() - 2], "button Dot9: 9, I");
  frames(30);
  const char due = pattern().front();
  const bool first = due == 'A';
  type(first ? "b" : "a");
  frames(2);

  ASSERT_FALSE(echoed.empty());
  EXPECT_EQ(echoed.back(), first ? "2, B" : "1, A");
  EXPECT_EQ(engine.find("Outcome")->label()->text(), std::string("Wrong: ") + due + " was next");
}

// The board's dots pressed by name, as a screen reader's double tap presses them: level 1 won
// with gold, each dot said back once; "Done" in the middle of a pattern is a lift.
TEST_F(ScreenReaderTest, DotsPressedByNameWinLevelOneAndDoneLifts) {
  press("Classic_btn");
  press("normal");
  press("Level1_btn");
  for (int question = 1; question <= 3; ++question) {
    ASSERT_EQ(engine.sceneName(), "gameScreen");
    frames(30);
    echoed.clear();
    const std::string dots = pattern();
    std::vector<std::string> said;
    for (char dot : dots) {
      if (dot == ' ') continue;
      EXPECT_TRUE(frame.keyboard().press(std::string("Dot") + dot));
      said.emplace_back(1, dot);
      frames(1);
    }
    frames(20);
    settle();
    EXPECT_EQ(echoed, said) << "question " << question;
  }
  ASSERT_EQ(engine.sceneName(), "Result");
  EXPECT_EQ(field("statistics_setter.correctAnswerCount"), "3");
  EXPECT_EQ(store.get("mygame_level1"), 3);

  press("Retry_btn");
  frames(30);
  EXPECT_TRUE(frame.keyboard().press(std::string("Dot") + pattern()[0]));
  frames(2);
  EXPECT_TRUE(frame.keyboard().press("Done"));
  frames(20);
  settle();
  EXPECT_EQ(field("statistics_setter.correctAnswerCount"), "0");
  EXPECT_EQ(field("Result_display.questionCount"), "3") << "the lifted question is over";
  // Tab goes past the board (the keyboard types its dots): from "Done" to the back button, and
  // round to it again.
  frame.showBackButton(true);
  frames(1);
  for (int tab = 0; tab < 2; ++tab) {
    frame.keyboard().key({Key::Kind::Tab});
    frames(1);
    ASSERT_TRUE(frame.keyboard().focused());
    EXPECT_EQ(frame.keyboard().focused()->name, "Back");
  }
}

}  // namespace
