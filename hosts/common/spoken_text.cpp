// A screen's texts turned into what a player hears.
#include "hosts/common/spoken_text.h"

#include "platform/format.h"
#include "platform/joined.h"
#include "platform/object.h"

namespace hosts {

using namespace platform;

std::string patternItems(std::string_view text, int boardSide) {
  std::string out;
  const bool eachCharacter = boardSide * boardSide <= 9;
  // Within an item: its next character goes on it; otherwise it starts the next item.
  bool within = false;
  for (char c : text) {
    if (c == ' ') {
      within = false;
      continue;
    }
    if (!within && !out.empty()) out += ", ";
    out += c;
    within = !eachCharacter;
  }
  return out;
}

// The text is a number the game wrote, in the device's format (a decimal point or comma); read
// here digit by digit, as the page's wasm carries no strtod.
int wholeSecondsShown(std::string_view text) {
  std::size_t at = 0;
  bool negative = at < text.size() && text[at] == '-';
  if (negative) ++at;
  constexpr int kMost = 1'000'000;
  int whole = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    if (whole < kMost) whole = whole * 10 + (text[at] - '0');
  }
  bool fraction = false;
  if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      if (text[at] != '0') fraction = true;
    }
  }
  // Rounding up moves a negative time towards zero.
  if (negative) return -whole;
  return fraction ? whole + 1 : whole;
}

std::string timeLeft(int seconds) {
  return platform::joined("time left, ", platform::wholeDigits(seconds),
                          seconds == 1 ? " second" : " seconds");
}

const Widget* shownWidget(const Engine& engine, std::string_view object) {
  if (object.empty()) return nullptr;
  const Object* found = engine.find(object);
  const Widget* widget = found ? found->widget() : nullptr;
  return widget && widget->visible ? widget : nullptr;
}

std::string spokenText(const Engine& engine, std::string_view object) {
  const Widget* widget = shownWidget(engine, object);
  if (!widget) return {};
  std::string text = widget->spokenName();
  const ScreenDescription& screen = engine.description();
  if (object == screen.pattern) {
    text = patternItems(text, screen.boardSide);
  } else if (object == screen.countdown && !text.empty()) {
    int seconds = wholeSecondsShown(text);
    text = timeLeft(seconds > 0 ? seconds : 0);
  }
  if (!text.empty() && widget->feedback.newBest) text += ", new best";
  return text;
}

}  // namespace hosts
