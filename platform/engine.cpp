// The engine's main loop work: one frame of input, per-frame steps, delayed calls and fading.
#include "platform/engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "platform/error_line.h"
#include "platform/joined.h"
#include "platform/short_sort.h"

namespace platform {
namespace {

Engine* running = nullptr;

constexpr double kTimeTolerance = 1e-9;

bool isInteractive(const Widget& widget) {
  return widget.kind() == WidgetKind::Button || widget.kind() == WidgetKind::Switch;
}

// The screen's camera, or one over the whole screen where it has none.
const Camera& cameraOf(const Engine& engine) {
  static const Camera wholeScreen;
  const Camera* camera = engine.mainCamera();
  return camera ? *camera : wholeScreen;
}

}  // namespace

void log(const char* line) {
  engine().log(line);
}

bool fade(const char* scene, Color colour, float speed) {
  return engine().fade(scene, colour, speed);
}

Engine& engine() {
  if (!running) {
    errorLine("Dot Pattern: the game asked for the engine before one was running");
    std::abort();
  }
  return *running;
}

bool hasEngine() {
  return running != nullptr;
}

Engine::Engine(Services services) : services_(services) {
  numberFormat_ = services_.device.numberFormat();
  running = this;
}

Engine::~Engine() {
  for (auto& object : objects_)
    endComponentsOf(*object);
  objects_.clear();
  if (running == this) running = nullptr;
}

bool Engine::load(std::string_view name) {
  if (!scenes_.contains(name)) {
    log(joined("Scene \"", name, "\" is not registered; it cannot be loaded"));
    return false;
  }
  fader_.reset();
  replaceScene(name);
  sweepDestroyed();
  return true;
}

void Engine::frame(float seconds, const InputFrame& input) {
  // What the store could not write earlier goes out as soon as it can, ads or not.
  services_.store.catchUp();
  // An interstitial on screen holds the game as a phone holds an app behind it: no time passes
  // and no input reaches the screen until the player closes it.
  if (services_.ads.covering()) {
    deltaTime_ = 0;
    return;
  }
  deltaTime_ = (std::isfinite(seconds) && seconds > 0) ? std::min(seconds, kMaxFrameTime) : 0;
  time_ += deltaTime_;

  input_.begin(input);
  deliverInput(input);
  runFrameSteps();
  runDueCalls();
  services_.ads.advance(deltaTime_);
  if (auto next = fader_.advance(deltaTime_)) {
    replaceScene(*next);
    fader_.sceneCreated();
  }
  sweepDestroyed();
}

Object* Engine::find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (!object->destroyed_ && object->name() == name) return object.get();
  }
  return nullptr;
}

void Engine::keep(Object& object) {
  object.kept_ = true;
}

void Engine::destroy(Object& object) {
  object.destroyed_ = true;
  endComponentsOf(object);
}

bool Engine::fade(const std::string& scene, Color colour, float speed) {
  if (!scenes_.contains(scene)) {
    log(joined("Scene \"", scene, "\" is not registered; the fade request is dropped"));
    return false;
  }
  if (!std::isfinite(speed) || speed <= 0) {
    log(joined("A fade to \"", scene, "\" needs a positive speed; the request is dropped"));
    return false;
  }
  return fader_.request(scene, colour, speed);
}

Camera* Engine::mainCamera() const {
  for (const auto& object : objects_) {
    if (object->destroyed_) continue;
    if (auto* camera = object->get<Camera>()) return camera;
  }
  return nullptr;
}

Vec2 Engine::screenToDesign(Vec2 pixels) const {
  ScreenSize screen = screenSize();
  return cameraOf(*this).screenToDesign(pixels, screen.width, screen.height);
}

Vec2 Engine::designToScreen(Vec2 design) const {
  ScreenSize screen = screenSize();
  return cameraOf(*this).designToScreen(design, screen.width, screen.height);
}

void Engine::schedule(Component& component, std::string name, float seconds) {
  auto owner = owning(component);
  if (!owner || component.ended_) return;
  double delay = (std::isfinite(seconds) && seconds > 0) ? seconds : 0;
  calls_.push_back({owner, std::move(name), time_ + delay, callOrder_++});
}

