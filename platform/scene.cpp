// Scenes and the registry of scene builders by name.
#include "platform/scene.h"

#include <algorithm>

#include "platform/look.h"

namespace platform {

Object& Scene::add(std::string objectName) {
  objects_.push_back(makeShared<Object>(std::move(objectName)));
  return *objects_.back();
}

void SceneRegistry::add(std::string name, SceneBuilder builder) {
  for (auto& [known, kept] : builders_) {
    if (known == name) {
      kept = std::move(builder);
      return;
    }
  }
  builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneRegistry::contains(std::string_view name) const {
  return find(name) != nullptr;
}

const SceneBuilder* SceneRegistry::find(std::string_view name) const {
  for (const auto& [known, builder] : builders_) {
    if (known == name) return &builder;
  }
  return nullptr;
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
  return look_ ? *look_ : plainLook();
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> all;
  for (const auto& [name, builder] : builders_)
    all.push_back(name);
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace platform
