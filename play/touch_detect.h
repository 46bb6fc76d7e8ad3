// The dots of a question screen: each takes the question's pattern as the expected answer, opens
// for input a moment after the screen appears, and judges every dot the finger enters.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"
#include "play/play_modes.h"

namespace play {

// What the dots read of a mode's play (`play_modes.h`): its answer flags and arrays, its pattern
// and countdown, where a lift goes, the name its lines give, and its rules.
struct DotMode {
  platform::Field<bool>& done;
  platform::Field<bool>& judgement;
  platform::Field<platform::IntArray>& originalArray;
  platform::Field<platform::IntArray>& presentArray;
  platform::Field<int>& index;
  platform::Field<bool>& inputEnabled;
  platform::Field<bool>& oneButtonTouched;
  platform::Field<bool>& closed;
  platform::Field<platform::IntArray>& pattern;
  platform::Field<bool>& countdownRuns;
  ScreenChange (*afterLift)();
  const char* name;
  bool creationClearsTouch;
  bool wrongDotReported;  // logged, vibrated, touch flag cleared
  bool dotsJudgeExpiry;
};

// One dot of a board, written once over its mode's DotMode.
class DotPlay : public platform::Component {
 public:
  explicit DotPlay(const DotMode& mode);

  void onCreate() override;
  void onFrame() override;

  void EnableInput();
  // Bound to the pointer entering the dot's button.
  void onhoverOnButton();
  void checkSum();

  // Set when the screen is authored; `dot` is the button on the dot's own object unless given.
  platform::Button* dot = nullptr;
  platform::Picture image;  // the drawn look
  int number = 0;

 private:
  void wrongDot();
  // Presentation only: how the painter shows this dot's judgement and its place in the path.
  void show(platform::Feedback::Mark mark, int step);
  int patternLength() const;

  const DotMode& mode_;
};

// One dot of a board, in any mode; the mode's answer flags are shared by all its dots.
template <class Mode>
class DotInput : public DotPlay, public Mode::Answer {
 public:
  DotInput();

  // The mode's answer flags under their own names, as `Touch_detect::done` is.
  using Mode::Answer::closed;
  using Mode::Answer::done;
  using Mode::Answer::index;
  using Mode::Answer::input_enabled;
  using Mode::Answer::judjement;
  using Mode::Answer::oneButtonTouched;
  using Mode::Answer::originalArray;
  using Mode::Answer::presentArray;
};

extern template class DotInput<ClassicPlay>;
extern template class DotInput<AdvancedPlay>;
extern template class DotInput<ArcadePlay>;

}  // namespace play

namespace detect_touch {
class Touch_detect final : public play::DotInput<play::ClassicPlay> {};
}  // namespace detect_touch

namespace detectTouchx {
class Touch_detectX final : public play::DotInput<play::AdvancedPlay> {};
}  // namespace detectTouchx

namespace arcadedetecttouch {
class Arcade_Touch_Detect final : public play::DotInput<play::ArcadePlay> {};
}  // namespace arcadedetecttouch
