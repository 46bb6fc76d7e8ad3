// Judging the dots the finger enters against the pattern, the lift of the finger and the end of
// the countdown, for the classic, advanced and arcade boards alike.
#include "play/touch_detect.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/rules.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/shared.h"

namespace play {
namespace {

using Mark = platform::Feedback::Mark;

}  // namespace

template <class Mode>
int DotInput<Mode>::patternLength() const {
  const platform::IntArray& expected = originalArray;
  return expected ? static_cast<int>(expected->size()) : 0;
}

template <class Mode>
void DotInput<Mode>::onCreate() {
  index = 0;
  closed = false;
  originalArray = Mode::pattern();
  if (!originalArray.get()) {
    // Without a pattern there is nothing to draw: the dots take no entries.
    platform::log(std::string(Mode::kDotName) +
                  " found no pattern; the pattern must be made before the dots are created");
  }
  presentArray = platform::makeShared<std::vector<int>>(patternLength(), 0);
  if constexpr (Mode::kCreationClearsTouch) oneButtonTouched = false;
  invoke("EnableInput", core::kDotInputDelaySeconds);

  if (!dot) dot = button();
  if (!dot) {
    platform::log(std::string(Mode::kDotName) + " on \"" + object().name() +
                  "\" needs a button; the finger cannot enter this dot");
    return;
  }
  // A question left by a lift or the back key takes nothing more while its screen fades out: a
  // pattern drawn then would otherwise still score.
  dot->addPointerEnterListener([this] {
    if (!ended() && !closed) onhoverOnButton();
  });
}

template <class Mode>
void DotInput<Mode>::EnableInput() {
  input_enabled = true;
  oneButtonTouched = false;
}

template <class Mode>
void DotInput<Mode>::onhoverOnButton() {
  oneButtonTouched = true;
  if (!input_enabled) return;

  bool completed = false;
  if (index < patternLength()) {
    std::vector<int>& drawn = *presentArray;
    auto drawnSoFar = drawn.begin() + index;
    // Sliding back over a dot already drawn is part of drawing, not a wrong dot.
    if (std::find(drawn.begin(), drawnSoFar, number) == drawnSoFar) {
      drawn[index] = number;
      const bool right = number == (*originalArray)[index];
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

template <class Mode>
void DotInput<Mode>::show(platform::Feedback::Mark mark, int step) {
  if (!dot) return;
  dot->feedback.markAs(mark, platform::engine().time());
  dot->feedback.step = step;
}

template <class Mode>
void DotInput<Mode>::wrongDot() {
  if constexpr (Mode::kWrongDotReported) platform::log("wrong answer");
  done = true;
  judjement = false;
  input_enabled = false;
  if constexpr (Mode::kWrongDotReported) {
    oneButtonTouched = false;
    platform::engine().device().vibrate();
  }
  Mode::countdownRuns() = false;
}

template <class Mode>
void DotInput<Mode>::checkSum() {
  done = true;
  judjement = true;
  input_enabled = false;
}

template <class Mode>
void DotInput<Mode>::onFrame() {
  const platform::Input& input = platform::input();
  // The finger left the glass after entering a dot: the question ends here, without a point,
  // unless a fade already under way drops the request (the screen still fading in goes on).
  // Input stays open, so the next question takes its first dot at once. This screen's pattern
  // drawn right and not yet taken by the sequencer (a quick hand's last move and lift reach the
  // game in one frame) is no lift from the middle of a pattern: it stays right, whichever of the
  // two steps first.
  const bool rightUntaken = done && judjement && index > 0 && index == patternLength();
  if (oneButtonTouched && !rightUntaken && input.touchCount() > 0 &&
      input.touchPhase() == platform::TouchPhase::Ended) {
    done = false;
    judjement = true;
    if (fadeTo(Mode::afterLift())) closed = true;
  }
  if constexpr (Mode::kDotsJudgeExpiry) {
    // A stopped countdown, by the end of time or by a wrong dot, leaves the answer wrong.
    if (!Mode::countdownRuns()) {
      done = true;
      judjement = false;
      input_enabled = false;
    }
  }
}

template class DotInput<ClassicPlay>;
template class DotInput<AdvancedPlay>;
template class DotInput<ArcadePlay>;

}  // namespace play
