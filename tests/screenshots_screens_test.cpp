// Pictures of the menus, the results and what lies over a screen, drawn offscreen by
// `dotpattern-sim --render` from the scripts in scenarios/screenshots, and what each must show:
// the medals, the locks, the interstitial, the arcade's captions and the back button's own strip;
// and a check that every screen of the game has a picture.
#include <set>

#include "platform/scene.h"
#include "screens/game_scenes.h"
#include "tests/screenshot_support.h"

namespace {

using namespace shots;

// --- Medals ---

// The medal of both result screens, in its square of 260 at (230, 160): the disc's middle at
// (360, 323.8), radius 93.6, its rim 13 wide.
constexpr Vec2 kMedalCentre{360, 323.8f};
constexpr float kMedalRimMiddle = 93.6f - 6.5f;

Vec2 diagonal(Vec2 centre, float radius, int quarter) {
  float angle = (quarter + 0.5f) * static_cast<float>(M_PI) / 2;
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// What a medal's disc carries instead of a digit: gold a star, silver a ring, bronze nothing.
enum class Emblem { Star, Ring, Plain, Empty };

// A metal face either side of its emblem, the metal's rim around it, and the emblem in the
// rim's colour (a star over the middle, a ring a little inside the face).
void expectMedal(const Picture& p, Color face, Color rim, Emblem emblem) {
  View v = View::whole(p);
  for (float side : {-70.0f, 70.0f}) {
    EXPECT_TRUE(shows(p, v, {kMedalCentre.x + side, kMedalCentre.y}, face, kShape, "medal face"));
  }
  for (int quarter = 0; quarter < 4; ++quarter) {
    EXPECT_TRUE(
        shows(p, v, diagonal(kMedalCentre, kMedalRimMiddle, quarter), rim, kShape, "medal rim"));
  }
  if (emblem == Emblem::Empty) return;
  EXPECT_TRUE(shows(p, v, kMedalCentre, emblem == Emblem::Star ? rim : face, kShape,
                    "the middle of the disc"));
  for (float side : {-44.2f, 44.2f}) {
    EXPECT_TRUE(shows(p, v, {kMedalCentre.x + side, kMedalCentre.y},
                      emblem == Emblem::Ring ? rim : face, kShape, "the disc's ring"));
  }
}

// The answers of the level under the medal, in order: a mint disc for a right one, a coral one
// for one that was not.
void expectAnswers(const Picture& p, const std::string& answers) {
  View v = View::whole(p);
  for (std::size_t question = 0; question < answers.size(); ++question) {
    Vec2 upper{250 + 110 * static_cast<float>(question), 535 - 25};
    EXPECT_TRUE(shows(p, v, upper,
                      answers[question] == 'R' ? palette::kDotRight : palette::kDotWrong, kShape,
                      "answer " + std::to_string(question + 1)));
  }
}

// "Next level" (or "Play again") stands apart from the buttons beside it.
void expectPrimary(const Picture& p, Rect primary, Rect other) {
  View v = View::whole(p);
  EXPECT_TRUE(shows(p, v, {primary.x + 16, primary.y + primary.h / 2}, palette::kPrimaryFace, kFlat,
                    "the next step"));
  EXPECT_TRUE(shows(p, v, {other.x + 16, other.y + other.h / 2}, palette::kButtonFace, kFlat,
                    "another button"));
}

// The gold "New best" pill under a result, clear of it: its left end beside its words.
void expectNewBestUnder(const Picture& p, Rect result) {
  View v = View::whole(p);
  EXPECT_TRUE(shows(p, v, {result.x + result.w / 2 - 112, result.y + result.h + 32}, palette::kGold,
                    kShape, "New best"));
}

TEST_F(Screenshots, ResultScreensShowTheMedalWon) {
  ASSERT_TRUE(renderScript("results"));
  for (const char* name :
       {"gold.png", "silver.png", "bronze.png", "none.png", "advanced-bronze.png", "arcade.png"}) {
    Picture p(file(name));
    if (p.loaded()) expectDrawnScreen(p, 1080, 1920);
  }
  constexpr Rect kMedal{230, 160, 260, 260};
  constexpr Rect kNext{370, 770, 290, 146}, kRetry{60, 770, 290, 146};
  {
    Picture p(file("gold.png"));
    expectMedal(p, palette::kGold, palette::kGoldRim, Emblem::Star);
    expectAnswers(p, "RRR");
    expectPrimary(p, kNext, kRetry);
    expectNewBestUnder(p, kMedal);
  }
  {
    Picture p(file("silver.png"));
    expectMedal(p, palette::kSilver, palette::kSilverRim, Emblem::Ring);
    expectAnswers(p, "RRW");
  }
  {
    Picture p(file("bronze.png"));
    expectMedal(p, palette::kBronze, palette::kBronzeRim, Emblem::Plain);
    expectAnswers(p, "RWW");
  }
  {
    Picture p(file("advanced-bronze.png"));
    expectMedal(p, palette::kBronze, palette::kBronzeRim, Emblem::Plain);
    expectAnswers(p, "RWW");
    expectPrimary(p, kNext, kRetry);
  }
  {
    // No medal: an empty grey outline, the background inside.
    Picture p(file("none.png"));
    expectMedal(p, palette::kBackground, palette::kNoMedal, Emblem::Empty);
    expectAnswers(p, "WWW");
  }
  {
    // The run's end: why it ended under the title, the new best under the score and clear of
    // "Best", and "Play again" first.
    Picture p(file("arcade.png"));
    View v = View::whole(p);
    EXPECT_GT(inkAround(p, v, {360, 266}, 56, palette::kBackground), 200) << "why the run ended";
    expectNewBestUnder(p, {160, 376, 400, 130});
    expectPrimary(p, {160, 760, 400, 146}, {160, 920, 400, 146});
  }
}

// --- The interstitial ---

TEST_F(Screenshots, InterstitialCoversTheWholeScreen) {
  ASSERT_TRUE(renderScript("interstitial"));
  Picture before(file("before.png")), shown(file("shown.png"));
  ASSERT_TRUE(before.loaded() && shown.loaded());
  long changed = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      changed += difference(before.at(x, y), shown.at(x, y)) > kFlat;
  EXPECT_GT(changed, 0.95 * shown.width() * shown.height())
      << "the interstitial changed only " << changed << " pixels of "
      << shown.width() * shown.height();
  View v = View::whole(shown);
  // The card, beside its text; around it the screen under a dark shadow.
  EXPECT_TRUE(shows(shown, v, {50, 640}, palette::kCard, kFlat, "the card"));
  Rgb shadowed = rgbOf(palette::kBackground);
  shadowed = {shadowed.r * 4 / 10, shadowed.g * 4 / 10, shadowed.b * 4 / 10};
  EXPECT_LE(difference(shown.at(v.pixel({10, 10})), shadowed), 3)
      << describe(shown.at(v.pixel({10, 10}))) << " above the card, not the shadowed background "
      << describe(shadowed);
}

// --- Menus and level choice screens ---

// A button's face, near its left end, away from its label and its corner marks.
Vec2 faceOf(Rect button) {
  return {button.x + 16, button.y + button.h / 2};
}
Rect levelButton(int level) {
  int row = (level - 1) / 4, column = (level - 1) % 4;
  return {36.0f + column * 168, 250.0f + row * 164, 146, 146};
}
// The middle of the medal badge of a level, in the button's lower right corner.
Vec2 badgeDisc(int level) {
  Rect button = levelButton(level);
  return {button.x + button.w - 50 + 29, button.y + button.h - 50 + 0.63f * 58};
}

struct Chapter {
  const char* name;
  float y;
};
constexpr Chapter kChapters[] = {
    {"normal", 250}, {"memorize", 410}, {"reverse", 570}, {"alfabeto", 730}, {"advanced", 890}};

// The body of the padlock a closed button carries on its top right corner (0.28 of its height
// wide, 0.15 of that in from the corner), beside the keyhole. A closed chapter's lock picture
// lies on the same spot.
Vec2 lockBody(Rect button) {
  float side = std::min(button.w, button.h) * 0.28f, margin = side * 0.15f;
  return {button.x + button.w - side - margin + 0.3f * side, button.y + margin + 0.75f * side};
}

TEST_F(Screenshots, MenusShowLocksAndMedalsOfTheProgress) {
  ASSERT_TRUE(renderScript("menus"));
  for (const char* name :
       {"home.png", "how-to-play.png", "chapters-locked.png", "levels-fresh.png",
        "arcade-difficulty.png", "home-from-arcade.png", "chapters-open.png", "levels-1.png",
        "levels-2.png", "levels-3.png", "levels-4.png", "levels-4x.png", "levels-4x2.png"}) {
    Picture p(file(name));
    if (p.loaded()) expectDrawnScreen(p, 1080, 1920);
  }
  {
    // A new player: the first chapter open, the others dimmed with a padlock on them.
    Picture p(file("chapters-locked.png"));
    View v = View::whole(p);
    for (const Chapter& chapter : kChapters) {
      Rect button{40, chapter.y, 400, 146};
      bool open = std::string(chapter.name) == "normal";
      EXPECT_TRUE(shows(p, v, faceOf(button), open ? palette::kButtonFace : palette::kButtonDimmed,
                        kFlat, std::string(chapter.name) + " button"));
      EXPECT_TRUE(shows(p, v, lockBody(button), open ? palette::kButtonFace : palette::kLockBody,
                        kFlat, std::string(chapter.name) + " padlock"));
    }
  }
  {
    // How to play: the 3×3 board with its numbers and the stroke of 8 3 2 over it, and the 4×4
    // board beside it.
    Picture p(file("how-to-play.png"));
    View v = View::whole(p);
    auto dot = [](Rect board, int side, int number) {
      float spacing = board.w / static_cast<float>(side);
      int row = (number - 1) / side, column = (number - 1) % side;
      return Vec2{board.x + (static_cast<float>(column) + 0.5f) * spacing,
                  board.y + (static_cast<float>(row) + 0.5f) * spacing};
    };
    constexpr Rect kSmall{60, 250, 290, 290}, kLarge{370, 250, 290, 290};
    for (int number : {8, 3, 2}) {
      Vec2 c = dot(kSmall, 3, number);
      // Left of the number, away from the stroke.
      EXPECT_TRUE(shows(p, v, {c.x - 24, c.y + 6}, palette::kDotDrawn, kShape,
                        "drawn dot " + std::to_string(number)));
    }
    for (int number = 1; number <= 9; ++number) {
      Vec2 c = dot(kSmall, 3, number);
      EXPECT_GT(inkAround(p, v, c, 16, palette::kBackground), 10) << "number " << number;
    }
    for (int number : {1, 16}) {
      Vec2 c = dot(kLarge, 4, number);
      EXPECT_TRUE(shows(p, v, {c.x, c.y + 0.36f * 72.5f - 3.5f}, palette::kDotIdle, kShape,
                        "4x4 dot " + std::to_string(number)));
      EXPECT_GT(inkAround(p, v, c, 14, palette::kBackground), 10) << "4x4 number " << number;
    }
  }
  {
    // Beside each chapter button, its gold medals or what opens it.
    for (const char* name : {"chapters-locked.png", "chapters-open.png"}) {
      Picture p(file(name));
      View v = View::whole(p);
      for (const Chapter& chapter : kChapters) {
        EXPECT_GT(inkAround(p, v, {570, chapter.y + 73}, 100, palette::kBackground), 300)
            << name << ": " << chapter.name << " count";
      }
    }
  }
  {
    Picture p(file("chapters-open.png"));
    View v = View::whole(p);
    for (const Chapter& chapter : kChapters) {
      Rect button{40, chapter.y, 400, 146};
      EXPECT_TRUE(
          shows(p, v, faceOf(button), palette::kButtonFace, kFlat, std::string(chapter.name)));
      EXPECT_TRUE(shows(p, v, lockBody(button), palette::kButtonFace, kFlat,
                        std::string(chapter.name) + " without a padlock"));
    }
  }
  {
    // Only the first level is open to a new player; the others are dimmed and carry a padlock.
    Picture p(file("levels-fresh.png"));
    View v = View::whole(p);
    for (int level = 1; level <= 20; ++level) {
      bool open = level == 1;
      std::string name = "level " + std::to_string(level);
      EXPECT_TRUE(shows(p, v, faceOf(levelButton(level)),
                        open ? palette::kButtonFace : palette::kButtonDimmed, kFlat, name));
      EXPECT_TRUE(shows(p, v, lockBody(levelButton(level)),
                        open ? palette::kButtonFace : palette::kLockBody, kFlat,
                        name + " padlock"));
    }
  }
  {
    // Chapter 2 with golds on levels 1 to 15, a silver on 16 and a bronze on 17: level 18 is open
    // without a medal, 19 and 20 are closed.
    Picture p(file("levels-2.png"));
    View v = View::whole(p);
    for (int level = 1; level <= 17; ++level) {
      Color metal = level <= 15   ? palette::kGold
                    : level == 16 ? palette::kSilver
                                  : palette::kBronze;
      for (float side : {-12.0f, 12.0f}) {
        Vec2 at = badgeDisc(level);
        EXPECT_TRUE(shows(p, v, {at.x + side, at.y}, metal, kShape,
                          "badge of level " + std::to_string(level)));
      }
    }
    for (int level = 18; level <= 20; ++level) {
      EXPECT_TRUE(shows(p, v, faceOf(levelButton(level)),
                        level == 18 ? palette::kButtonFace : palette::kButtonDimmed, kFlat,
                        "level " + std::to_string(level)));
    }
  }
}

// --- The scripts ---

// Each scene of the game's table has a picture: some script checks that it is on that screen
// before a `snap`.
TEST(ScreenshotScripts, PictureEveryScreenOfTheSceneTable) {
  platform::SceneRegistry scenes;
  screens::registerGameScenes(scenes);
  std::set<std::string> pictured;
  for (const auto& entry : fs::directory_iterator(kScripts)) {
    if (entry.path().extension() != ".sim") continue;
    std::istringstream lines(readFile(entry.path()));
    std::string scene;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string first, second, third;
      words >> first >> second >> third;
      if (first == "expect" && second == "scene") scene = third;
      // A screen may change at these; the next picture needs a check of its own.
      if (first == "start" || first == "click" || first == "back") scene = "";
      if (first == "snap" && !scene.empty()) pictured.insert(scene);
    }
  }
  for (const std::string& name : scenes.names())
    EXPECT_TRUE(pictured.count(name)) << "no picture of the screen " << name;
}

}  // namespace
