// The frame painter on the game's own screens: the dots where the board puts them, a drawn dot
// unlike an undrawn one, the letterbox bars and the clip, closed buttons, the switch, the trail,
// the fader's overlay, the back button and the interstitial, and the pictures drawn by code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/program.h"
#include "hosts/common/host_frame.h"
#include "hosts/common/host_input.h"
#include "hosts/common/scene_painter.h"
#include "look/palette.h"
#include "look/pictures.h"
#include "platform/object.h"
#include "platform/trail_renderer.h"
#include "play/touch_detect.h"
#include "progress/chapter_lock.h"
#include "progress/level_select.h"
#include "progress/statistics_setter.h"
#include "screens/game_scenes.h"
#include "tests/painter_fixture.h"

namespace {

using namespace testing_support;

// The distinct centres of the circles drawn.
std::vector<Vec2> circleCentres(const std::vector<PaintCall>& calls) {
  std::vector<Vec2> centres;
  for (const PaintCall& call : calls) {
    if (!call.circle()) continue;
    bool known = false;
    for (Vec2 c : centres)
      known = known || near(c, call.centre);
    if (!known) centres.push_back(call.centre);
  }
  return centres;
}

// The shapes of the circles drawn at `centre`, with their radii and widths but not their colours.
std::vector<std::pair<Kind, long>> circleShapesAt(const std::vector<PaintCall>& calls,
                                                  Vec2 centre) {
  std::vector<std::pair<Kind, long>> shapes;
  for (const PaintCall& call : calls) {
    if (call.circle() && near(call.centre, centre))
      shapes.push_back({call.kind, std::lround(call.radius * 10 + call.width * 1000)});
  }
  return shapes;
}

TEST_F(PainterTest, EveryDotOfEachBoardIsACircleAtItsCentreInsideTheDot) {
  struct Board {
    const char* scene;
    int dots;
  };
  struct Screen {
    int width, height;
  };
  for (Board board : {Board{"gameScreen", 9}, Board{"gameScreen_4x", 16}, Board{"Arcade", 9}}) {
    for (Screen screen : {Screen{1080, 1920}, Screen{1200, 1600}, Screen{900, 2000}}) {
      SCOPED_TRACE(std::string(board.scene) + " on " + std::to_string(screen.width) + "x" +
                   std::to_string(screen.height));
      show(board.scene, screen.width, screen.height);
      std::vector<PaintCall> calls = paint();
      // The board is the only round thing on a question screen.
      EXPECT_EQ(circleCentres(calls).size(), static_cast<std::size_t>(board.dots));
      for (int n = 1; n <= board.dots; ++n) {
        Rect dot = widgetPixels("Dot" + std::to_string(n));
        bool drawn = false;
        for (const PaintCall& call : calls) {
          if (!call.circle() || !near(call.centre, dot.centre())) continue;
          drawn = true;
          EXPECT_TRUE(inside(call.bounds(), dot)) << "Dot" << n << " spills out of its place";
        }
        EXPECT_TRUE(drawn) << "no circle at Dot" << n;
      }
    }
  }
}

TEST_F(PainterTest, DotTheFingerEnteredDiffersInShapeFromTheOthers) {
  // Into the first level as the player goes, so its countdown runs.
  show("chapterScreen", 900, 2000);
  click("Level1_btn");
  for (int i = 0; i < 300 && !(engine->sceneName() == "gameScreen" && engine->fader().idle()); ++i)
    frames(1);
  ASSERT_EQ(engine->sceneName(), "gameScreen");
  frames(30);  // the dots take the finger a moment after the screen appears
  Vec2 dot1 = engine->find("Dot1")->widget()->rect.centre();
  engine->frame(kFrame, {{at(platform::PointerEvent::Kind::Down, dot1)}});
  ASSERT_EQ(engine->find("Dot1")->button()->picture.art, "dot-drawn");
  ASSERT_EQ(engine->find("Dot2")->button()->picture.art, "dot");

  // Two dots the finger has not entered; when dot 1 was wrong, the dot that was due is ringed
  // and is neither.
  std::vector<std::string> untouched;
  for (int n = 2; n <= 9; ++n) {
    std::string name = "Dot" + std::to_string(n);
    if (engine->find(name)->widget()->feedback.mark == platform::Feedback::Mark::None)
      untouched.push_back(name);
  }
  ASSERT_GE(untouched.size(), 2u);
  std::vector<PaintCall> calls = paint();
  auto drawn = circleShapesAt(calls, widgetPixels("Dot1").centre());
  auto undrawn = circleShapesAt(calls, widgetPixels(untouched.front()).centre());
  ASSERT_FALSE(drawn.empty());
  ASSERT_FALSE(undrawn.empty());
  EXPECT_NE(drawn, undrawn);
  EXPECT_EQ(circleShapesAt(calls, widgetPixels(untouched.back()).centre()), undrawn);
}

TEST_F(PainterTest, EveryScreenIsDrawnInsideTheViewportWithBarsAroundIt) {
  struct Shape {
    const char* name;
    int width, height;
    Rect viewport;
  } shapes[] = {
      {"9:16", 1080, 1920, {0, 0, 1080, 1920}},
      {"3:4", 1200, 1600, {150, 0, 900, 1600}},
      {"9:20", 900, 2000, {0, 200, 900, 1600}},
  };
  for (const Shape& shape : shapes) {
    for (const std::string& scene : engine->scenes().names()) {
      SCOPED_TRACE(std::string(shape.name) + " " + scene);
      show(scene, shape.width, shape.height);
      std::vector<PaintCall> calls = paint();
      ASSERT_GE(calls.size(), 4u);
      EXPECT_EQ(calls.front().kind, Kind::Clear);
      EXPECT_EQ(calls.front().colour, look::palette::kBars);
      EXPECT_EQ(calls[1].kind, Kind::Clip);
      EXPECT_TRUE(near(calls[1].rect, shape.viewport)) << describe(calls[1].rect);
      EXPECT_EQ(calls[2].kind, Kind::FillRect);
      // The background covers the viewport and a pixel more, which the clip cuts back.
      EXPECT_TRUE(inside(shape.viewport, calls[2].rect, 0)) << describe(calls[2].rect);
      EXPECT_TRUE(inside(calls[2].rect, shape.viewport, 1)) << describe(calls[2].rect);
      EXPECT_EQ(calls[2].colour, look::palette::kBackground);
      EXPECT_EQ(calls.back().kind, Kind::Unclip);
      for (const PaintCall& call : calls) {
        if (!draws(call)) continue;
        ASSERT_TRUE(call.clip.has_value()) << "drawn unclipped";
        EXPECT_TRUE(near(*call.clip, shape.viewport));
        EXPECT_TRUE(inside(call.bounds(), shape.viewport, 1))
            << "call " << static_cast<int>(call.kind) << " at " << describe(call.bounds())
            << " outside the viewport";
      }
    }
  }
}

TEST_F(PainterTest, LabelsKeepTheirPlaceAndSizeOnTheDesignSurface) {
  show("Home", 1200, 1600);
  const float scale = 900.0f / 720;
  bool found = false;
  for (const PaintCall& call : paint()) {
    if (call.kind != Kind::Text || call.text != "Dot Pattern") continue;
    found = true;
    EXPECT_TRUE(near(call.rect, {150 + 40 * scale, 150 * scale, 640 * scale, 100 * scale}))
        << describe(call.rect);
    EXPECT_FLOAT_EQ(call.size, 72 * scale);
    EXPECT_EQ(call.colour, engine->find("Title")->label()->colour);
    EXPECT_EQ(call.align, platform::Align::Centre);
  }
  EXPECT_TRUE(found);
}

TEST_F(PainterTest, ClosedButtonIsDimmedAndCarriesALock) {
  // A fresh store: the later chapters and every level after the first are closed.
  struct Case {
    const char* scene;
    const char* open;
    const char* closed;
  } cases[] = {
      {"Classic_screen", "normal", "memorize"},
      {"chapterScreen", "Level1_btn", "Level2_btn"},
      {"chapterScreen4x", "Level1_btn", "Level20_btn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    show(c.scene);
    ASSERT_TRUE(engine->find(c.open)->button()->interactable);
    ASSERT_FALSE(engine->find(c.closed)->button()->interactable);
    std::vector<PaintCall> calls = paint();

    struct Look {
      platform::Color face, text;
      int marks = 0;  // shapes inside the button besides its face, edge and text
    };
    auto look = [&](const char* name) {
      const platform::Button& button = *engine->find(name)->button();
      Rect r = widgetPixels(name);
      Look seen;
      for (const PaintCall& call : calls) {
        if (call.kind == Kind::FillRect && near(call.rect, r)) {
          seen.face = call.colour;
        } else if (call.kind == Kind::Text && call.text == button.text) {
          seen.text = call.colour;
        } else if (call.kind != Kind::StrokeRect && draws(call) && inside(call.bounds(), r)) {
          ++seen.marks;
        }
      }
      return seen;
    };
    Look open = look(c.open), closed = look(c.closed);
    EXPECT_EQ(open.face, look::palette::kButtonFace);
    EXPECT_EQ(closed.face, look::palette::kButtonDimmed);
    EXPECT_NE(open.text, closed.text);
    EXPECT_EQ(open.marks, 0);
    EXPECT_GT(closed.marks, 0) << "a closed button shows only a colour";
  }
}

TEST_F(PainterTest, SwitchShowsOnAndOffByShapeAndKeepsItsText) {
  show("Home");
  platform::Switch& toggle = *engine->find("Sound_toggle")->toggle();
  Rect r = widgetPixels("Sound_toggle");
  auto shapes = [&] {
    std::vector<std::pair<Kind, long>> seen;
    bool text = false;
    for (const PaintCall& call : paint()) {
      if (call.kind == Kind::Text && call.text == toggle.text) text = inside(call.rect, r);
      if (call.kind == Kind::Text || !draws(call) || !inside(call.bounds(), r)) continue;
      seen.push_back({call.kind, std::lround(call.circle() ? call.centre.x : call.rect.x)});
    }
    EXPECT_TRUE(text) << "the switch's text is missing or out of its place";
    return seen;
  };
  toggle.setValue(false);
  auto off = shapes();
  toggle.setValue(true);
  auto on = shapes();
  EXPECT_FALSE(off.empty());
  EXPECT_NE(off, on);
}

TEST_F(PainterTest, TrailFadesWithAgeAndGoesWhenDisabled) {
  show("gameScreen", 900, 2000);
  auto& trail = *engine->find("Trail")->get<platform::TrailRenderer>();
  double now = engine->time();
  trail.enabled = true;
  trail.lifetime = 0.4f;
  trail.points = {{{100, 500, 0}, now - 0.3},
                  {{200, 500, 0}, now - 0.2},
                  {{300, 600, 0}, now - 0.1},
                  {{400, 600, 0}, now}};

  std::vector<const PaintCall*> segments;
  std::vector<PaintCall> calls = paint();
  for (const PaintCall& call : calls) {
    if (call.kind == Kind::Polyline) segments.push_back(&call);
  }
  ASSERT_EQ(segments.size(), 3u);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& points = segments[i]->points;
    ASSERT_EQ(points.size(), 2u);
    platform::Vec3 from = trail.points[i].position, to = trail.points[i + 1].position;
    EXPECT_TRUE(near(points.front(), pixels({from.x, from.y})));
    EXPECT_TRUE(near(points.back(), pixels({to.x, to.y})));
    EXPECT_GT(segments[i]->colour.a, 0);
    if (i > 0) {
      EXPECT_LT(segments[i - 1]->colour.a, segments[i]->colour.a) << "older is fainter";
    }
  }
  EXPECT_FLOAT_EQ(segments.back()->colour.a, 1);

  trail.enabled = false;
  for (const PaintCall& call : paint())
    EXPECT_NE(call.kind, Kind::Polyline);
}

TEST_F(PainterTest, FaderOverlayCoversTheScreenAtItsOpacity) {
  show("Home", 900, 2000);
  const Rect viewport = viewportPixels();
  // The overlay is the last thing drawn in the viewport.
  auto overlay = [&] {
    std::vector<PaintCall> calls = paint();
    return PaintCall(calls[calls.size() - 2]);
  };
  EXPECT_FALSE(near(overlay().rect, viewport)) << "an overlay without a fade";

  const platform::Color white{1, 1, 1, 1};
  engine->fade("Classic_screen", white, 2);
  frames(6);
  ASSERT_EQ(engine->fader().phase(), platform::Fader::Phase::Out);
  float opacity = engine->fader().opacity();
  ASSERT_GT(opacity, 0);
  ASSERT_LT(opacity, 1);
  PaintCall drawn = overlay();
  EXPECT_EQ(drawn.kind, Kind::FillRect);
  EXPECT_TRUE(near(drawn.rect, viewport));
  EXPECT_EQ(drawn.colour, (platform::Color{1, 1, 1, opacity}));
}

TEST_F(PainterTest, TheFrameThatBuildsTheNextScreenDrawsOnlyTheOverlayOverIt) {
  show("Home", 900, 2000);
  auto drawsScreen = [&] {
    std::vector<PaintCall> calls = paint();
    return std::any_of(calls.begin(), calls.end(),
                       [](const PaintCall& call) { return call.kind == Kind::Text; });
  };
  ASSERT_TRUE(drawsScreen());
  engine->fade("Classic_screen", platform::Color{0, 0, 0, 1}, 2);
  for (int i = 0; i < 300 && engine->sceneName() != "Classic_screen"; ++i)
    frames(1);
  ASSERT_EQ(engine->sceneName(), "Classic_screen");
  ASSERT_EQ(engine->fader().opacity(), 1);
  EXPECT_FALSE(drawsScreen()) << "a screen drawn under the opaque overlay";
  frames(1);
  ASSERT_LT(engine->fader().opacity(), 1);
  EXPECT_TRUE(drawsScreen()) << "the new screen not drawn once the overlay lets it show";
}

TEST_F(PainterTest, BackButtonAndInterstitialComeOnTopOfTheFrame) {
  show("gameScreen", 900, 2000);
  const Rect viewport = viewportPixels();
  const hosts::AdCard card{"Try Arcade", "Sixty seconds, as many patterns as you can.", "Close"};
  std::vector<PaintCall> plain = paint();
  std::vector<PaintCall> covered = paint({.backButton = true, .ad = &card});

  // The frame underneath is the same; the extras come after it.
  ASSERT_GT(covered.size(), plain.size());
  for (std::size_t i = 0; i + 1 < plain.size(); ++i)
    EXPECT_EQ(covered[i].kind, plain[i].kind) << "call " << i;

  // The bar above the picture has room for the back button: it stands there, in the top left.
  Rect back = hosts::backButtonRect(*engine);
  EXPECT_TRUE(inside(back, {0, 0, viewport.w / 4, viewport.y})) << describe(back);
  Rect close = hosts::adCloseRect(*engine);
  EXPECT_TRUE(inside(close, viewport)) << describe(close);

  bool arrow = false, title = false, body = false, closeText = false, unclipped = false;
  for (std::size_t i = plain.size() - 1; i < covered.size(); ++i) {
    const PaintCall& call = covered[i];
    if (call.kind == Kind::Unclip) {
      unclipped = true;
      continue;
    }
    if (call.kind == Kind::Polyline && inside(call.bounds(), back)) {
      arrow = true;
      continue;
    }
    if (!unclipped) continue;
    // The back button and the interstitial: not held in the viewport, over everything else.
    EXPECT_FALSE(call.clip.has_value());
    title = title || (call.kind == Kind::Text && call.text == card.title);
    body = body || (call.kind == Kind::Text && call.text == card.body);
    if (call.kind == Kind::Text && call.text == card.closeText) {
      closeText = true;
      EXPECT_TRUE(inside(call.rect, close));
    }
  }
  EXPECT_TRUE(arrow);
  EXPECT_TRUE(unclipped);
  EXPECT_TRUE(title);
  EXPECT_TRUE(body);
  EXPECT_TRUE(closeText);
}

// The line about progress that cannot be saved: last, over an interstitial too, inside the
// viewport, and nothing at all without one.
TEST_F(PainterTest, NoticeIsOneLineOverEverythingAlongTheBottom) {
  show("Home", 900, 2000);
  const Rect viewport = viewportPixels();
  const hosts::AdCard card{"Try Arcade", "Sixty seconds.", "Close"};
  const std::vector<PaintCall> covered = paint({.ad = &card});
  const std::vector<PaintCall> told = paint({.ad = &card, .notice = "Progress not saved yet"});
  ASSERT_EQ(told.size(), covered.size() + 2);
  const PaintCall& strip = told[told.size() - 2];
  const PaintCall& line = told.back();
  EXPECT_EQ(strip.kind, Kind::FillRect);
  EXPECT_TRUE(inside(strip.rect, viewport)) << describe(strip.rect);
  EXPECT_GT(strip.rect.y, viewport.y + viewport.h * 0.8f) << "along the bottom";
  ASSERT_EQ(line.kind, Kind::Text);
  EXPECT_EQ(line.text, "Progress not saved yet");
  EXPECT_TRUE(inside(line.rect, strip.rect));
}

TEST_F(PainterTest, EveryPictureOfTheGameIsDrawnInsideItsPlace) {
  show("gameScreen");
  platform::Object& dot = *engine->find("Dot1");
  using Classic = statistics::statistics_setter;
  using Advanced = statisticsx::statistics_Setter_4x;
  using Badges = checkLevelCompletion;
  chapterLock locks;

  // A medal's rank, told by the shape on its disc and never by a digit that reads as a score.
  struct Case {
    std::string_view art;
    int rank;  // 1 gold, 2 silver, 3 bronze; 0 for a picture that is no medal
  } cases[] = {
      {dot.button()->picture.art, 0}, {dot.get<detect_touch::Touch_detect>()->image.art, 0},
      {Classic::Gold.art, 1},         {Classic::Silver.art, 2},
      {Classic::Bronze.art, 3},       {Classic::Wrong.art, 0},
      {Advanced::goldMedal.art, 1},   {Advanced::silverMedal.art, 2},
      {Advanced::bronzeMedal.art, 3}, {Advanced::sad.art, 0},
      {Badges::childGold.art, 1},     {Badges::childSilver.art, 2},
      {Badges::childBronze.art, 3},   {locks.lockSymbol.art, 0},
  };
  // A result screen's tall medal place, and a level button's small badge.
  for (Rect place : {Rect{210, 190, 300, 330}, Rect{700, 40, 58, 58}}) {
    std::map<int, std::vector<Kind>> shapes;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.art) + " in " + describe(place));
      RecordingPainter painter({1080, 1920});
      look::drawPicture(painter, c.art, place);
      EXPECT_FALSE(painter.calls.empty()) << "draws nothing";
      std::vector<Kind> kinds;
      for (const PaintCall& call : painter.calls) {
        EXPECT_TRUE(inside(call.bounds(), place)) << describe(call.bounds());
        if (c.rank) {
          EXPECT_NE(call.kind, Kind::Text) << "a medal with words on it";
        }
        kinds.push_back(call.kind);
      }
      if (c.rank) shapes[c.rank] = kinds;
    }
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_NE(shapes[1], shapes[2]);
    EXPECT_NE(shapes[2], shapes[3]);
    EXPECT_NE(shapes[1], shapes[3]);
  }

  for (const char* nothing : {"none", "", "badge-empty", "no-such-art"}) {
    RecordingPainter painter({1080, 1920});
    look::drawPicture(painter, nothing, {0, 0, 100, 100});
    EXPECT_TRUE(painter.calls.empty()) << '"' << nothing << "\" draws something";
  }
}

}  // namespace

