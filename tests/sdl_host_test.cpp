// The SDL host's parts: its painter on an offscreen surface, the font lookup, the input
// translation, the house ads and the tune.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hosts/common/house_ads.h"
#include "hosts/common/tune.h"
#include "hosts/sdl/font_lookup.h"
#include "hosts/sdl/sdl_input.h"
#include "hosts/sdl/sdl_painter.h"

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
    painter = std::make_unique<hosts::sdl::SdlPainter>(
        renderer, hosts::sdl::findFont().file,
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
  std::unique_ptr<hosts::sdl::SdlPainter> painter;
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
    hosts::sdl::SdlPainter painter(renderer, "/nonexistent/font.ttf",
                                   [&](std::string line) { log.push_back(std::move(line)); });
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
  hosts::sdl::FontChoice choice = hosts::sdl::findFont();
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
  hosts::sdl::SdlInput input;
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
  hosts::sdl::SdlInput input;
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
  hosts::sdl::SdlInput input;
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
  hosts::sdl::SdlInput input;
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
  hosts::HouseAds ads({}, {.loadDelay = 2, .frequencyCap = 180, .firstAfter = 60});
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
  hosts::HouseAds ads({}, {.loadDelay = 0, .frequencyCap = 0, .firstAfter = 0});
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
  std::vector<float> tune = hosts::synthesiseTune(8000);
  ASSERT_GT(tune.size(), 8000u * 5);
  float peak = 0, steepest = 0;
  for (std::size_t i = 0; i < tune.size(); ++i) {
    peak = std::max(peak, std::abs(tune[i]));
    if (i > 0) steepest = std::max(steepest, std::abs(tune[i] - tune[i - 1]));
  }
  EXPECT_GT(peak, 0.1f);
  EXPECT_LE(peak, 0.5f);
  EXPECT_LE(std::abs(tune.front() - tune.back()), steepest);
  EXPECT_FALSE(hosts::synthesiseClick(8000).empty());
}

// FNV-1a over each sample's bits: the page's browser test holds its tune and click to the same.
std::uint32_t digestOf(const std::vector<float>& samples) {
  std::uint32_t digest = 2166136261u;
  for (float sample : samples) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &sample, sizeof bits);
    digest = (digest ^ bits) * 16777619u;
  }
  return digest;
}

// The samples themselves, as the page plays them at its 44.1 kHz: the same to the last bit
// whichever C library or browser works out the sines and exponentials.
TEST(Tune, SamplesAreTheGamesOwnToTheLastBit) {
  EXPECT_EQ(digestOf(hosts::synthesiseTune(44100)), 413544556u);
  EXPECT_EQ(digestOf(hosts::synthesiseClick(44100)), 3807578522u);
}

TEST(Tune, MadeInSmallStepsIsTheSameTune) {
  hosts::TuneSynthesiser stepped(8000);
  int steps = 0;
  while (!stepped.step(997))
    ++steps;
  EXPECT_GT(steps, 100);
  EXPECT_EQ(stepped.samples(), hosts::synthesiseTune(8000));
}

}  // namespace
