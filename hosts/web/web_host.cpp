// The web host's page: browser events in, one engine frame and one painted frame per animation
// frame, or the engine's frames caught up and one painted per wake of a timer that backs off while
// the picture stands still.
#include "hosts/web/web_host.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "hosts/common/host_frame.h"
#include "hosts/common/host_input.h"
#include "hosts/web/web_audio.h"
#include "hosts/web/web_controls.h"
#include "hosts/web/web_device.h"
#include "hosts/web/web_js.h"
#include "hosts/web/web_painter.h"
#include "hosts/web/web_store.h"
#include "platform/callback.h"
#include "platform/engine.h"
#include "platform/game_field.h"
#include "platform/joined.h"
#include "platform/object.h"

namespace hosts::web {

using namespace platform;
namespace {

class ConsoleLog final : public LogSink {
 public:
  void write(std::string line) override {
    // Through the page's console.log: emscripten_log would bring its printf in JavaScript.
    dp_log(line.c_str());
  }
};

// The share of a frame the tune may take while it is being made.
constexpr double kTuneMillisecondsPerFrame = 4;
// The game's step on a timer's wake: a frame of a 60 Hz display.
constexpr double kStepMilliseconds = 1000.0 / 60;
// The game's step on a timer's wake at rest (see Pacer): 15 frames, under the engine's longest.
constexpr double kRestStepMilliseconds = kStepMilliseconds * 15;

// Frames run on requestAnimationFrame while the picture moves. Once it has stood still for half
// a second they run on a timer instead, which costs the browser no frames of its own, and the
// longer the picture stays still the less often the timer wakes (kStillWaits). A wake catches the
// game's clock up in whole frame steps and paints once, so the game runs the same steps of game
// time as on animation frames and only the painting is left out. A touch, a click, a key, a
// screen reader's focus or press, a resize or the page shown again catches the clock up at once
// and goes straight back to requestAnimationFrame, as does the first wake that changes the picture.
//
// Why waking seldom is safe: on a screen that has stood still, the only things that can start to
// move on their own are timed, on game time (a delayed call, such as the ad card shown a second
// after a result opens) or on the clock (the store's notice a second after its trouble began, and
// its end five seconds later), and a wake shows them at most one wait late, with the game's clock
// already right. Nothing of the game waits more than a second or two after the last change, so
// those waits are short (30 a second for the first two seconds); after six seconds of a still
// picture a wake a second is enough, and what shows then shows at most a second late.
//
// A still picture is at rest when nothing is due on game time (no delayed call waiting, no fade)
// and the store has no notice up or coming. Then what could still show on its own is what the
// game waits for within a second of its last change (an outcome's words going), long past after
// the first two seconds at 30 wakes: from then on a wake a second. And a timer's wake catches
// the clock up in steps of a quarter of a second rather than a 60th, while they fit, as only the
// last step's picture is painted, nothing waits on game time for the steps to meet, and the
// clock's own waits (the store's tries) read the page's clock; so a still screen costs a wake and
// four steps a second instead of up to ten wakes and 60 steps. The player's input is caught up to
// in 60ths as before, so the frame that takes it runs as it always did.
//
// A question the player only watches changes nothing but its countdown's time and bar, and every
// animation frame costs the browser a frame of its own besides the game's. So once nothing has
// touched the page for a moment, a frame that changed only the countdown is followed by frames
// on a timer, one every other display frame, half way through it (the canvas shows what it is
// given at the next display frame, without a frame of the browser's; a frame asked of the
// browser from a timer may be given the display frame under way, so asking one skips none).
// Each steps the game's clock in whole frame steps up to it, as a wake does. A frame that changes
// anything else, or the player acting, goes back to every display frame at once: the game's
// clock caught up as the event comes, the next display frame painted.
class Pacer {
 public:
  // What one frame did: the game quit (no more frames), the page is hidden (no frame ran), the
  // picture changed, only the countdown moved, or nothing; `Working` is an unchanged picture
  // with work of the page's own left for the coming frames (the tune being made), which keeps
  // the timer at its quickest; `Resting` an unchanged picture at rest (see above).
  enum class Frame { Quit, Hidden, Changed, Countdown, Unchanged, Working, Resting };
  // How the frame steps the game's clock: one step to now (an animation frame), or whole frame
  // steps up to now (a wake of the timer, a frame at half the rate), painting or not.
  enum class Clock { ToNow, Steps, StepsUnpainted };