Shared<Component> Engine::owning(Component& component) const {
  if (!component.object_) return nullptr;
  for (const auto& candidate : component.object_->components_) {
    if (candidate.get() == &component) return candidate;
  }
  return nullptr;
}

void Engine::deliverInput(const InputFrame& frame) {
  for (const PointerEvent& event : frame.pointer) {
    // Both ends of a sample go through the camera of the screen as it is now: a held finger's
    // last pixels may lie over other design units on a screen created since it moved.
    Vec2 from = screenToDesign(pointerPixels_);
    Vec2 at = screenToDesign(event.pixels);
    switch (event.kind) {
      case PointerEvent::Kind::Down:
        if (stroke_) break;
        stroke_ = true;
        pointerPixels_ = event.pixels;
        if (Widget* target = topmostAt(at)) pressed_ = target->object()->sharedWidget();
        pointerSegment(at, at, true);
        break;
      case PointerEvent::Kind::Move:
        if (stroke_) pointerSegment(from, at, false);
        pointerPixels_ = event.pixels;
        break;
      case PointerEvent::Kind::Up: {
        if (!stroke_) break;
        pointerSegment(from, at, false);
        stroke_ = false;
        pointerPixels_ = event.pixels;
        auto pressed = pressed_.lock();
        pressed_.reset();
        // A click is a press and a release over the same widget.
        if (!pressed || topmostAt(at) != pressed.get()) break;
        if (auto* button = widgetAs<Button>(pressed.get())) {
          button->click();
        } else if (auto* toggle = widgetAs<Switch>(pressed.get())) {
          toggle->setValue(!toggle->value());
        }
        break;
      }
      case PointerEvent::Kind::Hover:
        if (!stroke_) pointerPixels_ = event.pixels;
        break;
    }
  }
}

void Engine::pointerSegment(Vec2 from, Vec2 to, bool strokeBegins) {
  struct Entry {
    float at;
    Shared<Widget> widget;
  };
  std::vector<Entry> entered;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const Object& object = *objects_[i];
    auto widget = object.widget_;
    if (object.destroyed_ || !widget || !widget->visible || !widget->listensForPointerEnter()) {
      continue;
    }
    float enter = 0, leave = 0;
    if (!widget->crossing(from, to, enter, leave)) continue;
    // Entering is coming into the area: the stroke lands on it, or a sample crosses its edge.
    // What lies under the finger where a sample starts is not entered, whether the finger was
    // there before or the widget appeared under it (the dots of a new screen under a finger held
    // from the last one); the finger enters it by leaving and coming back. So a finger at rest,
    // and a frame without samples, enter nothing.
    if (strokeBegins || !widget->hit(from)) entered.push_back({enter, widget});
  }
  // A fast stroke enters what it crosses in the order it crosses it, and in the list's order what
  // it enters at once (the sort keeps that order).
  shortSort(entered.begin(), entered.end(),
            [](const Entry& a, const Entry& b) { return a.at < b.at; });
  for (const Entry& entry : entered) {
    if (!entry.widget->object() || entry.widget->object()->destroyed_) continue;
    entry.widget->pointerEntered();
    if (inputEvents_.entered) inputEvents_.entered(*entry.widget);
  }
}

Widget* Engine::topmostAt(Vec2 design) const {
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    const Object& object = **it;
    Widget* widget = object.widget_.get();
    if (object.destroyed_ || !widget || !widget->visible || !isInteractive(*widget)) continue;
    if (widget->hit(design)) return widget;
  }
  return nullptr;
}

void Engine::runFrameSteps() {
  // Indices, not iterators: a step may destroy objects, which stay in the list until the sweep.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    auto object = objects_[i];
    for (std::size_t j = 0; j < object->components_.size() && !object->destroyed_; ++j) {
      auto component = object->components_[j];
      if (component->started_ && !component->ended_) component->onFrame();
    }
  }
}

