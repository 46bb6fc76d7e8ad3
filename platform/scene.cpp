// Scenes and the registry of scene builders by name.
#include "platform/scene.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "platform/error_line.h"
#include "platform/look.h"
#include "platform/place_of.h"

// The native builds (the runner's own screens, the tests') draw a screen registered without a look
// in the plain look; the page's build sets this to 0 and carries none.
#ifndef DOTPATTERN_PLAIN_LOOK
#define DOTPATTERN_PLAIN_LOOK 1
#endif

namespace platform {

Object& Scene::add(std::string objectName) {
  objects_.push_back(makeShared<Object>(std::move(objectName)));
  return *objects_.back();
}

void SceneRegistry::add(std::string name, SceneBuilder builder) {
  if (const std::size_t place = placeOf(names_, name); place < builders_.size()) {
    builders_[place] = std::move(builder);
    return;
  }
  names_.push_back(std::move(name));
  builders_.push_back(std::move(builder));
}

bool SceneRegistry::contains(std::string_view name) const {
  return find(name) != nullptr;
}

const SceneBuilder* SceneRegistry::find(std::string_view name) const {
  const std::size_t place = placeOf(names_, name);
  return place < builders_.size() ? &builders_[place] : nullptr;
}

void SceneRegistry::setLikelyNext(LikelyNext likely) {
  for (LikelyNext& known : likelyNext_) {
    if (std::string_view(known.from) == likely.from) {
      known = likely;
      return;
    }
  }
  likelyNext_.push_back(likely);
}

const SceneRegistry::LikelyNext* SceneRegistry::likelyNext(std::string_view from) const {
  for (const LikelyNext& known : likelyNext_) {
    if (std::string_view(known.from) == from) return &known;
  }
  return nullptr;
}

const Look& SceneRegistry::look() const {
#if DOTPATTERN_PLAIN_LOOK
  return look_ ? *look_ : plainLook();
#else
  if (!look_) {
    errorLine("The screens were registered without a look, and the page has no plain one");
    std::abort();
  }
  return *look_;
#endif
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> all = names_;
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace platform
