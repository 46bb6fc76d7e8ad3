// The engine: runs the current scene's components frame by frame on one main loop, delivers
// input, keeps game time, carries out fade requests and hands out the host's services.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/fader.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/shared.h"
#include "platform/store.h"

namespace platform {

// What a host gives the engine.
struct Services {
  Store& store;
  Device& device;
  Ads& ads;
  LogSink& log;
};

// What the engine tells its host of the input it delivers, for the host's own feedback (the dot's
// click sound). The game neither sets nor reads it.
struct InputEvents {
  // A widget that listens for the finger's entering (a dot) was entered; after its listeners.
  Callback<void(const Widget&)> entered;
};

// The longest frame the game sees: after a stall the clock does not burn a countdown.
inline constexpr float kMaxFrameTime = 1.0f / 3.0f;

class Engine {
 public:
  explicit Engine(Services services);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  SceneRegistry& scenes() { return scenes_; }
  // How the screens are drawn, for the host's painter.
  const Look& look() const { return scenes_.look(); }

  // Creates scene `name` at once, without a fade (the first screen of a run). False when no
  // such scene is registered.
  bool load(std::string_view name);

  // One frame: input events, per-frame steps, due delayed calls, then the fader and any scene
  // replacement it ordered. `seconds` is the host's frame time, clamped to 0..kMaxFrameTime.
  void frame(float seconds, const InputFrame& input = {});

  // --- For the host ---
  // While the host has time to spare on a still screen, one step a call of a rehearsal of the
  // scene change a player most often makes from it (SceneRegistry::setLikelyNext): the next scene
  // built into a scene of its own and dropped, then the current one likewise, then the game's
  // step that gets the next one ready. Nothing of either is created or started, and nothing of
  // the game changes; but the code the change runs has run once, which a browser needs (it
  // compiles each wasm function at its first call, otherwise all in the frame the fade turns
  // opaque). Once a visit of a screen, not while a fade runs; true when it took a step.
  bool rehearseNext();
  // For the same reason, once the host has time to spare: a press's look-ups far off the screen.
  // It reaches no widget, and neither the components' input nor the pointer's own state (a stroke
  // under way included) changes.
  void rehearsePointer();
  // Nothing waits on game time: no delayed call and no fade under way. A host whose picture has
  // stood still may then catch the game's clock up in longer steps, as only their end shows.
  bool nothingDue() const { return calls_.empty() && fader_.idle(); }
  void setInputEvents(InputEvents events) { inputEvents_ = std::move(events); }

  // --- For the game's components ---
  const Input& input() const { return input_; }
  float deltaTime() const { return deltaTime_; }
  double time() const { return time_; }

  // An object of the current scene (kept objects included) by name; destroyed ones are gone.
  Object* find(std::string_view name) const;
  const std::vector<Shared<Object>>& objects() const { return objects_; }
  // The object survives scene replacements.
  void keep(Object& object);
  // The object stops at once and is gone by the next frame.
  void destroy(Object& object);

  // A fade request to `scene`; dropped while a fade is under way, and (with a log line) for a
  // scene that is not registered. True when the fader took it.
  bool fade(const std::string& scene, Color colour, float speed);
  const Fader& fader() const { return fader_; }
  // The button or switch the finger went down on, while it stays down; null otherwise. The
  // painter shows it pressed.
  const Widget* pressedWidget() const { return pressed_.lock().get(); }
  const std::string& sceneName() const { return sceneName_; }
  // What the screen on show says of itself, for the host: a new one with each screen, so a host
  // reads it afresh rather than keeping it across frames.
  const ScreenDescription& description() const { return *description_; }

  // The camera of the first object that carries one; null on a screen without a camera.
  Camera* mainCamera() const;
  // The screen as it is now (a window may be resized at any time; the camera fit follows on the
  // next screen), and the number format the current scene was created with.
  ScreenSize screenSize() const { return services_.device.screenSize(); }
  const NumberFormat& numberFormat() const { return numberFormat_; }
  Vec2 screenToDesign(Vec2 pixels) const;
  Vec2 designToScreen(Vec2 design) const;

  Store& store() { return services_.store; }
  Device& device() { return services_.device; }
  Ads& ads() { return services_.ads; }
  void log(std::string line) { services_.log.write(std::move(line)); }

  // Used by Component::invoke.
  void schedule(Component& component, std::string name, float seconds);

 private:
  struct DelayedCall {
    Weak<Component> component;
    std::string name;
    double due;
    std::uint64_t order;
  };

  void deliverInput(const InputFrame& frame);
  void pointerSegment(Vec2 from, Vec2 to, bool strokeBegins);
  Widget* topmostAt(Vec2 design) const;
  void runFrameSteps();
  void runDueCalls();
  void replaceScene(std::string_view name);
  void buildAndDrop(std::string_view name);
  void createObjects(const std::vector<Shared<Object>>& created);
  void endComponentsOf(Object& object);
  void sweepDestroyed();
  Shared<Component> owning(Component& component) const;

  Services services_;
  SceneRegistry scenes_;
  Fader fader_;
  Input input_;
  std::string sceneName_;
  std::unique_ptr<ScreenDescription> description_ = std::make_unique<ScreenDescription>();
  std::vector<Shared<Object>> objects_;
  std::vector<DelayedCall> calls_;
  std::uint64_t callOrder_ = 0;
  double time_ = 0;
  float deltaTime_ = 0;
  NumberFormat numberFormat_;
  InputEvents inputEvents_;

  // The pointer in screen pixels, mapped through the current camera at each sample.
  bool stroke_ = false;
  Vec2 pointerPixels_;
  Weak<Widget> pressed_;
  // The next step of the rehearsal of this visit's likely change.
  int rehearsalStep_ = 0;
};

// The running engine, for the game's class-level operations; the engine registers itself.
Engine& engine();
bool hasEngine();

inline void log(std::string line) {
  engine().log(std::move(line));
}
// A fixed line: made into text in one place rather than at every call.
void log(const char* line);
inline const Input& input() {
  return engine().input();
}
inline float deltaTime() {
  return engine().deltaTime();
}
inline Store& store() {
  return engine().store();
}
inline Object* find(std::string_view name) {
  return engine().find(name);
}
inline bool fade(const std::string& scene, Color colour, float speed) {
  return engine().fade(scene, colour, speed);
}
// A scene named by one of the game's constants: made into text here rather than at every call.
bool fade(const char* scene, Color colour, float speed);

}  // namespace platform