  explicit Pacer(Callback<Frame(Clock)> frame) : frame_(std::move(frame)) {}
  Pacer(const Pacer&) = delete;
  Pacer& operator=(const Pacer&) = delete;

  // Frames from the next animation frame on. html5.h's loop rather than emscripten_set_main_loop,
  // whose runtime brings fullscreen, pointer-lock and file plug-ins; the browser stops it while
  // the tab is hidden.
  void start() {
    if (timer_) emscripten_clear_timeout(timer_);
    timer_ = 0;
    pace_ = Pace::EveryFrame;
    stillFrames_ = 0;
    emscripten_request_animation_frame_loop(&Pacer::animationFrame, this);
  }

  // The player acts, or the page is shown again: the game's clock caught up before the event is
  // posted, then frames at the display's rate at once.
  void wake() {
    // Not from inside a frame (a page's event its own calls raised, the touch's rehearsal): that
    // is not the player, and the frame goes on as it is.
    if (running_) return;
    actedAt_ = emscripten_get_now();
    if (pace_ == Pace::EveryFrame) return;
    if (run(Clock::StepsUnpainted) == Frame::Quit) return;
    start();
  }

 private:
  enum class Pace { EveryFrame, HalfRate, Still };
  static constexpr int kStillFramesBeforeTimer = 30;
  // How long after the player's last touch, click or key the countdown may slow to half the rate.
  static constexpr double kQuietMilliseconds = 500;
  // The timer's wait by how long the picture has stood still on it.
  struct StillWait {
    double afterSeconds;
    double milliseconds;
  };
  static constexpr StillWait kStillWaits[] = {{0, 1000.0 / 30}, {2, 100}, {4, 250}, {6, 1000}};
  // How long a picture at rest is woken at the quickest before its wakes come a second apart.
  static constexpr double kRestFromSeconds = 2;

  static EM_BOOL animationFrame(double frameTime, void* self) {
    auto& pacer = *static_cast<Pacer*>(self);
    Frame frame = pacer.run(Clock::ToNow);
    if (frame == Frame::Quit) return EM_FALSE;
    if (frame == Frame::Hidden) return EM_TRUE;
    const bool changed = frame == Frame::Changed || frame == Frame::Countdown;
    pacer.stillFrames_ = changed ? 0 : pacer.stillFrames_ + 1;
    if (frame == Frame::Countdown && pacer.quiet()) {
      pacer.pace_ = Pace::HalfRate;
      pacer.halfRateDue_ = frameTime + kStepMilliseconds / 2;
      pacer.waitForHalfRate();
      return EM_FALSE;
    }
    if (pacer.stillFrames_ < kStillFramesBeforeTimer) return EM_TRUE;
    pacer.pace_ = Pace::Still;
    pacer.stillSince_ = emscripten_get_now();
    pacer.waitForTimer();
    return EM_FALSE;
  }

  static void halfRateFrame(void* self) {
    auto& pacer = *static_cast<Pacer*>(self);
    pacer.timer_ = 0;
    switch (pacer.run(Clock::Steps)) {
      case Frame::Quit:
      case Frame::Hidden:
        // No frames until the page is shown again (which wakes it).
        break;
      case Frame::Countdown:
        if (pacer.quiet()) {
          pacer.waitForHalfRate();
          break;
        }
        [[fallthrough]];
      default:
        pacer.start();
        break;
    }
  }

  bool quiet() const { return emscripten_get_now() - actedAt_ >= kQuietMilliseconds; }

