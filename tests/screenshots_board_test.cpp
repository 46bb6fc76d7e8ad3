// Pictures of the question screens, drawn offscreen by `dotpattern-sim --render` from the scripts
// in scenarios/screenshots, and what each must show: the dots of the board in their places with
// the drawn ones told apart, the trail, the path joined so far, a wrong dot, the countdown
// running out, and the letterbox bars around the camera's viewport.
#include "tests/screenshot_support.h"

namespace {

using namespace shots;

struct Question {
  const char* picture;
  Board board;
  std::vector<int> drawn;
  bool numbered = false;  // the first levels of Normal number their dots
};

TEST_F(Screenshots, QuestionScreensShowTheBoardWithTheDotsDrawnSoFar) {
  ASSERT_TRUE(renderScript("questions"));
  const Question questions[] = {
      {"normal.png", kBoard3, {2, 1}, true}, {"memorize.png", kBoard3, {2, 5}},
      {"reverse.png", kBoard3, {7, 6}},      {"alfabeto.png", kBoard3, {5, 9}},
      {"advanced.png", kBoard4, {14, 12}},   {"arcade.png", kBoard3, {3, 2, 5}},
      {"normal-level4.png", kBoard3, {}},
  };
  for (const Question& question : questions) {
    SCOPED_TRACE(question.picture);
    Picture p(file(question.picture));
    if (!p.loaded()) continue;
    expectDrawnScreen(p, 1080, 1920);
    expectBoard(p, View::whole(p), question.board, question.drawn, question.numbered);
  }
  // The trail follows the finger: its newest part, from the second dot to the third, is opaque.
  Picture arcade(file("arcade.png"));
  Vec2 from = kBoard3.centre(2), to = kBoard3.centre(5);
  EXPECT_TRUE(shows(arcade, View::whole(arcade), {(from.x + to.x) / 2, (from.y + to.y) / 2},
                    palette::kTrail, kShape, "the trail"));
}

// --- The letterbox ---

// Outside the viewport every pixel is the bar colour, exactly; one pixel either side of its edge
// may blend, and inside lies the background.
void expectBars(const Picture& p, const View& v) {
  const float left = v.x, right = v.x + v.w, top = v.y, bottom = v.y + v.h;
  const Rgb bars = rgbOf(palette::kBars);
  const Rgb background = rgbOf(palette::kBackground);
  long barPixels = 0, wrongBars = 0, wrongInside = 0;
  std::string firstWrong;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      // The pixel's middle, measured from the viewport's edges (negative outside it).
      float cx = x + 0.5f, cy = y + 0.5f;
      float inside = std::min({cx - left, right - cx, cy - top, bottom - cy});
      Rgb got = p.at(x, y);
      if (inside < -1) {
        ++barPixels;
        if (difference(got, bars) != 0) {
          if (wrongBars++ == 0)
            firstWrong = "(" + std::to_string(x) + ", " + std::to_string(y) + ") " + describe(got);
        }
      } else if (inside > 0 && inside < 4) {
        // A frame just inside the edges, where no widget of the game reaches.
        if (difference(got, background) > 2 && wrongInside++ == 0) {
          firstWrong +=
              " inside (" + std::to_string(x) + ", " + std::to_string(y) + ") " + describe(got);
        }
      }
    }
  }
  EXPECT_GT(barPixels, 0) << p.name() << " has no bars";
  EXPECT_EQ(wrongBars, 0) << p.name() << ": bar pixels not " << describe(bars) << ", first "
                          << firstWrong;
  EXPECT_EQ(wrongInside, 0) << p.name() << ": pixels inside the viewport's edge not the background "
                            << describe(background) << ": " << firstWrong;
}

TEST_F(Screenshots, LetterboxBarsLieExactlyOutsideTheCamerasViewport) {
  ASSERT_TRUE(renderScript("letterbox"));
  {
    // 3:4, wider than the game: bars left and right, the viewport x 0.125 w 0.75.
    Picture wide(file("wide.png"));
    ASSERT_TRUE(wide.loaded());
    EXPECT_EQ(wide.width(), 1200);
    EXPECT_EQ(wide.height(), 1600);
    View v{0.125f * 1200, 0, 0.75f * 1200, 1600};
    expectBars(wide, v);
    expectBoard(wide, v, kBoard3, {2, 1}, true);
  }
  {
    // 9:20, taller than the game: bars above and below, the viewport y 0.1 h 0.8.
    Picture tall(file("tall.png"));
    ASSERT_TRUE(tall.loaded());
    EXPECT_EQ(tall.width(), 900);
    EXPECT_EQ(tall.height(), 2000);
    View v{0, 0.1f * 2000, 900, 0.8f * 2000};
    expectBars(tall, v);
    expectBoard(tall, v, kBoard3, {2, 1}, true);
  }
}

}  // namespace
