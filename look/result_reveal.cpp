// The result's reveal, its "New best" ribbon and the word for a level without a medal.
#include "look/result_reveal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "look/palette.h"
#include "look/pictures.h"
#include "look/trig.h"

namespace look {

using namespace platform;
namespace {

constexpr float kRevealSeconds = 0.45f;
// How far the reveal grows past its size before it settles.
constexpr float kOvershoot = 1.7f;

// From half size to a little past it and back, in the reveal's time; whole without motion.
float revealScale(float age, bool motion) {
  if (!motion || age >= kRevealSeconds) return 1;
  float t = std::max(age, 0.0f) / kRevealSeconds - 1;
  float eased = 1 + (kOvershoot + 1) * t * t * t + kOvershoot * t * t;
  return 0.5f + 0.5f * eased;
}

// The medal stands still at its place from the first frame; rays burst out around it and fade.
void paintBurst(Painter& p, const Rect& square, float age) {
  if (age < 0 || age >= kRevealSeconds) return;
  float t = age / kRevealSeconds;
  Vec2 c = square.centre();
  float side = std::min(square.w, square.h);
  // The disc of a medal sits low in its square.
  c.y = square.y + (square.h - side) / 2 + side * 0.63f;
  Color ray = palette::kText;
  ray.a = 1 - t;
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kRays;
    Vec2 d{cosine(angle), sine(angle)};
    float from = side * (0.42f + 0.2f * t), to = from + side * 0.1f;
    p.polyline({{c.x + d.x * from, c.y + d.y * from}, {c.x + d.x * to, c.y + d.y * to}},
               side * 0.025f, ray);
  }
}

// A gold pill with the words on it: told by its shape and words, not by its colour alone. Its
// words are as large as a phone's body text (17 CSS pixels of a 390 pixel wide page).
constexpr float kRibbonWidth = 250, kRibbonHeight = 52, kRibbonText = 32;

// Centred under `above`, a little below it, so it stands clear of the number or medal.
void paintRibbon(Painter& p, const DesignMapping& m, const Rect& above) {
  Rect r = m.rect({above.x + above.w / 2 - kRibbonWidth / 2, above.y + above.h + 6, kRibbonWidth,
                   kRibbonHeight});
  p.fillRoundedRect(r, r.h / 2, palette::kGold);
  p.strokeRoundedRect(r, r.h / 2, m.length(3), palette::kGoldRim);
  p.text("New best", r, m.length(kRibbonText), palette::kMedalInk, Align::Centre);
}

}  // namespace

bool paintResult(Painter& p, const DesignMapping& m, const Widget& widget, double now,
                 bool motion) {
  const Feedback& result = widget.feedback;
  // An answer's outcome in words is no result.
  if (result.mark == Feedback::Mark::None || result.overFade) return false;
  const auto* image = widgetAs<Image>(&widget);
  const auto* label = widgetAs<Label>(&widget);
  if (!image && !label) return false;
  const float age = static_cast<float>(now - result.markedAt);
  const Rect& r = widget.rect;
  if (image) {
    const bool medal = image->picture.art != "medal-none";
    if (motion && medal) paintBurst(p, m.rect(r), age);
    drawPicture(p, image->picture.art, m.rect(r));
    if (result.newBest) paintRibbon(p, m, r);
    if (!medal) {
      p.text("No medal this time", m.rect({r.x - 60, r.y + r.h - 8, r.w + 120, 40}), m.length(30),
             palette::kTextDimmed, Align::Centre);
    }
  } else if (!label->text().empty()) {
    const float scale = revealScale(age, motion);
    p.text(label->text(), m.rect(r), m.length(label->size * scale), label->colour, label->align);
    if (result.newBest) paintRibbon(p, m, r);
  }
  return true;
}

}  // namespace look
