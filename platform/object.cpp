// Screen objects: attaching components and making the one widget an object carries.
#include "platform/object.h"

namespace platform {

Object::~Object() {
  // A component that outlives its object (a holder kept by the game state) must not reach it.
  for (auto& component : components_)
    component->object_ = nullptr;
  if (widget_) widget_->object_ = nullptr;
}

void Object::attach(Shared<Component> component, const void* kind) {
  component->object_ = this;
  component->kind_ = kind;
  components_.push_back(std::move(component));
}

void Object::adopt(Component* made, const void* kind) {
  attach(Shared<Component>(made), kind);
}

// Owned as a Widget, as components are owned as a Component: one kind of shared owner for all.
template <class W>
W& Object::makeWidget(Shared<Widget> widget) {
  if (widget_) widget_->object_ = nullptr;
  widget->object_ = this;
  auto& made = static_cast<W&>(*widget);
  widget_ = std::move(widget);
  return made;
}

Button& Object::makeButton(Rect rect, std::string text) {
  return makeWidget<Button>(
      Shared<Widget>(static_cast<Widget*>(new Button(rect, std::move(text)))));
}
Label& Object::makeLabel(Rect rect, std::string text) {
  return makeWidget<Label>(Shared<Widget>(static_cast<Widget*>(new Label(rect, std::move(text)))));
}
Image& Object::makeImage(Rect rect, Picture picture) {
  return makeWidget<Image>(Shared<Widget>(static_cast<Widget*>(new Image(rect, picture))));
}
Switch& Object::makeSwitch(Rect rect, bool value) {
  return makeWidget<Switch>(Shared<Widget>(static_cast<Widget*>(new Switch(rect, value))));
}

}  // namespace platform
