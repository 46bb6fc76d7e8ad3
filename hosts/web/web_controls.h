// The page's controls for the keyboard and screen readers: every control and text of the screen
// as a real element over the place it is drawn (invisible to the eye), the page's focus kept with
// the game's (and on the primary button of a screen that has one as it opens), a press of one
// going through the engine's input as a finger's would, the keys of the keyboard's play, the live
// region's announcements and each dot said back. Drawing and sound are not here.
#pragma once

#include <emscripten/html5.h>

#include <string>

#include "hosts/common/announcer.h"
#include "hosts/common/dot_echo.h"
#include "hosts/common/keyboard_play.h"
#include "hosts/common/letterbox.h"
#include "platform/engine.h"

namespace hosts::web {

class WebControls {
 public:
  // `wake` runs before the page's own focus or press is played: a still page's frames come back
  // to the display's rate at once.
  // Made before the page is touched (see startWebHost): start() then sets up the page's side.
  WebControls(KeyboardPlay& keyboard, void (*wake)());
  void start();
  ~WebControls();
  WebControls(const WebControls&) = delete;
  WebControls& operator=(const WebControls&) = delete;

  // After each painted frame: the page's controls follow the screen, the focus follows the
  // keyboard's, and what changed is announced. `pixelRatio` is screen pixels per CSS pixel.
  // `box` places the controls where the frame is shown on the page.
  void frame(const platform::Engine& engine, float pixelRatio, const Letterbox& box);
  // The page is still making the changes sent, or made some since the last call: the browser
  // styles and paints them after this frame, which then has enough to do.
  bool settling();
  // A key down or up; true when the game played it (the browser then does nothing more with it).
  bool key(int type, const EmscriptenKeyboardEvent& event);
  // The page's own focus or press of a control (a screen reader's, or a click on it).
  void focused(const std::string& name);
  void pressed(const std::string& name);

  // The records last sent to the page, for a test to read.
  const std::string& records() const { return records_; }

 private:
  // The page's focus went to the screen's primary button as it opened, the game's stays where it
  // was (no ring is drawn for a player who only touches); the first key takes it from there.
  void openOnPrimary(const platform::Engine& engine);
  // The records of the keyboard's controls where `box` shows them, sent when they differ.
  void sendRecords(float pixelRatio, const Letterbox& box);

  KeyboardPlay& keyboard_;
  void (*wake_)();
  Announcer announcer_;
  DotEcho echo_;
  std::string records_ = "\x01";
  // What the records were written from: the keyboard's controls, and where the frame stands on
  // the page. Most frames move nothing, and write nothing. Before the first records the pixel
  // ratio is 0, which no page has.
  struct Placing {
    unsigned revision = 0;
    float pixelRatio = 0;
    // Where the engine's origin and the point a pixel on from it stand on the page.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const Placing&) const = default;
  };
  Placing placing_;
  // The screen on show, and whether it has faded in (its controls are sent from then on).
  std::string scene_;
  bool arrived_ = false;
  std::string focus_;
  std::string opened_;
  std::string primary_;
};

}  // namespace hosts::web
