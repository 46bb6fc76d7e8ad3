// The screens leave room for the finger: every button and switch is a fingertip high, the back
// button's corner holds no text or number, and the arcade's numbers carry their captions.
#include <gtest/gtest.h>

#include <string>

#include "core/scene_names.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "screens/game_scenes.h"
#include "screens/scene_kit.h"
#include "tests/engine_fixture.h"

namespace scene = core::scene;

namespace {

using platform::Rect;
namespace kit = screens::kit;

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class LayoutTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { screens::registerGameScenes(engine->scenes()); }
};

TEST_F(LayoutTest, ButtonsAreAFingertipHighAndTheBackButtonsCornerIsFree) {
  for (const std::string& scene : engine->scenes().names()) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(engine->load(scene));
    frames(2);  // the labels are filled in
    for (const auto& object : engine->objects()) {
      const platform::Widget* widget = object->widget();
      if (!widget) continue;
      const Rect& r = widget->rect;
      const auto* button = platform::widgetAs<platform::Button>(widget);
      const auto* label = platform::widgetAs<platform::Label>(widget);
      // The dots of a board are sized by the board's rules, not as buttons.
      bool dot = button && widget->hitShape == platform::HitShape::Circle;
      if ((button && !dot) || platform::widgetAs<platform::Switch>(widget)) {
        EXPECT_GE(std::min(r.w, r.h), kit::kMinButtonSide) << object->name();
      }
      bool words = (label && !label->text().empty()) || (button && !button->text.empty());
      if (words) {
        EXPECT_FALSE(overlap(r, kit::kBackStrip)) << object->name();
      }
    }
  }
}

// An answer's outcome is written on the next question as it appears: between its pattern and its
// board, covering neither.
TEST_F(LayoutTest, OutcomeWordsCoverNeitherThePatternNorTheBoard) {
  for (const char* scene : {"gameScreen", "gameScreenTest2", "gameScreen_4x", "Arcade"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(engine->load(scene));
    frames(1);
    ASSERT_NE(engine->find("Outcome"), nullptr);
    const Rect words = engine->find("Outcome")->widget()->rect;
    for (const auto& object : engine->objects()) {
      const bool dot = object->name().rfind("Dot", 0) == 0;
      if (!dot && object->name() != "Pattern") continue;
      EXPECT_FALSE(overlap(words, object->widget()->rect)) << object->name();
    }
  }
}

// How to play is read on a phone: no text under 16 CSS pixels of a 390 pixel wide page.
TEST_F(LayoutTest, HowToPlayReadsAtPhoneSize) {
  ASSERT_TRUE(engine->load("How_to_Play"));
  frames(1);
  constexpr float kLeastText = 16 * 720 / 390.0f;
  for (const auto& object : engine->objects()) {
    if (const auto* label = platform::widgetAs<platform::Label>(object->widget())) {
      EXPECT_GE(label->size, kLeastText) << object->name();
    }
  }
}

TEST_F(LayoutTest, ArcadeNumbersStandUnderTheirCaptions) {
  ASSERT_TRUE(engine->load(scene::kArcadeQuestion));
  frames(2);
  const struct {
    const char* caption;
    const char* text;
    const char* number;
  } pairs[] = {{"ScoreCaption", "Score", "Score"},
               {"BestCaption", "Best", "HighScore"},
               {"TimeCaption", "Time", "Timer"}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.caption);
    ASSERT_NE(engine->find(pair.caption), nullptr);
    EXPECT_EQ(text(pair.caption), pair.text);
    const Rect above = engine->find(pair.caption)->widget()->rect;
    const Rect below = engine->find(pair.number)->widget()->rect;
    EXPECT_LE(above.y + above.h, below.y);
    EXPECT_FLOAT_EQ(above.x, below.x);
  }
}

}  // namespace
