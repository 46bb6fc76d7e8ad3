// The time to draw one frame of the busiest screens of the game offscreen: the SDL painter on a
// software renderer over a 1080×1920 surface, as `dotpattern-sim --render` and a phone-sized
// window draw them. The screens are set up by playing them on the headless engine; the timed part
// is the painting alone (the engine does not advance, so every frame is the same picture).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/host_frame.h"
#include "hosts/common/host_input.h"
#include "hosts/common/scene_painter.h"
#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/headless/simulated_ads.h"
#include "hosts/sdl/font_lookup.h"
#include "hosts/sdl/sdl_painter.h"
#include "hosts/store/sqlite_store.h"
#include "platform/engine.h"
#include "platform/game_field.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/widgets.h"
#include "screens/game_scenes.h"

namespace {

using platform::PointerEvent;
using platform::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

// The game on the headless host, played through the same input a finger gives.
class Game {
 public:
  Game() {
    platform::game_state::resetAll();
    engine_ = std::make_unique<platform::Engine>(platform::Services{store_, device_, ads_, log_});
    screens::registerGameScenes(engine_->scenes());
  }
  ~Game() {
    // The game state holds parts of this engine; it lets go of them before the engine ends.
    platform::game_state::resetAll();
    engine_.reset();
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::Engine& engine() { return *engine_; }
  platform::Store& store() { return store_; }
  hosts::headless::SimulatedAds& ads() { return ads_; }

  void frames(int count, const platform::PlainRow<PointerEvent>& pointer = {}) {
    for (int i = 0; i < count; ++i) {
      platform::InputFrame input;
      input.pointer = i == 0 ? pointer : platform::PlainRow<PointerEvent>{};
      engine_->frame(kFrame, input);
    }
  }
  void settle() {
    for (int i = 0; i < 600 && !engine_->fader().idle(); ++i)
      frames(1);
  }
  Vec2 at(const std::string& object) {
    return engine_->designToScreen(engine_->find(object)->widget()->rect.centre());
  }
  void tap(const std::string& object) {
    Vec2 p = at(object);
    frames(1, {{PointerEvent::Kind::Down, p}, {PointerEvent::Kind::Up, p}});
  }
  // The finger goes down on the first dot and slides through the others, `steps` frames from
  // one dot to the next, so the trail has a point every frame; it stays down.
  void stroke(const std::vector<int>& dots, int steps) {
    Vec2 from = at("Dot" + std::to_string(dots.front()));
    frames(1, {{PointerEvent::Kind::Down, from}});
    for (std::size_t i = 1; i < dots.size(); ++i) {
      Vec2 to = at("Dot" + std::to_string(dots[i]));
      for (int step = 1; step <= steps; ++step) {
        float t = static_cast<float>(step) / static_cast<float>(steps);
        frames(1, {{PointerEvent::Kind::Move,
                    {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}}});
      }
      from = to;
    }
  }
  void lift(const std::vector<int>& dots) {
    frames(1, {{PointerEvent::Kind::Up, at("Dot" + std::to_string(dots.back()))}});
  }
  // The answer of the question on screen, read from the game's field ("[14, 12, 6]").
  std::vector<int> pattern(const std::string& field) {
    std::string text = platform::game_state::find(field)->describe();
    for (char& c : text) {
      if (c == '[' || c == ']' || c == ',') c = ' ';
    }
    std::istringstream numbers(text);
    std::vector<int> dots;
    for (int dot; numbers >> dot;)
      dots.push_back(dot);
    return dots;
  }

 private:
  hosts::headless::MemoryLog log_;
  hosts::headless::HeadlessDevice device_;
  hosts::headless::SimulatedAds ads_;
  hosts::SqliteStore store_{":memory:", [this](const std::string& line) { log_.write(line); }};
  std::unique_ptr<platform::Engine> engine_;
};

// A 1080×1920 surface with a software renderer and the game's painter on it.
class Offscreen {
 public:
  Offscreen() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
      error_ = std::string("no software renderer: ") + SDL_GetError();
      return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    hosts::sdl::FontChoice font = hosts::sdl::findFont();
    if (font.file.empty()) {
      error_ = font.error;
      return;
    }
    painter_ =
        std::make_unique<hosts::sdl::SdlPainter>(renderer_, font.file, [](const std::string&) {});
    if (!painter_->fontError().empty()) error_ = painter_->fontError();
  }
  ~Offscreen() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  const std::string& error() const { return error_; }
  platform::Painter& painter() { return *painter_; }
  void flush() { SDL_RenderFlush(renderer_); }
  void draw(const platform::Engine& engine) {
    hosts::paintFrame(engine, *painter_);
    SDL_RenderFlush(renderer_);
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<hosts::sdl::SdlPainter> painter_;
  std::string error_;
};

void drawFrames(benchmark::State& state, Game& game) {
  Offscreen offscreen;
  if (!offscreen.error().empty()) {
    state.SkipWithError(offscreen.error().c_str());
    return;
  }
  for (auto _ : state)
    offscreen.draw(game.engine());
  state.SetItemsProcessed(state.iterations());
}

// The first classic chapter with a medal on each of its 20 levels: 20 buttons and 20 badges.
void BM_DrawLevelChoiceWithBadges(benchmark::State& state) {
  Game game;
  for (int level = 1; level <= 20; ++level)
    game.store().set("mygame_level" + std::to_string(level), 1 + level % 3);
  game.engine().load("chapterScreen");
  game.settle();
  drawFrames(state, game);
}
BENCHMARK(BM_DrawLevelChoiceWithBadges)->Unit(benchmark::kMillisecond);

// The first advanced level, its pattern half drawn with the finger still down and the trail
// behind it.
void BM_DrawAdvancedQuestionHalfDrawn(benchmark::State& state) {
  Game game;
  game.engine().load("chapterScreen4x");
  game.settle();
  platform::seedRandom(15);
  game.tap("Level1_btn");
  game.settle();
  game.frames(18);  // the dots open 0.3 s after the screen
  std::vector<int> pattern = game.pattern("Programx.finalArray");
  pattern.resize((pattern.size() + 1) / 2);
  game.stroke(pattern, 8);
  platform::Object* first = game.engine().find("Dot" + std::to_string(pattern.front()));
  if (!first || first->button()->picture.name != "dotDrawn") {
    state.SkipWithError("the first dot of the pattern was not drawn");
    return;
  }
  drawFrames(state, game);
}
BENCHMARK(BM_DrawAdvancedQuestionHalfDrawn)->Unit(benchmark::kMillisecond);

// The classic result screen of a level won with gold.
void BM_DrawResultWithGold(benchmark::State& state) {
  Game game;
  game.engine().load("chapterScreen");
  game.settle();
  game.tap("Level1_btn");
  game.settle();
  for (int question = 0; question < 3; ++question) {
    game.frames(18);
    std::vector<int> pattern = game.pattern("Program.finalArray");
    game.stroke(pattern, 1);
    game.lift(pattern);
    game.settle();
  }
  platform::Object* medal = game.engine().find("Medal");
  if (game.engine().sceneName() != "Result" || !medal || medal->image()->picture.name != "Gold") {
    state.SkipWithError(
        ("the level did not end with gold on " + game.engine().sceneName()).c_str());
    return;
  }
  drawFrames(state, game);
}
BENCHMARK(BM_DrawResultWithGold)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A painter that draws nothing: what painting costs the game's own code, before any drawing.
class NoPainter final : public platform::Painter {
 public:
  platform::ScreenSize size() const override { return {1080, 1920}; }
  void clear(platform::Color) override {}
  void clip(const platform::Rect&) override {}
  void unclip() override {}
  void fillRoundedRect(const platform::Rect&, float, platform::Color) override {}
  void strokeRoundedRect(const platform::Rect&, float, float, platform::Color) override {}
  void fillCircle(Vec2, float, platform::Color) override {}
  void strokeCircle(Vec2, float, float, platform::Color) override {}
  void polyline(std::span<const Vec2>, float, platform::Color) override {}
  void text(const std::string&, const platform::Rect&, float, platform::Color,
            platform::Align) override {}
};

// Level 1 opened and painted whole, past its pattern's cue: from here only the countdown moves.
void startCountdown(Game& game, hosts::HostFrame& host, platform::Painter& painter, int& played) {
  game.engine().load("chapterScreen");
  game.settle();
  game.tap("Level1_btn");
  game.settle();
  game.frames(60);
  host.repaint();
  host.paint(painter);
  played = 0;
}

// Level 1's countdown running, a frame each iteration, painted as the host frame paints it: only
// where it changed (argument 1: the bar's strip, the time's digits) or whole (0); on the software
// renderer, or on no painter at all (second argument 1: the game's share, as the page's wasm
// pays it before its canvas calls). Only the painting is timed.
void BM_CountdownFrame(benchmark::State& state) {
  const bool changedOnly = state.range(0) == 1;
  Game game;
  hosts::HostInput input;
  hosts::HostFrame host(game.engine(), game.ads(), input, nullptr);
  Offscreen offscreen;
  NoPainter none;
  if (state.range(1) == 0 && !offscreen.error().empty()) {
    state.SkipWithError(offscreen.error().c_str());
    return;
  }
  platform::Painter& painter = state.range(1) == 0 ? offscreen.painter() : none;
  int played = 0;
  startCountdown(game, host, painter, played);
  for (auto _ : state) {
    // The question's five seconds end at 300 frames; a new level well before.
    if (++played > 200) startCountdown(game, host, painter, played);
    host.run(kFrame);
    auto start = std::chrono::steady_clock::now();
    if (changedOnly)
      host.paint(painter);
    else
      host.paintWhole(painter);
    if (state.range(1) == 0) offscreen.flush();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_CountdownFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"changed", "nopainter"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Level 1's countdown running on the page's path, a frame each iteration, with one part of it
// timed: 0 the whole host frame (run and the paint where it changed, on no painter), 1 the
// engine's frame alone, 2 the screen's controls kept up to date (the keyboard's step), 3 the
// paint alone.
void BM_CountdownFramePart(benchmark::State& state) {
  const int part = static_cast<int>(state.range(0));
  Game game;
  hosts::HostInput input;
  hosts::HostFrame host(game.engine(), game.ads(), input, nullptr);
  NoPainter none;
  int played = 0;
  startCountdown(game, host, none, played);
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    if (++played > 200) startCountdown(game, host, none, played);
    double seconds = 0;
    auto timed = [&](auto&& what) {
      auto start = Clock::now();
      what();
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
    };
    if (part == 1) {
      timed([&] { game.engine().frame(kFrame, {}); });
    } else if (part == 2) {
      game.engine().frame(kFrame, {});
      timed([&] { host.keyboard().step(game.ads().shownCard(), std::nullopt); });
    } else {
      auto run = [&] { host.run(kFrame); };
      auto paint = [&] { host.paint(none); };
      if (part == 0)
        timed(run);
      else
        run();
      timed(paint);
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_CountdownFramePart)
    ->DenseRange(0, 3)
    ->ArgName("part")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