void Engine::runDueCalls() {
  // The due calls in the order they fall due, and in the order they were made where they fall
  // together; a call made by one of them waits for the next frame. There are seldom more than one
  // or two, so each is found by a look through the list.
  const std::uint64_t madeBefore = callOrder_;
  while (true) {
    auto next = calls_.end();
    for (auto call = calls_.begin(); call != calls_.end(); ++call) {
      if (call->order >= madeBefore || call->due > time_ + kTimeTolerance) continue;
      if (next == calls_.end() || call->due < next->due ||
          (call->due == next->due && call->order < next->order)) {
        next = call;
      }
    }
    if (next == calls_.end()) return;
    DelayedCall due = std::move(*next);
    calls_.erase(next);
    auto component = due.component.lock();
    if (component && !component->ended_) component->runOperation(due.name);
  }
}

void Engine::replaceScene(std::string_view name) {
  const SceneBuilder* builder = scenes_.find(name);
  if (!builder) {
    log(joined("Scene \"", name, "\" is not registered; the current screen stays"));
    return;
  }
  // The kept objects first, then the new screen's.
  std::vector<Shared<Object>> shown;
  for (auto& object : objects_) {
    if (object->kept_ && !object->destroyed_) {
      shown.push_back(object);
    } else {
      endComponentsOf(*object);
    }
  }
  // The calls of the components that ended go; the rest move up in their order.
  std::size_t pending = 0;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    auto component = calls_[i].component.lock();
    if (!component || component->ended_) continue;
    if (i != pending) calls_[pending] = std::move(calls_[i]);
    ++pending;
  }
  while (calls_.size() > pending)
    calls_.pop_back();

  numberFormat_ = services_.device.numberFormat();
  Scene scene{std::string(name)};
  (*builder)(scene);
  for (const auto& object : scene.objects_)
    shown.push_back(object);
  objects_ = std::move(shown);
  sceneName_ = name;
  rehearsalStep_ = 0;
  description_ = std::move(scene.description_);
  pressed_.reset();
  createObjects(scene.objects_);
}

bool Engine::rehearseNext() {
  if (!fader_.idle()) return false;
  const SceneRegistry::LikelyNext* likely = scenes_.likelyNext(sceneName_);
  if (!likely) return false;
  switch (rehearsalStep_++) {
    case 0:
      buildAndDrop(likely->next);
      return true;
    case 1:
      buildAndDrop(sceneName_);
      return true;
    case 2:
      if (likely->ready) likely->ready();
      return true;
    default:
      return false;
  }
}

void Engine::rehearsePointer() {
  const Vec2 design = screenToDesign({-1e6f, -1e6f});
  // Not even a widget stretched that far is touched.
  for (const auto& object : objects_) {
    if (object->widget_ && object->widget_->hit(design)) return;
  }
  // A press's look-ups, with nothing there to press or enter: no state of the pointer's changes.
  if (!topmostAt(design)) pointerSegment(design, design, true);
}

void Engine::buildAndDrop(std::string_view name) {
  const SceneBuilder* builder = scenes_.find(name);
  if (!builder) {
    log(joined("Scene \"", name, "\" is not registered; it is not rehearsed"));
    return;
  }
  Scene scene{std::string(name)};
  (*builder)(scene);
}

void Engine::createObjects(const std::vector<Shared<Object>>& created) {
  // Every creation step of the screen runs before any start step, each in authoring order.
  for (const auto& object : created) {
    for (std::size_t j = 0; j < object->components_.size() && !object->destroyed_; ++j) {
      auto component = object->components_[j];
      if (component->ended_ || component->created_) continue;
      component->created_ = true;
      component->onCreate();
    }
  }
  for (const auto& object : created) {
    for (std::size_t j = 0; j < object->components_.size() && !object->destroyed_; ++j) {
      auto component = object->components_[j];
      if (component->ended_ || component->started_) continue;
      component->started_ = true;
      component->onStart();
    }
  }
}

void Engine::endComponentsOf(Object& object) {
  for (auto& component : object.components_)
    component->ended_ = true;
}

void Engine::sweepDestroyed() {
  // The living move up in their order over the destroyed, which are let go from the end.
  std::size_t living = 0;
  for (auto& object : objects_) {
    if (!object->destroyed_) objects_[living++].swap(object);
  }
  while (objects_.size() > living)
    objects_.pop_back();
}

}  // namespace platform