  // The next frame at half the rate, two display frames after the last, or after the first of
  // those still to come when this one was late.
  void waitForHalfRate() {
    const double now = emscripten_get_now();
    do {
      halfRateDue_ += kStepMilliseconds * 2;
    } while (halfRateDue_ < now);
    timer_ = emscripten_set_timeout(&Pacer::halfRateFrame, halfRateDue_ - now, this);
  }

  static void timerFrame(void* self) {
    auto& pacer = *static_cast<Pacer*>(self);
    pacer.timer_ = 0;
    const Frame frame = pacer.run(Clock::Steps);
    switch (frame) {
      case Frame::Changed:
      case Frame::Countdown:
        pacer.start();
        break;
      case Frame::Working:
        pacer.stillSince_ = emscripten_get_now();
        pacer.waitForTimer();
        break;
      case Frame::Unchanged:
      case Frame::Resting:
        pacer.waitForTimer(frame == Frame::Resting);
        break;
      default:
        // Quit, or hidden: no frames until the page is shown again (which wakes it).
        break;
    }
  }

  Frame run(Clock clock) {
    running_ = true;
    Frame frame = frame_(clock);
    running_ = false;
    return frame;
  }

  void waitForTimer(bool resting = false) {
    double still = (emscripten_get_now() - stillSince_) / 1000;
    if (resting && still >= kRestFromSeconds)
      still = kStillWaits[std::size(kStillWaits) - 1].afterSeconds;
    double wait = kStillWaits[0].milliseconds;
    for (const StillWait& step : kStillWaits) {
      if (still >= step.afterSeconds) wait = step.milliseconds;
    }
    timer_ = emscripten_set_timeout(&Pacer::timerFrame, wait, this);
  }

  Callback<Frame(Clock)> frame_;
  Pace pace_ = Pace::EveryFrame;
  int stillFrames_ = 0;
  bool running_ = false;
  double stillSince_ = 0;
  double actedAt_ = 0;
  double halfRateDue_ = 0;
  long timer_ = 0;
};

// The player acts: see Pacer::wake.
void wake();

// Made by the build ahead of the page (makeWebHost): its members' constructors call nothing of
// the page, which each starts later (startWebHost); one that did would keep the start-up's code
// in the page, and its run there.
struct Host {
  ConsoleLog log;
  // Each part of the host says its lines through the page's console log; the house ads, shared
  // with the native hosts, through this callback.
  Callback<void(std::string)> note() {
    return [this](std::string line) { log.write(std::move(line)); };
  }
  WebPainter painter;
  WebAudio audio{log};
  WebDevice device{painter, audio, log};
  WebStore store{log};
  HouseAds ads;
  Engine engine;
  HostInput input;

  double last = 0;
  bool paused = false;
  bool resumed = false;
  bool firstFrame = true;
  // The game has stepped since its picture was last painted: the player's input caught its clock
  // up, and the next frame paints what those steps did.
  bool steppedUnpainted = false;
  bool controlsSent = false;
  // The first touch's own code has run once ahead (rehearseTouch).
  bool touchRehearsed = false;
  // The last frame left the picture as it was, at rest: the next timer's wake may take the
  // longer steps (see Pacer).
  bool atRest = false;
  HostFrame hostFrame{engine, ads, input, [this] { audio.click(); }};
  WebControls controls{hostFrame.keyboard(), &wake};
  Pacer pacer{[this](Pacer::Clock clock) { return frame(clock); }};

  explicit Host(const WebHostOptions& options)
      : ads(note(), options.ads), engine({store, device, ads, log}) {
    // No back key can be counted on in a browser.
    hostFrame.showBackButton(true);
  }

  float ratio() const { return static_cast<float>(dp_pixel_ratio()); }
  Vec2 pixels(long clientX, long clientY) const {
    float r = ratio();
    return {static_cast<float>(clientX) * r, static_cast<float>(clientY) * r};
  }

