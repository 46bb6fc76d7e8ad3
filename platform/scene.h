// Scenes: screens authored as ordered lists of named objects, registered and loaded by name, with
// the look they are drawn in.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/callback.h"
#include "platform/object.h"
#include "platform/screen_description.h"
#include "platform/shared.h"

namespace platform {

class Look;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Objects are created, started and run in the order they are added: an author puts first
  // what the others depend on.
  Object& add(std::string objectName);
  const std::vector<Shared<Object>>& objects() const { return objects_; }
  // What the screen tells its host about itself; the builder fills it in.
  ScreenDescription& description() { return *description_; }

 private:
  friend class Engine;
  std::string name_;
  std::vector<Shared<Object>> objects_;
  // Apart, so the engine takes it over whole as the screen opens.
  std::unique_ptr<ScreenDescription> description_ = std::make_unique<ScreenDescription>();
};

using SceneBuilder = Callback<void(Scene&)>;

class SceneRegistry {
 public:
  // One builder may be registered under several names ("Home" and "HOME").
  void add(std::string name, SceneBuilder builder);
  bool contains(std::string_view name) const;
  // In alphabetical order.
  std::vector<std::string> names() const;
  const SceneBuilder* find(std::string_view name) const;

  // The scene a player most often goes to from scene `from`, and the game's step that gets it
  // ready without changing anything (a read of what it will show), or null: what
  // Engine::rehearseNext runs while a host has time to spare. The names are the game's constant
  // scene names, so the game's own table of them can be given as it stands.
  struct LikelyNext {
    const char* from;
    const char* next;
    void (*ready)() = nullptr;
  };
  void setLikelyNext(LikelyNext likely);
  const LikelyNext* likelyNext(std::string_view from) const;

  // How the registered screens look: given by the game beside its screens; the plain look until
  // then (the page has none: there a frame drawn before the game gives its look is an error).
  void setLook(Shared<const Look> look) { look_ = std::move(look); }
  const Look& look() const;

 private:
  // A few dozen, looked up at each scene change: a list read in turn serves as well as a tree.
  // Each scene's name, and at the same place its builder: a row of pairs would bring growth code
  // of its own, and the names' row is grown by the engine anyway.
  std::vector<std::string> names_;
  std::vector<SceneBuilder> builders_;
  std::vector<LikelyNext> likelyNext_;
  Shared<const Look> look_;
};

}  // namespace platform
