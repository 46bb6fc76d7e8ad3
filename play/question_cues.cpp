// The question screen's cues for a new player and the outcome carried past the fade.
#include "play/question_cues.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/dot_names.h"
#include "core/game_state.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"
#include "platform/object.h"

namespace play {
namespace {

using Mark = platform::Feedback::Mark;

// The first levels of Normal show each dot's number inside it.
constexpr int kLevelsWithDotNumbers = 3;

template <class Mode>
constexpr platform::Field<int>* questionsOf() {
  if constexpr (requires { Mode::Questions::questionCount; }) {
    return &Mode::Questions::questionCount;
  } else {
    return nullptr;
  }
}

template <class Mode>
const CueMode kCueMode{Mode::Answer::done,
                       Mode::Answer::judjement,
                       Mode::countdownRuns(),
                       Mode::pattern(),
                       questionsOf<Mode>(),
                       Mode::kDotsJudgeExpiry,
                       std::is_same_v<Mode, ClassicPlay>,
                       std::is_same_v<Mode, ArcadePlay> ? kArcadeOutcomeSeconds : kOutcomeSeconds};

float now() {
  return static_cast<float>(platform::engine().time());
}

platform::Button* dotButton(int number) {
  platform::Object* object = platform::find(platform::numbered("Dot", number));
  return object ? object->button() : nullptr;
}

// The dots of the screen's board, first to last; a board ends at the first number it lacks.
template <class Each>
void forEachDot(Each each) {
  for (int number = 1;; ++number) {
    platform::Button* dot = dotButton(number);
    if (!dot) return;
    each(number, *dot);
  }
}

}  // namespace

template <class Mode>
QuestionCues<Mode>::QuestionCues() : OutcomeCues(kCueMode<Mode>) {}

void OutcomeCues::onCreate() {
  words_ = label();
  if (!words_) {
    platform::log("QuestionCues needs a text label on its object to show the outcome");
    return;
  }
  words_->setText("");
  if (mode_.classic) {
    const int level = level_Progress::LevelProgressState::selectedLevel;
    if (core::classicChapterInUse() == 1 && level >= 1 && level <= kLevelsWithDotNumbers)
      forEachDot([](int number, platform::Button& dot) { dot.feedback.hint = number; });
  }
  // The question presentation has counted the first question of a level as 2.
  if (mode_.questionCount && mode_.questionCount->get() == 2) OutcomeState::answers = "";
  // The last screen's outcome goes on being shown for the rest of its time.
  const auto carried = static_cast<OutcomeState::Kind>(OutcomeState::kind.get());
  if (carried != OutcomeState::kNone && now() - OutcomeState::judgedAt < mode_.holdSeconds)
    show(carried, OutcomeState::words, OutcomeState::judgedAt);
  // This screen's own outcome is not known yet.
  OutcomeState::kind = OutcomeState::kNone;
}

void OutcomeCues::onFrame() {
  if (!words_) return;
  if (mode_.classic) showHidingCue();
  if (!words_->text().empty() && now() >= shownUntil_) {
    words_->setText("");
    words_->feedback.overFade = false;
  }
  if (!judged_) judge();
}

void OutcomeCues::judge() {
  int wrongStep = -1;
  forEachDot([&](int, platform::Button& dot) {
    if (dot.feedback.mark == Mark::Wrong) wrongStep = dot.feedback.step;
  });
  OutcomeState::Kind kind = OutcomeState::kNone;
  if (mode_.done && mode_.judgement) {
    kind = OutcomeState::kRight;
  } else if (wrongStep >= 0) {
    kind = OutcomeState::kWrongDot;
  } else if (!mode_.countdownRuns && (mode_.done || !mode_.dotsJudgeExpiry)) {
    kind = OutcomeState::kTimeUp;
  }
  if (kind == OutcomeState::kNone) return;
  judged_ = true;

  std::string words = kind == OutcomeState::kRight ? "Right" : "Time's up";
  if (kind == OutcomeState::kWrongDot) {
    const platform::IntArray& pattern = mode_.pattern;
    if (pattern && wrongStep < static_cast<int>(pattern->size())) {
      const int due = (*pattern)[wrongStep];
      // Written as the pattern is: in letters while the alfabeto chapter's marker is set.
      const bool letters =
          mode_.classic && chapterNumber4::chapterNumberHolder4State::chapterNumber == 4;
      words = platform::joined("Wrong: ", core::writtenDot(due, letters), " was next");
      markExpectedDot(due);
    } else {
      words = "Wrong dot";
    }
  }
  const float at = now();
  OutcomeState::kind = kind;
  OutcomeState::words = std::move(words);
  OutcomeState::judgedAt = at;
  if (mode_.questionCount) {
    // Questions 1 to 3 are counted as 2 to 4 while they are played; one a lifted finger ended
    // has no outcome of its own.
    const auto question = static_cast<std::size_t>(std::max(mode_.questionCount->get() - 2, 0));
    std::string& answers = OutcomeState::answers.get();
    // Made as long as the questions before this one, one character at a time: the marks are
    // a handful, and the library's resize brings the page code for this line alone.
    while (answers.size() > question)
      answers.pop_back();
    while (answers.size() < question)
      answers += 'L';
    answers += "RWT"[kind - 1];
  }
  // The path and its marks stay in sight while the screen darkens.
  forEachDot([](int, platform::Button& dot) {
    if (dot.feedback.step >= 0 || dot.feedback.mark == Mark::Expected) dot.feedback.overFade = true;
  });
  show(kind, OutcomeState::words, at);
}

void OutcomeCues::show(OutcomeState::Kind kind, const std::string& words, float at) {
  words_->setText(words);
  words_->feedback.markAs(kind == OutcomeState::kRight ? Mark::Right : Mark::Wrong, at);
  words_->feedback.overFade = true;
  shownUntil_ = at + mode_.holdSeconds;
}

void OutcomeCues::markExpectedDot(int number) {
  if (platform::Button* dot = dotButton(number)) {
    dot->feedback.markAs(Mark::Expected, platform::engine().time());
  }
}

void OutcomeCues::showHidingCue() {
  using Clock = clock_counter::CountdownScriptState;
  const float hideAfter = PatternGameNumberGenerator::ProgramState::disappearTime;
  platform::Object* pattern = platform::find("Pattern");
  platform::Label* text = pattern ? pattern->label() : nullptr;
  if (!text) return;
  // Chapter 2 hides the pattern once the countdown has run that long.
  const bool hides = chapterNumber2::chapterNumberHolder2State::chapterNumber == 2 &&
                     hideAfter > 0 && !text->text().empty();
  text->feedback.cueTotal = hides ? hideAfter : 0;
  text->feedback.cueLeft =
      hides ? std::clamp(hideAfter - (Clock::mainTimer - Clock::timer), 0.0f, hideAfter) : 0;
}

template class QuestionCues<ClassicPlay>;
template class QuestionCues<AdvancedPlay>;
template class QuestionCues<ArcadePlay>;

void RunEndReason::onCreate() {
  platform::Label* text = label();
  if (!text) {
    platform::log("RunEndReason needs a text label on its object to say why the run ended");
    return;
  }
  // The run's screens end it only by these three.
  const int kind = OutcomeState::kind;
  text->setText(kind == OutcomeState::kWrongDot ? "A wrong dot ended the run."
                : kind == OutcomeState::kTimeUp ? "The 60 seconds ran out."
                                                : "The finger was lifted mid-pattern.");
}

namespace {

void showAnswerMarks(int rightAnswers) {
  const int right = std::clamp(rightAnswers, 0, 3);
  const std::string_view kept = OutcomeState::answers.get();
  // Marks that disagree with the count the medal is made of give way to it: its right answers
  // first.
  const bool agree = kept.size() <= 3 && std::count(kept.begin(), kept.end(), 'R') ==
                                             static_cast<std::ptrdiff_t>(right);
  const std::string_view answers =
      agree ? kept : std::string_view("RRR", static_cast<std::size_t>(right));
  for (int question = 1; question <= 3; ++question) {
    const std::string name = platform::numbered("Answer", question);
    platform::Object* object = platform::find(name);
    platform::Image* mark = object ? object->image() : nullptr;
    if (!mark) {
      platform::log(platform::joined("AnswerMarks found no image \"", name, "\""));
      continue;
    }
    const auto index = static_cast<std::size_t>(question - 1);
    switch (index < answers.size() ? answers[index] : 'L') {
      case 'R':
        mark->picture = {"answerRight", "answer-right", "Right"};
        break;
      case 'T':
        mark->picture = {"answerTimeUp", "answer-time", "Time's up"};
        break;
      default:
        mark->picture = {"answerWrong", "answer-wrong", "Wrong"};
        break;
    }
  }
}

}  // namespace

template <class RightAnswers>
void AnswerMarks<RightAnswers>::onCreate() {
  showAnswerMarks(RightAnswers::correctAnswerCount);
}

template class AnswerMarks<statistics::statistics_setterState>;
template class AnswerMarks<statisticsx::statistics_Setter_4xState>;

}  // namespace play
