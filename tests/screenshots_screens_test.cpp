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

// The medal of both result screens, in its square of 300 at (210, 205): the disc's middle at
// (360, 394), radius 108, its rim 15 wide.
constexpr Vec2 kMedalCentre{360, 394};
constexpr float kMedalRimMiddle = 108 - 7.5f;

Vec2 diagonal(Vec2 centre, float radius, int quarter) {
  float angle = (quarter + 0.5f) * static_cast<float>(M_PI) / 2;
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// A metal face either side of the rank written on it, and the metal's rim around it.
void expectMedal(const Picture& p, Color face, Color rim) {
  View v = View::whole(p);
  for (float side : {-70.0f, 70.0f}) {
    EXPECT_TRUE(shows(p, v, {kMedalCentre.x + side, kMedalCentre.y}, face, kShape, "medal face"));
  }
  for (int quarter = 0; quarter < 4; ++quarter) {
    EXPECT_TRUE(
        shows(p, v, diagonal(kMedalCentre, kMedalRimMiddle, quarter), rim, kShape, "medal rim"));
  }
}

TEST_F(Screenshots, ResultScreensShowTheMedalWon) {
  ASSERT_TRUE(renderScript("results"));
  for (const char* name :
       {"gold.png", "silver.png", "bronze.png", "none.png", "advanced-bronze.png", "arcade.png"}) {
    Picture p(file(name));
    if (p.loaded()) expectDrawnScreen(p, 1080, 1920);
  }
  {
    Picture p(file("gold.png"));
    expectMedal(p, palette::kGold, palette::kGoldRim);
  }
  {
    Picture p(file("silver.png"));
    expectMedal(p, palette::kSilver, palette::kSilverRim);
  }
  {
    Picture p(file("bronze.png"));
    expectMedal(p, palette::kBronze, palette::kBronzeRim);
  }
  {
    Picture p(file("advanced-bronze.png"));
    expectMedal(p, palette::kBronze, palette::kBronzeRim);
  }
  {
    // No medal: an empty grey outline, the background inside.
    Picture p(file("none.png"));
    expectMedal(p, palette::kBackground, palette::kNoMedal);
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
      Rect button{120, chapter.y, 480, 146};
      bool open = std::string(chapter.name) == "normal";
      EXPECT_TRUE(shows(p, v, faceOf(button), open ? palette::kButtonFace : palette::kButtonDimmed,
                        kFlat, std::string(chapter.name) + " button"));
      EXPECT_TRUE(shows(p, v, lockBody(button), open ? palette::kButtonFace : palette::kLockBody,
                        kFlat, std::string(chapter.name) + " padlock"));
    }
  }
  {
    Picture p(file("chapters-open.png"));
    View v = View::whole(p);
    for (const Chapter& chapter : kChapters) {
      Rect button{120, chapter.y, 480, 146};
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
