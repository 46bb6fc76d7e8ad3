// Screen objects: attaching components and making the one widget an object carries.
#include "platform/object.h"

namespace platform {

Object::~Object() {
  // A component that outlives its object (a holder kept by the game state) must not reach it.
  for (auto& component : components_)
    component->object_ = nullptr;
  if (widget_) widget_->object_ = nullptr;
}

void Object::attach(std::shared_ptr<Component> component, const void* kind) {
  component->object_ = this;
  component->kind_ = kind;
  components_.push_back(std::move(component));
}

template <class W>
W& Object::makeWidget(std::shared_ptr<W> widget) {
  if (widget_) widget_->object_ = nullptr;
  widget->object_ = this;
  W& made = *widget;
  widget_ = std::move(widget);
  return made;
}

Button& Object::makeButton(Rect rect, std::string text) {
  return makeWidget(std::make_shared<Button>(rect, std::move(text)));
}
Label& Object::makeLabel(Rect rect, std::string text) {
  return makeWidget(std::make_shared<Label>(rect, std::move(text)));
}
Image& Object::makeImage(Rect rect, Picture picture) {
  return makeWidget(std::make_shared<Image>(rect, std::move(picture)));
}
Switch& Object::makeSwitch(Rect rect, bool value) {
  return makeWidget(std::make_shared<Switch>(rect, value));
}

}  // namespace platform