  Pacer::Frame frame(Pacer::Clock clock) {
    if (paused) return Pacer::Frame::Hidden;
    double now = emscripten_get_now();
    // Back from a hidden tab: the time away is not the game's.
    if (resumed || firstFrame) last = now;
    resumed = false;
    if (painter.beginFrame()) hostFrame.repaint();
    // One step to now, or whole frame steps (at rest the longer ones while they fit), the part of
    // a step left over counted at the next wake: one call of the game's frame for both.
    const bool toNow = clock == Pacer::Clock::ToNow;
    double step =
        atRest && clock == Pacer::Clock::Steps ? kRestStepMilliseconds : kStepMilliseconds;
    while ((toNow || now - last >= kStepMilliseconds) && !device.quitRequested()) {
      if (toNow) {
        step = now - last;
      } else if (now - last < step) {
        step = kStepMilliseconds;
      }
      hostFrame.run(static_cast<float>(step / 1000.0));
      last += step;
      if (toNow) break;
    }
    atRest = false;
    if (device.quitRequested()) {
      dp_quit_screen();
      return Pacer::Frame::Quit;
    }
    if (clock == Pacer::Clock::StepsUnpainted) {
      steppedUnpainted = true;
      return Pacer::Frame::Unchanged;
    }
    steppedUnpainted = false;
    hostFrame.setCssPixel(ratio());
    hostFrame.setMotion(dp_reduced_motion() == 0);
    bool painted = hostFrame.paint(painter);
    if (firstFrame) {
      // The first picture goes to the screen alone: the page's elements for the keyboard and
      // screen readers, whose layout would hold it back, come in the next frame, and the sound
      // from the one after.
      firstFrame = false;
      dp_first_frame();
      return painted ? Pacer::Frame::Changed : Pacer::Frame::Unchanged;
    }
    controls.frame(engine, ratio(), hostFrame.letterbox());
    if (!controlsSent) {
      controlsSent = true;
    } else if (controls.settling()) {
      // No work to spare while the page lays out and paints a screen's controls.
    } else if (!painted && engine.rehearseNext()) {
      // A still screen's first spare frames rehearse the change the player most likely makes
      // next, a step a frame, before the tune is made.
    } else if (!touchRehearsed && !painted && clock == Pacer::Clock::ToNow && !input.held()) {
      rehearseTouch();
    } else if (!audio.loaded()) {
      audio.load();
    } else {
      audio.prepare(kTuneMillisecondsPerFrame);
    }
    if (painted) {
      // Only the countdown moved, and no finger is on the glass to move anything else.
      const bool countdown = hostFrame.paintedCountdownOnly() && !input.held();
      return countdown ? Pacer::Frame::Countdown : Pacer::Frame::Changed;
    }
    if (audio.preparing()) return Pacer::Frame::Working;
    atRest = engine.nothingDue() && !store.troubled() && !hostFrame.noticeShown();
    return atRest ? Pacer::Frame::Resting : Pacer::Frame::Unchanged;
  }

  // The browser compiles the page's and the game's functions at their first call, so the player's
  // first touch ran the touch path's compiling in its own task, and the engine's in the frame
  // after. A spare frame runs both once ahead: a finger off the page pressed and lifted through
  // the page's listeners into the input, whose frame is then dropped, the engine's rehearsal
  // of a press, and the repaint of a changed place that a press brings, drawn nowhere. Only in a
  // frame whose run just took the input, so nothing else is in it, and with nothing held; the
  // pacer, woken inside its frame, goes on as it is.
  void rehearseTouch() {
    touchRehearsed = true;
    dp_rehearse_touch();
    input.take();
    engine.rehearsePointer();
    hostFrame.rehearseRepaint();
  }

