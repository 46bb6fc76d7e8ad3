// Question screens of the three modes for tests, and a finger that draws on their dots.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/arcade_program.h"
#include "core/program.h"
#include "core/programx.h"
#include "core/scene_names.h"
#include "play/countdown_script.h"
#include "play/game_script.h"
#include "play/result_display.h"
#include "play/touch_detect.h"
#include "tests/engine_fixture.h"

namespace testing_support {

namespace scene = core::scene;

enum class Mode { Classic, Advanced, Arcade };

inline const char* questionScreen(Mode mode) {
  return mode == Mode::Classic    ? scene::kQuestion
         : mode == Mode::Advanced ? scene::kAdvancedQuestion
                                  : scene::kArcadeQuestion;
}

// The mode a question screen of these tests plays; every other name is a classic chapter's.
inline Mode modeOf(const std::string& name) {
  return name == scene::kAdvancedQuestion ? Mode::Advanced
         : name == scene::kArcadeQuestion ? Mode::Arcade
                                          : Mode::Classic;
}

// Round dots on a grid, numbered row by row, each half as wide as the grid's step; a drawn dot
// shows the picture "drawn".
template <class DotKind>
void addDots(platform::Scene& scene, int side) {
  const float step = side == 3 ? 200 : 160;
  const float size = step / 2;
  const float left = platform::kDesignWidth / 2 - step * static_cast<float>(side - 1) / 2;
  for (int n = 1; n <= side * side; ++n) {
    const int column = (n - 1) % side, row = (n - 1) / side;
    float x = left + static_cast<float>(column) * step;
    float y = 480 + static_cast<float>(row) * step;
    auto& object = scene.add("Dot" + std::to_string(n));
    object.makeButton({x - size / 2, y - size / 2, size, size}).hitShape =
        platform::HitShape::Circle;
    auto& dot = object.add<DotKind>();
    dot.number = n;
    dot.image.name = "drawn";
  }
}

// What a question screen holds besides its pattern, its dots and its clock.
struct QuestionParts {
  // The clock's object stands before the dots, as on the game's own screens, so the clock steps
  // first in a frame; otherwise the dots step first.
  bool clockFirst = false;
  // The mode's sequencer, which moves on once the answer is judged; without it the judged
  // answer stays for the test to read.
  bool sequencer = false;
  // The question-number label, on the classic screens only.
  bool questionNumber = false;
};

// The pattern object "Pattern", the dots "Dot1"... and the clock object "Clock" of `mode`.
inline void buildQuestion(platform::Scene& scene, Mode mode, QuestionParts parts = {}) {
  auto& pattern = scene.add("Pattern");
  auto& shown = pattern.makeLabel({60, 100, 600, 120});
  switch (mode) {
    case Mode::Classic:
      pattern.add<PatternGameNumberGenerator::Program>();
      break;
    case Mode::Advanced:
      pattern.add<PatternNumberGenerator4x::Programx>().number = &shown;
      break;
    case Mode::Arcade:
      pattern.add<arcadePatternNumberGenerator::Arcade_Program>();
      break;
  }
  auto addClock = [&] {
    auto& clock = scene.add("Clock");
    auto& left = clock.makeLabel({260, 260, 200, 100});
    if (mode == Mode::Arcade) {
      clock.add<arcadecountdown::Arcade_Countdown_Script>();
    } else {
      clock.add<clock_counter::CountdownScript>().uiText = &left;
    }
  };
  if (parts.clockFirst) addClock();
  switch (mode) {
    case Mode::Classic:
      addDots<detect_touch::Touch_detect>(scene, 3);
      break;
    case Mode::Advanced:
      addDots<detectTouchx::Touch_detectX>(scene, 4);
      break;
    case Mode::Arcade:
      addDots<arcadedetecttouch::Arcade_Touch_Detect>(scene, 3);
      break;
  }
  if (!parts.clockFirst) addClock();
  if (parts.sequencer) {
    auto& sequencer = scene.add("Sequencer");
    switch (mode) {
      case Mode::Classic:
        sequencer.add<display_Result::Result_display>();
        break;
      case Mode::Advanced:
        sequencer.add<resultDisplayX::Result_displayX>();
        break;
      case Mode::Arcade:
        sequencer.add<Arcade_Result_Display>();
        break;
    }
  }
  if (parts.questionNumber && mode == Mode::Classic) {
    auto& number = scene.add("QuestionNumber");
    number.makeLabel({20, 20, 100, 60});
    number.add<question_Count_debug>();
  }
}

// The question screens of every mode: the classic one under the names of its four chapters.
inline void addQuestionScreens(platform::SceneRegistry& scenes, QuestionParts parts) {
  for (const char* name :
       {scene::kQuestion, scene::kQuestion2, scene::kQuestion3, scene::kQuestion4})
    scenes.add(name, [parts](platform::Scene& s) { buildQuestion(s, Mode::Classic, parts); });
  scenes.add(scene::kAdvancedQuestion,
             [parts](platform::Scene& s) { buildQuestion(s, Mode::Advanced, parts); });
  scenes.add(scene::kArcadeQuestion,
             [parts](platform::Scene& s) { buildQuestion(s, Mode::Arcade, parts); });
}

// Screens a question leads to, empty here.
inline void addEmptyScreens(platform::SceneRegistry& scenes,
                            std::initializer_list<const char*> names) {
  for (const char* name : names)
    scenes.add(name, [](platform::Scene&) {});
}

// The pattern lengths of a level's three questions in each board size, and the arcade's range.
struct PatternLengths {
  std::array<int, 3> classic, advanced;
  int arcadeMin, arcadeMax;
};

inline void setPatternLengths(const PatternLengths& lengths) {
  using Classic = PatternGameNumberGenerator::ProgramState;
  using Advanced = PatternNumberGenerator4x::ProgramxState;
  using Arcade = arcadePatternNumberGenerator::Arcade_ProgramState;
  Classic::fqs = lengths.classic[0];
  Classic::sqs = lengths.classic[1];
  Classic::tqs = lengths.classic[2];
  Advanced::fqs = lengths.advanced[0];
  Advanced::sqs = lengths.advanced[1];
  Advanced::tqs = lengths.advanced[2];
  Arcade::minsize = lengths.arcadeMin;
  Arcade::maxsize = lengths.arcadeMax;
}

// An engine on a question screen, with one finger on the glass.
class QuestionTest : public EngineTest {
 protected:
  // The pattern of the question on screen.
  std::vector<int> pattern() const {
    switch (modeOf(engine->sceneName())) {
      case Mode::Classic:
        break;
      case Mode::Advanced:
        return *PatternNumberGenerator4x::Programx::finalArray;
      case Mode::Arcade:
        return *arcadePatternNumberGenerator::Arcade_Program::finalArray;
    }
    return *PatternGameNumberGenerator::Program::finalArray;
  }
  // The first dot that is not in `pattern`.
  static int notIn(const std::vector<int>& pattern) {
    int dot = 1;
    while (std::find(pattern.begin(), pattern.end(), dot) != pattern.end())
      ++dot;
    return dot;
  }