// While a level's countdown runs, a frame repaints the strip of its bar, and a dot the finger
// enters its own square beside it: never the whole screen.
TEST_F(PainterTest, ACountdownAndAPoppingDotRepaintAStripNotTheScreen) {
  show("chapterScreen");
  click("Level1_btn");
  hosts::HostInput input;
  hosts::HostFrame host(*engine, ads, input, nullptr);
  RecordingPainter painter(device.screenSize());
  const float screen = static_cast<float>(device.screenSize().width * device.screenSize().height);
  auto paintedShare = [&] {
    painter.calls.clear();
    host.paint(painter);
    float area = 0;
    for (const Rect& r : host.painted())
      area += r.w * r.h;
    return area / screen;
  };
  for (int i = 0; i < 300 && !(engine->sceneName() == "gameScreen" && engine->fader().idle());
       ++i) {
    host.run(kFrame);
    paintedShare();
  }
  ASSERT_EQ(engine->sceneName(), "gameScreen");
  // The bar moves every frame; the pattern's cue runs out and hides in the first of them.
  for (int i = 0; i < 60; ++i) {
    host.run(kFrame);
    paintedShare();
  }
  for (int i = 0; i < 30; ++i) {
    host.run(kFrame);
    float share = paintedShare();
    EXPECT_GT(share, 0) << "frame " << i << ": the bar moved";
    EXPECT_LT(share, 0.03f) << "frame " << i << " (the time's digits change once a second)";
  }
  // The pattern's first dot, so the answer goes on and nothing fades.
  const std::string first =
      "Dot" + std::to_string(PatternGameNumberGenerator::Program::finalArray.get()->front());
  input.fingerDown(1, pixels(engine->find(first)->widget()->rect.centre()));
  for (int i = 0; i < 20; ++i) {
    host.run(kFrame);
    float share = paintedShare();
    EXPECT_LT(share, 0.05f) << "frame " << i << " of the pop";
  }
}
