// Short names for the game state that many tests set and read.
#pragma once

#include "core/game_state.h"

namespace testing_support::state {

// The chapter markers: 2, 3 and 4 of the classic chapters, 4 for the second advanced sub-chapter.
using Marker2 = chapterNumber2::chapterNumberHolder2State;
using Marker3 = chapterNumber3::chapterNumberHolder3State;
using Marker4 = chapterNumber4::chapterNumberHolder4State;
using Marker4x = chapterNUmber4x2::chapterNumberHolder4x2State;

// Sets the classic chapter markers 2, 3 and 4 (each its own number or 0); the advanced one stays.
inline void setClassicMarkers(int marker2, int marker3, int marker4) {
  Marker2::chapterNumber = marker2;
  Marker3::chapterNumber = marker3;
  Marker4::chapterNumber = marker4;
}

// The countdowns: a classic or advanced question's, and the arcade run's.
using ClassicClock = clock_counter::CountdownScriptState;
using ArcadeClock = arcadecountdown::Arcade_Countdown_ScriptState;

}  // namespace testing_support::state
