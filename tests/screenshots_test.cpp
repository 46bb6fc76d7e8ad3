// Pictures of every screen of the game, drawn offscreen by `dotpattern-sim --render` from the
// scripts in scenarios/screenshots, and what each picture must show: the dots of the board in
// their places with the drawn ones told apart, the trail, the medals, the locks, the interstitial
// over the screen and the letterbox bars around the camera's viewport. The pictures of the last
// run stay in the build folder (tests/screenshots/SCRIPT/) for a person to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/palette.h"
#include "platform/scene.h"
#include "platform/types.h"
#include "screens/game_scenes.h"

namespace {

namespace fs = std::filesystem;
namespace palette = platform::palette;
using platform::Color;
using platform::Rect;
using platform::Vec2;

const fs::path kScripts = DOTPATTERN_SCREENSHOT_SCRIPTS;
const fs::path kPictures = DOTPATTERN_SCREENSHOTS;

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// --- Colours and pictures ---

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Rgb rgbOf(Color c) {
  auto channel = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

// The largest difference of one channel.
int difference(Rgb a, Rgb b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string describe(Rgb c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// A PNG read back as 8-bit RGB.
class Picture {
 public:
  explicit Picture(const fs::path& file) : name_(file.filename().string()) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
    if (!surface_) ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  const std::string& name() const { return name_; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }

  Rgb at(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {-999, 0, 0};
    const auto* row =
        static_cast<const Uint8*>(surface_->pixels) + std::ptrdiff_t{y} * surface_->pitch;
    const Uint8* p = row + std::ptrdiff_t{4} * x;
    return {p[0], p[1], p[2]};
  }
  // The pixel a point falls in.
  Rgb at(Vec2 p) const {
    return at(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
  }

 private:
  std::string name_;
  SDL_Surface* surface_ = nullptr;
};

// Where the 720×1280 design surface lies in a picture: the camera's viewport, in pixels.
struct View {
  float x, y, w, h;

  static View whole(const Picture& p) {
    return {0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())};
  }
  Vec2 pixel(Vec2 design) const {
    return {x + design.x / platform::kDesignWidth * w, y + design.y / platform::kDesignHeight * h};
  }
  float length(float design) const { return design / platform::kDesignWidth * w; }
};

// A check of one pixel against the colour the picture must show there.
::testing::AssertionResult shows(const Picture& p, const View& v, Vec2 design, Color expected,
                                 int tolerance, const std::string& what) {
  Vec2 at = v.pixel(design);
  Rgb got = p.at(at);
  if (difference(got, rgbOf(expected)) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << p.name() << ": " << what << " at pixel (" << static_cast<int>(at.x) << ", "
         << static_cast<int>(at.y) << ") is " << describe(got) << ", not "
         << describe(rgbOf(expected)) << " (±" << tolerance << ")";
}

// Soft edges blend over about a pixel; well inside a shape the colour is the shape's own. These
// allow for the rounding of blended colours and the half pixel the software renderer moves
// vertices by.
constexpr int kFlat = 6;    // the background, the card: nothing but one colour is near
constexpr int kShape = 24;  // the middle of a ring or disc, a few pixels from its edges

// --- Running the scripts ---

struct Render {
  int status = -1;
  std::string err;
  fs::path folder;
};

// Runs `dotpattern-sim --render SCRIPT.sim` in a fresh folder of its own, where its `snap` lines
// write their pictures.
Render render(const std::string& script) {
  Render run;
  run.folder = kPictures / script;
  std::error_code ignored;
  fs::remove_all(run.folder, ignored);
  fs::create_directories(run.folder);
  std::string command =
      "cd " + shellQuoted(run.folder.string()) + " && " + shellQuoted(DOTPATTERN_SIM) +
      " --render " + shellQuoted((kScripts / (script + ".sim")).string()) + " >out.txt 2>err.txt";
  int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = readFile(run.folder / "err.txt");
  return run;
}

// Why the runner cannot draw at all (built without the native host), or "".
std::string cannotDraw() {
  static const std::string reason = [] {
    fs::create_directories(kPictures);
    std::string command = "echo start | " + shellQuoted(DOTPATTERN_SIM) + " --render - 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[512];
      while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
      pclose(pipe);
    }
    return out.find("--render needs the native host") != std::string::npos ? out : "";
  }();
  return reason;
}

class Screenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string reason = cannotDraw(); !reason.empty()) {
      GTEST_SKIP() << "dotpattern-sim draws no pictures in this build: " << reason;
    }
  }

  // Renders the script; false (with the runner's complaint) when it did not run to its end.
  bool renderScript(const std::string& script) {
    Render run = render(script);
    folder = run.folder;
    EXPECT_EQ(run.status, 0) << script << ".sim: " << run.err;
    return run.status == 0;
  }
  fs::path file(const std::string& name) const { return folder / name; }

  fs::path folder;
};

// Every picture: the size of the screen, and something drawn on the background.
void expectDrawnScreen(const Picture& p, int width, int height) {
  EXPECT_EQ(p.width(), width) << p.name();
  EXPECT_EQ(p.height(), height) << p.name();
  long drawn = 0;
  Rgb background = rgbOf(palette::kBackground);
  for (int y = 0; y < p.height(); y += 2)
    for (int x = 0; x < p.width(); x += 2)
      drawn += difference(p.at(x, y), background) > kFlat;
  EXPECT_GT(drawn, 0.01 * p.width() * p.height() / 4) << p.name() << " shows only the background";
}

// --- The board ---

struct Board {
  int side;
  float spacing;

