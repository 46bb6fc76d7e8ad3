// Counting the judged answers of a level or an arcade run and moving on to the next screen.
#include "play/result_display.h"

#include "core/scene_names.h"
#include "platform/engine.h"

namespace play {

template <class Mode>
void LevelSequencer<Mode>::onFrame() {
  using Answer = typename Mode::Answer;
  using RightAnswers = typename Mode::RightAnswers;

  // The back key comes first: an answer judged in the same frame is dropped with the level. Once
  // its fade is taken the question's dots close, or a pattern finished while the screen fades
  // out would count a point for the next level.
  if (platform::input().backWentDown()) {
    Mode::resetLevel();
    if (core::leaveChapter(Mode::levelChoiceScreen(), platform::kBlack,
                           core::kResultOrChoiceFadeSpeed, Mode::clearMarker))
      Answer::closed = true;
  }

  if (!Answer::done) return;
  if (Answer::judjement) RightAnswers::correctAnswerCount += 1;
  Answer::done = false;
  Answer::judjement = true;
  fadeTo(Mode::afterQuestion());
}

template class LevelSequencer<ClassicPlay>;
template class LevelSequencer<AdvancedPlay>;

}  // namespace play

void Arcade_Result_Display::onFrame() {
  using Answer = arcadedetecttouch::Arcade_Touch_DetectState;
  if (arcadecountdown::Arcade_Countdown_ScriptState::canCount) {
    if (!Answer::done) return;
    if (Answer::judjement) {
      arcadestatistics::Arcaade_Statistics_SetterState::correctAnswerCount += 1;
      Answer::judjement = true;
      Answer::done = false;
      // The next pattern of the run; its countdown carries on from this one.
      play::fadeTo({core::scene::kArcadeQuestion, core::kQuestionFadeSpeed});
      return;
    }
    Answer::judjement = true;
    Answer::done = false;
    play::fadeTo({core::scene::kArcadeResult, core::kResultOrChoiceFadeSpeed});
    return;
  }
  // Time is up or a wrong dot stopped the clock: the run is over. Repeated every frame while the
  // clock stays stopped; the fader takes only the first request.
  Answer::judjement = true;
  Answer::done = false;
  play::fadeTo({core::scene::kArcadeResult, core::kResultOrChoiceFadeSpeed});
}
