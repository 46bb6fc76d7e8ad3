// What a question screen tells a new player besides the play itself: each dot's number on the
// first levels of Normal, a cue that runs out before a memorized pattern hides, and the answer's
// outcome in words, held over the fade and onto the next screen. Presentation only: no rule of
// the game reads any of it.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/game_field.h"
#include "platform/widgets.h"
#include "play/play_modes.h"

namespace play {

// The last answer's outcome, carried from the screen that judged it to the next.
struct OutcomeState {
  enum Kind { kNone = 0, kRight = 1, kWrongDot = 2, kTimeUp = 3 };
  static inline platform::Field<int> kind{"Outcome.kind", kNone};
  // The words said of it ("Time's up"), and the game time it was judged.
  static inline platform::Field<std::string> words{"Outcome.words", ""};
  static inline platform::Field<float> judgedAt{"Outcome.judgedAt", 0};
  // The answers of the level in play, one letter a question in order: R right, W a wrong dot,
  // T time's up, L a lifted finger.
  static inline platform::Field<std::string> answers{"Outcome.answers", ""};
};

// How long an outcome stays in sight from its judgement, over the fade-out and into the next
// screen: the fades into a question take 0.4 s, the rest is on the next screen.
inline constexpr float kOutcomeSeconds = 0.8f;
// The arcade's patterns follow each other faster.
inline constexpr float kArcadeOutcomeSeconds = 0.6f;

// What the cues read of a mode's play (`play_modes.h`): its answer flags, pattern and countdown,
// the questions it counts, how long its outcome stays, and whether it is the classic play, whose
// first levels number the dots, whose memorize chapter hides the pattern and whose alfabeto
// chapter writes dots in letters.
struct CueMode {
  const platform::Field<bool>& done;
  const platform::Field<bool>& judgement;
  const platform::Field<bool>& countdownRuns;
  const platform::Field<platform::IntArray>& pattern;
  platform::Field<int>* questionCount;  // null where the mode counts none
  bool dotsJudgeExpiry;
  bool classic;
  float holdSeconds;
};

// The cues of every mode, written once over its CueMode.
class OutcomeCues : public platform::Component {
 public:
  explicit OutcomeCues(const CueMode& mode) : mode_(mode) {}
  void onCreate() override;
  void onFrame() override;

 private:
  void judge();
  void show(OutcomeState::Kind kind, const std::string& words, float at);
  static void markExpectedDot(int number);
  static void showHidingCue();

  const CueMode& mode_;
  platform::Label* words_ = nullptr;
  bool judged_ = false;
  float shownUntil_ = 0;
};

// On the label of the outcome's words, after the dots and before the sequencer, so it sees the
// answer judged in the frame before the sequencer takes it.
template <class Mode>
class QuestionCues final : public OutcomeCues {
 public:
  QuestionCues();
};

extern template class QuestionCues<ClassicPlay>;
extern template class QuestionCues<AdvancedPlay>;
extern template class QuestionCues<ArcadePlay>;

// Why the run ended, on the label of its own object on the arcade's result screen.
class RunEndReason final : public platform::Component {
 public:
  void onCreate() override;
};

// The answers of the level just played as marks in order, on the result screen's images
// "Answer1" to "Answer3"; `RightAnswers` is the level's count the medal is made of.
template <class RightAnswers>
class AnswerMarks final : public platform::Component {
 public:
  void onCreate() override;
};

}  // namespace play