  // The middle of the board is at (360, 800) of the design surface.
  Vec2 centre(int dot) const {
    int row = (dot - 1) / side, column = (dot - 1) % side;
    float offset = (side - 1) / 2.0f;
    return {360 + (column - offset) * spacing, 800 + (row - offset) * spacing};
  }
  // A dot's picture is as wide as half the spacing.
  float diameter() const { return spacing / 2; }
};

constexpr Board kBoard3{3, 220};
constexpr Board kBoard4{4, 160};

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float length2 = dx * dx + dy * dy;
  float t =
      length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The board with the dots `drawn` (in the order drawn): an undrawn dot is a pale ring with the
// background in its middle, a drawn one a warm disc with a bright core (or the trail over it),
// and the background lies between the dots, wherever the trail cannot be.
void expectBoard(const Picture& p, const View& v, const Board& board,
                 const std::vector<int>& drawn) {
  // The middle of a dot's ring, on a unit square of the dot's size: from 0.36 to 0.48.
  const float ring = 0.42f * board.diameter();
  for (int dot = 1; dot <= board.side * board.side; ++dot) {
    const Vec2 c = board.centre(dot);
    const bool isDrawn = std::find(drawn.begin(), drawn.end(), dot) != drawn.end();
    const std::string name = "dot " + std::to_string(dot);
    int ringMatches = 0;
    std::string misses;
    for (int step = 0; step < 8; ++step) {
      // Off the axes, where a stroke to a neighbour or the trail's ends would lie.
      float angle = (step + 0.5f) * static_cast<float>(M_PI) / 4;
      Vec2 at{c.x + ring * std::cos(angle), c.y + ring * std::sin(angle)};
      auto result = shows(p, v, at, isDrawn ? palette::kDotDrawn : palette::kDotIdle, kShape,
                          name + (isDrawn ? " (drawn)" : "") + " ring");
      if (result) {
        ++ringMatches;
      } else {
        misses += std::string("\n  ") + result.message();
      }
    }
    if (isDrawn) {
      // The trail may cross a drawn disc on its way in and out.
      EXPECT_GE(ringMatches, 6) << misses;
      EXPECT_TRUE(shows(p, v, c, palette::kDotDrawnCore, kShape, name + " (drawn) core") ||
                  shows(p, v, c, palette::kTrail, kShape, name + " (drawn) under the trail"))
          << shows(p, v, c, palette::kDotDrawnCore, kShape, name + " (drawn) core").message();
    } else {
      EXPECT_EQ(ringMatches, 8) << misses;
      EXPECT_TRUE(shows(p, v, c, palette::kBackground, kFlat, name + " middle"));
    }
  }

  // Between the dots: the middles of neighbours in a row and of each square of four dots.
  std::vector<Vec2> between;
  for (int row = 0; row < board.side; ++row) {
    for (int column = 0; column + 1 < board.side; ++column) {
      int dot = row * board.side + column + 1;
      Vec2 a = board.centre(dot), b = board.centre(dot + 1);
      between.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
      if (row + 1 < board.side) {
        Vec2 d = board.centre(dot + board.side + 1);
        between.push_back({(a.x + d.x) / 2, (a.y + d.y) / 2});
      }
    }
  }
  for (Vec2 at : between) {
    bool nearTrail = false;
    for (std::size_t i = 1; i < drawn.size(); ++i) {
      nearTrail |= distanceToSegment(at, board.centre(drawn[i - 1]), board.centre(drawn[i])) < 40;
    }
    if (!nearTrail) {
      EXPECT_TRUE(shows(p, v, at, palette::kBackground, kFlat, "between the dots"));
    }
  }
}

struct Question {
  const char* picture;
  Board board;
  std::vector<int> drawn;
};

TEST_F(Screenshots, QuestionScreensShowTheBoardWithTheDotsDrawnSoFar) {
  ASSERT_TRUE(renderScript("questions"));
  const Question questions[] = {
      {"normal.png", kBoard3, {2, 1}},     {"memorize.png", kBoard3, {2, 5}},
      {"reverse.png", kBoard3, {7, 6}},    {"alfabeto.png", kBoard3, {5, 9}},
      {"advanced.png", kBoard4, {14, 12}}, {"arcade.png", kBoard3, {3, 2, 5}},
  };
  for (const Question& question : questions) {
    SCOPED_TRACE(question.picture);
    Picture p(file(question.picture));
    if (!p.loaded()) continue;
    expectDrawnScreen(p, 1080, 1920);
    expectBoard(p, View::whole(p), question.board, question.drawn);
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
    expectBoard(wide, v, kBoard3, {2, 1});
  }
  {
    // 9:20, taller than the game: bars above and below, the viewport y 0.1 h 0.8.
    Picture tall(file("tall.png"));
    ASSERT_TRUE(tall.loaded());
    EXPECT_EQ(tall.width(), 900);
    EXPECT_EQ(tall.height(), 2000);
    View v{0, 0.1f * 2000, 900, 0.8f * 2000};
    expectBars(tall, v);
    expectBoard(tall, v, kBoard3, {2, 1});
  }
}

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
  return {48.0f + column * 162, 250.0f + row * 172, 138, 138};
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
    {"normal", 260}, {"memorize", 420}, {"reverse", 580}, {"alfabeto", 740}, {"advanced", 900}};

// The body of the padlock a closed button carries on its top right corner (a third of its height
// wide, a fifth of that in from the corner), beside the keyhole. A closed chapter's lock picture
// lies on the same spot.
Vec2 lockBody(Rect button) {
  float side = std::min(button.w, button.h) * 0.34f, margin = side * 0.2f;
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
      Rect button{120, chapter.y, 480, 120};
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
      Rect button{120, chapter.y, 480, 120};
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
