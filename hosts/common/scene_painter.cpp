// Draws a frame: where the bars, the camera's viewport, the fader's overlay, the back button, an
// interstitial and a notice go, each from what the engine holds now, and each drawn by the look
// the game handed the engine.
#include "hosts/common/scene_painter.h"

#include <algorithm>

#include "platform/design_mapping.h"
#include "platform/look.h"

namespace hosts {

using namespace platform;
namespace {

using Mapping = DesignMapping;

// Where the overlays' buttons stand on the design surface.
constexpr Rect kBackButton{16, 16, 96, 96};
// A fingertip's room, in CSS pixels: the least size of the back button, and its margin.
constexpr float kFingertip = 48;
constexpr float kFingertipMargin = 8;
constexpr Rect kAdClose{200, 1000, 320, 146};

Rect placeBackButton(const Mapping& m, float cssPixel) {
  const Rect design = m.rect(kBackButton);
  const float side = std::max(design.w, kFingertip * cssPixel);
  const float margin = std::max(design.x - m.viewport.x, kFingertipMargin * cssPixel);
  const Rect& v = m.viewport;
  // A bar above the picture (a tall screen) or beside it (a wide one) with room for the button:
  // it takes none of the game's room there.
  if (v.y >= side + 2 * margin) return {v.x + margin, v.y - side - margin, side, side};
  if (v.x >= side + 2 * margin) return {v.x - side - margin, v.y + margin, side, side};
  return {v.x + margin, v.y + margin, side, side};
}

}  // namespace

Rect backButtonRect(const Engine& engine, float cssPixel) {
  return placeBackButton(Mapping::of(engine, engine.screenSize()), cssPixel);
}

Rect backButtonBeside(const Rect& viewport, float cssPixel) {
  return placeBackButton(Mapping{viewport}, cssPixel);
}

Rect adCloseRect(const Engine& engine) {
  return Mapping::of(engine, engine.screenSize()).rect(kAdClose);
}

void paintFrame(const Engine& engine, Painter& painter, const FrameOptions& options) {
  Mapping m = Mapping::of(engine, painter.size());
  const Look& look = engine.look();
  look.paintBars(painter);
  painter.clip(m.viewport);
  const Fader& fader = engine.fader();
  // Under the opaque overlay nothing of the screen shows: the frame that builds the next screen
  // does not paint it too, which leaves its first paint (and its texts' first measures) to the
  // next frame.
  if (!fader.overlayShown() || fader.opacity() < 1)
    look.paintScreen(painter, m, engine, options.motion);
  // A clear overlay draws nothing: left out, the frame the fade ends in leaves the same calls as
  // the one after it, which then has nothing to repaint.
  if (fader.overlayShown() && fader.opacity() > 0) {
    Color overlay = fader.colour();
    overlay.a = fader.opacity();
    painter.fillRoundedRect(m.viewport, 0, overlay);
  }
  look.paintOverFade(painter, m, engine, options.motion);
  painter.unclip();
  if (options.backButton)
    look.paintBackButton(painter, options.backButtonPlace ? *options.backButtonPlace
                                                          : placeBackButton(m, options.cssPixel));
  if (options.ad) {
    look.paintCard(painter, m, {options.ad->title, options.ad->body, options.ad->closeText},
                   m.rect(kAdClose));
  }
  if (!options.notice.empty()) look.paintNotice(painter, m, options.notice);
  if (options.focusRing) look.paintFocusRing(painter, *options.focusRing);
}

}  // namespace hosts
