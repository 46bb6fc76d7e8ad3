// The plain look: outlines and text in two greys, for screens that bring no look of their own.
#include "platform/look.h"

#include <string>

#include "platform/engine.h"
#include "platform/joined.h"
#include "platform/object.h"

namespace platform {
namespace {

constexpr Color kDark{0.1f, 0.1f, 0.1f, 1};
constexpr Color kLight{0.9f, 0.9f, 0.9f, 1};

class PlainLook final : public Look {
 public:
  void paintBars(Painter& p) const override { p.clear(kDark); }

  void paintScreen(Painter& p, const DesignMapping& m, const Engine& engine, bool) const override {
    for (const auto& object : engine.objects()) {
      const Widget* widget = object->widget();
      if (object->destroyed() || !widget || !widget->visible) continue;
      Rect r = m.rect(widget->rect);
      // A widget under the finger is outlined thicker, so a press shows in any screen.
      p.strokeRoundedRect(r, 0, widget == engine.pressedWidget() ? 3 : 1, kLight);
      std::string text = widget->spokenName();
      if (!text.empty()) p.text(text, r, m.length(32), kLight, Align::Centre);
    }
  }

  void paintBackButton(Painter& p, const Rect& pixels) const override {
    p.strokeRoundedRect(pixels, pixels.h / 2, 2, kLight);
  }

  void paintCard(Painter& p, const DesignMapping& m, const CardText& card,
                 const Rect& close) const override {
    p.fillRoundedRect(m.viewport, 0, kDark);
    p.text(joined(card.title, "\n", card.body), m.viewport, m.length(36), kLight, Align::Centre);
    p.strokeRoundedRect(close, 0, 2, kLight);
    p.text(std::string(card.close), close, m.length(36), kLight, Align::Centre);
  }

  void paintNotice(Painter& p, const DesignMapping& m, std::string_view line) const override {
    p.text(std::string(line), m.viewport, m.length(28), kLight, Align::Centre);
  }

  void paintFocusRing(Painter& p, const Rect& pixels) const override {
    p.strokeRoundedRect(pixels, 0, 3, kLight);
  }
};

}  // namespace

const Look& plainLook() {
  static const PlainLook look;
  return look;
}

}  // namespace platform
