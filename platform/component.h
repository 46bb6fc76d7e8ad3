// Components: the game's small classes that live on the objects of a screen.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/callback.h"

namespace platform {

class Object;
class Button;
class Label;
class Image;
class Switch;

// A component may have a creation step (when its screen is created, in authoring order), a start
// step (after every creation step of the screen, before the first per-frame step), a per-frame
// step, and operations of its own that it can call by name after a delay of game time.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void onCreate() {}
  virtual void onStart() {}
  virtual void onFrame() {}

  // The object this component lives on; only while its screen lasts.
  Object& object() const;
  // The component has ended with its screen (or its object was destroyed).
  bool ended() const { return ended_; }

  // The widget of the component's own object, or null when it carries another kind.
  Button* button() const;
  Label* label() const;
  Image* image() const;
  Switch* toggle() const;

  // Runs this component's operation `name` after `seconds` of game time; the call is dropped
  // when the screen ends first.
  void invoke(std::string_view name, float seconds);
  void runOperation(std::string_view name);

 protected:
  void defineOperation(std::string name, Callback<void()> operation);

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  // The class it was added as (Object::add).
  const void* kind_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool ended_ = false;
  // Each operation's name, and at the same place its call: rows of the two element types the
  // engine grows anyway (names, listeners), so a row of pairs brings no growth code of its own.
  std::vector<std::string> operationNames_;
  std::vector<Callback<void()>> operations_;
};

}  // namespace platform
