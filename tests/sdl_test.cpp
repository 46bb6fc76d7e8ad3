// The SDL host: its painter on an offscreen surface, the input translation, the house ads, the
// tune, and the game itself in a window on a virtual X display.
#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "hosts/common/house_ads.h"
#include "hosts/common/tune.h"
#include "hosts/sdl/font_lookup.h"
#include "hosts/sdl/sdl_input.h"
#include "hosts/sdl/sdl_painter.h"
#include "tests/virtual_display.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::Vec2;

constexpr Color kBackground{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

// --- The painter on a software renderer ---

class PainterTest : public ::testing::Test {
 protected:
  PainterTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    painter = std::make_unique<platform::SdlPainter>(
        renderer, platform::findFont().file,
        [this](std::string line) { log.push_back(std::move(line)); });
    painter->clear(kBackground);
  }
  ~PainterTest() override {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  SDL_Color at(int x, int y) {
    SDL_RenderFlush(renderer);
    Uint32 pixel = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    SDL_Color c;
    SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  // The red channel summed over the surface, in whole pixels of full red.
  double redArea() {
    double sum = 0;
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x)
        sum += at(x, y).r / 255.0;
    return sum;
  }
  // Rows holding any lit pixel.
  std::vector<int> inkRows() {
    std::vector<int> rows;
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        if (at(x, y).g > 128) {
          rows.push_back(y);
          break;
        }
      }
    }
    return rows;
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<platform::SdlPainter> painter;
  std::vector<std::string> log;
};

TEST_F(PainterTest, ShapesCoverTheirAreaWithSoftEdges) {
  // Centres on pixel corners put the true outline through the middle of pixels at the edges.
  painter->fillCircle({100.5f, 100.5f}, 40, {1, 0, 0, 1});
  // The software renderer places vertices to half a pixel, so areas are only near the truth.
  EXPECT_NEAR(redArea(), M_PI * 40 * 40, 0.03 * M_PI * 40 * 40);
  EXPECT_EQ(at(100, 100).r, 255);
  EXPECT_EQ(at(100 + 42, 100).r, 0);
  // The edge pixel is half covered, not a stair step of full and empty pixels.
  SDL_Color edge = at(140, 100);
  EXPECT_GT(edge.r, 60);
  EXPECT_LT(edge.r, 195);

  painter->clear(kBackground);
  painter->strokeCircle({100.5f, 100.5f}, 40, 6, {1, 0, 0, 1});
  EXPECT_NEAR(redArea(), 2 * M_PI * 40 * 6, 0.05 * 2 * M_PI * 40 * 6);
  EXPECT_EQ(at(100, 100).r, 0);
  EXPECT_EQ(at(100, 60).r, 255);

  painter->clear(kBackground);
  painter->fillRoundedRect({20, 40, 160, 100}, 20, {1, 0, 0, 1});
  EXPECT_NEAR(redArea(), 160 * 100 - (4 - M_PI) * 20 * 20, 0.03 * 160 * 100);
  EXPECT_EQ(at(21, 41).r, 0);  // the corner is cut round
  EXPECT_EQ(at(100, 41).r, 255);

  painter->clear(kBackground);
  painter->strokeRoundedRect({20, 40, 160, 100}, 0, 4, {1, 0, 0, 1});
  EXPECT_EQ(at(100, 90).r, 0);
  EXPECT_EQ(at(20, 90).r, 255);
  EXPECT_EQ(at(20, 40).r, 255);  // a square corner is filled to its point
}

TEST_F(PainterTest, HalfTransparentLineIsEvenAtItsTurns) {
  // Drawn in one go, a joint is not painted twice: it shows the same colour as the straights.
  painter->polyline({{20, 100}, {100, 100}, {100, 20}, {180, 60}}, 12, {1, 0, 0, 0.5f});
  SDL_Color straight = at(60, 100);
  EXPECT_NEAR(straight.r, 128, 2);
  EXPECT_EQ(at(100, 100).r, straight.r);
  EXPECT_EQ(at(100, 60).r, straight.r);
  // Round caps reach half the width beyond the ends.
  EXPECT_EQ(at(16, 100).r, straight.r);
  EXPECT_EQ(at(12, 100).r, 0);
}