  platform::Vec2 centre(int dot) {
    return engine->find("Dot" + std::to_string(dot))->widget()->rect.centre();
  }
  void touchDown(int dot) {
    ASSERT_FALSE(fingerDown_) << "the finger is already down";
    fingerDown_ = true;
    finger_ = centre(dot);
    engine->frame(kFrame, {{at(Kind::Down, finger_)}});
  }
  // Down and up in one frame.
  void tap(int dot) {
    ASSERT_FALSE(fingerDown_) << "the finger is already down";
    finger_ = centre(dot);
    engine->frame(kFrame, {{at(Kind::Down, finger_), at(Kind::Up, finger_)}});
  }
  // One frame of sliding to `dot` along the gaps between rows and columns, so the finger enters
  // no other dot on the way, whatever the move; `back` holds the back key in that frame.
  void slideTo(int dot, bool back = false) {
    platform::InputFrame input = slide(dot);
    input.back = back;
    engine->frame(kFrame, input);
  }
  // Down on the first dot, then a slide to each further one.
  void draw(const std::vector<int>& dots) {
    touchDown(dots.front());
    for (std::size_t i = 1; i < dots.size(); ++i)
      slideTo(dots[i]);
  }
  // Draws the dots with the finger lifted in the frame that reaches the last one, as a quick
  // hand's last move and lift can reach the game together.
  void drawLiftingAtTheLast(const std::vector<int>& dots) {
    touchDown(dots.front());
    for (std::size_t i = 1; i + 1 < dots.size(); ++i)
      slideTo(dots[i]);
    platform::InputFrame input = slide(dots.back());
    input.pointer.push_back(at(Kind::Up, finger_));
    fingerDown_ = false;
    engine->frame(kFrame, input);
  }
  // Slides into the gap below the dot the finger is on.
  void slideOff() {
    finger_.y += (centre(2).x - centre(1).x) / 2;
    engine->frame(kFrame, {{at(Kind::Move, finger_)}});
  }
  void lift() {
    fingerDown_ = false;
    engine->frame(kFrame, {{at(Kind::Up, finger_)}});
  }

  // The speed of a fade requested in the frame just run; 0 when none was.
  long fadeSpeed() {
    if (engine->fader().phase() != platform::Fader::Phase::Out) return 0;
    EXPECT_EQ(engine->fader().colour(), platform::kBlack);
    return std::lround(engine->fader().opacity() / kFrame);
  }
  // Runs the requested fade until its screen is there.
  std::string arrive() {
    for (int i = 0; i < 100 && engine->fader().phase() == platform::Fader::Phase::Out; ++i)
      frames(1);
    return engine->sceneName();
  }

  platform::Vec2 finger_;
  bool fingerDown_ = false;

 private:
  using Kind = platform::PointerEvent::Kind;

  // The moves of a slide to `dot` along the gaps between rows and columns; the finger ends there.
  platform::InputFrame slide(int dot) {
    float gap = (centre(2).x - centre(1).x) / 2;
    platform::Vec2 to = centre(dot);
    platform::Vec2 path[] = {
        {finger_.x, finger_.y + gap}, {to.x - gap, finger_.y + gap}, {to.x - gap, to.y}, to};
    platform::InputFrame input;
    for (platform::Vec2 point : path)
      input.pointer.push_back(at(Kind::Move, point));
    finger_ = to;
    return input;
  }
};

}  // namespace testing_support
