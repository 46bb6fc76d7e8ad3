// User-interface widgets: button, image, text label and switch, laid out in design coordinates.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/feedback.h"
#include "platform/types.h"

namespace platform {

class Object;

// A picture, known by the name the screen gave it (the field that supplied it, "Gold",
// "lockSymbol" ...), and the art the painter draws for it.
struct Picture {
  std::string name = "default";
  std::string art;
};

enum class HitShape { Rectangle, Circle };
enum class Align { Left, Centre, Right };

class Widget {
 public:
  explicit Widget(Rect rect) : rect(rect) {}
  virtual ~Widget() = default;

  Rect rect;
  bool visible = true;
  // A round dot is hit as the circle inscribed in its rectangle.
  HitShape hitShape = HitShape::Rectangle;
  // Set by the play for the painter: judgements on a dot, the time left on a countdown.
  Feedback feedback;

  bool hit(Vec2 point) const;
  // The part [enter, leave] of the segment from a to b (parameters 0..1) that lies over the
  // widget; false when the segment misses it.
  bool crossing(Vec2 a, Vec2 b, float& enter, float& leave) const;

  void addPointerEnterListener(std::function<void()> listener);
  bool listensForPointerEnter() const { return !enterListeners_.empty(); }
  void pointerEntered();

  // The object that carries the widget.
  Object* object() const { return object_; }
  const std::string& objectName() const;

 private:
  friend class Object;
  Object* object_ = nullptr;
  std::vector<std::function<void()>> enterListeners_;
};

class Button final : public Widget {
 public:
  Button(Rect rect, std::string text) : Widget(rect), text(std::move(text)) {}

  std::string text;
  Picture picture;
  // A non-interactable button ignores clicks and is drawn dimmed.
  bool interactable = true;

  void addClickListener(std::function<void()> listener);
  // Interactable and visible: a click reaches the listeners.
  bool clickable() const { return interactable && visible; }
  void click();

 private:
  std::vector<std::function<void()>> clickListeners_;
};

class Label final : public Widget {
 public:
  Label(Rect rect, std::string text) : Widget(rect), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  float size = 48;
  Color colour{1, 1, 1, 1};
  Align align = Align::Centre;

 private:
  std::string text_;
};

class Image final : public Widget {
 public:
  Image(Rect rect, Picture picture) : Widget(rect), picture(std::move(picture)) {}
  Picture picture;
};

// An on/off switch; its listeners hear of every change of value, also one made by code.
class Switch final : public Widget {
 public:
  Switch(Rect rect, bool value) : Widget(rect), value_(value) {}

  bool value() const { return value_; }
  void setValue(bool value);
  void addValueChangedListener(std::function<void(bool)> listener);

  std::string text;

 private:
  bool value_;
  std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace platform
