// Judging the dots the finger enters against the pattern, the lift of the finger and the end of
// the countdown, for the classic, advanced and arcade boards alike.
#include "play/touch_detect.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/rules.h"
#include "platform/engine.h"
#include "platform/joined.h"
#include "platform/object.h"
#include "platform/shared.h"

namespace play {
namespace {

using Mark = platform::Feedback::Mark;

template <class Mode>
DotMode dotModeOf() {
  using Answer = typename Mode::Answer;
  return {Answer::done,
          Answer::judjement,
          Answer::originalArray,
          Answer::presentArray,
          Answer::index,
          Answer::input_enabled,
          Answer::oneButtonTouched,
          Answer::closed,
          Mode::pattern(),
          Mode::countdownRuns(),
          &Mode::afterLift,
          Mode::kDotName,
          Mode::kCreationClearsTouch,
          Mode::kWrongDotReported,
          Mode::kDotsJudgeExpiry};
}

template <class Mode>
const DotMode kDotMode = dotModeOf<Mode>();

}  // namespace

template <class Mode>
DotInput<Mode>::DotInput() : DotPlay(kDotMode<Mode>) {}

DotPlay::DotPlay(const DotMode& mode) : mode_(mode) {
  defineOperation("EnableInput", [this] { EnableInput(); });
}

int DotPlay::patternLength() const {
  const platform::IntArray& expected = mode_.originalArray;
  return expected ? static_cast<int>(expected->size()) : 0;
}

void DotPlay::onCreate() {
  mode_.index = 0;
  mode_.closed = false;
  mode_.originalArray = mode_.pattern;
  if (!mode_.originalArray.get()) {
    // Without a pattern there is nothing to draw: the dots take no entries.
    platform::log(platform::joined(
        mode_.name, " found no pattern; the pattern must be made before the dots are created"));
  }
  mode_.presentArray = platform::makeShared<std::vector<int>>(patternLength(), 0);
  if (mode_.creationClearsTouch) mode_.oneButtonTouched = false;
  invoke("EnableInput", core::kDotInputDelaySeconds);

  if (!dot) dot = button();
  if (!dot) {
    platform::log(platform::joined(mode_.name, " on \"", object().name(),
                                   "\" needs a button; the finger cannot enter this dot"));
    return;
  }
  // A question left by a lift or the back key takes nothing more while its screen fades out: a
  // pattern drawn then would otherwise still score.
  dot->addPointerEnterListener([this] {
    if (!ended() && !mode_.closed) onhoverOnButton();
  });
}

void DotPlay::EnableInput() {
  mode_.inputEnabled = true;
  mode_.oneButtonTouched = false;
}

void DotPlay::onhoverOnButton() {
  mode_.oneButtonTouched = true;
  if (!mode_.inputEnabled) return;

  platform::Field<int>& index = mode_.index;
  bool completed = false;
  if (index < patternLength()) {
    std::vector<int>& drawn = *mode_.presentArray;
    auto drawnSoFar = drawn.begin() + index;
    // Sliding back over a dot already drawn is part of drawing, not a wrong dot.
    if (std::find(drawn.begin(), drawnSoFar, number) == drawnSoFar) {
      drawn[index] = number;
      const bool right = number == (*mode_.originalArray)[index];
      show(right ? Mark::Entered : Mark::Wrong, index);
      if (right) {
        index += 1;
        completed = index == patternLength();
      } else {
        wrongDot();
        index += 1;
      }
    }
  }
  if (dot) dot->picture = image;
  if (completed) {
    // The last dot tells the painter the whole answer is right.
    show(Mark::Right, index - 1);
    checkSum();
  }
}

void DotPlay::show(platform::Feedback::Mark mark, int step) {
  if (!dot) return;
  dot->feedback.markAs(mark, platform::engine().time());
  dot->feedback.step = step;
}

void DotPlay::wrongDot() {
  if (mode_.wrongDotReported) platform::log("wrong answer");
  mode_.done = true;
  mode_.judgement = false;
  mode_.inputEnabled = false;
  if (mode_.wrongDotReported) {
    mode_.oneButtonTouched = false;
    platform::engine().device().vibrate();
  }
  mode_.countdownRuns = false;
}

void DotPlay::checkSum() {
  mode_.done = true;
  mode_.judgement = true;
  mode_.inputEnabled = false;
}

void DotPlay::onFrame() {
  const platform::Input& input = platform::input();
  // The finger left the glass after entering a dot: the question ends here, without a point,
  // unless a fade already under way drops the request (the screen still fading in goes on).
  // Input stays open, so the next question takes its first dot at once. This screen's pattern
  // drawn right and not yet taken by the sequencer (a quick hand's last move and lift reach the
  // game in one frame) is no lift from the middle of a pattern: it stays right, whichever of the
  // two steps first.
  const bool rightUntaken =
      mode_.done && mode_.judgement && mode_.index > 0 && mode_.index == patternLength();
  if (mode_.oneButtonTouched && !rightUntaken && input.touchCount() > 0 &&
      input.touchPhase() == platform::TouchPhase::Ended) {
    mode_.done = false;
    mode_.judgement = true;
    if (fadeTo(mode_.afterLift())) mode_.closed = true;
  }
  // A stopped countdown, by the end of time or by a wrong dot, leaves the answer wrong.
  if (mode_.dotsJudgeExpiry && !mode_.countdownRuns) {
    mode_.done = true;
    mode_.judgement = false;
    mode_.inputEnabled = false;
  }
}

template class DotInput<ClassicPlay>;
template class DotInput<AdvancedPlay>;
template class DotInput<ArcadePlay>;

}  // namespace play
