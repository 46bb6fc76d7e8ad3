// The game's screens as authored: every scene name answers, and the dot boards stand where the
// numbering puts them, so that every move of a board can be drawn as one straight stroke.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/boards.h"
#include "core/scene_names.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "screens/game_scenes.h"
#include "tests/engine_fixture.h"

namespace scene = core::scene;

using testing_support::EngineTest;

namespace {

// The scene names of the game, as the screens ask for them.
const std::vector<std::string> kSceneNames = {
    scene::kHome,           scene::kHomeFromArcade,      scene::kChapterChoice,
    scene::kLevelChoice,    scene::kLevelChoice2,        scene::kLevelChoice3,
    scene::kLevelChoice4,   scene::kAdvancedLevelChoice, scene::kAdvancedLevelChoice2,
    scene::kQuestion,       scene::kQuestion2,           scene::kQuestion3,
    scene::kQuestion4,      scene::kAdvancedQuestion,    scene::kResult,
    scene::kAdvancedResult, scene::kArcadeDifficulty,    scene::kArcadeQuestion,
    scene::kArcadeResult,   scene::kHowToPlay,
};

class GameScreensTest : public EngineTest {
 protected:
  void SetUp() override { screens::registerGameScenes(engine->scenes()); }
};

TEST_F(GameScreensTest, EverySceneNameOfTheGameLoadsAndNoOther) {
  for (const std::string& name : kSceneNames) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine->load(name));
    EXPECT_EQ(engine->sceneName(), name);
    frames(2);
  }
  std::vector<std::string> registered = engine->scenes().names();
  std::vector<std::string> expected = kSceneNames;
  std::sort(registered.begin(), registered.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(registered, expected);
}

// The screens of a family share one table and differ in what each carries: chapter 1 has no
// chapter marker, and only the first advanced screen leads to the blink chapter.
TEST_F(GameScreensTest, ScreensOfAFamilyCarryOnlyTheirOwnParts) {
  const struct {
    const char* scene;
    const char* object;
    bool present;
  } kCases[] = {
      {scene::kLevelChoice, "ChapterMarker", false},
      {scene::kLevelChoice2, "ChapterMarker", true},
      {scene::kLevelChoice4, "ChapterMarker", true},
      {scene::kAdvancedLevelChoice, "ChapterMarker", true},
      {scene::kAdvancedLevelChoice, "blink_btn", true},
      {scene::kAdvancedLevelChoice2, "ChapterMarker", true},
      {scene::kAdvancedLevelChoice2, "blink_btn", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.object);
    ASSERT_TRUE(engine->load(c.scene));
    platform::Object* object = engine->find(c.object);
    EXPECT_EQ(object != nullptr, c.present);
    if (object) {
      EXPECT_FALSE(object->components().empty());
    }
  }
}

struct BoardScreen {
  const char* scene;
  const core::Board* board;
};

class BoardGeometryTest : public GameScreensTest, public testing::WithParamInterface<BoardScreen> {
 protected:
  // The widgets of "Dot1" … of the screen, index 0 for dot 1.
  std::vector<const platform::Widget*> dots;

  void loadBoard() {
    const core::Board& board = *GetParam().board;
    ASSERT_TRUE(engine->load(GetParam().scene));
    for (int n = 1; n <= board.dots(); ++n) {
      platform::Object* object = engine->find("Dot" + std::to_string(n));
      ASSERT_TRUE(object && object->widget()) << "no widget on Dot" << n;
      dots.push_back(object->widget());
    }
    EXPECT_EQ(engine->find("Dot" + std::to_string(board.dots() + 1)), nullptr);
  }
  const platform::Widget& dot(int number) const { return *dots[number - 1]; }
  platform::Vec2 centre(int number) const { return dot(number).rect.centre(); }
};

// Dot 1 top left, row by row, evenly spaced; every dot a circle half as wide as the spacing.
TEST_P(BoardGeometryTest, DotsStandWhereTheNumberingPutsThem) {
  ASSERT_NO_FATAL_FAILURE(loadBoard());
  const core::Board& board = *GetParam().board;
  const platform::Vec2 first = centre(1);
  const float spacing = centre(2).x - first.x;
  ASSERT_GT(spacing, 0);
  for (int n = 1; n <= board.dots(); ++n) {
    SCOPED_TRACE("Dot" + std::to_string(n));
    const int row = (n - 1) / board.side, column = (n - 1) % board.side;
    const platform::Widget& widget = dot(n);
    EXPECT_NEAR(widget.rect.centre().x, first.x + column * spacing, 1e-3);
    EXPECT_NEAR(widget.rect.centre().y, first.y + row * spacing, 1e-3);  // y grows downwards
    EXPECT_EQ(widget.hitShape, platform::HitShape::Circle);
    EXPECT_FLOAT_EQ(widget.rect.w, spacing / 2);
    EXPECT_FLOAT_EQ(widget.rect.h, spacing / 2);
  }
}

// A straight stroke from the centre of a dot to the centre of a dot it may move to enters no
// third dot, but for the 4×4 move 14 to 8, which the table allows over dot 11.
TEST_P(BoardGeometryTest, EveryMoveIsOneStraightStrokeOverNoOtherDot) {
  ASSERT_NO_FATAL_FAILURE(loadBoard());
  const core::Board& board = *GetParam().board;
  for (int a = 1; a <= board.dots(); ++a) {
    for (int k = 0; k < board.reach(a); ++k) {
      const int b = board.reachable(a, k);
      for (int c = 1; c <= board.dots(); ++c) {
        if (c == a || c == b) continue;
        float enter = 0, leave = 0;
        const bool crosses = dot(c).crossing(centre(a), centre(b), enter, leave);
        const bool overEleven = board.side == 4 && a == 14 && b == 8 && c == 11;
        EXPECT_EQ(crosses, overEleven) << "move " << a << " to " << b << ", dot " << c;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(QuestionScreens, BoardGeometryTest,
                         testing::Values(BoardScreen{scene::kQuestion, &core::kBoard3x3},
                                         BoardScreen{scene::kQuestion2, &core::kBoard3x3},
                                         BoardScreen{scene::kQuestion3, &core::kBoard3x3},
                                         BoardScreen{scene::kQuestion4, &core::kBoard3x3},
                                         BoardScreen{scene::kArcadeQuestion, &core::kBoard3x3},
                                         BoardScreen{scene::kAdvancedQuestion, &core::kBoard4x4}),
                         [](const testing::TestParamInfo<BoardScreen>& info) {
                           return std::string(info.param.scene);
                         });

}  // namespace
