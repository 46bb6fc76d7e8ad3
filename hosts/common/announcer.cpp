// The announcements, read from what the screen describes: its texts and its count of right answers.
#include "hosts/common/announcer.h"

#include <string_view>

#include "platform/game_field.h"
#include "platform/object.h"

namespace hosts {

using namespace platform;
namespace {

std::string textOf(const Engine& engine, std::string_view name) {
  if (name.empty()) return {};
  const Object* object = engine.find(name);
  if (!object || !object->widget() || !object->widget()->visible) return {};
  return object->widget()->spokenName();
}

int rightAnswers(const Engine& engine) {
  const Field<int>* count = engine.description().rightAnswers;
  return count ? count->get() : 0;
}

void join(std::string& to, const std::string& part) {
  if (part.empty()) return;
  if (!to.empty()) to += ". ";
  to += part;
}

// The whole seconds a timer's text shows, rounded up ("59.98" is 60, "0.00" is 0). The text is a
// number the game wrote, in the device's format (a decimal point or comma); read here digit by
// digit, as the page's wasm carries no strtod.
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

bool isQuestion(const Engine& engine) {
  const ScreenDescription& screen = engine.description();
  return screen.question() && engine.find(screen.dots.front()) && engine.find(screen.pattern);
}

}  // namespace

std::string Announcer::arrival(const Engine& engine) {
  std::string said;
  const std::string& scene = engine.sceneName();
  // A screen that comes again at once (the arcade's next pattern) keeps its title unsaid.
  bool again = scene == titled_;
  titled_ = scene;
  fresh_ = !again;
  for (const SpokenPart& part : engine.description().arrival) {
    if (again && !part.again) continue;
    std::string text = textOf(engine, part.object);
    if (!part.object.empty() && text.empty()) continue;
    join(said, part.before + text + part.after);
  }
  return said;
}

std::string Announcer::countdown(const Engine& engine) {
  std::string text = textOf(engine, engine.description().countdown);
  if (text.empty()) return {};
  int seconds = wholeSecondsShown(text);
  if (seconds == seconds_) return {};
  bool first = seconds_ < 0;
  seconds_ = seconds;
  // Told as the question opens, at every ten, and in the last three seconds.
  bool tell = (fresh_ && first) || (seconds > 0 && (seconds % 10 == 0 || seconds <= 3));
  if (!tell || seconds <= 0) return {};
  return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

std::string Announcer::step(const Engine& engine) {
  std::string said;
  Fader::Phase phase = engine.fader().phase();
  if (!started_ || (phase_ != Fader::Phase::In && phase == Fader::Phase::In)) {
    // A new screen has been made: what it told before is forgotten.
    started_ = true;
    arrived_ = false;
    leaving_ = false;
    patternSaid_ = hiddenSaid_ = false;
    seconds_ = -1;
  }
  phase_ = phase;
  bool question = isQuestion(engine);
  if (!arrived_ && engine.fader().idle()) {
    arrived_ = true;
    rightAnswers_ = rightAnswers(engine);
    join(said, arrival(engine));
  }
  if (!arrived_) return said;
  if (question && !leaving_) {
    std::string pattern = textOf(engine, engine.description().pattern);
    if (!pattern.empty() && !patternSaid_) {
      patternSaid_ = true;
      join(said, "Pattern " + pattern);
    } else if (pattern.empty() && patternSaid_ && !hiddenSaid_) {
      hiddenSaid_ = true;
      join(said, "Pattern hidden");
    }
  }
  if (question && !leaving_ && phase == Fader::Phase::Out) {
    // The game has moved on from the question: it was answered right, or it was not.
    leaving_ = true;
    if (!engine.input().backHeld()) {
      const bool right = rightAnswers(engine) > rightAnswers_;
      // The screen's own words for it ("Time's up", the dot that was due), unless they are a
      // right answer's carried over from the screen before.
      std::string outcome = textOf(engine, engine.description().outcome);
      if (outcome.empty() || (outcome == "Right") != right) outcome = right ? "Right" : "Wrong";
      join(said, outcome);
    }
  }
  if (!leaving_) join(said, countdown(engine));
  return said;
}

}  // namespace hosts
