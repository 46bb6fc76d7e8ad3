// The page's controls: the screen's controls sent as records, the keys played, the page's focus
// and presses taken back.
#include "hosts/web/web_controls.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <string_view>
#include <utility>

#include "hosts/web/web_js.h"
#include "platform/format.h"
#include "platform/joined.h"

// The page's side, in JavaScript (page/controls.js).
extern "C" {
void dp_controls_init();
void dp_controls(const char* records);
void dp_controls_focus(const char* name);
bool dp_controls_busy();
void dp_announce(const char* text);
void dp_echo(const char* text);
}

namespace hosts::web {

using namespace platform;
namespace {

WebControls* current = nullptr;

// The page's name for each kind of control, in the order of the kinds.
constexpr const char* kKindNames[] = {"heading", "text", "button", "switch"};
static_assert(static_cast<int>(ScreenControl::Kind::Switch) == 3);

// CSS pixels, to a tenth.
std::string css(float pixels, float ratio) {
  return fixedDigits(pixels / ratio, 1);
}

}  // namespace

WebControls::WebControls(KeyboardPlay& keyboard, void (*wake)())
    : keyboard_(keyboard), wake_(wake) {
  current = this;
}

void WebControls::start() {
  dp_controls_init();
}

WebControls::~WebControls() {
  if (current == this) current = nullptr;
}

void WebControls::sendRecords(float pixelRatio, const Letterbox& box) {
  // One record a control: kind, name, text, what opens it, x, y, width, height (CSS pixels), on.
  std::string records;
  const auto field = [&records](std::string_view text) {
    records += text;
    records += '\x1f';
  };
  for (const ScreenControl& control : keyboard_.controls()) {
    const Vec2 from = box.toSurface({control.pixels.x, control.pixels.y});
    const Vec2 to =
        box.toSurface({control.pixels.x + control.pixels.w, control.pixels.y + control.pixels.h});
    field(kKindNames[static_cast<int>(control.kind)]);
    field(control.name);
    field(control.text);
    field(control.locked);
    field(css(from.x, pixelRatio));
    field(css(from.y, pixelRatio));
    field(css(to.x - from.x, pixelRatio));
    field(css(to.y - from.y, pixelRatio));
    field(control.on ? "1" : "0");
    records += '\x1e';
  }
  if (records != records_) {
    records_ = std::move(records);
    dp_controls(records_.c_str());
  }
}

bool WebControls::settling() {
  return dp_controls_busy();
}

void WebControls::frame(const Engine& engine, float pixelRatio, const Letterbox& box) {
  const Vec2 origin = box.toSurface({0, 0}), unit = box.toSurface({1, 1});
  const Placing placing{
      keyboard_.controlsRevision(), pixelRatio, origin.x, origin.y, unit.x, unit.y};
  if (engine.sceneName() != scene_) {
    scene_ = engine.sceneName();
    arrived_ = false;
  }
  // A new screen's controls are sent to the page once it has faded in, when it takes the
  // player's input: the page makes and lays them out in tasks of their own after that frame and
  // the browser paints them in the next, which on top of a fading frame, painted whole, made
  // one long task.
  arrived_ = arrived_ || engine.fader().idle();
  if (placing_ != placing && arrived_) {
    placing_ = placing;
    sendRecords(pixelRatio, box);
  }
  const ScreenControl* focused = keyboard_.focused();
  std::string focus = focused ? focused->name : "";
  if (focus != focus_) {
    focus_ = focus;
    dp_controls_focus(focus_.c_str());
  }
  openOnPrimary(engine);
  std::string said = announcer_.step(engine);
  if (!said.empty()) dp_announce(said.c_str());
  std::string dot = echo_.step(engine);
  if (!dot.empty()) dp_echo(dot.c_str());
}

void WebControls::openOnPrimary(const Engine& engine) {
  if (!engine.fader().idle() || engine.sceneName() == opened_) return;
  const std::string& primary = engine.description().primary;
  bool shown = false;
  for (const ScreenControl& control : keyboard_.controls())
    shown |= control.name == primary;
  // Under an interstitial the screen has not opened for the player yet.
  if (!primary.empty() && !shown) return;
  opened_ = engine.sceneName();
  primary_ = primary;
  if (!primary_.empty() && !keyboard_.focused()) dp_controls_focus(primary_.c_str());
}

bool WebControls::key(int type, const EmscriptenKeyboardEvent& event) {
  using Kind = KeyboardPlay::Key::Kind;
  const char* key = event.key;
  bool tab = std::strcmp(key, "Tab") == 0;
  bool enter = std::strcmp(key, "Enter") == 0;
  bool space = std::strcmp(key, " ") == 0;
  bool character =
      std::strlen(key) == 1 && !space && !event.ctrlKey && !event.metaKey && !event.altKey;
  if (type != EMSCRIPTEN_EVENT_KEYDOWN) {
    // The release of a key the game played must not press the page's button as well.
    return enter || space;
  }
  // The focus the page gave the primary button is the game's from the first key on.
  if ((tab || enter || space) && !keyboard_.focused() && !primary_.empty()) {
    keyboard_.focus(primary_);
    primary_.clear();
  }
  if (tab) return keyboard_.key({Kind::Tab, event.shiftKey != 0});
  if (event.repeat) return enter || space;
  if (enter) return keyboard_.key({Kind::Enter});
  if (space) return keyboard_.key({Kind::Space});
  if (character) return keyboard_.key({Kind::Character, false, key[0]});
  return false;
}

void WebControls::focused(const std::string& name) {
  wake_();
  primary_.clear();
  keyboard_.focus(name);
  // The page has it already.
  const ScreenControl* now = keyboard_.focused();
  focus_ = now ? now->name : "";
}

void WebControls::pressed(const std::string& name) {
  wake_();
  // The same console line through the page's own log: emscripten_log would bring its printf in
  // JavaScript.
  if (!keyboard_.press(name))
    dp_log(platform::joined("no control \"", name, "\" to press").c_str());
}

}  // namespace hosts::web

// --- The page's calls back (controls.js) ---
extern "C" {

EMSCRIPTEN_KEEPALIVE void dp_control_focused(const char* name) {
  if (hosts::web::current) hosts::web::current->focused(name);
}

EMSCRIPTEN_KEEPALIVE void dp_control_pressed(const char* name) {
  if (hosts::web::current) hosts::web::current->pressed(name);
}
}
