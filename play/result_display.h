// The question sequencers: each turns a judged answer into a point and the move to the next
// screen; the classic and advanced ones also let the player leave the level by the back key.
#pragma once

#include "platform/component.h"
#include "play/play_modes.h"

namespace play {

// The sequencer of a three-question level, classic or advanced.
template <class Mode>
class LevelSequencer : public platform::Component, public Mode::Questions {
 public:
  void onFrame() override;
};

extern template class LevelSequencer<ClassicPlay>;
extern template class LevelSequencer<AdvancedPlay>;

}  // namespace play

namespace display_Result {
class Result_display final : public play::LevelSequencer<play::ClassicPlay> {};
}  // namespace display_Result

namespace resultDisplayX {
class Result_displayX final : public play::LevelSequencer<play::AdvancedPlay> {};
}  // namespace resultDisplayX

// The sequencer of an arcade run: a right answer loads the next pattern, anything else ends the
// run.
class Arcade_Result_Display final : public platform::Component {
 public:
  void onFrame() override;
};