TEST_F(PainterTest, ClipKeepsDrawingInsideAndAnEmptyClipKeepsNothingOut) {
  painter->clip({0, 0, 100, 200});
  painter->fillRoundedRect({0, 0, 200, 200}, 0, {1, 0, 0, 1});
  EXPECT_EQ(at(50, 50).r, 255);
  EXPECT_EQ(at(150, 50).r, 0);
  painter->clip({});
  painter->fillCircle({150, 150}, 10, {1, 0, 0, 1});
  EXPECT_EQ(at(150, 150).r, 255);
}

TEST_F(PainterTest, TextIsAlignedWrappedAndCachedWithinItsBound) {
  ASSERT_EQ(painter->fontError(), "") << "needs DejaVu Sans (fonts-dejavu-core)";
  painter->text("Hi", {0, 0, 200, 200}, 30, {0, 1, 0, 1}, platform::Align::Centre);
  std::vector<int> rows = inkRows();
  ASSERT_FALSE(rows.empty());
  // One line, centred on the rectangle's middle.
  EXPECT_NEAR((rows.front() + rows.back()) / 2.0, 100, 8);
  EXPECT_LT(rows.back() - rows.front(), 35);
  int left = 200, right = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (at(x, y).g > 128) left = std::min(left, x), right = std::max(right, x);
    }
  }
  EXPECT_NEAR((left + right) / 2.0, 100, 4);
  // Colour comes from the call, not from the rendered glyphs.
  EXPECT_EQ(at((left + right) / 2, (rows.front() + rows.back()) / 2).r, 0);

  painter->clear(kBackground);
  painter->text("many words that cannot fit on a line", {0, 0, 200, 200}, 30, {0, 1, 0, 1},
                platform::Align::Left);
  rows = inkRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_GT(rows.back() - rows.front(), 3 * 30);

  painter->setTextCacheLimit(3);
  for (int i = 0; i < 10; ++i)
    painter->text(std::to_string(i), {0, 0, 50, 50}, 20, kWhite, platform::Align::Left);
  EXPECT_EQ(painter->cachedTextBlocks(), 3u);
  EXPECT_TRUE(log.empty());
}

TEST(SdlPainter, MissingFontIsAnErrorAndDrawsNoText) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::vector<std::string> log;
  {
    platform::SdlPainter painter(renderer, "/nonexistent/font.ttf",
                                 [&](std::string line) { log.push_back(line); });
    EXPECT_NE(painter.fontError().find("/nonexistent/font.ttf"), std::string::npos);
    painter.text("a", {0, 0, 50, 50}, 20, kWhite, platform::Align::Left);
    painter.text("b", {0, 0, 50, 50}, 20, kWhite, platform::Align::Left);
  }
  EXPECT_EQ(log.size(), 1u);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(FontLookup, ASettingThatPointsNowhereIsAnError) {
  setenv("DOTPATTERN_FONT", "/nonexistent/font.ttf", 1);
  platform::FontChoice choice = platform::findFont();
  unsetenv("DOTPATTERN_FONT");
  EXPECT_EQ(choice.file, "");
  EXPECT_NE(choice.error.find("DOTPATTERN_FONT"), std::string::npos);
}

// --- The input translation ---

SDL_Event mouseButton(Uint32 type, float x, float y, Uint8 button = SDL_BUTTON_LEFT,
                      Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.which = which;
  event.button.x = static_cast<Sint32>(x);
  event.button.y = static_cast<Sint32>(y);
  return event;
}

SDL_Event mouseMotion(float x, float y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = static_cast<Sint32>(x);
  event.motion.y = static_cast<Sint32>(y);
  return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = scancode;
  event.key.repeat = repeat;
  return event;
}

using Kind = platform::PointerEvent::Kind;

