// Widget hit testing, listeners, what a widget says, and the switch's change notification.
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/object.h"

namespace platform {
namespace {

const std::string kNoObject;

// Clips the parameter interval [t0, t1] of p + t*d against one slab lo <= x <= hi.
bool clipSlab(float p, float d, float lo, float hi, float& t0, float& t1) {
  if (std::fabs(d) < 1e-12f) return p >= lo && p <= hi;
  float a = (lo - p) / d;
  float b = (hi - p) / d;
  if (a > b) std::swap(a, b);
  t0 = std::max(t0, a);
  t1 = std::min(t1, b);
  return t0 <= t1;
}

// The role of each kind of widget, in the order of WidgetKind.
constexpr Role kRoleOfKind[] = {Role::Button, Role::Text, Role::Text, Role::Switch};

}  // namespace

Widget::Widget(WidgetKind kind, Rect rect)
    : rect(rect), role(kRoleOfKind[static_cast<int>(kind)]), kind_(kind) {}

void Label::setText(const char* text) {
  text_ = text;
}

std::string Widget::spokenName() const {
  if (const auto* label = widgetAs<Label>(this)) return label->text();
  if (const auto* button = widgetAs<Button>(this)) return button->text;
  if (const auto* toggle = widgetAs<Switch>(this)) return toggle->text;
  if (const auto* image = widgetAs<Image>(this)) return std::string(image->picture.spoken);
  return {};
}

bool Widget::hit(Vec2 point) const {
  if (hitShape == HitShape::Rectangle) return rect.contains(point);
  Vec2 c = rect.centre();
  float r = std::min(rect.w, rect.h) / 2;
  float dx = point.x - c.x, dy = point.y - c.y;
  return dx * dx + dy * dy <= r * r;
}

bool Widget::crossing(Vec2 a, Vec2 b, float& enter, float& leave) const {
  float dx = b.x - a.x, dy = b.y - a.y;
  if (hitShape == HitShape::Rectangle) {
    float t0 = 0, t1 = 1;
    if (!clipSlab(a.x, dx, rect.x, rect.x + rect.w, t0, t1)) return false;
    if (!clipSlab(a.y, dy, rect.y, rect.y + rect.h, t0, t1)) return false;
    enter = t0;
    leave = t1;
    return true;
  }
  // Circle: solve |a + t*d - c|^2 = r^2 for t and keep the part inside 0..1.
  Vec2 c = rect.centre();
  float r = std::min(rect.w, rect.h) / 2;
  float fx = a.x - c.x, fy = a.y - c.y;
  float qa = dx * dx + dy * dy;
  float qc = fx * fx + fy * fy - r * r;
  if (qa < 1e-12f) {
    if (qc > 0) return false;
    enter = 0;
    leave = 1;
    return true;
  }
  float qb = 2 * (fx * dx + fy * dy);
  float disc = qb * qb - 4 * qa * qc;
  if (disc < 0) return false;
  float root = std::sqrt(disc);
  float t0 = std::max(0.0f, (-qb - root) / (2 * qa));
  float t1 = std::min(1.0f, (-qb + root) / (2 * qa));
  if (t0 > t1) return false;
  enter = t0;
  leave = t1;
  return true;
}

void Widget::addPointerEnterListener(Callback<void()> listener) {
  enterListeners_.push_back(std::move(listener));
}

void Widget::pointerEntered() {
  callEach(enterListeners_);
}

const std::string& Widget::objectName() const {
  return object_ ? object_->name() : kNoObject;
}

void Button::addClickListener(Callback<void()> listener) {
  clickListeners_.push_back(std::move(listener));
}

void Button::click() {
  if (!clickable()) return;
  callEach(clickListeners_);
}

void Switch::setValue(bool value) {
  if (value == value_) return;
  value_ = value;
  callEach(listeners_, value_);
}

void Switch::addValueChangedListener(Callback<void(bool)> listener) {
  listeners_.push_back(std::move(listener));
}

}  // namespace platform
