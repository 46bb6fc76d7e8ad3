// The game's look: the bars and background, buttons, labels, switches, the board's marks, the
// results' reveal and the finger's trail, and the overlays a host lays over them, all in the
// game's palette.
#include "look/game_look.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "look/board_feedback.h"
#include "look/palette.h"
#include "look/pictures.h"
#include "look/result_reveal.h"
#include "platform/object.h"
#include "platform/plain_row.h"
#include "platform/trail_renderer.h"

namespace look {

using namespace platform;
namespace {

using Mapping = DesignMapping;

// The interstitial's card, its title and its text.
constexpr Rect kAdCard{32, 96, 656, 1088};
constexpr Rect kAdTitle{72, 180, 576, 160};
constexpr Rect kAdBody{72, 380, 576, 560};
// The notice about the player's progress, along the bottom of the design surface.
constexpr Rect kNotice{40, 1150, 640, 90};

// Text on a button is as large as its height allows, up to the size of the game's body text.
float buttonTextSize(const Rect& design) {
  return std::min(48.0f, design.h * 0.42f);
}

Rect inset(const Rect& r, float by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

// A closed button shows a small lock in its top right corner besides being dimmed, so it is not
// told from an open one by colour alone; small enough to stay clear of a two-digit number.
void paintLockMark(Painter& p, const Rect& button) {
  float side = std::min(button.w, button.h) * 0.28f;
  float margin = side * 0.15f;
  drawPicture(p, "lock", {button.x + button.w - side - margin, button.y + margin, side, side});
}

// A button's colours, and the width of its edge in design units.
struct ButtonStyle {
  Color face, pressed, edge, text;
  float edgeWidth;
};
// The screen's next step stands apart by its warm face and dark words, and a thicker edge; a
// closed button is never pressed.
constexpr ButtonStyle kPrimaryButton{palette::kPrimaryFace, palette::kPrimaryPressed,
                                     palette::kPrimaryEdge, palette::kPrimaryText, 6};
constexpr ButtonStyle kOpenButton{palette::kButtonFace, palette::kButtonPressed,
                                  palette::kButtonEdge, palette::kText, 3};
constexpr ButtonStyle kClosedButton{palette::kButtonDimmed, palette::kButtonDimmed,
                                    palette::kButtonEdgeDimmed, palette::kTextDimmed, 3};

void paintButton(Painter& p, const Mapping& m, const Button& button, bool pressed) {
  Rect r = m.rect(button.rect);
  bool open = button.interactable;
  // A button that is only a picture (a dot of the board) shows no face behind it.
  bool face = !button.text.empty() || button.picture.art.empty();
  pressed = pressed && open && face;
  // Pressed, it sinks: smaller and deeper, so it is told by its size as well as its colour.
  if (pressed) r = inset(r, std::min(r.w, r.h) * 0.04f);
  float radius = std::min(r.w, r.h) * 0.22f;
  const ButtonStyle& style = !open                     ? kClosedButton
                             : button.feedback.primary ? kPrimaryButton
                                                       : kOpenButton;
  if (face) {
    p.fillRoundedRect(r, radius, pressed ? style.pressed : style.face);
    p.strokeRoundedRect(r, radius, m.length(style.edgeWidth), style.edge);
  }
  drawPicture(p, button.picture.art, r);
  if (!button.text.empty()) {
    p.text(button.text, inset(r, m.length(8)), m.length(buttonTextSize(button.rect)), style.text,
           Align::Centre);
  }
  if (open) return;
  if (!face) p.fillRoundedRect(r, radius, palette::kDimVeil);
  paintLockMark(p, r);
}

void paintLabel(Painter& p, const Mapping& m, const Label& label) {
  if (label.text().empty()) return;
  p.text(label.text(), m.rect(label.rect), m.length(label.size), label.colour, label.align);
}

// An answer's outcome: its words on a dark pill, mint for a right answer and coral otherwise.
void paintOutcome(Painter& p, const Mapping& m, const Label& label) {
  if (label.text().empty()) return;
  Rect r = m.rect(label.rect);
  p.fillRoundedRect(r, r.h / 2, palette::kOutcomePill);
  const bool right = label.feedback.mark == Feedback::Mark::Right;
  p.strokeRoundedRect(r, r.h / 2, m.length(4), right ? palette::kDotRight : palette::kDotWrong);
  p.text(label.text(), inset(r, m.length(12)), m.length(label.size),
         right ? palette::kDotRight : palette::kDotWrong, Align::Centre);
}

// A pill-shaped track with a knob: on is a filled green track with the knob on the right, off an
// outlined grey one with the knob on the left. The switch's text stands to the right of it.
void paintSwitch(Painter& p, const Mapping& m, const Switch& toggle) {
  Rect r = m.rect(toggle.rect);
  // A tall switch (room for a fingertip) keeps a track of the usual size.
  float trackH = std::min(r.h * 0.56f, m.length(52)), trackW = trackH * 1.8f;
  Rect track{r.x, r.y + (r.h - trackH) / 2, trackW, trackH};
  const bool on = toggle.value();
  if (on) {
    p.fillRoundedRect(track, trackH / 2, palette::kSwitchOn);
  } else {
    p.strokeRoundedRect(track, trackH / 2, m.length(4), palette::kSwitchOff);
  }
  p.fillCircle({on ? track.x + trackW - trackH / 2 : track.x + trackH / 2, track.y + trackH / 2},
               trackH * 0.4f, on ? palette::kKnob : palette::kKnobOff);
  if (toggle.text.empty()) return;
  float gap = m.length(12);
  Rect text{track.x + trackW + gap, r.y, r.w - trackW - gap, r.h};
  p.text(toggle.text, text, m.length(std::min(36.0f, toggle.rect.h * 0.34f)), palette::kText,
         Align::Left);
}

// The finger went down on this widget and is still over it.
bool fingerOn(const Engine& engine, const Widget& widget) {
  if (engine.pressedWidget() != &widget) return false;
  return widget.hit(engine.screenToDesign(engine.input().pointerPixels()));
}

void paintWidget(Painter& p, const Mapping& m, const Widget& widget, const BoardFeedback& board,
                 const Engine& engine, bool motion) {
  if (paintResult(p, m, widget, engine.time(), motion)) return;
  if (const auto* button = widgetAs<Button>(&widget)) {
    if (!board.paintDot(p, m, *button)) paintButton(p, m, *button, fingerOn(engine, *button));
  } else if (const auto* label = widgetAs<Label>(&widget)) {
    if (label->feedback.overFade) {
      paintOutcome(p, m, *label);
    } else if (!board.paintCountdown(p, m, *label)) {
      board.paintCue(p, m, *label);
      paintLabel(p, m, *label);
    }
  } else if (const auto* image = widgetAs<Image>(&widget)) {
    drawPicture(p, image->picture.art, m.rect(image->rect));
  } else if (const auto* toggle = widgetAs<Switch>(&widget)) {
    paintSwitch(p, m, *toggle);
  }
}

// The trail fades with age in a few steps: the newest part opaque and wide, the oldest nearly gone
// and thinner. Each step is one line, so a see-through trail has no beads at its joints.
void paintTrail(Painter& p, const Mapping& m, const TrailRenderer& trail, double now) {
  constexpr float kWidth = 18;
  constexpr int kSteps = 4;
  PlainRow<Vec2> run;
  int runStep = 0;
  auto flush = [&] {
    if (run.size() >= 2) {
      float life = static_cast<float>(runStep) / kSteps;
      Color colour = palette::kTrail;
      colour.a *= life;
      p.polyline(run, m.length(kWidth) * (0.4f + 0.6f * life), colour);
    }
    run.clear();
  };
  for (const TrailRenderer::Point& point : trail.points) {
    double age = now - point.time;
    float life = trail.lifetime > 0 ? static_cast<float>(1 - age / trail.lifetime) : 1;
    int step = static_cast<int>(std::ceil(std::clamp(life, 0.0f, 1.0f) * kSteps));
    Vec2 at = m.point({point.position.x, point.position.y});
    if (step != runStep) {
      // The new step starts where the last one ended, so the line stays whole.
      const bool joined = !run.empty();
      const Vec2 joint = joined ? run.back() : Vec2{};
      flush();
      if (joined) run.push_back(joint);
      runStep = step;
    }
    if (step == 0) continue;
    if (run.empty() || run.back().x != at.x || run.back().y != at.y) run.push_back(at);
  }
  flush();
}

// The scene under the fade, or (`overFade`) what stays in sight above it: a judged answer's path
// and marks, and its outcome in words.
void paintObjects(const Engine& engine, Painter& p, const Mapping& m, bool motion, bool overFade) {
  BoardFeedback board(engine, motion);
  if (board.overFade() == overFade) board.paintPath(p, m);
  for (const auto& object : engine.objects()) {
    if (object->destroyed()) continue;
    if (const Widget* widget = object->widget();
        widget && widget->visible && widget->feedback.overFade == overFade)
      paintWidget(p, m, *widget, board, engine, motion);
    if (overFade) continue;
    if (const auto* trail = object->get<TrailRenderer>(); trail && trail->enabled)
      paintTrail(p, m, *trail, engine.time());
  }
}

// A round button with an arrow pointing left.
void paintBack(Painter& p, const Rect& r) {
  p.fillRoundedRect(r, std::min(r.w, r.h) / 2, palette::kBackButtonFace);
  float width = r.h * 0.09f;
  float cy = r.y + r.h / 2;
  Vec2 tip{r.x + r.w * 0.28f, cy};
  p.polyline({{r.x + r.w * 0.72f, cy}, tip}, width, palette::kBackArrow);
  p.polyline({{r.x + r.w * 0.5f, cy - r.h * 0.22f}, tip, {r.x + r.w * 0.5f, cy + r.h * 0.22f}},
             width, palette::kBackArrow);
}

// The interstitial covers the whole surface: a shadow over everything, the card over the
// viewport, and its close button.
void paintAd(Painter& p, const Mapping& m, const CardText& ad, const Rect& close) {
  ScreenSize surface = p.size();
  p.fillRoundedRect({0, 0, static_cast<float>(surface.width), static_cast<float>(surface.height)},
                    0, palette::kShadow);
  p.fillRoundedRect(m.rect(kAdCard), m.length(36), palette::kCard);
  p.text(std::string(ad.title), m.rect(kAdTitle), m.length(60), palette::kCardTitle, Align::Centre);
  p.text(std::string(ad.body), m.rect(kAdBody), m.length(36), palette::kCardBody, Align::Centre);
  p.fillRoundedRect(close, close.h / 2, palette::kCardButton);
  p.text(std::string(ad.close), close, m.length(44), palette::kText, Align::Centre);
}

// A dark strip with the line on it, readable over any screen and over an interstitial.
void paintLine(Painter& p, const Mapping& m, std::string_view line) {
  Rect strip = m.rect(kNotice);
  p.fillRoundedRect(strip, strip.h / 2, palette::kBars);
  p.text(std::string(line), inset(strip, m.length(16)), m.length(28), palette::kText,
         Align::Centre);
}

void paintRing(Painter& painter, const Rect& pixels) {
  // As wide as a thumb's edge on a phone, and never thinner than two pixels.
  float width = std::max(2.0f, std::min(pixels.w, pixels.h) * 0.06f);
  Rect ring = inset(pixels, -width * 1.5f);
  float radius = std::min(ring.w, ring.h) * 0.25f;
  painter.strokeRoundedRect(ring, radius, width * 2, palette::kFocusEdge);
  painter.strokeRoundedRect(ring, radius, width, palette::kFocusRing);
}

}  // namespace

void GameLook::paintBars(Painter& p) const {
  p.clear(palette::kBars);
}

void GameLook::paintScreen(Painter& p, const DesignMapping& m, const Engine& engine,
                           bool motion) const {
  // Filled a pixel past the viewport on every side and clipped back to it: a painter's soft edge
  // must not leave a half-tone line along the picture's border.
  p.fillRoundedRect(inset(m.viewport, -1), 0, palette::kBackground);
  paintObjects(engine, p, m, motion, false);
}

void GameLook::paintOverFade(Painter& p, const DesignMapping& m, const Engine& engine,
                             bool motion) const {
  paintObjects(engine, p, m, motion, true);
}

void GameLook::paintBackButton(Painter& p, const Rect& pixels) const {
  paintBack(p, pixels);
}

void GameLook::paintCard(Painter& p, const DesignMapping& m, const CardText& card,
                         const Rect& close) const {
  paintAd(p, m, card, close);
}

void GameLook::paintNotice(Painter& p, const DesignMapping& m, std::string_view line) const {
  paintLine(p, m, line);
}

void GameLook::paintFocusRing(Painter& p, const Rect& pixels) const {
  paintRing(p, pixels);
}

}  // namespace look