TEST(SdlInput, FirstFingerPlaysInPixelsAndMadeUpMouseEventsAreIgnored) {
  platform::SdlInput input;
  input.setSizes(450, 800, 900, 1600);
  input.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  // SDL's copies of the touch as mouse events, and a second finger, are not the stroke.
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 225, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  input.handle(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
  input.handle(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
  input.handle(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  input.handle(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
  input.handle(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, 225, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  platform::InputFrame frame = input.take();
  ASSERT_EQ(frame.pointer.size(), 3u);
  EXPECT_EQ(frame.pointer[0].kind, Kind::Down);
  EXPECT_EQ(frame.pointer[1].kind, Kind::Move);
  EXPECT_EQ(frame.pointer[2].kind, Kind::Up);
  EXPECT_FLOAT_EQ(frame.pointer[0].pixels.x, 450);
  EXPECT_FLOAT_EQ(frame.pointer[0].pixels.y, 400);
  EXPECT_FALSE(frame.pointer[0].mouse);
  EXPECT_TRUE(input.take().pointer.empty());
}

TEST(SdlInput, LeftButtonStrokeIsTheTouchAndHoverComesBetweenStrokes) {
  platform::SdlInput input;
  // A HiDPI window: two pixels to each window unit.
  input.setSizes(450, 800, 900, 1600);
  input.handle(mouseMotion(10, 20));
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
  input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  input.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));  // the mouse has the stroke
  input.handle(mouseMotion(30, 40));
  input.handle(mouseButton(SDL_MOUSEBUTTONUP, 30, 40));
  platform::InputFrame frame = input.take();
  ASSERT_EQ(frame.pointer.size(), 4u);
  EXPECT_EQ(frame.pointer[0].kind, Kind::Hover);
  EXPECT_EQ(frame.pointer[1].kind, Kind::Down);
  EXPECT_TRUE(frame.pointer[1].mouse);
  EXPECT_EQ(frame.pointer[2].kind, Kind::Move);
  EXPECT_FLOAT_EQ(frame.pointer[2].pixels.x, 60);
  EXPECT_FLOAT_EQ(frame.pointer[2].pixels.y, 80);
  EXPECT_EQ(frame.pointer[3].kind, Kind::Up);
}

TEST(SdlInput, BackKeyTappedWithinAFrameIsSeenOnceAndAUsedPressIsHidden) {
  platform::SdlInput input;
  input.handle(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
  input.handle(key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(input.take().back);
  EXPECT_FALSE(input.take().back);

  input.handle(key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
  EXPECT_TRUE(input.take().back);
  input.handle(key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, 1));  // auto-repeat
  EXPECT_TRUE(input.take().back);
  input.consumeBack();
  EXPECT_FALSE(input.take().back);
  input.handle(key(SDL_KEYUP, SDL_SCANCODE_AC_BACK));
  input.handle(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(input.take().back);
}

TEST(SdlInput, TapOnTheBackButtonPressesBackInsteadOfReachingTheGame) {
  platform::SdlInput input;
  input.setSizes(100, 100, 100, 100);
  input.setBackButton([](Vec2 p) { return p.x < 20 && p.y < 20; });
  input.handle(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
  input.handle(finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
  platform::InputFrame frame = input.take();
  EXPECT_TRUE(frame.back);
  EXPECT_TRUE(frame.pointer.empty());
  input.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  frame = input.take();
  EXPECT_FALSE(frame.back);
  EXPECT_TRUE(frame.pointer.empty());
  // The next stroke, elsewhere, is the game's again.
  input.handle(finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
  EXPECT_EQ(input.take().pointer.size(), 1u);
}

// --- The house ads ---

TEST(HouseAds, CardsFillAfterTheLoadAndAtMostOncePerCap) {
  platform::HouseAds ads({}, {.loadDelay = 2, .frequencyCap = 180, .firstAfter = 60});
  auto interstitial = ads.createInterstitial("unit");
  bool coveredAtClose = true;
  int closed = 0;
  interstitial->onClosed([&] {
    coveredAtClose = ads.covering();
    ++closed;
  });
  interstitial->load({});
  ads.advance(59);
  EXPECT_FALSE(interstitial->isLoaded());  // the first minute of play has no card
  ads.advance(1);
  ASSERT_TRUE(interstitial->isLoaded());
  interstitial->show();
  ASSERT_TRUE(ads.covering());
  ASSERT_NE(ads.shownCard(), nullptr);
  EXPECT_FALSE(ads.shownCard()->title.empty());
  EXPECT_TRUE(ads.closeShown());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(coveredAtClose);
  EXPECT_EQ(ads.shownCard(), nullptr);
  EXPECT_FALSE(ads.closeShown());

  // Loaded again at once, it has nothing to show until the cap has passed.
  interstitial->load({});
  ads.advance(179);
  EXPECT_FALSE(interstitial->isLoaded());
  interstitial->show();
  EXPECT_FALSE(ads.covering());
  ads.advance(1);
  EXPECT_TRUE(interstitial->isLoaded());
}

TEST(HouseAds, OneCardAtATime) {
  platform::HouseAds ads({}, {.loadDelay = 0, .frequencyCap = 0, .firstAfter = 0});
  auto first = ads.createInterstitial("a");
  auto second = ads.createInterstitial("b");
  first->load({});
  second->load({});
  first->show();
  second->show();
  EXPECT_EQ(ads.shownCount(), 1);
  EXPECT_FALSE(first->isLoaded());  // shown once, it must load again
}

// --- The tune ---

TEST(Tune, IsSoftAndLoopsWithoutASeam) {
  std::vector<float> tune = platform::synthesiseTune(8000);
  ASSERT_GT(tune.size(), 8000u * 5);
  float peak = 0, steepest = 0;
  for (std::size_t i = 0; i < tune.size(); ++i) {
    peak = std::max(peak, std::abs(tune[i]));
    if (i > 0) steepest = std::max(steepest, std::abs(tune[i] - tune[i - 1]));
  }
  EXPECT_GT(peak, 0.1f);
  EXPECT_LE(peak, 0.5f);
  EXPECT_LE(std::abs(tune.front() - tune.back()), steepest);
  EXPECT_FALSE(platform::synthesiseClick(8000).empty());
}

TEST(Tune, MadeInSmallStepsIsTheSameTune) {
  platform::TuneSynthesiser stepped(8000);
  int steps = 0;
  while (!stepped.step(997))
    ++steps;
  EXPECT_GT(steps, 100);
  EXPECT_EQ(stepped.samples(), platform::synthesiseTune(8000));
}

// --- The game in a window on a virtual display ---

std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
      out += buffer;
    pclose(pipe);
  }
  return out;
}

bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

using testing_support::VirtualDisplay;

// The game, started with its own home folder on the display, its log kept in a file.
class Game {
 public:
  Game(const std::string& display, const std::filesystem::path& folder) : log_(folder / "log") {
    pid_ = fork();
    if (pid_ == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      unsetenv("WAYLAND_DISPLAY");
      setenv("XDG_DATA_HOME", folder.c_str(), 1);
      // Sound runs through its whole path into SDL's silent driver.
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      // Drawn in software, without OpenGL: the same on every machine, and free of the driver's
      // own leaks, which the sanitizer build would report as the game's.
      setenv("SDL_RENDER_DRIVER", "software", 1);
      setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
      // SDL 2.26 leaves libdbus's connection data behind at exit.
      std::ofstream(folder / "lsan.supp") << "leak:libdbus-1.so\n";
      std::string lsan = std::getenv("LSAN_OPTIONS") ? std::getenv("LSAN_OPTIONS") : "";
      lsan += (lsan.empty() ? "" : ":") + std::string("suppressions=") +
              (folder / "lsan.supp").string();
      setenv("LSAN_OPTIONS", lsan.c_str(), 1);
      std::freopen(log_.c_str(), "w", stderr);
      execl(DOTPATTERN_GAME, DOTPATTERN_GAME, "--verbose", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Game() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  std::string log() const {
    std::ifstream file(log_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Waits for a line of the log; false after the time out.
  bool awaitLog(const std::string& line, int seconds = 20) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (log().find(line + "\n") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // The exit status, or -1 when the game did not end in time (or ended by a signal).
  int awaitExit(int seconds = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  pid_t pid() const { return pid_; }

 private:
  std::filesystem::path log_;
  pid_t pid_ = -1;
  bool exited_ = false;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (Debian: xvfb)";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    display = std::make_unique<VirtualDisplay>();
    ASSERT_FALSE(display->name().empty()) << "Xvfb did not start";
    folder = std::filesystem::temp_directory_path() /
             ("dotpattern-window-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game = std::make_unique<Game>(display->name(), folder);
    ASSERT_TRUE(game->awaitLog("dotpattern: screen Home")) << game->log();
    xdotool = "DISPLAY=" + display->name() + " timeout 20 xdotool ";
    window = run(xdotool + "search --sync --all --pid " + std::to_string(game->pid()) +
                 " --name '^Dot Pattern$' | head -1");
    ASSERT_FALSE(window.empty());
    window.pop_back();  // the newline
    std::istringstream geometry(run(xdotool + "getwindowgeometry --shell " + window));
    std::string line;
    while (std::getline(geometry, line)) {
      if (line.rfind("WIDTH=", 0) == 0) width = std::stof(line.substr(6));
      if (line.rfind("HEIGHT=", 0) == 0) height = std::stof(line.substr(7));
    }
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
  }
  void TearDown() override {
    game.reset();
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  // Clicks the middle of a rectangle of the 720x1280 design, fitted into the window at 9:16 with
  // bars on the long sides, as the game's camera does.
  void click(Rect design) {
    float scale = std::min(width / 720, height / 1280);
    float left = (width - 720 * scale) / 2, top = (height - 1280 * scale) / 2;
    Vec2 centre = design.centre();
    int x = static_cast<int>(left + centre.x * scale), y = static_cast<int>(top + centre.y * scale);
    run(xdotool + "mousemove --window " + window + " " + std::to_string(x) + " " +
        std::to_string(y) + " click 1");
  }

  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<Game> game;
  std::filesystem::path folder;
  std::string xdotool, window;
  float width = 0, height = 0;
};

bool noSanitizerReport(const std::string& log) {
  return log.find("runtime error") == std::string::npos &&
         log.find("Sanitizer") == std::string::npos;
}

TEST_F(WindowTest, ClicksThroughToAQuestionAndEndsCleanlyWhenAskedToQuit) {
  click({160, 420, 400, 112});  // Classic_btn on the home screen
  ASSERT_TRUE(game->awaitLog("dotpattern: screen Classic_screen")) << game->log();
  click({120, 260, 480, 120});  // normal, the first chapter
  ASSERT_TRUE(game->awaitLog("dotpattern: screen chapterScreen")) << game->log();
  click({48, 250, 138, 138});  // Level1_btn
  ASSERT_TRUE(game->awaitLog("dotpattern: screen gameScreen")) << game->log();
  // The system asks the app to end, as a desktop's logout does.
  kill(game->pid(), SIGTERM);
  EXPECT_EQ(game->awaitExit(), 0) << game->log();
  EXPECT_TRUE(noSanitizerReport(game->log())) << game->log();
  // The progress lives in SDL's preference folder.
  EXPECT_TRUE(std::filesystem::exists(folder / "dotpattern" / "dotpattern.db"));
}

TEST_F(WindowTest, QuitButtonEndsTheGame) {
  click({370, 860, 190, 96});  // Exit_btn on the home screen
  EXPECT_EQ(game->awaitExit(), 0) << game->log();
  EXPECT_TRUE(noSanitizerReport(game->log())) << game->log();
}

TEST(Window, WithoutADisplayTheGamePointsToTheScriptedRunner) {
  std::string out = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                        std::string(DOTPATTERN_GAME) + " 2>&1; echo \"status $?\"");
  EXPECT_NE(out.find("dotpattern-sim"), std::string::npos) << out;
  EXPECT_EQ(out.find("status 0"), std::string::npos) << out;
}

}  // namespace
