// Screen objects: a name, components, at most one widget, and a position in the world.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/shared.h"
#include "platform/types.h"
#include "platform/widgets.h"

namespace platform {

class Object {
 public:
  explicit Object(std::string name) : name_(std::move(name)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    // Owned as a Component, deleted through its virtual destructor: one kind of shared owner for
    // every component class. A component that hands out owners of itself is owned as a T, which
    // links it to its first owner.
    T* made = new T(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<SharedFromThis<T>, T>) {
      attach(Shared<T>(made), componentKind<T>());
    } else {
      adopt(made, componentKind<T>());
    }
    return *made;
  }

  // The first component of kind T, or null. Components are told apart by the class they were
  // added as (the page is built without RTTI), so T is a final class: no other kind is a T.
  template <class T>
  T* get() const {
    static_assert(std::is_final_v<T>, "components are looked up by their own final class");
    for (const auto& component : components_) {
      if (component->kind_ == componentKind<T>()) return static_cast<T*>(component.get());
    }
    return nullptr;
  }
  template <class T>
  Shared<T> share() const {
    static_assert(std::is_final_v<T>, "components are looked up by their own final class");
    for (const auto& component : components_) {
      if (component->kind_ == componentKind<T>()) return staticCast<T>(component);
    }
    return nullptr;
  }
  const std::vector<Shared<Component>>& components() const { return components_; }

  Button& makeButton(Rect rect, std::string text = "");
  Label& makeLabel(Rect rect, std::string text = "");
  Image& makeImage(Rect rect, Picture picture = {});
  Switch& makeSwitch(Rect rect, bool value = false);

  Widget* widget() const { return widget_.get(); }
  Shared<Widget> sharedWidget() const { return widget_; }
  Button* button() const { return widgetAs<Button>(widget_.get()); }
  Label* label() const { return widgetAs<Label>(widget_.get()); }
  Image* image() const { return widgetAs<Image>(widget_.get()); }
  Switch* toggle() const { return widgetAs<Switch>(widget_.get()); }

  // World position; the camera looks at the design surface, so x and y are design units.
  Vec3 position;

  bool destroyed() const { return destroyed_; }
  bool kept() const { return kept_; }

 private:
  friend class Engine;
  // One address per component class: its kind.
  template <class T>
  static const void* componentKind() {
    static char kind;
    return &kind;
  }
  void attach(Shared<Component> component, const void* kind);
  // Takes a component made by `add` for its own: one out-of-line copy for every class.
  void adopt(Component* made, const void* kind);
  template <class W>
  W& makeWidget(Shared<Widget> widget);

  std::string name_;
  std::vector<Shared<Component>> components_;
  Shared<Widget> widget_;
  bool destroyed_ = false;
  bool kept_ = false;
};

}  // namespace platform
