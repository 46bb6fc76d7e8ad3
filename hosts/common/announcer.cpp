// The announcements, read from what the screen describes: its texts and its count of right answers.
#include "hosts/common/announcer.h"

#include <string_view>

#include "hosts/common/spoken_text.h"
#include "platform/game_field.h"
#include "platform/joined.h"
#include "platform/object.h"

namespace hosts {

using namespace platform;
namespace {

std::string textOf(const Engine& engine, std::string_view name) {
  const Widget* widget = shownWidget(engine, name);
  return widget ? widget->spokenName() : std::string();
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

// Whether the countdown passed a second that is told (every ten, and each of the last ones) on its
// way from `before` down to `now`.
bool passedToldSecond(int before, int now, int lastSeconds) {
  int lowest = now > 1 ? now : 1, highest = before - 1;
  if (lowest > highest) return false;
  return lowest <= lastSeconds || highest / 10 * 10 >= lowest;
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
  // The arcade's clock runs on from one pattern's screen to the next; a new screen's starts anew.
  if (!again) seconds_ = -1;
  for (const SpokenPart& part : engine.description().arrival) {
    if (again && !part.again) continue;
    std::string text = spokenText(engine, part.object);
    if (!part.object.empty() && text.empty()) continue;
    join(said, platform::joined(part.before, text, part.after));
  }
  return said;
}

std::string Announcer::countdown(const Engine& engine) {
  const ScreenDescription& screen = engine.description();
  std::string text = textOf(engine, screen.countdown);
  if (text.empty()) return {};
  int seconds = wholeSecondsShown(text);
  if (seconds == seconds_) return {};
  // A countdown that starts (or starts again, on the next question) is told only as the screen's
  // first question opens; one that runs on is told at the seconds it passes.
  bool opening = seconds_ < 0 || seconds > seconds_;
  bool tell = opening ? fresh_ && seconds_ < 0
                      : passedToldSecond(seconds_, seconds, screen.countdownLastSeconds);
  seconds_ = seconds;
  if (!tell || seconds <= 0) return {};
  return timeLeft(seconds);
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
    std::string pattern = spokenText(engine, engine.description().pattern);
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
      const bool saysRight = std::string_view(outcome) == "Right";
      if (outcome.empty() || saysRight != right) outcome = right ? "Right" : "Wrong";
      join(said, outcome);
    }
  }
  if (!leaving_) join(said, countdown(engine));
  return said;
}

}  // namespace hosts