  void hide(bool hidden) {
    if (hidden == paused) return;
    paused = hidden;
    if (hidden) {
      input.cancelStroke();
      input.backUp();
    } else {
      resumed = true;
    }
  }
};

Host* host = nullptr;

void wake() {
  if (host) host->pacer.wake();
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void*) {
  wake();
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    Vec2 at = host->pixels(touch.clientX, touch.clientY);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        host->input.fingerDown(touch.identifier, at);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        host->input.fingerMove(touch.identifier, at);
        break;
      default:
        host->input.fingerUp(touch.identifier, at);
        break;
    }
  }
  // Taken: no scrolling, zooming or mouse events made up from the touch.
  return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void*) {
  Vec2 at = host->pixels(event->clientX, event->clientY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      wake();
      host->input.mouseDown(event->button, at);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      host->input.mouseMove(at);
      return EM_FALSE;
    default:
      host->input.mouseUp(event->button, at);
      return EM_FALSE;
  }
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void*) {
  // A key the game plays (a Tab, a typed dot) is answered at the display's rate, as a touch is.
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) wake();
  if (std::strcmp(event->key, "Escape") != 0) return host->controls.key(type, *event);
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
    host->input.backDown(event->repeat);
  } else {
    host->input.backUp();
  }
  return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  host->hide(event->hidden);
  if (!event->hidden) wake();
  return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
  // The canvas follows the window: its new size is painted at the display's rate.
  wake();
  return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void*) {
  // The window lost the keyboard: a held Escape is let go.
  host->input.backUp();
  return EM_FALSE;
}

}  // namespace

SceneRegistry& makeWebHost(const WebHostOptions& options) {
  game_state::resetAll();
  host = new Host(options);
  return host->engine.scenes();
}

bool startWebHost(const WebHostOptions& options) {
  dp_init();
  host->device.readLocale();
  host->store.watch();
  host->controls.start();
  host->painter.beginFrame();
  if (!host->engine.load(options.firstScene)) {
    host->log.write(platform::joined("the first screen \"", options.firstScene, "\" is missing"));
    return false;
  }
  const char* canvas = "#canvas";
  emscripten_set_touchstart_callback(canvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_touchend_callback(canvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_mousedown_callback(canvas, nullptr, EM_FALSE, onMouse);
  // Moves and releases are followed beyond the canvas, so a stroke ends where it is let go.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onKey);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onBlur);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);

  if (dp_test_mode()) dp_install_test();
  host->last = emscripten_get_now();
  host->pacer.start();
  return true;
}

}  // namespace hosts::web

// --- The test page's hooks (read through window.dotpatternTest) ---
extern "C" {

// The scene on screen once its fade has ended; "" while one is under way.
EMSCRIPTEN_KEEPALIVE const char* dp_test_scene() {
  using hosts::web::host;
  if (!host || !host->engine.fader().idle()) return "";
  return host->engine.sceneName().c_str();
}

// The frame on show painted whole (on the test's own canvas, which the page's glue draws on
// meanwhile), for a test to set against what the frames painted where they changed. False, and
// nothing painted, when the game has stepped since the frame on show (the player's input caught
// its clock up), as its picture is then the next frame's to paint.
EMSCRIPTEN_KEEPALIVE bool dp_test_paint_whole() {
  using hosts::web::host;
  if (!host || host->steppedUnpainted) return false;
  host->hostFrame.paintWhole(host->painter);
  return true;
}

// The named object's widget on the page in CSS pixels: x, y, width, height, visible, interactable.
// Null when the screen has no such object, or it carries no widget.
EMSCRIPTEN_KEEPALIVE const float* dp_test_rect(const char* name) {
  using hosts::web::host;
  static float out[6];
  if (!host) return nullptr;
  platform::Object* object = host->engine.find(name);
  if (!object || !object->widget()) return nullptr;
  const platform::Widget& widget = *object->widget();
  float r = host->ratio();
  // Where the picture shows it, letterboxed while the page has another shape than its screen.
  const hosts::Letterbox& box = host->hostFrame.letterbox();
  platform::Vec2 from = box.toSurface(host->engine.designToScreen({widget.rect.x, widget.rect.y}));
  platform::Vec2 to = box.toSurface(
      host->engine.designToScreen({widget.rect.x + widget.rect.w, widget.rect.y + widget.rect.h}));
  out[0] = from.x / r;
  out[1] = from.y / r;
  out[2] = (to.x - from.x) / r;
  out[3] = (to.y - from.y) / r;
  out[4] = widget.visible ? 1 : 0;
  const platform::Button* button = object->button();
  out[5] = !button || button->interactable ? 1 : 0;
  return out;
}
}
