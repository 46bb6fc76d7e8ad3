// The ad card's share of the input, the engine's frame, the dot's click and the frame's paint.
#include "hosts/common/host_frame.h"

#include <algorithm>
#include <utility>

#include "hosts/common/changed_region.h"
#include "hosts/common/frame_signature.h"
#include "hosts/common/scene_painter.h"
#include "platform/design_mapping.h"
#include "platform/object.h"

namespace hosts {

using namespace platform;
namespace {

// How far under its label a countdown's bar reaches, in design units, at its thickest.
constexpr float kCountdownBarDepth = 24;

}  // namespace

HostFrame::HostFrame(Engine& engine, CardAds& ads, HostInput& input, Callback<void()> click)
    : engine_(engine), ads_(ads), input_(input), keyboard_(engine, input) {
  input_.setBackButton([this](Vec2 pixels) {
    return backButton_ && !ads_.covering() &&
           backButtonPlace().contains(letterbox_.toEngine(pixels));
  });
  // Buttons make no sound; only dots do.
  InputEvents events;
  events.entered = [click = std::move(click)](const Widget&) {
    if (click) click();
  };
  engine_.setInputEvents(std::move(events));
  keyboard_.setSurfaceMapping([this](Vec2 pixels) { return letterbox_.toSurface(pixels); });
}

HostFrame::~HostFrame() {
  engine_.setInputEvents({});
  input_.setBackButton({});
}

InputFrame HostFrame::gameInput() {
  InputFrame frame = input_.take();
  // The finger lands on the picture as it is shown.
  for (PointerEvent& pointer : frame.pointer)
    pointer.pixels = letterbox_.toEngine(pointer.pixels);
  if (ads_.covering()) {
    // The card takes every touch, as a menu over the game would: its close button or the back
    // key closes it, and nothing reaches the game beneath.
    bool close = frame.back;
    Rect closeButton = adCloseRect(engine_);
    for (const PointerEvent& pointer : frame.pointer) {
      if (pointer.kind == PointerEvent::Kind::Down && closeButton.contains(pointer.pixels))
        close = true;
      if (pointer.kind == PointerEvent::Kind::Up && gameStroke_) {
        pendingUp_ = pointer;
        gameStroke_ = false;
      }
    }
    if (close) {
      input_.consumeBack();
      ads_.closeShown();
    }
    return {};
  }
  if (pendingUp_) {
    // The game's stroke ended under the card: it ends now, where it was lifted, before this
    // frame's events (which move along one to make room at the front).
    frame.pointer.push_back(*pendingUp_);
    std::move_backward(frame.pointer.begin(), frame.pointer.end() - 1, frame.pointer.end());
    frame.pointer[0] = *pendingUp_;
    pendingUp_.reset();
  }
  for (const PointerEvent& pointer : frame.pointer) {
    if (pointer.kind == PointerEvent::Kind::Down) gameStroke_ = true;
    if (pointer.kind == PointerEvent::Kind::Up) gameStroke_ = false;
  }
  return frame;
}

Rect HostFrame::backButtonOnFrame() const {
  if (!letterbox_.boxed()) return backButtonRect(engine_, cssPixel_);
  // Letterboxed, it stands beside the picture as shown, a fingertip's size on the surface (not
  // shrunk with the frame), in a bar when one has room.
  Rect laidOut = DesignMapping::of(engine_, letterbox_.laidOut()).viewport;
  Rect beside = backButtonBeside(letterbox_.frameToSurface(laidOut), cssPixel_);
  return letterbox_.surfaceToFrame(beside);
}

Rect HostFrame::backButtonPlace() const {
  return letterbox_.fromFrame(backButtonOnFrame());
}

void HostFrame::run(float seconds) {
  keyboard_.step(ads_.shownCard(),
                 backButton_ ? std::optional<Rect>(backButtonPlace()) : std::nullopt);
  letterbox_.follow(engine_);
  engine_.frame(seconds, gameInput());
  letterbox_.follow(engine_);
}

void HostFrame::draw(Painter& painter, const FrameOptions& options) const {
  if (!letterbox_.boxed()) {
    paintFrame(engine_, painter, options);
    return;
  }
  LetterboxPainter boxed(painter, letterbox_);
  paintFrame(engine_, boxed, options);
}

FrameOptions HostFrame::options() const {
  FrameOptions options;
  options.backButton = backButton_;
  options.ad = ads_.shownCard();
  options.cssPixel = cssPixel_;
  options.notice = noticeLine_;
  options.motion = motion_;
  if (letterbox_.boxed()) options.backButtonPlace = backButtonOnFrame();
  // The ring goes on the frame as drawn, the laid-out one while letterboxed.
  if (const ScreenControl* focused = keyboard_.focused())
    options.focusRing = letterbox_.toFrame(focused->pixels);
  return options;
}

void HostFrame::paintWhole(Painter& painter) const {
  draw(painter, options());
}

void HostFrame::drawRegion(Painter& painter, const PlainRow<Rect>& region,
                           const std::vector<PaintMark>& marks, const FrameOptions& options) const {
  for (const Rect& part : region) {
    RegionPainter within(painter, part, marks);
    draw(within, options);
    painter.unclip();
  }
}

void HostFrame::rehearseRepaint() const {
  if (!painted_ || shownMarks_.empty()) return;
  SignaturePainter nowhere(shownSize_);
  drawRegion(nowhere, changedRegion(shownMarks_, {}, shownSize_), shownMarks_, options());
}

bool HostFrame::paint(Painter& painter) {
  noticeLine_ = notice_.line(engine_.store());
  const FrameOptions frame = options();
  const ScreenSize size = painter.size();
  SignaturePainter signature(size);
  draw(signature, frame);
  const bool sameSurface =
      painted_ && size.width == shownSize_.width && size.height == shownSize_.height;
  region_.clear();
  if (sameSurface && signature.signature() == shown_) return false;
  const Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  if (sameSurface)
    region_ = changedRegion(shownMarks_, signature.marks(), size);
  else
    region_.push_back(whole);
  if (region_.size() == 1 && region_[0].w >= whole.w && region_[0].h >= whole.h) {
    draw(painter, frame);
  } else {
    drawRegion(painter, region_, signature.marks(), frame);
  }
  shown_ = signature.signature();
  signature.swapMarks(shownMarks_);
  shownSize_ = size;
  painted_ = true;
  return !region_.empty();
}

bool HostFrame::paintedCountdownOnly() const {
  if (region_.empty()) return false;
  const Object* object = engine_.find(engine_.description().countdown);
  const Label* label = object ? object->label() : nullptr;
  if (!label || !label->visible || label->feedback.total <= 0) return false;
  // The band across the screen from half a line above the time to well under its bar, which
  // lies under the label and thickens in the last seconds, where the beating digits grow.
  const Rect& r = label->rect;
  const float top = letterbox_.toSurface(engine_.designToScreen({r.x, r.y - r.h / 2})).y;
  const float bottom =
      letterbox_.toSurface(engine_.designToScreen({r.x, r.y + r.h * 3 / 2 + kCountdownBarDepth})).y;
  return std::all_of(region_.begin(), region_.end(),
                     [&](const Rect& part) { return part.y >= top && part.y + part.h <= bottom; });
}

}  // namespace hosts
