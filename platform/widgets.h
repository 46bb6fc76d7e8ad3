// User-interface widgets: button, image, text label and switch, laid out in design coordinates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/callback.h"
#include "platform/feedback.h"
#include "platform/shared.h"
#include "platform/types.h"

namespace platform {

class Object;

// A picture, known by the name the screen gave it (the field that supplied it, "Gold",
// "lockSymbol" ...), and the art the painter draws for it.
// `spoken` is what a screen reader says of it; empty for a picture that says nothing. Every
// picture's texts are the game's own constants, so it holds views of them.
struct Picture {
  std::string_view name = "default";
  std::string_view art;
  std::string_view spoken = {};
};

enum class HitShape { Rectangle, Circle };
enum class Align { Left, Centre, Right };

// The four kinds of widget. The kind is kept on the widget because the page is built without
// RTTI, which would add every class's name to the wasm.
enum class WidgetKind { Button, Label, Image, Switch };

// What a widget is to a player who hears the screen: a text to read (a label, or a picture by its
// spoken name), a heading, a button or a switch to press.
enum class Role { Heading, Text, Button, Switch };

class Widget {
 public:
  Widget(WidgetKind kind, Rect rect);
  virtual ~Widget() = default;

  WidgetKind kind() const { return kind_; }
  // What a screen reader says of it: a label's or a button's text, a switch's, a picture's
  // spoken name; empty for a widget that says nothing (a dot of the board: its pattern is told).
  std::string spokenName() const;

  Rect rect;
  bool visible = true;
  // A round dot is hit as the circle inscribed in its rectangle.
  HitShape hitShape = HitShape::Rectangle;
  // Its role follows its kind unless the screen says otherwise (its title is a heading).
  Role role;
  // Set by the play for the painter: judgements on a dot, the time left on a countdown.
  Feedback feedback;

  bool hit(Vec2 point) const;
  // The part [enter, leave] of the segment from a to b (parameters 0..1) that lies over the
  // widget; false when the segment misses it.
  bool crossing(Vec2 a, Vec2 b, float& enter, float& leave) const;

  void addPointerEnterListener(Callback<void()> listener);
  bool listensForPointerEnter() const { return !enterListeners_.empty(); }
  void pointerEntered();

  // The object that carries the widget.
  Object* object() const { return object_; }
  const std::string& objectName() const;

 private:
  friend class Object;
  WidgetKind kind_;
  Object* object_ = nullptr;
  std::vector<Callback<void()>> enterListeners_;
};

class Button final : public Widget {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Button;
  Button(Rect rect, std::string text) : Widget(WidgetKind::Button, rect), text(std::move(text)) {}

  std::string text;
  Picture picture;
  // A non-interactable button ignores clicks and is drawn dimmed.
  bool interactable = true;
  // What the player is told opens it while it is not interactable.
  std::string lockHint = "Locked.";

  void addClickListener(Callback<void()> listener);
  // Interactable and visible: a click reaches the listeners.
  bool clickable() const { return interactable && visible; }
  void click();

 private:
  std::vector<Callback<void()>> clickListeners_;
};

class Label final : public Widget {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Label;
  Label(Rect rect, std::string text) : Widget(WidgetKind::Label, rect), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  // One of the game's constant texts: copied in place, with no text made at the call.
  void setText(const char* text);

  float size = 48;
  Color colour{1, 1, 1, 1};
  Align align = Align::Centre;

 private:
  std::string text_;
};

class Image final : public Widget {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Image;
  Image(Rect rect, Picture picture) : Widget(WidgetKind::Image, rect), picture(picture) {}
  Picture picture;
};

// An on/off switch; its listeners hear of every change of value, also one made by code.
class Switch final : public Widget {
 public:
  static constexpr WidgetKind kKind = WidgetKind::Switch;
  Switch(Rect rect, bool value) : Widget(WidgetKind::Switch, rect), value_(value) {}

  bool value() const { return value_; }
  void setValue(bool value);
  void addValueChangedListener(Callback<void(bool)> listener);

  std::string text;

 private:
  bool value_;
  std::vector<Callback<void(bool)>> listeners_;
};

// The widget as a W (Button, Label, Image or Switch), or null when it is none or another kind.
template <class W>
W* widgetAs(Widget* widget) {
  return widget && widget->kind() == W::kKind ? static_cast<W*>(widget) : nullptr;
}
template <class W>
const W* widgetAs(const Widget* widget) {
  return widget && widget->kind() == W::kKind ? static_cast<const W*>(widget) : nullptr;
}
template <class W>
Shared<W> widgetAs(const Shared<Widget>& widget) {
  return widgetAs<W>(widget.get()) ? staticCast<W>(widget) : nullptr;
}

}  // namespace platform
