// Keys into the focus, presses and typed patterns, and those into a finger's pointer events.
#include "hosts/common/keyboard_play.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/object.h"

namespace hosts {

using namespace platform;
namespace {

// The finger the keyboard plays with; no touch screen numbers a finger so.
constexpr long kKeyboardFinger = -0x6b6579;

// The number of dots of the board on screen: 16, 9, or 0 off a question.
int boardDots(const Engine& engine) {
  const ScreenDescription& screen = engine.description();
  if (screen.dots.empty() || !engine.find(screen.dots.front())) return 0;
  return screen.boardSide * screen.boardSide;
}

}  // namespace

std::span<const int> DotNumberReader::type(char c) {
  std::size_t count = 0;
  const auto complete = [&](int dot) { typed_[count++] = dot; };
  const auto lower = [](char k) { return std::tolower(static_cast<unsigned char>(k)); };
  for (std::size_t letter = 0; letter < letters_.size(); ++letter) {
    if (lower(letters_[letter]) != lower(c)) continue;
    // A letter is a whole dot: it ends a number under way.
    if (pending_ > 0) complete(std::exchange(pending_, 0));
    complete(static_cast<int>(letter) + 1);
    return {typed_.data(), count};
  }
  int digit = -1;
  if (c >= '0' && c <= '9') digit = c - '0';
  if (digit < 0) return {};
  if (pending_ > 0) {
    int longer = pending_ * 10 + digit;
    if (longer <= dots_) {
      pending_ = longer;
    } else {
      // The digit cannot go on this number: the number ends and the digit starts the next.
      complete(pending_);
      pending_ = digit;
    }
  } else {
    pending_ = digit;
  }
  if (pending_ > dots_) pending_ = 0;
  // A number ends as soon as no longer number can start with it.
  if (pending_ > 0 && pending_ * 10 > dots_) complete(std::exchange(pending_, 0));
  return {typed_.data(), count};
}

std::optional<int> DotNumberReader::end() {
  if (pending_ <= 0) return std::nullopt;
  return std::exchange(pending_, 0);
}

void KeyboardPlay::step(const AdCard* card, std::optional<Rect> backButton) {
  screenControlsKey(engine_, card, backButton, nextKey_);
  if (nextKey_ != controlsKey_) {
    controls_ = screenControls(engine_, card, backButton);
    controlsKey_.swap(nextKey_);
    ++controlsRevision_;
  }
  if (engine_.sceneName() != screen_) {
    screen_ = engine_.sceneName();
    focus_.clear();
    reader_ = DotNumberReader(std::max(boardDots(engine_), 9), engine_.description().dotLetters);
  }
  // The game has moved on from the typed pattern (judged it, or the screen is going): the finger
  // is lifted, as a player's would be.
  bool leaving =
      engine_.fader().phase() == Fader::Phase::Out || engine_.sceneName() != strokeScreen_;
  if (stroke_ && queue_.empty() && leaving) lift();
  if (queue_.empty()) return;
  PointerEvent next = queue_.front();
  queue_.erase(0);
  if (toSurface_) next.pixels = toSurface_(next.pixels);
  switch (next.kind) {
    case PointerEvent::Kind::Down:
      input_.fingerDown(kKeyboardFinger, next.pixels);
      break;
    case PointerEvent::Kind::Up:
      input_.fingerUp(kKeyboardFinger, next.pixels);
      break;
    default:
      input_.fingerMove(kKeyboardFinger, next.pixels);
      break;
  }
}

bool KeyboardPlay::key(const Key& key) {
  switch (key.kind) {
    case Key::Kind::Tab:
      return moveFocus(key.shift);
    case Key::Kind::Enter:
      // Enter lifts the finger: in the middle of a pattern that is a lift, as the rules say.
      if (typing()) {
        finish();
        return true;
      }
      return focused() && press(focus_);
    case Key::Kind::Space:
      if (typing()) {
        if (auto dot = reader_.end()) typeDot(*dot);
        return true;
      }
      return focused() && press(focus_);
    case Key::Kind::Character:
      break;
  }
  if (boardDots(engine_) == 0) return false;
  bool wasReading = reader_.reading();
  const std::span<const int> dots = reader_.type(key.character);
  if (dots.empty() && !reader_.reading() && !wasReading) return false;
  typeDots(dots);
  return true;
}

bool KeyboardPlay::typeDots(std::span<const int> dots) {
  const std::vector<std::string>& board = engine_.description().dots;
  for (int dot : dots) {
    if (dot < 1 || dot > static_cast<int>(board.size())) continue;
    const Object* object = engine_.find(board[static_cast<std::size_t>(dot - 1)]);
    if (!object || !object->widget()) continue;
    const Rect& r = object->widget()->rect;
    Vec2 centre = engine_.designToScreen({r.x + r.w / 2, r.y + r.h / 2});
    if (!stroke_) {
      stroke_ = true;
      strokeScreen_ = engine_.sceneName();
      queue_.push_back({PointerEvent::Kind::Down, centre});
    } else {
      queue_.push_back({PointerEvent::Kind::Move, centre});
    }
  }
  return !dots.empty();
}

void KeyboardPlay::finish() {
  if (auto dot = reader_.end()) typeDot(*dot);
  lift();
}

void KeyboardPlay::lift() {
  reader_.end();
  if (!stroke_) return;
  stroke_ = false;
  Vec2 at = queue_.empty() ? Vec2{} : queue_.back().pixels;
  queue_.push_back({PointerEvent::Kind::Up, at});
}

const ScreenControl* KeyboardPlay::focused() const {
  if (focus_.empty()) return nullptr;
  for (const ScreenControl& control : controls_) {
    if (control.pressable() && control.name == focus_) return &control;
  }
  return nullptr;
}

void KeyboardPlay::focus(const std::string& name) {
  focus_ = name;
  if (!focused()) focus_.clear();
}

bool KeyboardPlay::moveFocus(bool backwards) {
  // The board is played by typing: Tab goes past its dots. The others take the focus in turn, round
  // from the last to the first; with none focused, the first (or the last, going back) takes it.
  const ScreenControl *first = nullptr, *last = nullptr, *before = nullptr, *after = nullptr;
  bool found = false;
  for (const ScreenControl& control : controls_) {
    if (!control.pressable() || control.onBoard()) continue;
    if (!first) first = &control;
    if (found && !after) after = &control;
    if (!found && control.name == focus_) {
      found = true;
      before = last;
    }
    last = &control;
  }
  if (!first) return false;
  const ScreenControl* next = nullptr;
  if (!found)
    next = backwards ? last : first;
  else if (backwards)
    next = before ? before : last;
  else
    next = after ? after : first;
  focus_ = next->name;
  return true;
}

bool KeyboardPlay::press(const std::string& name) {
  const ScreenControl* target = nullptr;
  for (const ScreenControl& control : controls_) {
    if (control.pressable() && control.name == name) target = &control;
  }
  if (!target) return false;
  focus_ = name;
  // A dot goes on the pattern under way (or starts one), as a typed dot does; the board's last
  // control lifts the finger.
  if (target->dot > 0) return typeDot(target->dot);
  if (target->dot == ScreenControl::kLift) {
    finish();
    return true;
  }
  if (typing()) lift();
  Vec2 centre = target->centre();
  queue_.push_back({PointerEvent::Kind::Down, centre});
  queue_.push_back({PointerEvent::Kind::Up, centre});
  return true;
}

}  // namespace hosts
