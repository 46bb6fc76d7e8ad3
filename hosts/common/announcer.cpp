// The announcements, read from the screen's own texts and the game's counts of right answers.
#include "hosts/common/announcer.h"

#include <cstdlib>
#include <string_view>

#include "hosts/common/screen_controls.h"
#include "platform/game_field.h"
#include "platform/object.h"

namespace platform {
namespace {

// One text of a screen, said with words around it.
struct Said {
  std::string_view object;
  std::string_view before;
  std::string_view after;
};

// What a screen says when it has faded in, by scene name; other screens say their title.
struct Arrival {
  std::string_view scene;
  Said parts[4];
};
constexpr Said kLevel{"LevelNumber", "Level ", ""};
constexpr Arrival kArrivals[] = {
    {"gameScreen", {kLevel}},
    {"gameScreenTest2", {kLevel}},
    {"gameScreenTest3", {kLevel}},
    {"gameScreenTest4", {kLevel}},
    {"gameScreen_4x", {kLevel, {"", "4 by 4 board", ""}}},
    {"Arcade", {{"", "Arcade run", ""}, {"Score", "score ", ""}}},
    {"Result",
     {{"LevelNumber", "Level ", " result"},
      {"RightCnt", "", " right"},
      {"WrongCnt", "", " wrong"},
      {"Medal", "", ""}}},
    {"Result4x",
     {{"LevelNumber", "Level ", " result"},
      {"RightCnt", "", " right"},
      {"WrongCnt", "", " wrong"},
      {"Medal", "", ""}}},
    {"ArcadeResult", {{"Title", "", ""}, {"Score", "score ", ""}, {"HighScore", "best ", ""}}},
};

// The right answers the game has counted, of every kind of play.
constexpr std::string_view kRightCounts[] = {"statistics_setter.correctAnswerCount",
                                             "statistics_Setter_4x.correctAnswerCount",
                                             "Arcaade_Statistics_Setter.correctAnswerCount"};

int rightAnswers() {
  int sum = 0;
  for (std::string_view name : kRightCounts) {
    if (const FieldBase* field = game_state::find(name))
      sum += std::atoi(field->describe().c_str());
  }
  return sum;
}

std::string textOf(const Engine& engine, std::string_view name) {
  const Object* object = engine.find(name);
  if (!object || !object->widget() || !object->widget()->visible) return {};
  if (const Label* label = object->label()) return label->text();
  if (const Image* image = object->image()) return spokenPicture(image->picture.art);
  return {};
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
  return engine.find("Dot1") && engine.find("Pattern");
}

}  // namespace

std::string Announcer::arrival(const Engine& engine) {
  std::string said;
  const std::string& scene = engine.sceneName();
  // A screen that comes again at once (the arcade's next pattern) keeps its title unsaid.
  bool again = scene == titled_;
  titled_ = scene;
  fresh_ = !again;
  const Arrival* row = nullptr;
  for (const Arrival& arrival : kArrivals) {
    if (arrival.scene == scene) row = &arrival;
  }
  if (!row) {
    if (!again) join(said, textOf(engine, "Title"));
    return said;
  }
  for (const Said& part : row->parts) {
    if (part.object.empty() && part.before.empty()) continue;
    if (again && part.object != "Score") continue;
    std::string text = part.object.empty() ? std::string() : textOf(engine, part.object);
    if (!part.object.empty() && text.empty()) continue;
    join(said, std::string(part.before) + text + std::string(part.after));
  }
  return said;
}

std::string Announcer::countdown(const Engine& engine) {
  std::string text = textOf(engine, "Timer");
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
    rightAnswers_ = rightAnswers();
    join(said, arrival(engine));
  }
  if (!arrived_) return said;
  if (question && !leaving_) {
    std::string pattern = textOf(engine, "Pattern");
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
      const bool right = rightAnswers() > rightAnswers_;
      // The screen's own words for it ("Time's up", the dot that was due), unless they are a
      // right answer's carried over from the screen before.
      std::string outcome = textOf(engine, "Outcome");
      if (outcome.empty() || (outcome == "Right") != right) outcome = right ? "Right" : "Wrong";
      join(said, outcome);
    }
  }
  if (!leaving_) join(said, countdown(engine));
  return said;
}

}  // namespace platform
