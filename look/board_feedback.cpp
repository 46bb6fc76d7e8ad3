// The board's answer to the finger: the path, the pops, the shake and flash, the dot that was due,
// the dots' numbers, the countdown's bar and the cue of a pattern about to hide.
#include "look/board_feedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "look/palette.h"
#include "look/pictures.h"
#include "look/trig.h"
#include "platform/format.h"
#include "platform/object.h"
#include "platform/plain_row.h"
#include "platform/short_sort.h"

namespace look {

using namespace platform;
namespace {

using Mark = Feedback::Mark;

constexpr float kPi = std::numbers::pi_v<float>;

// Short enough to be over before the screen has faded out, long enough to be seen.
constexpr float kPopSeconds = 0.1f;
constexpr float kPopGrowth = 0.22f;
constexpr float kShakeSeconds = 0.15f;
constexpr float kShakeCycles = 2;
constexpr float kShakeReach = 0.14f;  // of the dot's width
constexpr float kFlashSeconds = 0.25f;
// The ring that spreads from the dot that was due, once, as the wrong dot is entered.
constexpr float kExpectedSeconds = 0.3f;

constexpr float kPathWidth = 16;
constexpr float kFingerLineWidth = 10;

// The last seconds of a countdown: a quarter of its time, at least 3 s and at most 10 s.
float urgentBelow(float total) {
  return std::clamp(total * 0.25f, 3.0f, 10.0f);
}

Rect scaled(const Rect& r, float by) {
  float w = r.w * by, h = r.h * by;
  return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

Color faded(Color colour, float alpha) {
  colour.a *= std::clamp(alpha, 0.0f, 1.0f);
  return colour;
}

// A mint ring spreads from a dot over `seconds` and fades, growing by `growth` of the dot's side;
// held still without motion.
void paintSpread(Painter& p, const Rect& dot, float age, float seconds, float growth, bool motion) {
  // Its radius and width as parts of the dot's side, and how opaque it is.
  float radius = 0.68f, width = 0.08f, alpha = 0.5f;
  if (motion) {
    if (!(age >= 0 && age < seconds)) return;
    float t = age / seconds;
    radius = 0.55f + growth * t;
    width = 0.1f;
    alpha = 1 - t;
  }
  float side = std::min(dot.w, dot.h);
  p.strokeCircle(dot.centre(), side * radius, side * width, faded(palette::kDotRight, alpha));
}

// A bar on its track in `track` (design units), filled to `filled` of its width.
void paintBar(Painter& p, const DesignMapping& m, const Rect& track, float filled, Color colour) {
  Rect bar = track;
  bar.w *= filled;
  Rect trackPixels = m.rect(track);
  p.fillRoundedRect(trackPixels, trackPixels.h / 2, palette::kTimeTrack);
  if (bar.w > 0) {
    Rect barPixels = m.rect(bar);
    p.fillRoundedRect(barPixels, std::min(barPixels.h, barPixels.w) / 2, colour);
  }
}

}  // namespace

BoardFeedback::BoardFeedback(const Engine& engine, bool motion)
    : now_(engine.time()), motion_(motion) {
  for (const auto& object : engine.objects()) {
    if (object->destroyed()) continue;
    const auto* button = widgetAs<Button>(object->widget());
    if (!button || !button->visible || button->feedback.step < 0 || drawn_ == dots_.size())
      continue;
    dots_[drawn_++] = button;
    if (button->feedback.mark == Mark::Wrong) wrong_ = button;
    if (button->feedback.mark == Mark::Right) right_ = button;
  }
  shortSort(dots_.begin(), dots_.begin() + drawn_,
            [](const Button* a, const Button* b) { return a->feedback.step < b->feedback.step; });
  const Input& input = engine.input();
  drawing_ = drawn_ > 0 && !wrong_ && !right_ && input.touchCount() > 0 &&
             input.touchPhase() != TouchPhase::Ended;
  if (drawing_) finger_ = engine.screenToDesign(input.pointerPixels());
}

void BoardFeedback::paintPath(Painter& p, const DesignMapping& m) const {
  if (drawn_ == 0) return;
  Color colour = right_ ? palette::kDotRight : palette::kPath;
  PlainRow<Vec2> line;
  for (const Button* dot : path()) {
    if (dot == wrong_) break;
    line.push_back(m.point(dot->rect.centre()));
  }
  p.polyline(line, m.length(kPathWidth), colour);
  if (wrong_ && !line.empty()) {
    // The step that broke the answer, in the wrong dot's colour.
    p.polyline({line.back(), m.point(wrong_->rect.centre())}, m.length(kPathWidth),
               palette::kDotWrong);
  }
  if (drawing_ && !line.empty()) {
    p.polyline({line.back(), m.point(finger_)}, m.length(kFingerLineWidth),
               faded(palette::kPath, 0.6f));
  }
}

// A dot's number, faint, in its middle: light on a ring, dark on a disc.
void paintHint(Painter& p, const Rect& dot, int number, bool onDisc) {
  if (number <= 0) return;
  Color ink = faded(onDisc ? palette::kMedalInk : palette::kDotIdle, onDisc ? 0.55f : 0.5f);
  p.text(platform::wholeDigits(number), dot, std::min(dot.w, dot.h) * 0.5f, ink, Align::Centre);
}

bool BoardFeedback::paintDot(Painter& p, const DesignMapping& m, const Button& dot) const {
  const Feedback& mark = dot.feedback;
  if (mark.mark == Mark::Expected) {
    paintExpected(p, m, dot);
    return true;
  }
  if (mark.step < 0 || mark.mark == Mark::None) {
    if (mark.hint <= 0) return false;
    Rect r = m.rect(dot.rect);
    drawPicture(p, dot.picture.art, r);
    paintHint(p, r, mark.hint, false);
    return true;
  }
  Rect r = m.rect(dot.rect);
  const bool wrong = &dot == wrong_;
  const bool right = right_ && !wrong;
  float age = static_cast<float>(now_ - mark.markedAt);
  if (motion_ && age >= 0 && age < kPopSeconds) {
    // Grows and settles back to its size.
    r = scaled(r, 1 + kPopGrowth * sine(kPi * age / kPopSeconds));
  }
  if (wrong && motion_ && age >= 0 && age < kShakeSeconds) {
    float t = age / kShakeSeconds;
    r.x += r.w * kShakeReach * (1 - t) * sine(2 * kPi * kShakeCycles * t);
  }
  if (right) {
    // The dots of a right answer flash together, from the moment the answer was judged.
    paintSpread(p, r, static_cast<float>(now_ - right_->feedback.markedAt), kFlashSeconds, 0.35f,
                motion_);
  }
  drawPicture(p, wrong ? "dot-wrong" : right ? "dot-right" : dot.picture.art, r);
  if (!wrong && !right) paintHint(p, r, mark.hint, true);
  return true;
}

void BoardFeedback::paintExpected(Painter& p, const DesignMapping& m, const Button& dot) const {
  Rect r = m.rect(dot.rect);
  paintSpread(p, r, static_cast<float>(now_ - dot.feedback.markedAt), kExpectedSeconds, 0.4f,
              motion_);
  drawPicture(p, "dot-expected", r);
}

bool BoardFeedback::overFade() const {
  return std::any_of(dots_.begin(), dots_.begin() + drawn_,
                     [](const Button* dot) { return dot->feedback.overFade; });
}

void BoardFeedback::paintCue(Painter& p, const DesignMapping& m, const Label& label) const {
  const Feedback& cue = label.feedback;
  if (cue.cueTotal <= 0) return;
  // A thin bar under the text, empty when the text goes.
  const Rect& r = label.rect;
  paintBar(p, m, {r.x + r.w * 0.25f, r.y + r.h - 4, r.w * 0.5f, 8},
           std::clamp(cue.cueLeft / cue.cueTotal, 0.0f, 1.0f), palette::kTimeBar);
}

bool BoardFeedback::paintCountdown(Painter& p, const DesignMapping& m, const Label& label) const {
  const Feedback& time = label.feedback;
  if (time.total <= 0) return false;
  const float left = std::clamp(time.timeLeft, 0.0f, time.total);
  const bool urgent = left <= urgentBelow(time.total);
  // The bar under the number empties with the time; in the last seconds it thickens and turns
  // coral, and the number beats once a second.
  float barHeight = urgent ? 16 : 10;
  paintBar(p, m, {label.rect.x + 12, label.rect.y + label.rect.h + 4, label.rect.w - 24, barHeight},
           left / time.total, urgent ? palette::kUrgent : palette::kTimeBar);
  if (label.text().empty()) return true;
  float size = label.size;
  if (urgent && motion_ && left > 0) size *= 1 + 0.08f * (0.5f + 0.5f * cosine(2 * kPi * left));
  p.text(label.text(), m.rect(label.rect), m.length(size), urgent ? palette::kUrgent : label.colour,
         label.align);
  return true;
}

}  // namespace look
