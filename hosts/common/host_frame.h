// What every host does around the engine's frame: the ad card on screen takes the input before the
// game sees it, the engine runs its frame, a dot entered clicks, and the frame is painted with the
// card and the on-screen back button. A host posts its events to its HostInput and calls run()
// and paint() once per frame; nothing here knows a window system or a browser.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "hosts/common/ad_card.h"
#include "hosts/common/frame_signature.h"
#include "hosts/common/host_input.h"
#include "hosts/common/keyboard_play.h"
#include "hosts/common/letterbox.h"
#include "hosts/common/scene_painter.h"
#include "hosts/common/store_notice.h"
#include "platform/callback.h"
#include "platform/engine.h"
#include "platform/painter.h"

namespace hosts {

class HostFrame {
 public:
  // `click` plays the dot's soft click. The engine, ads and input outlive the host frame.
  HostFrame(platform::Engine& engine, CardAds& ads, HostInput& input,
            platform::Callback<void()> click);
  ~HostFrame();
  HostFrame(const HostFrame&) = delete;
  HostFrame& operator=(const HostFrame&) = delete;

  // The small on-screen back button of touch screens without a back key: drawn, and a stroke
  // that begins on it presses the back key.
  void showBackButton(bool shown) { backButton_ = shown; }
  // Surface pixels to a CSS pixel of a page (1 on a desktop), and whether pops, shakes and beats
  // move (off for a player who asked for less motion).
  void setCssPixel(float ratio) { cssPixel_ = ratio; }
  void setMotion(bool motion) { motion_ = motion; }

  // The input posted since the previous frame goes to the card on screen or to the game, then the
  // engine runs one frame of `seconds`.
  void run(float seconds);
  // Paints the frame, through the letterbox while the surface has another shape than the screen
  // was laid out for, with the card, the back button, the focus ring and the store's notice, and
  // only where it differs from the last one painted (changedRegion): the painter's surface must
  // still show that one. A frame that would show the same picture is left as it is: false, and
  // the host has nothing to present.
  bool paint(platform::Painter& painter);
  // The rectangles (surface pixels) the last paint drew in; empty when it drew nothing.
  const platform::PlainRow<platform::Rect>& painted() const { return region_; }
  // The last paint showed the store's notice, which goes once its time on the clock is up.
  bool noticeShown() const { return !noticeLine_.empty(); }
  // The last paint drew only in the running countdown's band (its time and its bar): the one
  // place that moves on a question the player is only watching.
  bool paintedCountdownOnly() const;
  // The next paint draws the whole picture, changed or not (the surface lost what it showed).
  void repaint() { painted_ = false; }
  // Paints the whole frame as the last paint() saw it (the same notice), whatever was painted
  // before, and changes nothing of what the next paint() compares with.
  void paintWhole(platform::Painter& painter) const;
  // A paint of changed places run once with nothing drawn and nothing kept: the last picture's
  // calls set against none, and what that gives drawn place by place into a painter that only
  // takes a signature. A host whose code is compiled at its first call (a browser's) calls it on
  // a spare frame, so the player's first press does not wait for that. Nothing after changes.
  void rehearseRepaint() const;
  const Letterbox& letterbox() const { return letterbox_; }

  // The keyboard's focus, presses and typed patterns; its pointer events go the way a finger's do.
  KeyboardPlay& keyboard() { return keyboard_; }

 private:
  platform::InputFrame gameInput();
  // Where the on-screen back button is drawn: on the frame the painter is given (the laid-out one
  // while letterboxed), and in the engine's pixels.
  platform::Rect backButtonOnFrame() const;
  platform::Rect backButtonPlace() const;
  FrameOptions options() const;
  void draw(platform::Painter& painter, const FrameOptions& options) const;
  // Draws the frame once within each rectangle of `region`, `marks` being its calls'.
  void drawRegion(platform::Painter& painter, const platform::PlainRow<platform::Rect>& region,
                  const std::vector<PaintMark>& marks, const FrameOptions& options) const;

  platform::Engine& engine_;
  CardAds& ads_;
  HostInput& input_;
  bool backButton_ = false;
  float cssPixel_ = 1;
  bool motion_ = true;
  StoreNotice notice_;
  // The notice's line as the last paint decided it.
  std::string_view noticeLine_;
  // The game saw a stroke begin and not yet end.
  bool gameStroke_ = false;
  // The lift of the game's stroke that came while a card covered the screen.
  std::optional<platform::PointerEvent> pendingUp_;
  KeyboardPlay keyboard_;
  Letterbox letterbox_;
  // The picture last painted: its signature, its calls and the surface's size.
  std::uint64_t shown_ = 0;
  std::vector<PaintMark> shownMarks_;
  platform::ScreenSize shownSize_;
  bool painted_ = false;
  platform::PlainRow<platform::Rect> region_;
};

}  // namespace hosts
