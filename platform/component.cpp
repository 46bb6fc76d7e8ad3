// Component basics: the object it lives on, its widget, and its operations called by name.
#include "platform/component.h"

#include <cassert>
#include <cstddef>

#include "platform/engine.h"
#include "platform/joined.h"
#include "platform/object.h"
#include "platform/place_of.h"

namespace platform {

Object& Component::object() const {
  assert(object_ && "a component's object is gone once its screen has ended");
  return *object_;
}

Button* Component::button() const {
  return object_ ? object_->button() : nullptr;
}
Label* Component::label() const {
  return object_ ? object_->label() : nullptr;
}
Image* Component::image() const {
  return object_ ? object_->image() : nullptr;
}
Switch* Component::toggle() const {
  return object_ ? object_->toggle() : nullptr;
}

void Component::defineOperation(std::string name, Callback<void()> operation) {
  operationNames_.push_back(std::move(name));
  operations_.push_back(std::move(operation));
}

void Component::invoke(std::string_view name, float seconds) {
  engine().schedule(*this, std::string(name), seconds);
}

void Component::runOperation(std::string_view name) {
  if (const std::size_t place = placeOf(operationNames_, name); place < operations_.size()) {
    operations_[place]();
    return;
  }
  engine().log(joined("No operation \"", name, "\" on this component; the call is dropped"));
}

}  // namespace platform
